/*
 * Sends bytes to a file, a device or a spool command, and picks the printer from the environment
 * each time it is asked. OutputChannel keeps one descriptor for all three; a command gets a socket
 * pair, a queue of unsent bytes and a child process to collect. Write queues and sends what the
 * socket takes at once, while Close drains the queue, closes the descriptor and then waits for the
 * child. The open methods call Close first, so one channel can be used again and again.
 */
#include "platform/dos/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/dos/files.h"
#include "platform/dos/whole_io.h"

extern char** environ;

namespace platform::dos {
namespace fs = std::filesystem;

namespace {

constexpr char kSpooler[] = "lp";
// What a spool command may fall behind before a write waits for it.
constexpr std::size_t kMaxPending = 64u << 20;
constexpr char kShell[] = "/bin/sh";

bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  // Directories can pass the X_OK test as well, so the regular file test is needed.
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

// An executable of that name, as a path or along PATH.
bool ProgramFound(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return IsExecutableFile(program);
  const std::string path = Environment("PATH");
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string dir = path.substr(start, end - start);
    if (!dir.empty() && IsExecutableFile(fs::path(dir) / program)) return true;
    start = end + 1;
  }
  return false;
}

// "lp -d office" gives "lp", and "lp|cat" gives "lp" too, because shell operators end the word.
// Blank text gives an empty word.
std::string FirstWord(const std::string& command) {
  const std::size_t begin = command.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  const std::size_t end = command.find_first_of(" \t;|&<>", begin);
  return command.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

int CreateStatus(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      return kIoPathNotFound;
    default:
      return kIoAccessDenied;
  }
}

// Starts the command with `input` as its standard input and its output
// thrown away; false when it cannot be started.
bool StartReader(const std::string& command, int input, pid_t& pid) {
  // The actions run in the child in the order added: standard output must be on /dev/null before
  // descriptor 2 is made a copy of it.
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return false;
  ::posix_spawn_file_actions_adddup2(&actions, input, 0);
  ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> args =
      command.empty() ? std::vector<std::string>{kSpooler} : std::vector<std::string>{"sh", "-c", command};
  // argv points into the strings of args, which must stay alive and unchanged until the spawn call
  // returns.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int result = command.empty() ? ::posix_spawnp(&pid, kSpooler, &actions, nullptr, argv.data(), environ)
                                     : ::posix_spawn(&pid, kShell, &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return result == 0;
}

}  // namespace

bool IsPrinterName(std::string_view name) { return name == "PRN" || name == "LPT1"; }

PrinterTarget ConfiguredPrinter() {
  PrinterTarget target;
  const std::string setting = Environment(kPrinterVariable);
  if (setting.empty()) {
    if (ProgramFound(kSpooler)) target.kind = PrinterTarget::Kind::kCommand;
  } else if (setting.front() == '|') {
    target.kind = PrinterTarget::Kind::kCommand;
    target.command = setting.substr(1);
    // A bar followed by nothing but blanks names no program, so it counts as no printer rather
    // than falling back to the spooler.
    if (FirstWord(target.command).empty()) target.kind = PrinterTarget::Kind::kNone;
  } else {
    target.kind = PrinterTarget::Kind::kDevice;
    target.device = setting;
  }
  return target;
}

bool PrinterTargetReady() {
  const PrinterTarget target = ConfiguredPrinter();
  switch (target.kind) {
    case PrinterTarget::Kind::kCommand:
      return ProgramFound(target.command.empty() ? std::string(kSpooler) : FirstWord(target.command));
    case PrinterTarget::Kind::kDevice: {
      std::error_code ec;
      return fs::exists(target.device, ec) && !fs::is_directory(target.device, ec) &&
             ::access(target.device.c_str(), W_OK) == 0;
    }
    case PrinterTarget::Kind::kNone:
      break;
  }
  return false;
}

OutputChannel::~OutputChannel() { Close(); }

int OutputChannel::OpenFile(const fs::path& path) {
  Close();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return CreateStatus(errno);
  fd_ = fd;
  return kIoOk;
}

int OutputChannel::OpenPrinter() {
  Close();
  const PrinterTarget target = ConfiguredPrinter();
  switch (target.kind) {
    case PrinterTarget::Kind::kCommand:
      return OpenCommand(target.command);
    case PrinterTarget::Kind::kDevice:
      return OpenDevice(target.device);
    case PrinterTarget::Kind::kNone:
      break;
  }
  return kIoDeviceWriteFault;
}

// The child keeps the only copy of ends[1] once it is closed here, so its exit shows up as a send
// error. Non-blocking mode is set on ends[0] alone; the command still reads its own end in the
// usual blocking way. The fields are set last, so a failure leaves the channel closed.
int OutputChannel::OpenCommand(const std::string& command) {
  int ends[2] = {-1, -1};
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return kIoDeviceWriteFault;
  pid_t pid = -1;
  const bool started = StartReader(command, ends[1], pid);
  ::close(ends[1]);
  if (!started) {
    ::close(ends[0]);
    return kIoDeviceWriteFault;
  }
  ::shutdown(ends[0], SHUT_RD);
  ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
  fd_ = ends[0];
  child_ = pid;
  printer_ = true;
  socket_ = true;
  return kIoOk;
}

int OutputChannel::OpenDevice(const fs::path& device) {
  // Without O_CREAT a missing path fails, and O_APPEND keeps what an existing file already holds.
  const int fd = ::open(device.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) return kIoDeviceWriteFault;
  fd_ = fd;
  printer_ = true;
  return kIoOk;
}

// A spool command reads at its own pace: what it has not taken yet waits
// here, so that a slow command never holds up the program (Esc still asks
// to stop). Only far behind, or at the close, does a write wait for it.
int OutputChannel::SendPending(bool wait) {
  // Bytes before sent_ are already taken. A short send only moves sent_ on, and the loop tries the
  // rest.
  while (sent_ < pending_.size()) {
    const ssize_t n = ::send(fd_, pending_.data() + sent_, pending_.size() - sent_, MSG_NOSIGNAL);
    if (n > 0) {
      sent_ += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // The socket is full: the remainder stays queued for the next Write or Close, which is no
      // error.
      if (!wait) return kIoOk;
      pollfd ready{fd_, POLLOUT, 0};
      if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return kIoDeviceWriteFault;
      continue;
    }
    // Any other error ends the transfer, and the queue is dropped so that Close does not try the
    // same bytes again.
    pending_.clear();
    sent_ = 0;
    return kIoDeviceWriteFault;
  }
  pending_.clear();
  sent_ = 0;
  return kIoOk;
}

int OutputChannel::Write(std::string_view bytes) {
  if (fd_ < 0) return kIoFileNotOpen;
  if (socket_) {
    // The taken front is cut off only once it is at least half of the queue, so an erase never
    // moves more bytes than it removes. With 100 bytes queued, that happens from 50 taken on.
    if (sent_ > 0 && sent_ >= pending_.size() / 2) {
      pending_.erase(0, sent_);
      sent_ = 0;
    }
    pending_.append(bytes);
    // Above 64 MiB of unsent bytes the call waits until the whole queue is empty, not just until
    // it is below the limit.
    return SendPending(pending_.size() - sent_ > kMaxPending);
  }
  if (!WriteAll(fd_, bytes)) return printer_ ? kIoDeviceWriteFault : kIoDiskWriteError;
  return kIoOk;
}

int OutputChannel::Close() {
  if (fd_ < 0) return kIoOk;
  const int sent = socket_ ? SendPending(true) : kIoOk;
  pending_.clear();
  sent_ = 0;
  // This close gives the command its end of input. It must come before waitpid, or a command that
  // reads to the end and this program would wait for each other.
  int status = ::close(fd_) == 0 ? sent : (printer_ ? kIoDeviceWriteFault : kIoDiskWriteError);
  if (child_ > 0) {
    int exit = 0;
    pid_t got = -1;
    do {
      got = ::waitpid(child_, &exit, 0);
    } while (got < 0 && errno == EINTR);
    // Death by a signal, a nonzero exit code or a failed wait replaces the earlier status, even
    // when all bytes were sent.
    if (got != child_ || !WIFEXITED(exit) || WEXITSTATUS(exit) != 0) status = kIoDeviceWriteFault;
  }
  // Back to the state of a new channel, so a second Close, such as the one in the destructor,
  // returns at once.
  fd_ = -1;
  child_ = -1;
  printer_ = false;
  socket_ = false;
  return status;
}

}  // namespace platform::dos
