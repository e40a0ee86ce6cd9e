// QDMODKA, the cost types.
#include "platform/console/console.h"
#include "programs/smallmasters/cost_type_program.h"

int main() { return platform::console::RunOnTerminal(programs::smallmasters::RunCostTypeProgram); }
