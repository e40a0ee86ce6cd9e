// Every key of the key table, typed on an xterm-compatible terminal (tmux
// sends the same sequences): the terminal's bytes go through the console's
// decoder, the decoded keyboard bytes through GetKey, and the KeyCode must
// be the table's.
#include <cstdlib>

#include "mask_fixture.h"
#include "platform/console/keydecode.h"
#include "platform/cp437/cp437.h"

namespace masktest {
namespace {

namespace headless = platform::console::headless;

struct TypedKey {
  std::string raw;  // what the terminal sends
  mask::KeyCode code;
};

std::vector<TypedKey> KeyTable() {
  std::vector<TypedKey> keys = {
      {"\r", 13}, {"\n", 10}, {"\x1b[27;5;13~", 10}, {"\x1b", 27}, {"\t", 9}, {"\x7f", 8}, {"\x08", 0x7F},
      {"\x1b[Z", 0x0F}, {std::string(1, '\0'), 0x03},  // Ctrl-2
      {"a", 'a'}, {"Z", 'Z'}, {"5", '5'}, {" ", ' '},
      {"\xc3\xa4", 0x84}, {"\xc3\xb6", 0x94}, {"\xc3\xbc", 0x81}, {"\xc3\x9f", 0xE1}, {"\xc3\x84", 0x8E},
      {"\x1b[H", 0xC6}, {"\x1b[A", 0xC7}, {"\x1b[5~", 0xC8}, {"\x1b[D", 0xC9}, {"\x1b[C", 0xCA},
      {"\x1b[F", 0xCB}, {"\x1b[B", 0xCC}, {"\x1b[6~", 0xCD}, {"\x1b[2~", 0xCE}, {"\x1b[3~", 0xCF},
      {"\x1bOH", 0xC6}, {"\x1bOA", 0xC7}, {"\x1bOD", 0xC9}, {"\x1bOC", 0xCA}, {"\x1bOF", 0xCB}, {"\x1bOB", 0xCC},
      {"\x1b[1;5D", 0xEE}, {"\x1b[1;5C", 0xEF}, {"\x1b[1;5F", 0xF0}, {"\x1b[6;5~", 0xF1},
      {"\x1b[1;5H", 0xF2}, {"\x1b[5;5~", 0xFF},
      {"\x1b-", 0xFD}, {"\x1b=", 0xFE}, {"\x1b\xc3\x9f", 0xFD},
  };
  // Ctrl-letters, except those that are Backspace, Tab, Ctrl-Enter and Enter.
  for (char c = 'A'; c <= 'Z'; ++c)
    if (c != 'H' && c != 'I' && c != 'J' && c != 'M')
      keys.push_back({std::string(1, static_cast<char>(c - 'A' + 1)), static_cast<mask::KeyCode>(c - 'A' + 1)});
  // Alt-letters by the rows of the keyboard.
  const std::pair<const char*, mask::KeyCode> altRows[] = {{"qwertyuiop", 0xA0}, {"asdfghjkl", 0xAA}, {"zxcvbnm", 0xB3}};
  for (const auto& [letters, first] : altRows)
    for (std::size_t i = 0; letters[i] != '\0'; ++i)
      keys.push_back({std::string("\x1b") + letters[i], static_cast<mask::KeyCode>(first + i)});
  // Alt-4, 5, 6, 8, 0; Alt-7, 1, 9, 3 and 2 are the second bindings of
  // Ctrl-Home, Ctrl-End, Ctrl-PgUp, Ctrl-PgDn and Ctrl-F2.
  for (int d : {4, 5, 6, 8, 10})
    keys.push_back({std::string("\x1b") + static_cast<char>('0' + d % 10), static_cast<mask::KeyCode>(0xF2 + d)});
  for (const auto& [digit, code] : {std::pair{'7', 0xF2}, {'1', 0xF0}, {'9', 0xFF}, {'3', 0xF1}, {'2', 0xDB}})
    keys.push_back({std::string("\x1b") + digit, static_cast<mask::KeyCode>(code)});
  // F1-F10 plain, with Shift, Ctrl and Alt (xterm's modifier numbers 2, 5, 3).
  const char* finals[] = {"P", "Q", "R", "S", "15~", "17~", "18~", "19~", "20~", "21~"};
  const std::pair<int, mask::KeyCode> modifiers[] = {{1, 0xBA}, {2, 0xD0}, {5, 0xDA}, {3, 0xE4}};
  for (const auto& [modifier, first] : modifiers) {
    for (int f = 0; f < 10; ++f) {
      const std::string fin = finals[f];
      std::string raw;
      if (modifier == 1) {
        raw = f < 4 ? "\x1bO" + fin : "\x1b[" + fin;
      } else if (f < 4) {
        raw = "\x1b[1;" + std::to_string(modifier) + fin;
      } else {
        raw = "\x1b[" + fin.substr(0, 2) + ";" + std::to_string(modifier) + "~";
      }
      keys.push_back({raw, static_cast<mask::KeyCode>(first + f)});
    }
  }
  return keys;
}

// A script that delivers exactly these keyboard bytes, one key read each.
std::string ScriptOf(const std::string& biosBytes) {
  std::string script = "\"";
  for (char c : platform::cp437::ToUtf8(biosBytes)) {
    if (c == '"' || c == '\\') script += '\\';
    script += c;
  }
  return script + "\"";
}

std::string Hex(const std::string& raw) {
  std::string out;
  for (unsigned char c : raw) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  return out;
}

class TerminalKeysTest : public MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    const char* term = std::getenv("TERM");
    savedTerm_ = term ? term : "";
    hadTerm_ = term != nullptr;
    ::setenv("TERM", "xterm", 1);
  }
  void TearDown() override {
    if (hadTerm_) {
      ::setenv("TERM", savedTerm_.c_str(), 1);
    } else {
      ::unsetenv("TERM");
    }
    MaskTest::TearDown();
  }
  std::string savedTerm_;
  bool hadTerm_ = false;
};

TEST_F(TerminalKeysTest, EveryKeyOfTheTableArrivesAsItsKeyCode) {
  const std::vector<TypedKey> keys = KeyTable();
  EXPECT_GT(keys.size(), 130u);
  for (const TypedKey& key : keys) {
    const std::string bios = platform::console::DecodeTerminalBytes(key.raw);
    ASSERT_FALSE(bios.empty()) << Hex(key.raw);
    headless::SetScript(ScriptOf(bios));
    EXPECT_EQ(mask::GetKey(), key.code) << Hex(key.raw);
    EXPECT_EQ(headless::KeysLeft(), 0u) << Hex(key.raw);
  }
}

}  // namespace
}  // namespace masktest
