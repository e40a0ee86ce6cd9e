// The terminal back end (being written).
#include <cstdio>

#include "platform/console/backend.h"

namespace platform::console {
namespace {
class Terminal final : public detail::Backend {
 public:
  void Present(const detail::Frame&) override {}
  void WaitForKeys(std::string&) override { throw ScriptExhausted(); }
  void PollKeys(std::string&) override {}
  void Tone(int, int) override {}
};
}  // namespace

namespace detail {
Backend& TerminalBackend() {
  static Terminal backend;
  return backend;
}
}  // namespace detail

bool UseTerminal() {
  std::fputs("terminal output is not available yet\n", stderr);
  return false;
}
void RestoreTerminal() {}
bool HandScreenToChild() { return false; }

}  // namespace platform::console
