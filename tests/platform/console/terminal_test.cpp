// The terminal back end for real: the probe program runs in a detached tmux
// session of 80x25; keys are sent with send-keys and the screen is read with
// capture-pane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/console/console.h"
#include "platform/console/keynames.h"
#include "support/hex_text.h"
#include "support/shell.h"

namespace platform::console {
namespace {

namespace fs = std::filesystem;

using testsupport::Hex;
using testsupport::Shell;

// Whether stty -a output has a setting switched on ("echo", not "-echo").
bool SettingOn(const std::string& stty, const std::string& setting) {
  std::istringstream words(stty);
  std::string word;
  while (words >> word) {
    if (word == setting) return true;
  }
  return false;
}

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TMUX();
    ::setenv("TERM", "xterm-256color", 1);
    // The probe draws in UTF-8 whatever locale the tests run in.
    ::setenv("LANG", "C.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_CTYPE");
    ::unsetenv(kScreenFileVariable);  // the probe starts on a screen of its own
    dir_ = fs::temp_directory_path() / ("console-terminal-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    socket_ = (dir_ / "tmux.socket").string();  // goes with the directory
  }
  void TearDown() override {
    if (socket_.empty()) return;
    Tmux("kill-server 2>/dev/null");
    fs::remove_all(dir_);
  }

  std::string Tmux(const std::string& args) {
    return Shell("tmux -S " + socket_ + " -f /dev/null " + args);
  }

  // Starts the probe in a session of the given size; after it ends, the
  // shell writes its exit code and the terminal settings into the test's
  // directory.
  void Start(int columns = 80, int rows = 25) {
    const std::string after = "echo $? > " + (dir_ / "rc").string() + "; stty -a > " +
                              (dir_ / "stty").string() + "; sleep 60";
    Tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
         " -s probe '" + std::string(CONSOLE_PROBE) + "; " + after + "'");
  }

  std::string Screen(bool withColours = false) {
    return Tmux(std::string("capture-pane -p ") + (withColours ? "-e " : "") + "-t probe");
  }

