// QDMODFA, invoicing.
#include "platform/console/console.h"
#include "programs/invoicing/invoicing_program.h"

// Runs the program between taking and restoring the terminal; without a terminal it returns 1.
int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::invoicing::RunInvoicingProgram();
  platform::console::RestoreTerminal();
  return code;
}
