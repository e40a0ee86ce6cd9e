#include "programs/addresses/address_print.h"

#include <string>

#include "programs/addresses/address_state.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace {

constexpr std::int16_t kFullPage = 49;      // header and 47 addresses
constexpr std::int16_t kLastPageFill = 59;  // the last page is filled this far
constexpr std::size_t kRuleLength = 70;
constexpr std::size_t kNameWidth = 26;
constexpr std::size_t kTownWidth = 27;
const std::string kIndent(5, ' ');

std::string Rule() { return kIndent + std::string(kRuleLength, '\xC4'); }

// Name 1 without blanks at either end, " - " and Name 2 when there is one.
std::string NameColumn(const AddressRecord& rec) {
  std::string name = rec.Text(AddressRecord::kName1);
  tools::TrimText(name);
  const std::string name2 = rec.Text(AddressRecord::kName2);
  if (!tools::IsBlankArea(rec.Area(AddressRecord::kName2), static_cast<int>(name2.size()))) name += " - " + name2;
  return tools::FitText(name, kNameWidth);
}

std::string AddressLine(const AddressRecord& rec) {
  return kIndent + tools::IntToText(rec.Get(AddressRecord::kNumber), 6) + " " + NameColumn(rec) + " " +
         rec.Text(AddressRecord::kPostcode) + " " + rec.Text(AddressRecord::kTown).substr(0, kTownWidth);
}

void Header(tools::PrintPage& page) {
  const AddressKind& kind = Kind();
  page.Line(kIndent + std::string(kind.printTitle) + std::string(tools::CompanyName()) +
            std::string(static_cast<std::size_t>(kind.printTitleGap), ' ') + "Seite " +
            tools::IntToText(page.PageNumber(), 2));
  page.Line(Rule());
}

void Foot(tools::PrintPage& page) { page.Line(Rule(), false); }

// A read of the walk; a failure other than the end of the file shows the
// status box, so that a list cut short is not taken as complete.
bool ReadAddress(records::RecordFileUnit& unit, std::int16_t op, AddressRecord& rec) {
  if (unit.GetRecord(op, rec.bytes)) return true;
  if (!unit.IsAtEnd()) unit.ShowLastStatus();
  return false;
}

}  // namespace

void PrintAddressList() {
  reports::PrintToListOutput(Addresses().listOutputName, kFullPage, [](tools::PrintPage& page) {
    records::RecordFileUnit& unit = AddressUnit();
    AddressRecord rec;
    ClearAddressRecord(Kind(), rec);
    if (!ReadAddress(unit, records::kGetFirst, rec)) {
      reports::PrintEmptyListOrStop(page, unit, "Keine Eintr\x84ge gefunden ");
      return;
    }
    page.SetHeader(Header);
    page.SetFoot(Foot);
    tools::PrintRecords(
        page, mask::kStopQuestionMask, 'J', [&] { page.Line(AddressLine(rec)); },
        [&] {
          if (ReadAddress(unit, records::kGetNext, rec)) return true;
          if (unit.IsAtEnd()) page.FillTo(kLastPageFill);
          return false;
        },
        [&] { return unit.IsAtEnd(); });
  });
}

}  // namespace programs::addresses
