#include "shared/reports/walk_reads.h"

#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"

namespace reports {

namespace {

bool QuietFailure(records::RecordStatus status) {
  return status == records::kStatusEndOfFile ||
         status == records::kStatusKeyNotFound;
}

}  // namespace

bool ReadCashBook(std::int16_t op, records::CashBookRecord& rec) {
  if (records::GetCashBookRecord(op, rec)) return true;
  if (!QuietFailure(records::LastCashBookStatus())) records::ShowCashBookStatus();
  return false;
}

bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec) {
  if (records::GetCostTypeRecord(op, rec)) return true;
  if (!QuietFailure(records::LastCostTypeStatus())) records::ShowCostTypeStatus();
  return false;
}

bool CashBookWalkComplete() {
  const records::RecordStatus status = records::LastCashBookStatus();
  return status == records::kStatusOk || QuietFailure(status);
}

}  // namespace reports
