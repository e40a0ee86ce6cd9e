// The cash-book program QDMODKB: start-up, the list loop with its keys, the
// sort-order choice and the shut-down.
#pragma once

#include "shared/program/program.h"

namespace programs::cashbook {

// The program as the frame runs it (its files, clock place, exit keys).
const program::ProgramDescription& CashBookProgram();

// The main routine; returns the exit code (always 0).
int RunCashBookProgram();

// The choice of the list order (mask 10); true when one was chosen, which
// is then the key of the cash-book file.
bool ChooseCashBookSortOrder();

// Closes the record files, stops the clock and clears the screen.
void ShutDownCashBook();

// Everything the program keeps between runs back to the start, for tests.
void ResetCashBookProgram();

}  // namespace programs::cashbook
