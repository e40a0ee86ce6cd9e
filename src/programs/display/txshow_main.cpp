// TXSHOW: the editor-command help, started from the help and notes window.
#include "platform/console/console.h"
#include "programs/display/txshow.h"

int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::display::RunTxShow();
  platform::console::RestoreTerminal();
  return code;
}
