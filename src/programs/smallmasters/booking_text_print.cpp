/*
 * Prints the booking texts to the output named in the program state. The first record is read
 * before the heading is set, so an empty list takes its own path; after that, each further read
 * refills the one record buffer from which the lines are printed.
 */
#include "programs/smallmasters/booking_text_print.h"

#include <string>

#include "programs/smallmasters/booking_text_state.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::smallmasters {

using records::BookingTextRecord;

namespace {

constexpr std::int16_t kPageLines = 59;
const std::string kRule(78, '\xC4');

// Reads through the walk helper, whose outcome WalkComplete is asked about afterwards.
bool Read(std::int16_t op, BookingTextRecord& rec) {
  return reports::ReadInWalk(records::BookingTextUnit(), op, rec.bytes);
}

void Header(tools::PrintPage& page) {
  page.Line("Buchungstexte (Vorschl\x84ge) " + tools::FitText(tools::CompanyName(), 30) + std::string(13, ' ') +
            "Seite " + tools::IntToText(page.PageNumber(), 2));
  page.Line(kRule, false);
  page.Line("Taste  Text");
  page.Line(kRule);
}

void PrintProposals(tools::PrintPage& page) {
  BookingTextRecord rec;
  rec.Clear();
  page.EndFinishedPagesWithLineEnd();
  if (!Read(records::kGetFirst, rec)) {
    reports::PrintEmptyListOrStop(page, records::BookingTextUnit(), "Keine Eintr\x84ge gefunden ");
    return;
  }
  page.SetHeader(Header);
  page.SetFoot([](tools::PrintPage& p) { p.Line(kRule, false); });
  // The first record is already in rec. Both lambdas hold rec by reference, so the line printed
  // shows what the latest read left there.
  tools::PrintRecords(
      page, mask::kStopQuestionMask, 'J',
      [&] { page.Line("Alt-" + std::string(1, static_cast<char>(rec.bytes[0])) + "  " + rec.Text(BookingTextRecord::kText)); },
      [&] { return Read(records::kGetNext, rec); }, [] { return reports::WalkComplete(records::BookingTextUnit()); });
}

}  // namespace

void PrintBookingTextList() { reports::PrintToListOutput(BookingTexts().listOutputName, kPageLines, PrintProposals); }

}  // namespace programs::smallmasters
