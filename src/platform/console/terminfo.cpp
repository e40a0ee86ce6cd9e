/*
 * Loads one terminfo entry through curses, copies the few capabilities the screen output needs
 * into a plain struct, and releases the entry before returning.
 */
#include "platform/console/terminfo.h"

#include <term.h>
#include <unistd.h>

namespace platform::console {
namespace {

std::string StringCapability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for an absent capability and -1 cast to a pointer for a name that is no
  // string capability; both become empty.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return std::string();
  return value;
}

}  // namespace

TerminalTraits ReadTerminalTraits(const char* term) {
  TerminalTraits traits;
  if (term == nullptr || *term == '\0') return traits;
  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != 0) return traits;
  traits.known = true;
  traits.addressable = !StringCapability("cup").empty();
  const int colours = tigetnum("colors");
  // A missing number is negative and gives 8; 256 colours give 16.
  traits.colours = colours >= 16 ? 16 : 8;
  traits.enterAcs = StringCapability("smacs");
  traits.exitAcs = StringCapability("rmacs");
  traits.enableAcs = StringCapability("enacs");
  traits.acsPairs = StringCapability("acsc");
  del_curterm(cur_term);
  return traits;
}

}  // namespace platform::console
