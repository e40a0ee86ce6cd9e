// QDMODAT, the closing texts of the invoicing documents.
#include "platform/console/console.h"
#include "programs/smallmasters/closing_text_program.h"

int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::smallmasters::RunClosingTextProgram();
  platform::console::RestoreTerminal();
  return code;
}
