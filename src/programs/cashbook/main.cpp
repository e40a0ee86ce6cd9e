// QDMODKB, the cash book.
#include "platform/console/console.h"
#include "programs/cashbook/cashbook_program.h"

int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::cashbook::RunCashBookProgram();
  // The terminal is given back before the program's exit code is returned to the system.
  platform::console::RestoreTerminal();
  return code;
}
