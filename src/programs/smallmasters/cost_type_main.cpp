// QDMODKA, the cost types.
#include "platform/console/console.h"
#include "programs/smallmasters/cost_type_program.h"

int main() {
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::smallmasters::RunCostTypeProgram();
  platform::console::RestoreTerminal();
  return code;
}
