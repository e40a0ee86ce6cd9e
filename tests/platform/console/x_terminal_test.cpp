// The terminal back end in real xterm and rxvt-unicode on a virtual X
// display, the keys pressed by xdotool. Without Xvfb, xdotool or the
// terminal the test is skipped, in CI too: the build needs no X.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/console/keynames.h"
#include "support/hex_text.h"
#include "support/shell.h"
#include "support/wait_until.h"

namespace platform::console {
namespace {

namespace fs = std::filesystem;
using testsupport::Hex;
using testsupport::Shell;
using testsupport::WaitUntil;

struct PressedKey {
  const char* xdotool;  // the key as xdotool names it
  const char* key;      // what the programs get
};

// Keys that one terminal or the other sent wrongly, and the plain ones.
const PressedKey kPressed[] = {
    {"alt+Down", "Down"},       {"alt+Next", "PgDn"},        {"alt+Up", "Up"},
    {"alt+Home", "Home"},       {"alt+k", "Alt-K"},          {"alt+h", "Alt-H"},
    {"ctrl+Home", "Ctrl-Home"}, {"ctrl+End", "Ctrl-End"},    {"ctrl+Prior", "Ctrl-PgUp"},
    {"ctrl+Next", "Ctrl-PgDn"}, {"ctrl+F2", "Ctrl-F2"},      {"ctrl+Left", "Ctrl-Left"},
    {"ctrl+Right", "Ctrl-Right"}, {"shift+F3", "Shift-F3"}, {"alt+7", "Ctrl-Home"},
    {"alt+2", "Ctrl-F2"},       {"F1", "F1"},                {"Home", "Home"},
    {"BackSpace", "Backspace"}, {"adiaeresis", "\x84"},
};

class XTerminalTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    for (const char* program : {"Xvfb", "xdotool", GetParam()}) {
      if (!testsupport::HasProgram(program)) GTEST_SKIP() << program << " is not installed";
    }
    dir_ = fs::temp_directory_path() / ("console-x-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Xvfb picks a free display and names it once it is ready.
    const fs::path display = dir_ / "display";
    xvfb_ = Background("Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>" + display.string());
    ASSERT_TRUE(WaitUntil([&] { return File("display").find('\n') != std::string::npos; }));
    display_ = ":" + File("display").substr(0, File("display").find('\n'));
  }
  void TearDown() override {
    if (terminal_ > 0) ::kill(terminal_, SIGKILL);
    if (xvfb_ > 0) ::kill(xvfb_, SIGTERM);
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Starts a command in the background; its process id.
  pid_t Background(const std::string& command) {
    const std::string pid = Shell(command + " >/dev/null 2>&1 & echo $!");
    return static_cast<pid_t>(std::stol(pid));
  }

  std::string X(const std::string& command) {
    return Shell("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
  }

  std::string File(const char* name) {
    std::ifstream in(dir_ / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The terminal runs the probe with its key log; after the probe ends, the
  // script writes the probe's exit code and the two bytes the next Alt-k
  // sends (to see the terminal's own Alt mode back).
  void StartTerminal() {
    const fs::path script = dir_ / "run";
    std::ofstream(script) << "CONSOLE_PROBE_LOG=" << (dir_ / "keys").string() << " " << CONSOLE_PROBE
                          << "\necho $? > " << (dir_ / "rc").string()
                          << "\nstty raw -echo\ndd bs=1 count=2 2>/dev/null | od -An -tx1 > "
                          << (dir_ / "after").string() << "\nstty sane\nsleep 30\n";
    terminal_ = Background("DISPLAY=" + display_ + " LANG=C.UTF-8 LC_ALL= " + GetParam() +
                           " -geometry 80x25 -e sh " + script.string());
    ASSERT_TRUE(WaitUntil([&] { return !Window().empty(); }));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(dir_ / "keys"); }));
  }

  std::string Window() {
    std::string window = X(std::string("xdotool search --pid ") + std::to_string(terminal_));
    return window.substr(0, window.find('\n'));
  }

  void Press(const std::string& key) {
    X("xdotool windowfocus --sync " + Window() + " key " + key);
  }

  fs::path dir_;
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t terminal_ = -1;
};

TEST_P(XTerminalTest, KeysArriveAsThePcKeysAndTheEndGivesTheTerminalBack) {
  StartTerminal();
  if (HasFatalFailure()) return;
  std::string expected;
  for (const auto& pressed : kPressed) {
    Press(pressed.xdotool);
    const std::string key = pressed.key[0] == '\x84' ? "\x84" : KeyBytes(pressed.key).value();
    expected += Hex(key) + "\n";
    // A key that never arrives ends the presses; the comparison shows it.
    if (!WaitUntil([&] { return File("keys").size() >= expected.size(); })) break;
  }
  EXPECT_EQ(File("keys"), expected);
  Press("ctrl+q");
  EXPECT_TRUE(WaitUntil([&] { return File("rc") == "0\n"; }));
  Press("alt+k");
  EXPECT_TRUE(WaitUntil([&] { return !File("after").empty(); }));
  // xterm's own Alt mode sends the 8-bit character (UTF-8 ë), rxvt's Esc k.
  const std::string ownAlt = std::string(GetParam()) == "xterm" ? " c3 ab\n" : " 1b 6b\n";
  EXPECT_EQ(File("after"), ownAlt);
}

INSTANTIATE_TEST_SUITE_P(Terminals, XTerminalTest, ::testing::Values("xterm", "urxvt"));

}  // namespace
}  // namespace platform::console
