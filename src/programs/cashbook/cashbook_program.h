// The cash-book program QDMODKB: start-up, the list loop with its keys, the
// sort-order choice and the shut-down.
#pragma once

namespace programs::cashbook {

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
