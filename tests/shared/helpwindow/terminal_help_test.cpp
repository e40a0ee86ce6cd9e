// The help window in a real terminal: the harness runs in a detached tmux
// session of 80x25 in a data directory with the help text; keys go in with
// send-keys and the screen comes back with capture-pane. F1 in the window
// starts the real TXSHOW over it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "support/shell.h"
#include "support/wait_until.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Shell;
using testsupport::WaitUntil;

class TerminalHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_TMUX();
    dir_ = fs::temp_directory_path() / ("help-terminal-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data" / "QDHB.TXT", dir_ / "QDHB.TXT");
    socket_ = (dir_ / "tmux.socket").string();
    const std::string bin = SUITE_BIN_DIR;
    const std::string command = "cd " + dir_.string() + " && env -u QD_SCREEN_FILE PATH=" + bin +
                                ":$PATH TERM=xterm-256color LANG=C.UTF-8 LC_ALL= LC_CTYPE= " + HELP_HARNESS + " " + bin + "; echo $? > rc.new && mv rc.new rc; sleep 60";
    Tmux("new-session -d -x 80 -y 25 '" + command + "'");
    ASSERT_TRUE(WaitFor("Testprogramm"));
  }
  void TearDown() override {
    if (socket_.empty()) return;
    Tmux("kill-server 2>/dev/null");
    fs::remove_all(dir_);
  }

  std::string Tmux(const std::string& args) { return Shell("tmux -S " + socket_ + " -f /dev/null " + args); }
  void Keys(const std::string& keys) { Tmux("send-keys " + keys); }
  std::string Screen() { return Tmux("capture-pane -p"); }

  bool WaitFor(const std::string& text, bool present = true) {
    return WaitUntil([&] { return (Screen().find(text) != std::string::npos) == present; });
  }
  // The file appears whole: it is written under another name and renamed.
  static bool WaitForFile(const fs::path& file) {
    return WaitUntil([&] { return fs::exists(file); });
  }

  fs::path dir_;
  std::string socket_;
};

TEST_F(TerminalHelpTest, AltHOpensTheHelpAndF1RunsTxshowOverIt) {
  const std::string before = Screen();
  Keys("M-h");
  ASSERT_TRUE(WaitFor("H I L F E")) << Screen();
  Keys("F1");
  ASSERT_TRUE(WaitFor("Hilfe zum Texteditor")) << Screen();
  Keys("Down Down Enter");
  ASSERT_TRUE(WaitFor("Texteditor: Cursorsteuerung")) << Screen();
  EXPECT_NE(Screen().find("Strg-Pfeil rechts, Strg-F"), std::string::npos);
  Keys("Escape");
  ASSERT_TRUE(WaitFor("Hilfe zum Texteditor", false)) << Screen();
  ASSERT_TRUE(WaitFor("H I L F E")) << Screen();  // the help window comes back and goes on
  Keys("x");
  ASSERT_TRUE(WaitFor("Spalte 2")) << Screen();
  Keys("Escape");  // leaves without a question: the help text is not saved
  ASSERT_TRUE(WaitFor("H I L F E", false)) << Screen();
  EXPECT_EQ(Screen(), before);
  Keys("Escape");
  ASSERT_TRUE(WaitForFile(dir_ / "rc")) << Screen();
  std::ifstream rc(dir_ / "rc");
  int code = -1;
  rc >> code;
  EXPECT_EQ(code, 0);
  std::ifstream original(fs::path(SUITE_SOURCE_DIR) / "data" / "QDHB.TXT", std::ios::binary);
  std::ifstream shown(dir_ / "QDHB.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(original), {}),
            std::string(std::istreambuf_iterator<char>(shown), {}));
}

}  // namespace
