// One read of a walk over the cash book or the cost types. A walk stops on
// any failed read; a failure other than the end of the file or a key not
// found is shown in the status box, so that a cut-short walk is never taken
// as complete.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "shared/records/record_file_unit.h"
#include "shared/records/shared_records.h"
#include "shared/tools/print_page.h"

namespace reports {

// A get in key order on any file's unit; false on any failure.
bool ReadInWalk(records::RecordFileUnit& unit, std::int16_t op, std::span<std::uint8_t> rec);

// False on any failure.
bool ReadCashBook(std::int16_t op, records::CashBookRecord& rec);
bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec);

// True when the unit's last read succeeded or found the end of the file
// (or no key): a walk that stopped there was complete.
bool WalkComplete(const records::RecordFileUnit& unit);
// The same for the cash book.
bool CashBookWalkComplete();

// A printed list whose first read failed: the empty list's line when the
// file holds no records; after a failed read (shown in the status box) the
// output closed as it stands, so that it never reads as an empty list.
void PrintEmptyListOrStop(tools::PrintPage& page, const records::RecordFileUnit& unit, std::string_view line);

// A printed list of every record of one file in key order, one record at a
// time in record: the first one read (none: PrintEmptyListOrStop with
// emptyLine), then the header and the foot set and the records printed
// through tools::PrintRecords (the stop question, default "J"), a failed
// read ending the list where it stands. A fixed page end is set before, or
// with pagesEndWithLineEnd once a record is read, for a list whose empty
// form ends its page as any other printed list does.
struct FileList {
  records::RecordFileUnit& unit;
  std::span<std::uint8_t> record;
  std::string_view emptyLine;
  tools::PrintPage::PageHook header;
  tools::PrintPage::PageHook foot;
  std::function<void()> printRecord;
  bool pagesEndWithLineEnd = false;  // the pages of records end with the page end and CR LF
};
void PrintFileList(tools::PrintPage& page, const FileList& list);

}  // namespace reports
