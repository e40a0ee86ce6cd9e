// The text output of every printed list: the printer ("PRN" or "LPT1", see
// platform/dos/printer.h for where they go) or a file the user names, its
// opening with the user's choice of name, page ends, the printer control
// strings, and the hardcopy of a screen area.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos/printer.h"

namespace tools {

// The list output name a program starts with, before its parameter is read.
inline constexpr char kDefaultListOutputName[] = "LPT1";

// Results of OpenListOutput.
inline constexpr std::int16_t kListOutputOpen = 0;
inline constexpr std::int16_t kListOutputCancelled = 1;
inline constexpr std::int16_t kPrinterNotReady = 2;
inline constexpr std::int16_t kListOutputNotCreated = 3;

// An open list output. Texts are written as they stand (CP437 bytes);
// WriteLine ends the line with CR LF. Output is buffered; a failing write
// or close ends the program with the I/O error stop, which names the output
// and what failed. Closed when it goes away.
class ListOutput {
 public:
  ListOutput() = default;
  ~ListOutput();
  ListOutput(const ListOutput&) = delete;
  ListOutput& operator=(const ListOutput&) = delete;

  bool IsOpen() const { return channel_.IsOpen(); }
  // True when it goes to the printer (for the reset when a list is cut short).
  bool IsPrinter() const { return printer_; }

  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  // Writes what is buffered.
  void Flush();
  void Close();

  // The same without the stop: the I/O status of the write (0 = done).
  int TryWrite(std::string_view text);
  int TryFlush();
  int TryClose();

  // Opens the printer or the file (the name as typed; a backslash is a
  // directory separator, a relative name is in the current directory, an
  // existing file is found regardless of case). 0 or the I/O status.
  int Open(std::string_view name);

 private:
  std::string StopReason(int status) const;

  platform::dos::OutputChannel channel_;
  std::string buffer_;
  std::string name_;
  bool printer_ = false;
};

// True for names of the suite's own files, which no list may overwrite:
// record files (*.000), parameter files (*.PRM), mask files (*.MSK), the
// help text QDHB.TXT and the invoicing forms QD.F<two digits>, in any
// directory and any case.
bool IsProtectedFileName(std::string_view name);
// True for the names a list may not be written to: the suite's own files
// above and the files its programs read besides them (the letter templates
// BRIEFKU.TXT and BRIEFLI.TXT, the reorganisation's lists *.REO, the letter
// batch files TVKU.BAT and TVLI.BAT that the start script runs), by name or
// through a link.
bool IsRefusedOutputName(std::string_view name);
// True when both names find one existing file (in any case, or through a
// link): an output that would overwrite the file being read.
bool NamesSameFile(std::string_view a, std::string_view b);

// Asks for the name in askMask (field 1) when askMask is above 0, opens the
// output and tests the printer. 0 open; 1 Esc in the prompt; 2 the name is
// "PRN" or "LPT1" and the printer is not ready; 3 the output cannot be
// created or the name is one of the suite's own files. Nothing is left open
// unless the result is 0. For 2 and 3 the error mask (when above 0) is shown
// with a beep and stays until a key is pressed. The prompt and error masks
// stay on the screen; the caller restores it. ShadowOnPopups is as before.
// With defaultParameter above 0, Ctrl-F2 in the prompt writes the name into
// that parameter of QD.PRM and the prompt stays.
[[nodiscard]] std::int16_t OpenListOutput(std::string& name, ListOutput& output, std::int16_t askMask,
                                          std::int16_t errMask, int defaultParameter = 0);

// The printer-ready test of the printer target ("PRN" and "LPT1" alike).
bool PrinterReady();
// Resets the printer when a list on it is cut short. The spooler and the
// device drivers start each job on a reset printer, so there is nothing to
// do on this platform.
void InitPrinter();

// The printer strings' notation: decimal codes separated by commas, mixed
// with literal characters ("27,15" -> 1Bh 0Fh; "27,E" -> 1Bh 'E'); blanks
// are removed first. A digit run directly followed by another character is
// dropped ("1B" -> 'B').
std::string ParseControlCodes(std::string_view text);

// Ends a page with PageEndString, followed by CR LF unless it is exactly one
// form feed.
void EndPage(ListOutput& output);

// Prints screen rows row1..row2, columns col1..col2 (0-based, inclusive) to
// a new output: header and CR LF, blankLines empty lines, then each row's
// characters behind leftMargin blanks, then trailer (with CR LF unless it is
// one form feed). With askMask above 0 the name is asked for first over a
// saved screen (Esc prints nothing). Errors (printer not ready, no output)
// beep and show errMask until a key is pressed; the screen is then as
// before. Write errors after the header are ignored.
void HardcopyScreenArea(std::int16_t blankLines, std::int16_t leftMargin, std::int16_t row1,
                        std::int16_t row2, std::int16_t col1, std::int16_t col2, std::int16_t askMask,
                        std::int16_t errMask, std::string& name, std::string_view header,
                        std::string_view trailer);

// The video mode test (mode 7 is monochrome; never on this platform) and the
// choice of the screen segment the hardcopy reads: B000h when monochrome,
// else B800h. SetVideoSegment returns MonochromeScreen().
bool MonochromeScreen();
bool SetVideoSegment();
std::uint16_t VideoSegment();

// Back to the start state (video segment B800h).
void ResetListOutputModule();

}  // namespace tools
