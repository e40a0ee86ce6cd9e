// QDMODER, the incoming invoices.
#include "platform/console/console.h"
#include "programs/incoming/incoming_program.h"

// Returns the program's code after restoring the terminal, or 1 when UseTerminal fails.
int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::incoming::RunIncomingInvoiceProgram();
  platform::console::RestoreTerminal();
  return code;
}
