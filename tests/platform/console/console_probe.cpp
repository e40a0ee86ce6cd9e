// A small program on the terminal back end for the tests that drive it in
// tmux: it shows the bytes of every key read, counts idle calls, starts
// itself as a child over its screen (Ctrl-P), moves the cursor (Ctrl-R) or
// hides it (Ctrl-B), is busy for 1.5 seconds and then drops the keys typed
// meanwhile (Ctrl-W), and ends on Ctrl-Q. With CONSOLE_PROBE_LOG set it
// also writes each key's bytes, one key a line, into that file, which it
// makes once it reads keys.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"
#include "support/hex_text.h"

namespace console = platform::console;
using testsupport::Hex;

namespace {

int idleCalls = 0;

void Write(int row, int column, const std::string& utf8, std::uint8_t attr) {
  auto screen = console::Screen();
  const std::string text = platform::cp437::FromUtf8(utf8);
  for (std::size_t i = 0; i < text.size() && column + i < 80; ++i) {
    const std::size_t at = (row * 80 + column + i) * 2;
    screen[at] = static_cast<std::uint8_t>(text[i]);
    screen[at + 1] = attr;
  }
}

void CountIdle() {
  ++idleCalls;
  Write(22, 0, "Idle: " + std::to_string(idleCalls), 0x07);
}

void DrawMain() {
  console::ClearScreen();
  Write(0, 0, "╔══ Tastenprobe ══╗", 0x1E);
  Write(1, 0, "Zuletzt:", 0x07);
}

std::string ReadKey() {
  std::string key(1, static_cast<char>(console::ReadRawKey()));
  if (key[0] == 0) key += static_cast<char>(console::ReadRawKey());
  return key;
}

void LogKey(const std::string& key) {
  const char* path = std::getenv("CONSOLE_PROBE_LOG");
  if (path == nullptr) return;
  if (FILE* log = std::fopen(path, "a")) {
    if (!key.empty()) std::fprintf(log, "%s\n", Hex(key).c_str());
    std::fclose(log);
  }
}

int RunChild() {
  if (!console::UseTerminal()) return 1;
  for (int row = 10; row <= 14; ++row) Write(row, 20, std::string(40, ' '), 0x4F);
  Write(12, 22, "Kind über dem Bildschirm", 0x4F);
  ReadKey();
  return 0;
}

void StartChild(const char* self) {
  console::HandScreenToChild();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(self, self, "--child", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return RunChild();
  if (!console::UseTerminal()) return 1;
  console::SetIdleHandler(CountIdle, 100);
  DrawMain();
  LogKey("");  // the log is there: keys are read from here on
  int logRow = 3;
  std::string log;
  while (true) {
    const std::string key = ReadKey();
    LogKey(key);
    if (key == "\x11") break;
    if (key == "\x10") {
      StartChild("/proc/self/exe");
      continue;
    }
    if (key == "\x07") console::Tone(440, 100);
    if (key == "\x12") console::SetCursorPosition(5, 10);  // Ctrl-R
    if (key == "\x02") console::SetCursorShape(0x26, 7);   // Ctrl-B: hidden
    if (key == "\x17") {                                   // Ctrl-W: busy, then flush
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      console::FlushKeyboard();
      Write(2, 0, "Verworfen", 0x07);
    }
    Write(1, 9, std::string(71, ' '), 0x07);
    Write(1, 9, Hex(key), 0x07);
    const std::string entry = Hex(key) + "|";
    if (log.size() + entry.size() > 80) {
      log.clear();
      ++logRow;
    }
    log += entry;
    Write(logRow, 0, log, 0x07);
  }
  return 0;
}
