// The terminal back end on a pseudo-terminal: the probe program runs with
// the terminal type of a real terminal, is sent that terminal's bytes, and
// what it writes is read back as the terminal would get it.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/encoder.h"
#include "platform/console/keynames.h"
#include "support/hex_text.h"

namespace platform::console {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testsupport::Hex;

// What the terminal is left with at the end of a program: its own colours,
// a visible cursor, Alt sent as Esc no longer, the screen blank.
const std::string kLeft = std::string(kResetSequence) + "\x1b[?1036l\x1b[H\x1b[2J";

// The parameters of every colour sequence (ESC [ ... m) in the output.
std::vector<int> SgrParameters(const std::string& output) {
  std::vector<int> parameters;
  for (std::size_t at = output.find("\x1b["); at != std::string::npos; at = output.find("\x1b[", at + 1)) {
    const std::size_t end = output.find_first_not_of("0123456789;", at + 2);
    if (end == std::string::npos || output[end] != 'm') continue;
    std::istringstream numbers(output.substr(at + 2, end - at - 2));
    for (std::string number; std::getline(numbers, number, ';');) {
      if (!number.empty()) parameters.push_back(std::stoi(number));
    }
  }
  return parameters;
}

class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("console-pty-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    Close();
    fs::remove_all(dir_);
  }

  // After the end of a probe: ready for the next Start.
  void Close() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
    pid_ = -1;
    exited_ = false;
  }

  // Ends the probe with Ctrl-Q and closes its terminal.
  void Quit() {
    Send("\x11");
    WaitForEnd();
    Close();
  }

  // Starts the probe on a pseudo-terminal of 80x25 with TERM=term.
  void Start(const char* term, const char* lang = "C.UTF-8") {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const std::string log = (dir_ / "keys").string();
    output_.clear();
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      ::setenv("TERM", term, 1);
      ::setenv("LANG", lang, 1);
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_CTYPE");
      ::unsetenv("QD_SCREEN_FILE");
      ::setenv("CONSOLE_PROBE_LOG", log.c_str(), 1);
      ::execl(CONSOLE_PROBE, CONSOLE_PROBE, static_cast<char*>(nullptr));
      ::_exit(127);
    }
  }

  // Reads what the program wrote until text is among it; false after five
  // seconds or at its end.
  bool ReadUntil(const std::string& text) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (output_.find(text) == std::string::npos) {
      if (Clock::now() >= deadline || !ReadSome(50)) {
        if (Clock::now() >= deadline || exited_) return output_.find(text) != std::string::npos;
      }
    }
    return true;
  }

  // Reads until the program ends; its wait status, or -1 after five seconds.
  int WaitForEnd() {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (Clock::now() < deadline) {
      ReadSome(20);
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        while (ReadSome(0)) {
        }
        return status;
      }
    }
    return -1;
  }

  void Send(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // The keys the probe read, one line each as hex.
  std::string KeyLog() {
    std::ifstream in(dir_ / "keys");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Waits until the probe has logged count keys.
  std::string WaitForKeys(std::size_t count) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    std::string log = KeyLog();
    while (static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')) < count &&
           Clock::now() < deadline) {
      ReadSome(20);
      log = KeyLog();
    }
    return log;
  }

  bool ReadSome(int timeoutMs) {
    pollfd input{master_, POLLIN, 0};
    if (::poll(&input, 1, timeoutMs) <= 0) return false;
    char buffer[4096];
    const ssize_t got = ::read(master_, buffer, sizeof buffer);
    if (got <= 0) return false;
    output_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  fs::path dir_;
  pid_t pid_ = -1;
  int master_ = -1;
  bool exited_ = false;
  std::string output_;
};

TEST_F(PtyTest, AltIsSentAsEscapeWhileTheProgramRunsAndTheEndLeavesTheTerminalBlank) {
  Start("xterm-256color");
  ASSERT_TRUE(ReadUntil("Tastenprobe"));
  const std::size_t altMode = output_.find("\x1b[?1036h");
  ASSERT_NE(altMode, std::string::npos);
  EXPECT_LT(altMode, output_.find("Tastenprobe"));
  Send("\x11");  // Ctrl-Q ends the probe
  const int status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_GE(output_.size(), kLeft.size());
  EXPECT_EQ(output_.substr(output_.size() - kLeft.size()), kLeft) << Hex(output_.substr(output_.size() - 40));
}

TEST_F(PtyTest, ASignalLeavesTheTerminalBlankToo) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    Start("xterm-256color");
    ASSERT_TRUE(ReadUntil("Tastenprobe"));
    ::kill(pid_, signal);
    const int status = WaitForEnd();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    ASSERT_GE(output_.size(), kLeft.size());
    EXPECT_EQ(output_.substr(output_.size() - kLeft.size()), kLeft);
    Close();
  }
}