  // Waits until the screen holds text; false after five seconds.
  bool WaitFor(const std::string& text) {
    for (int i = 0; i < 100; ++i) {
      if (Screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::string WaitForFile(const char* name) {
    const fs::path path = dir_ / name;
    for (int i = 0; i < 100; ++i) {
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      if (!text.str().empty()) return text.str();
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::string();
  }

  void Keys(const std::string& keys) { Tmux("send-keys -t probe " + keys); }

  fs::path dir_;
  std::string socket_;
};

TEST_F(TerminalTest, KeysArriveAsThePcKeyboardDeliveredThem) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  // tmux key names and the keys they are.
  const std::pair<const char*, const char*> keys[] = {
      {"F1", "F1"}, {"S-F1", "Shift-F1"}, {"C-F1", "Ctrl-F1"}, {"M-F1", "Alt-F1"},
      {"F10", "F10"}, {"S-F10", "Shift-F10"}, {"C-F10", "Ctrl-F10"}, {"M-F10", "Alt-F10"},
      {"Home", "Home"}, {"C-Home", "Ctrl-Home"}, {"End", "End"}, {"C-End", "Ctrl-End"},
      {"PPage", "PgUp"}, {"C-PPage", "Ctrl-PgUp"}, {"NPage", "PgDn"}, {"C-NPage", "Ctrl-PgDn"},
      {"Up", "Up"}, {"Down", "Down"}, {"Left", "Left"}, {"C-Left", "Ctrl-Left"},
      {"Right", "Right"}, {"C-Right", "Ctrl-Right"}, {"IC", "Ins"}, {"DC", "Del"},
      {"BTab", "Shift-Tab"}, {"Tab", "Tab"}, {"M-k", "Alt-K"}, {"M-4", "Alt-4"}, {"M-7", "Ctrl-Home"},
      {"M-0", "Alt-0"}, {"M--", "Alt-Minus"}, {"M-=", "Alt-Equals"}, {"Enter", "Enter"},
      {"C-j", "Ctrl-Enter"}, {"BSpace", "Backspace"}, {"C-h", "Ctrl-Backspace"},
      {"C-a", "Ctrl-A"}, {"C-z", "Ctrl-Z"}, {"Space", "Space"},
  };
  std::string sent;
  std::string expected;
  for (const auto& [tmuxName, name] : keys) {
    sent += std::string(" ") + tmuxName;
    expected += Hex(KeyBytes(name).value()) + "|";
  }
  Keys(sent + " ä");
  expected += "84|";
  // Esc alone, after the escape wait, then a key.
  ASSERT_TRUE(WaitFor("Zuletzt: 84"));
  Keys("Escape");
  ASSERT_TRUE(WaitFor("Zuletzt: 1B"));
  Keys("x");
  expected += "1B|78|";
  ASSERT_TRUE(WaitFor("Zuletzt: 78"));
  std::string log;
  std::istringstream lines(Screen());
  std::string line;
  for (int row = 0; std::getline(lines, line); ++row) {
    if (row >= 3 && row < 21) log += line.substr(0, line.find_last_not_of(' ') + 1);
  }
  EXPECT_EQ(log, expected);
  // Colours: yellow on blue in the title.
  const std::string coloured = Screen(true);
  EXPECT_NE(coloured.find("\x1b[93m\x1b[44m"), std::string::npos);
  EXPECT_NE(Screen().find("Idle: "), std::string::npos);
}

// Keys typed while the program was busy are dropped by a flush, a lone Esc
// too, which reaches the program only at the flush and would otherwise be
// taken as Esc once its sequence time ran out.
TEST_F(TerminalTest, AFlushDropsAnEscTypedWhileTheProgramWasBusy) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  Keys("C-w");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the probe is busy now
  Keys("Escape");
  ASSERT_TRUE(WaitFor("Verworfen"));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // past any sequence time
  Keys("x");
  ASSERT_TRUE(WaitFor("Zuletzt: 78"));
  std::istringstream lines(Screen());
  std::string line;
  for (int row = 0; row <= 3; ++row) std::getline(lines, line);
  EXPECT_EQ(line.substr(0, line.find_last_not_of(' ') + 1), "17|78|");
}

TEST_F(TerminalTest, CursorPositionAndVisibility) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  Keys("C-r");
  ASSERT_TRUE(WaitFor("Zuletzt: 12"));
  EXPECT_EQ(Tmux("display -p -t probe '#{cursor_y},#{cursor_x},#{cursor_flag}'"), "5,10,1\n");
  Keys("C-b");
  ASSERT_TRUE(WaitFor("Zuletzt: 02"));
  EXPECT_EQ(Tmux("display -p -t probe '#{cursor_flag}'"), "0\n");
}

TEST_F(TerminalTest, StartedProgramDrawsOverTheCallersScreen) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  Keys("a");
  ASSERT_TRUE(WaitFor("Zuletzt: 61"));
  Keys("C-p");
  ASSERT_TRUE(WaitFor("Kind über dem Bildschirm"));
  EXPECT_NE(Screen().find("Tastenprobe"), std::string::npos);
  Keys("y");
  for (int i = 0; i < 100 && Screen().find("Kind") != std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(Screen().find("Kind"), std::string::npos);
  EXPECT_NE(Screen().find("61|"), std::string::npos);
  Keys("b");
  EXPECT_TRUE(WaitFor("61|62|"));
}

// A terminal shrunk below 80x25 while the program runs shows the notice in
// place of the screen and takes no keys unseen; large enough again, the
// screen is drawn anew.
TEST_F(TerminalTest, ShrunkTerminalShowsTheNoticeAndRedrawsWhenLargeAgain) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  Keys("a");
  ASSERT_TRUE(WaitFor("Zuletzt: 61"));
  Tmux("resize-window -t probe -x 60 -y 20");
  EXPECT_TRUE(WaitFor("zu klein (60 x 20 Zeichen)")) << Screen();
  EXPECT_EQ(Screen().find("Tastenprobe"), std::string::npos);
  Keys("x");
  Tmux("resize-window -t probe -x 80 -y 25");
  EXPECT_TRUE(WaitFor("Tastenprobe")) << Screen();
  EXPECT_EQ(Screen().find("zu klein"), std::string::npos);
  EXPECT_NE(Screen().find("61|"), std::string::npos);
  Keys("b");
  EXPECT_TRUE(WaitFor("61|62|")) << "the x typed unseen was not taken";
}

TEST_F(TerminalTest, TerminalIsRestoredAtTheEnd) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  Keys("C-q");
  EXPECT_EQ(WaitForFile("rc"), "0\n");
  const std::string stty = WaitForFile("stty");
  for (const char* setting : {"icanon", "echo", "isig", "ixon", "icrnl"}) {
    EXPECT_TRUE(SettingOn(stty, setting)) << setting;
  }
}

TEST_F(TerminalTest, TerminalIsRestoredOnASignal) {
  Start();
  ASSERT_TRUE(WaitFor("Tastenprobe"));
  const std::string shell = Tmux("display -p -t probe '#{pane_pid}'");
  const std::string probe = Shell("pgrep -P " + shell);
  ASSERT_FALSE(probe.empty());
  Shell("kill -TERM " + probe);
  EXPECT_EQ(WaitForFile("rc"), "143\n");  // ended by the signal itself
  const std::string stty = WaitForFile("stty");
  EXPECT_TRUE(SettingOn(stty, "icanon"));
  EXPECT_TRUE(SettingOn(stty, "echo"));
}

TEST_F(TerminalTest, SmallTerminalIsRefusedWithAMessage) {
  Start(79, 25);
  EXPECT_EQ(WaitForFile("rc"), "1\n");
  EXPECT_TRUE(WaitFor("Das Terminal ist zu klein"));
}

}  // namespace
}  // namespace platform::console
