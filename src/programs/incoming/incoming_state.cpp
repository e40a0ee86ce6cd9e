/*
 * Holds the program's single state object and the functions that change it. The net flag and the
 * entry mode each have a heading text shown on the masks, so they should be changed through
 * SetListNet and SetEntryMode, which keep both in step.
 */
#include "programs/incoming/incoming_state.h"

#include <string_view>

#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/text.h"

namespace programs::incoming {

namespace {

IncomingState& Instance() {
  static IncomingState state;
  return state;
}

// CP437: AEh and AFh are the guillemets.
constexpr std::string_view kNetHeading = "\xAENetto\xAF ";
// The literal is split because B is a hex digit and would otherwise be read as part of the escape.
// Both headings fill the 8 characters of HeadingText.
constexpr std::string_view kGrossHeading = "\xAE" "Brutto\xAF";

void SetHeading(HeadingText& target, std::string_view text) {
  tools::CopyPadded(target, text);
}

}  // namespace

IncomingState& Incoming() { return Instance(); }

void ResetIncomingState() {
  IncomingState& s = Instance();
  // Assigning in place keeps the object's address, so references from Incoming() stay valid. The
  // default leaves the heading texts as zero bytes, which is why they are set afterwards.
  s = IncomingState{};
  s.invoice.Clear();
  s.supplier.Clear();
  SetListNet(false);
  s.entryModeText.fill(' ');
}

void SetListNet(bool net) {
  IncomingState& s = Instance();
  s.listNet = net;
  SetHeading(s.listHeading, net ? kNetHeading : kGrossHeading);
}

void SetEntryMode(EntryMode mode) {
  IncomingState& s = Instance();
  s.entryMode = mode;
  if (mode == EntryMode::kNotSet)
    s.entryModeText.fill(' ');
  else
    SetHeading(s.entryModeText, mode == EntryMode::kGross ? kGrossHeading : kNetHeading);
}

bool EntryIsGross() { return Instance().entryMode == EntryMode::kGross; }

bool ReadInvoice(std::int16_t op, records::IncomingInvoiceRecord& invoice) {
  return reports::ReadInWalk(records::IncomingInvoiceUnit(), op, invoice.bytes);
}

double GrossOf(const records::IncomingInvoiceRecord& invoice) {
  using R = records::IncomingInvoiceRecord;
  return cashbookentry::GrossOf(invoice.Get(R::kAmount), invoice.Get(R::kVatRate)).ToDouble();
}

}  // namespace programs::incoming
