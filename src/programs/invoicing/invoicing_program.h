// QDMODFA, the invoicing program: its list of invoices, newest first by
// number or date, the entry screen for a row, a new invoice or a copy, and
// the article and customer programs on Alt-A and Alt-K.
#pragma once

#include "shared/program/program.h"

namespace programs::invoicing {

int RunInvoicingProgram();
const program::ProgramDescription& InvoicingProgram();
// Mask 10: number or date order; false on Esc.
bool ChooseInvoiceSortOrder();
// Alt-A: QDMODAR with the article file closed around it.
void StartArticleProgram();
// Everything the program keeps, as at its start; for tests.
void ResetInvoicingProgram();

}  // namespace programs::invoicing
