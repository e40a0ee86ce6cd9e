// The incoming-invoice program QDMODER: start-up, the list loop with its
// keys, the start of the supplier program and the shut-down.
#pragma once

namespace programs::incoming {

// The main routine; returns the exit code (always 0).
int RunIncomingInvoiceProgram();

// Closes the record files, stops the clock and clears the screen.
void ShutDownIncomingInvoices();

// Everything the program keeps between runs back to the start, for tests.
void ResetIncomingInvoiceProgram();

}  // namespace programs::incoming
