// A real program of the suite in an 80x25 pseudo-terminal, for the
// benchmarks that time the program itself: keys as an xterm sends them,
// what the program writes, waits for a text or a quiet spell, the peak
// memory of the program, and its end by Esc.
//
//   testsupport::ProgramTerminal t;
//   t.Start(SUITE_PROGRAM, {{"QD_FIXED_TIME", "20241231120000"}});
//   t.WaitQuiet(0.2);  // the first screen is out
//   double seconds = t.SecondsToLastOutput();
#pragma once

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

namespace terminalkeys {
inline constexpr std::string_view kF5 = "\x1b[15~";
inline constexpr std::string_view kF9 = "\x1b[20~";
inline constexpr std::string_view kF10 = "\x1b[21~";
inline constexpr std::string_view kDown = "\x1b[B";
inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kEsc = "\x1b";
}  // namespace terminalkeys

class ProgramTerminal {
 public:
  using Clock = std::chrono::steady_clock;
  using Environment = std::vector<std::pair<std::string, std::string>>;

  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

  ProgramTerminal() = default;
  ProgramTerminal(const ProgramTerminal&) = delete;
  ProgramTerminal& operator=(const ProgramTerminal&) = delete;

  // Starts program in the current directory with TERM=xterm, LANG=C.UTF-8,
  // the given variables and command-line arguments; QD_BENCH_PROGRAM, when
  // set, names another build of it.
  bool Start(const char* program, const Environment& environment = {},
             const std::vector<std::string>& arguments = {}) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    started_ = Clock::now();
    lastOutput_ = started_;
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) return false;
    if (child_ == 0) {
      ::setenv("TERM", "xterm", 1);
      ::setenv("LANG", "C.UTF-8", 1);  // the screen in UTF-8, whatever the test runs in
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_CTYPE");
      for (const auto& [name, value] : environment) ::setenv(name.c_str(), value.c_str(), 1);
      const char* other = std::getenv("QD_BENCH_PROGRAM");
      if (other != nullptr && *other != '\0') program = other;
      std::vector<char*> argv{const_cast<char*>(program)};
      for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
      argv.push_back(nullptr);
      ::execv(program, argv.data());
      ::_exit(127);
    }
    return true;
  }

  ~ProgramTerminal() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) ::close(master_);
  }

  void Send(std::string_view keys) {
    if (::write(master_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) failed_ = true;
    // A lone Esc is told from the start of a sequence by a pause after it.
    if (keys == terminalkeys::kEsc) ::usleep(100'000);
  }

  // From here on output is counted and searched.
  void Mark() {
    mark_ = output_.size();
    lastOutput_ = Clock::now();
  }
  std::size_t BytesSinceMark() const { return output_.size() - mark_; }
  Clock::time_point LastOutput() const { return lastOutput_; }
  // From the start to the last output read.
  double SecondsToLastOutput() const { return Seconds(lastOutput_ - started_); }

  // Reads until text has come since the mark; false after timeout.
  bool WaitFor(std::string_view text, double timeout) {
    const auto start = Clock::now();
    while (output_.find(text, mark_) == std::string::npos) {
      if (Seconds(Clock::now() - start) > timeout || !ReadFor(100)) return false;
    }
    return true;
  }

  // Reads until the terminal has been quiet for quiet seconds; false when
  // the program has gone.
  bool WaitQuiet(double quiet) {
    while (Seconds(Clock::now() - lastOutput_) < quiet)
      if (!ReadFor(10)) return false;
    return true;
  }

  // The most memory the program has held so far (its peak resident set), in
  // MiB; 0 when it cannot be read.
  double PeakMiB() const {
    std::ifstream status("/proc/" + std::to_string(child_) + "/status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024;
    return 0;
  }

  // What the program wrote so far, and its process (-1 once it ended).
  const std::string& Output() const { return output_; }
  pid_t Pid() const { return child_; }

  // Reads until the program ends; its wait status, or -1 after timeout.
  int WaitForEnd(double timeout) {
    const auto start = Clock::now();
    while (Seconds(Clock::now() - start) < timeout) {
      ReadFor(20);
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        while (BytesWaiting() && ReadFor(0)) {
        }
        return status;
      }
    }
    return -1;
  }

  // Esc until the program ends; true when it ended by itself with code 0.
  bool Quit() {
    const auto start = Clock::now();
    while (Seconds(Clock::now() - start) < 5) {
      Send(terminalkeys::kEsc);
      for (int i = 0; i < 5; ++i) ReadFor(20);
      int status = 0;
      if (::waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return !failed_ && WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
    }
    return false;
  }

 private:
  bool BytesWaiting() const {
    pollfd fd{master_, POLLIN, 0};
    return ::poll(&fd, 1, 0) > 0;
  }

  // False when the program has gone.
  bool ReadFor(int ms) {
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, ms) <= 0) return true;
    char buffer[65536];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    lastOutput_ = Clock::now();
    return true;
  }

  pid_t child_ = -1;
  int master_ = -1;
  bool failed_ = false;
  std::string output_;
  std::size_t mark_ = 0;
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastOutput_ = Clock::now();
};

}  // namespace testsupport
