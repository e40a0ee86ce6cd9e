// The cost-type program QDMODKA: the list of the cost types with the sums
// of the last evaluation, the evaluation and its print through the trial
// balance of the cash book, the totals, the choice of net or gross, the
// entry screen, the start-up and the shut-down.
#pragma once

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunCostTypeProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetCostTypeProgram();

}  // namespace programs::smallmasters
