/*
 * Reads record files in key order and tells two kinds of failed read apart: end of file or key not
 * found ends a walk normally, any other failure is shown at once. The verdict rests on the unit's
 * last status, so a completeness check has to come before another operation on the same unit. The
 * printed lists use both steps to keep an empty file distinct from an unreadable one.
 */
#include "shared/reports/walk_reads.h"

#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/mask/standard_masks.h"
#include "shared/records/record_operations.h"

namespace reports {

namespace {

bool QuietFailure(records::RecordStatus status) {
  return status == records::kStatusEndOfFile ||
         status == records::kStatusKeyNotFound;
}

}  // namespace

bool ReadInWalk(records::RecordFileUnit& unit, std::int16_t op, std::span<std::uint8_t> rec) {
  if (unit.GetRecord(op, rec)) return true;
  if (!QuietFailure(unit.LastStatus())) unit.ShowLastStatus();
  return false;
}

bool ReadCashBook(std::int16_t op, records::CashBookRecord& rec) {
  return ReadInWalk(records::CashBookUnit(), op, rec.bytes);
}

bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec) {
  return ReadInWalk(records::CostTypeUnit(), op, rec.bytes);
}

bool WalkComplete(const records::RecordFileUnit& unit) {
  return unit.LastStatus() == records::kStatusOk || QuietFailure(unit.LastStatus());
}

bool CashBookWalkComplete() { return WalkComplete(records::CashBookUnit()); }

void PrintEmptyListOrStop(tools::PrintPage& page, const records::RecordFileUnit& unit, std::string_view line) {
  if (WalkComplete(unit))
    tools::PrintEmptyList(page, line);
  else
    page.Close();
}

void PrintFileList(tools::PrintPage& page, const FileList& list) {
  if (!ReadInWalk(list.unit, records::kGetFirst, list.record)) {
    PrintEmptyListOrStop(page, list.unit, list.emptyLine);
    return;
  }
  if (list.pagesEndWithLineEnd) page.EndFinishedPagesWithLineEnd();
  page.SetHeader(list.header);
  page.SetFoot(list.foot);
  // The record read above is still in list.record here. The step callback overwrites that same
  // buffer, so printRecord must be done with a record before the next read.
  tools::PrintRecords(
      page, mask::kStopQuestionMask, 'J', list.printRecord,
      [&] { return ReadInWalk(list.unit, records::kGetNext, list.record); }, [&] { return WalkComplete(list.unit); });
}

}  // namespace reports
