// QDMODLI, the suppliers.
#include "platform/console/console.h"
#include "programs/addresses/address_program.h"

// Runs the supplier program between terminal setup and restore, passing on its exit code.
int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::addresses::RunSupplierProgram();
  platform::console::RestoreTerminal();
  return code;
}
