// The printer and the byte outputs of printed lists. The names "PRN" and
// "LPT1" (exactly so, upper case) stand for one configured printer target,
// chosen by the environment variable QD_PRINTER:
//   unset or empty   the system spooler: `lp` (found along PATH) is started
//                    and reads the output through a pipe; without `lp` there
//                    is no printer.
//   "|command"       a spool command of your own, run by /bin/sh, reading the
//                    output on its standard input: QD_PRINTER="|lp -d office".
//   a path           a device (or any existing file) opened for writing:
//                    QD_PRINTER=/dev/usb/lp0. It is never created.
// A spool command's standard output and error go to /dev/null, so that its
// messages ("request id is ...") never land on the screen.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::dos {

inline constexpr char kPrinterVariable[] = "QD_PRINTER";

// I/O status numbers of outputs, as the programs know them.
inline constexpr int kIoPathNotFound = 3;
inline constexpr int kIoAccessDenied = 5;
inline constexpr int kIoDiskWriteError = 101;
inline constexpr int kIoDeviceWriteFault = 160;

// True for the two printer names, exactly "PRN" or "LPT1".
bool IsPrinterName(std::string_view name);

struct PrinterTarget {
  enum class Kind { kNone, kCommand, kDevice };
  Kind kind = Kind::kNone;
  std::string command;           // kCommand: run by /bin/sh; empty: `lp` itself
  std::filesystem::path device;  // kDevice
};

// The target as QD_PRINTER and PATH give it now.
PrinterTarget ConfiguredPrinter();

// The printer-ready test: a spool command is ready when its program (the
// first word of the command) is an executable file, given as a path or found
// along PATH; a device when it exists and may be written. No target: false.
bool PrinterTargetReady();

// One output of bytes: a file, a device or the pipe into a spool command.
// Nothing is translated here; what a spool command has not read yet is kept
// until it does, so a slow command does not stop the program. Closing hands
// it the rest and waits for it; a command that fails counts as a write
// fault of the close.
class OutputChannel {
 public:
  OutputChannel() = default;
  ~OutputChannel();
  OutputChannel(const OutputChannel&) = delete;
  OutputChannel& operator=(const OutputChannel&) = delete;

  // Creates the file (or empties it) for writing: 0, or the I/O status
  // (3 path not found, 5 access denied, ...). An open channel is closed first.
  int OpenFile(const std::filesystem::path& path);
  // Opens the configured printer target: 0, or the I/O status (160 when
  // there is no target or it cannot be started or opened).
  int OpenPrinter();
  bool IsOpen() const { return fd_ >= 0; }

  // Writes all bytes: 0, or the I/O status (101 on a file, 160 on a printer).
  int Write(std::string_view bytes);
  // Closes (and waits for a spool command): 0, or the I/O status. A closed
  // channel gives 0.
  int Close();

 private:
  int OpenCommand(const std::string& command);
  int OpenDevice(const std::filesystem::path& device);

  int SendPending(bool wait);

  int fd_ = -1;
  std::string pending_;   // written, not yet taken by the spool command from sent_ on
  std::size_t sent_ = 0;
  pid_t child_ = -1;      // the spool command reading the other end
  bool printer_ = false;  // write errors are device faults
  bool socket_ = false;   // written with send(), which raises no SIGPIPE
};

}  // namespace platform::dos
