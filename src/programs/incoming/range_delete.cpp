#include "programs/incoming/range_delete.h"

#include <cstdint>
#include <span>
#include <string_view>

#include "programs/incoming/incoming_state.h"
#include "shared/mask/mask.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/range_delete_walk.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/tools/print_page.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace programs::incoming {

namespace key = mask::key;
using records::IncomingInvoiceRecord;

namespace {

constexpr std::int16_t kRangeMask = 10;
constexpr std::int16_t kConfirmQuestion = 15;
constexpr std::int16_t kCountMask = 99;
// The width of the count mask's key line, which says the walk is done
// once it is.
constexpr std::size_t kKeyLineWidth = 51;

// The range mask edited until Enter; false on Esc.
bool AskRange() {
  IncomingState& s = Incoming();
  mask::ShowMask(kRangeMask);
  mask::BindField(1, std::span<char>(s.deleteFrom));
  mask::BindField(2, std::span<char>(s.deleteTo));
  mask::DisplayFields(0);
  return reports::EditFieldsUntil(key::kEnter);
}

// Deletes from the from date on until an invoice lies after the to date
// or a read fails; each delete is stored at once. Counts what was deleted,
// shown at a bounded rate and at the end. False when the user stopped;
// none tells that no invoice lies at or after the from date.
bool DeleteInRange(std::int32_t& count, bool& none) {
  const IncomingState& s = Incoming();
  IncomingInvoiceRecord invoice;
  invoice.Clear();
  invoice.SetText(IncomingInvoiceRecord::kDate, DateTextView(s.deleteFrom));
  records::IncomingInvoiceUnit().SetKeyNumber(0);
  const records::RangeDeleteSteps steps{
      [&] {
        none = !ReadInvoice(records::kGetGreaterOrEqual, invoice);
        return !none;
      },
      [&] { return ReadInvoice(records::kGetNext, invoice); },
      [&] { return invoice.Text(IncomingInvoiceRecord::kDate) <= DateTextView(s.deleteTo); },
      [] { return records::IncomingInvoiceUnit().DeleteRecord(records::IncomingInvoiceUnit().GetPosition()); },
      [] { mask::DisplayFields(0); }};
  return records::DeleteRange(steps, count, mask::kStopQuestionMask, records::StopCheck::kAfterEachDelete);
}

}  // namespace

void DeleteIncomingInvoiceRange() {
  if (!AskRange()) return;
  mask::FlushKeyboard();
  if (!tools::AskYesNo(kConfirmQuestion, 'J')) return;
  std::int32_t count = 0;
  mask::ShowMask(kCountMask);
  mask::BindField(1, count);
  mask::DisplayFields(0);
  bool none = false;
  if (!DeleteInRange(count, none) || none) return;
  records::ShowRangeDeleteDone("   Fertig - weiter mit einer Taste", kKeyLineWidth);
  tools::TripleBeep();
  mask::WaitForAnyKey();
}

}  // namespace programs::incoming
