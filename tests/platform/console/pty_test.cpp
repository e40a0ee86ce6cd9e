// The terminal back end on a pseudo-terminal: the probe program runs with
// the terminal type of a real terminal, is sent that terminal's bytes, and
// what it writes is read back as the terminal would get it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/console/encoder.h"
#include "platform/console/keynames.h"
#include "support/hex_text.h"
#include "support/program_terminal.h"

namespace platform::console {
namespace {

namespace fs = std::filesystem;
using testsupport::Hex;
using testsupport::ProgramTerminal;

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

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class PtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("console-pty-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    terminal_.reset();
    fs::remove_all(dir_);
  }

  // Starts the probe on a pseudo-terminal of 80x25 with TERM=term.
  ProgramTerminal& Start(const char* term, const char* lang = "C.UTF-8") {
    terminal_ = std::make_unique<ProgramTerminal>();
    terminal_->Start(CONSOLE_PROBE, {{"TERM", term},
                                     {"LANG", lang},
                                     {"LC_ALL", ""},
                                     {"LC_CTYPE", ""},
                                     {"CONSOLE_PROBE_LOG", (dir_ / "keys").string()}});
    return *terminal_;
  }

  // Ends the probe with Ctrl-Q.
  void Quit() {
    terminal_->Send("\x11");
    terminal_->WaitForEnd(5);
  }

  // The keys the probe read, one line each as hex, once there are count.
  std::string KeyLog(std::size_t count = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (true) {
      std::ifstream in(dir_ / "keys");
      std::stringstream text;
      text << in.rdbuf();
      const std::string log = text.str();
      if (static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n')) >= count ||
          std::chrono::steady_clock::now() >= deadline) {
        return log;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  fs::path dir_;
  std::unique_ptr<ProgramTerminal> terminal_;
};

TEST_F(PtyTest, AltIsSentAsEscapeWhileTheProgramRunsAndTheEndLeavesTheTerminalBlank) {
  ProgramTerminal& terminal = Start("xterm-256color");
  ASSERT_TRUE(terminal.WaitFor("Tastenprobe", 5));
  const std::size_t altMode = terminal.Output().find("\x1b[?1036h");
  ASSERT_NE(altMode, std::string::npos);
  EXPECT_LT(altMode, terminal.Output().find("Tastenprobe"));
  terminal.Send("\x11");  // Ctrl-Q ends the probe
  const int status = terminal.WaitForEnd(5);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(EndsWith(terminal.Output(), kLeft)) << Hex(terminal.Output().substr(terminal.Output().size() - 40));
}

TEST_F(PtyTest, ASignalLeavesTheTerminalBlankToo) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    ProgramTerminal& terminal = Start("xterm-256color");
    ASSERT_TRUE(terminal.WaitFor("Tastenprobe", 5));
    ::kill(terminal.Pid(), signal);
    const int status = terminal.WaitForEnd(5);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(EndsWith(terminal.Output(), kLeft));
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
    ProgramTerminal& terminal = Start(term);
    ASSERT_TRUE(terminal.WaitFor("Tastenprobe", 5));
    EXPECT_NE(terminal.Output().find(std::string(title) + "\xe2\x95\x94"), std::string::npos);
    if (std::string_view(title).find("1;") != std::string_view::npos) {
      for (const int parameter : SgrParameters(terminal.Output())) {
        EXPECT_FALSE(parameter >= 90 && parameter <= 97) << parameter;
      }
    }
    Quit();
  }
}

TEST_F(PtyTest, ATerminalWithoutCursorAddressingIsRefusedWithAMessage) {
  ProgramTerminal& terminal = Start("dumb");
  const int status = terminal.WaitForEnd(5);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(terminal.Output().find("Das Terminal (TERM=dumb) kann den Cursor nicht frei setzen"),
            std::string::npos)
      << terminal.Output();
  EXPECT_EQ(terminal.Output().find('\x1b'), std::string::npos);
}

// A locale that is not UTF-8 (LANG=C: ASCII) gets the lines from the
// terminal's alternate character set, "?" for what ASCII lacks, and its
// keys are read as ASCII; the end leaves the normal character set.
TEST_F(PtyTest, ALocaleWithoutUtf8DrawsLinesFromTheAlternateSet) {
  ProgramTerminal& terminal = Start("xterm-256color", "C");
  ASSERT_TRUE(terminal.WaitFor("Tastenprobe", 5));
  EXPECT_NE(terminal.Output().find("\x1b(0lqq\x1b(B Tastenprobe \x1b(0qqk"), std::string::npos)
      << Hex(terminal.Output().substr(0, 200));
  EXPECT_EQ(terminal.Output().find("\xe2"), std::string::npos);  // no UTF-8
  terminal.Send("a\xE4" "b");
  KeyLog(2);
  Quit();
  EXPECT_EQ(KeyLog(3), "61\n62\n11\n");
  EXPECT_TRUE(EndsWith(terminal.Output(), "\x1b(B" + kLeft));
  // The Linux console's set is switched on once and entered with SO.
  Start("linux", "C");
  ASSERT_TRUE(terminal_->WaitFor("Tastenprobe", 5));
  EXPECT_NE(terminal_->Output().find("\x1b)0"), std::string::npos);
  EXPECT_NE(terminal_->Output().find("\x0elqq\x0f Tastenprobe"), std::string::npos)
      << Hex(terminal_->Output().substr(0, 200));
  Quit();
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
      ASSERT_TRUE(Start(key.term).WaitFor("Tastenprobe", 5));
    }
    terminal_->Send(key.raw);
    expected += Hex(KeyBytes(key.key).value()) + "\n";
    KeyLog(++count);
  }
  Quit();
  expected += "11\n";
  EXPECT_EQ(KeyLog(count + 1), expected);
}

}  // namespace
}  // namespace platform::console
