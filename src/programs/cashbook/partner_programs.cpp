/*
 * Each function pairs a child program's name with the accessor of the record file that belongs to
 * it and leaves the rest to the shared starter. The returned flag is discarded.
 */
#include "programs/cashbook/partner_programs.h"

#include "programs/cashbook/cashbook_program.h"
#include "shared/program/child_program.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::cashbook {

void StartCustomerProgram() {
  tools::DiscardFlag(program::StartChildProgram(CashBookProgram(), {"QDMODKU", records::OpenFileOf<records::CustomerUnit>}));
}

void StartSupplierProgram() {
  tools::DiscardFlag(program::StartChildProgram(CashBookProgram(), {"QDMODLI", records::OpenFileOf<records::SupplierUnit>}));
}

}  // namespace programs::cashbook
