#include "programs/addresses/address_print.h"

#include <string>

#include "programs/addresses/address_state.h"
#include "shared/tools/list_output.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace programs::addresses {

namespace {

constexpr std::int16_t kOutputAskMask = 7;
constexpr std::int16_t kOutputErrorMask = 9;
constexpr std::int16_t kStopQuestion = 13;
constexpr std::int16_t kGetFirst = 12;
constexpr std::int16_t kGetNext = 6;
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

}  // namespace

std::int16_t PrintAddressList() {
  AddressState& s = Addresses();
  tools::ListOutput output;
  const std::int16_t opened = tools::OpenListOutput(s.listOutputName, output, kOutputAskMask, kOutputErrorMask);
  if (opened != tools::kListOutputOpen) return opened;
  tools::PrintPage page(output, s.listOutputName, kFullPage);
  page.Write(tools::PrinterInitString());
  records::RecordFileUnit& unit = AddressUnit();
  AddressRecord rec;
  ClearAddressRecord(Kind(), rec);
  if (!unit.GetRecord(kGetFirst, rec.bytes)) {
    if (!unit.IsAtEnd()) unit.ShowLastStatus();
    tools::PrintEmptyList(page, "Keine Eintr\x84ge gefunden ");
    return tools::kListOutputOpen;
  }
  page.SetHeader(Header);
  page.SetFoot(Foot);
  tools::PrintRecords(
      page, kStopQuestion, 'J', [&] { page.Line(AddressLine(rec)); },
      [&] {
        if (unit.GetRecord(kGetNext, rec.bytes)) return true;
        // A list cut short by a failed read says so; the last page is filled.
        if (!unit.IsAtEnd()) unit.ShowLastStatus();
        page.FillTo(kLastPageFill);
        return false;
      });
  return tools::kListOutputOpen;
}

}  // namespace programs::addresses