// Bright colours as the terminfo of the terminal type has them: SGR 90-97
// where it declares 16 colours or more, bold where it declares 8.
TEST_F(PtyTest, BrightColoursFollowTheTerminfoOfTheTerminal) {
  const std::pair<const char*, const char*> terminals[] = {
      {"xterm-256color", "\x1b[0;93;44m"}, {"rxvt-unicode-256color", "\x1b[0;93;44m"},
      {"linux", "\x1b[0;1;33;44m"}, {"screen", "\x1b[0;1;33;44m"}};
  for (const auto& [term, title] : terminals) {
    SCOPED_TRACE(term);
    Start(term);
    ASSERT_TRUE(ReadUntil("Tastenprobe"));
    EXPECT_NE(output_.find(std::string(title) + "\xe2\x95\x94"), std::string::npos) << Hex(output_);
    if (std::string_view(title).find("1;") != std::string_view::npos) {
      for (const int parameter : SgrParameters(output_)) EXPECT_FALSE(parameter >= 90 && parameter <= 97);
    }
    Quit();
  }
}

TEST_F(PtyTest, ATerminalWithoutCursorAddressingIsRefusedWithAMessage) {
  Start("dumb");
  const int status = WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(output_.find("Das Terminal (TERM=dumb) kann den Cursor nicht frei setzen"),
            std::string::npos)
      << output_;
  EXPECT_EQ(output_.find('\x1b'), std::string::npos);
}

// Each terminal's own bytes for keys that were decoded wrongly, through the
// real back end (reads that may split a sequence, the escape wait).
TEST_F(PtyTest, KeysOfEachTerminalArriveAsThePcKeys) {
  struct Typed {
    const char* term;
    std::string_view raw;
    const char* key;
  };
  const Typed typed[] = {
      {"xterm-256color", "\x1b[1;3B", "Down"},       {"xterm-256color", "\x1b[6;3~", "PgDn"},
      {"xterm-256color", "\x1bk", "Alt-K"},          {"rxvt-unicode-256color", "\x1b\x1b[A", "Up"},
      {"rxvt-unicode-256color", "\x1b[7^", "Ctrl-Home"},
      {"rxvt-unicode-256color", "\x1b[8^", "Ctrl-End"},
      {"rxvt-unicode-256color", "\x1b[5^", "Ctrl-PgUp"},
      {"rxvt-unicode-256color", "\x1b[6^", "Ctrl-PgDn"},
      {"rxvt-unicode-256color", "\x1b[12^", "Ctrl-F2"},
      {"rxvt-unicode-256color", "\x1bOd", "Ctrl-Left"},
      {"linux", "\x1b[[A", "F1"},                    {"linux", "\x1b[25~", "Shift-F3"},
      {"linux", "\x1b" "7", "Ctrl-Home"},            {"linux", "\x1b" "2", "Ctrl-F2"},
      {"screen", "\x1b[1~", "Home"},                 {"xterm", "\x1b\x1b[1~", "Home"},  // PuTTY
  };
  std::string term;
  std::string expected;
  std::size_t count = 0;
  for (const auto& key : typed) {
    if (key.term != term) {
      if (!term.empty()) {
        Quit();
        ++count;
        expected += "11\n";
      }
      term = key.term;
      Start(key.term);
      ASSERT_TRUE(ReadUntil("Tastenprobe"));
    }
    Send(key.raw);
    expected += Hex(KeyBytes(key.key).value()) + "\n";
    EXPECT_NE(WaitForKeys(++count), "") << key.term << " " << key.key;
  }
  Quit();
  expected += "11\n";
  EXPECT_EQ(KeyLog(), expected);
}

}  // namespace
}  // namespace platform::console
