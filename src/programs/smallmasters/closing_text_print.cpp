/*
 * Prints the closing texts to the output named in the program state. PrintTexts reads the first
 * record itself to tell an empty file from a broken-off walk, then lets PrintRecords go on with
 * the same record buffer, reading and printing through the functions it is given.
 */
#include "programs/smallmasters/closing_text_print.h"

#include <string>

#include "programs/smallmasters/closing_text_state.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"

namespace programs::smallmasters {

using records::ClosingTextRecord;

namespace {

constexpr std::int16_t kPageLines = 59;
const std::string kIndent(5, ' ');
// Built from kIndent, which must therefore stay defined above it.
const std::string kRule = kIndent + std::string(70, '\xC4');
constexpr char kFormFeed[] = "\x0C";

bool Read(std::int16_t op, ClosingTextRecord& rec) {
  return reports::ReadInWalk(records::ClosingTextUnit(), op, rec.bytes);
}

bool WalkComplete() { return reports::WalkComplete(records::ClosingTextUnit()); }

void Header(tools::PrintPage& page) {
  page.Line(kIndent + "Abschlu\xE1texte" + tools::FitText(tools::CompanyName(), 30) + "Stand: " +
            reports::LongDate(reports::TodayText()) + "  Seite " + tools::IntToText(page.PageNumber(), 2));
  page.Line(kRule, false);
  page.Line(kIndent + "Kz  Nummer  Text" + std::string(49, ' ') + "Aktiv");
  page.Line(kRule);
}

// The columns add up to the 75 of the rule: 5 indent, 2 kind, 6 number, 54 text, 2 active mark and
// three gaps of 2. A longer text is cut at 54 characters.
std::string TextLine(const ClosingTextRecord& rec) {
  return kIndent + rec.Text(ClosingTextRecord::kKind) + "  " +
         tools::IntToText(rec.Get(ClosingTextRecord::kNumber), 6) + "  " +
         rec.Text(ClosingTextRecord::kText).substr(0, 54) + "  " + rec.Text(ClosingTextRecord::kActive);
}

void PrintTexts(tools::PrintPage& page) {
  ClosingTextRecord rec;
  rec.Clear();
  if (!Read(records::kGetFirst, rec)) {
    // A failed first read means an empty file only if the walk is complete; otherwise the page is
    // closed without the message.
    if (!WalkComplete()) {
      page.Close();
      return;
    }
    page.Line("Keine Eintr\x84ge gefunden ");
    page.Write(kFormFeed);
    page.Line({}, false);
    page.Close();
    return;
  }
  page.SetHeader(Header);
  page.SetFoot([](tools::PrintPage& p) { p.Line(kRule, false); });
  page.SetPageEnd(kFormFeed);
  tools::PrintRecords(
      page, mask::kStopQuestionMask, 'J', [&] { page.Line(TextLine(rec)); },
      [&] { return Read(records::kGetNext, rec); }, WalkComplete);
}

}  // namespace

void PrintClosingTextList() { reports::PrintToListOutput(ClosingTexts().listOutputName, kPageLines, PrintTexts); }

}  // namespace programs::smallmasters
