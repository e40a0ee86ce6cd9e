#include "programs/incoming/entry_screen.h"

#include <span>
#include <string>

#include "programs/incoming/incoming_state.h"
#include "programs/incoming/invoice_list.h"
#include "programs/incoming/payment.h"
#include "shared/cashbookentry/shown_amount.h"
#include "shared/entryform/entry_form.h"
#include "shared/listwindow/booking_text_proposal.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/entry_update.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/shared_records.h"
#include "shared/tools/discard.h"

namespace programs::incoming {

namespace key = mask::key;
using platform::real48::Real48;
using records::IncomingInvoiceRecord;
using records::SupplierRecord;

namespace {

constexpr std::int16_t kSupplierPickMask = 25;
constexpr std::int16_t kPickMask = 12;
constexpr std::int16_t kPickHelpMask = 14;

// Fields of mask 3.
enum Field : std::int16_t {
  kNumberField = 1, kDateField, kSupplierField, kSupplierNameField, kTextField, kVatField, kAmountField,
  kCashBookEntryField, kPaidField, kModeField
};

// What one call of the screen shows beside the invoice buffer, set up anew
// at each call.
struct InvoiceScreen {
  std::int32_t* position = nullptr;  // the caller's: the payment stores by it
  std::int16_t row = 0;
  std::int32_t supplierNumber = 0;
  std::int32_t cashBookEntry = 0;
  Real48 vatRate{};
  Real48 amount{};  // as shown and typed: gross or net
  // The stored amount as the screen showed it, so that a save without
  // changes keeps the stored net amount bit for bit.
  cashbookentry::ShownAmount shown{};
};

InvoiceScreen& Screen() {
  static InvoiceScreen screen;
  return screen;
}

IncomingInvoiceRecord& Invoice() { return Incoming().invoice; }
SupplierRecord& Supplier() { return Incoming().supplier; }
bool IsNew() { return *Screen().position == 0; }

// The entry mode, read from QD.PRM 229 at the first call of the screen.
void SetEntryModeOnFirstCall() {
  if (Incoming().entryMode != EntryMode::kNotSet) return;
  std::string text;
  const bool read = params::ReadParameter(params::kMainParameterFile, params::IncomingEntryGrossParameter, text);
  SetEntryMode(read && text == "BRUTTO" ? EntryMode::kGross : EntryMode::kNet);
}

void Bind() {
  IncomingInvoiceRecord& invoice = Invoice();
  InvoiceScreen& screen = Screen();
  mask::BindField(kNumberField, invoice.Area(IncomingInvoiceRecord::kNumber));
  mask::BindField(kDateField, invoice.Area(IncomingInvoiceRecord::kDate));
  mask::BindField(kSupplierField, screen.supplierNumber);
  mask::BindField(kSupplierNameField, Supplier().Area(SupplierRecord::kName1));
  mask::BindField(kTextField, invoice.Area(IncomingInvoiceRecord::kText));
  mask::BindField(kVatField, screen.vatRate);
  mask::BindField(kAmountField, screen.amount);
  mask::BindField(kCashBookEntryField, screen.cashBookEntry);
  mask::BindField(kPaidField, invoice.Area(IncomingInvoiceRecord::kPaid));
  mask::BindField(kModeField, std::span<char>(Incoming().entryModeText));
  mask::SetFieldChars(kPaidField, mask::CharSetOf("JN"));
  lookup::HoldFullNumberField(kSupplierField);
}

// A new invoice starts with the VAT rate of QD.PRM 33.
void PrepareNew() {
  IncomingInvoiceRecord& invoice = Invoice();
  invoice.Clear();
  Real48 rate;
  if (params::ReadParameter(params::kMainParameterFile, params::VatRateParameter, rate))
    invoice.Set(IncomingInvoiceRecord::kVatRate, rate);
}

// The buffer's numbers into the screen's variables, the amount in the
// entry mode.
void ShowStored() {
  const IncomingInvoiceRecord& invoice = Invoice();
  InvoiceScreen& screen = Screen();
  screen.vatRate = invoice.Get(IncomingInvoiceRecord::kVatRate);
  screen.cashBookEntry = invoice.Get(IncomingInvoiceRecord::kCashBookEntry);
  screen.shown = cashbookentry::ShownAmount(invoice.Get(IncomingInvoiceRecord::kAmount), screen.vatRate, !EntryIsGross());
  screen.amount = screen.shown.Shown();
}

// The screen's variables into the buffer, the amount stored net.
void TakeShown() {
  IncomingInvoiceRecord& invoice = Invoice();
  const InvoiceScreen& screen = Screen();
  invoice.Set(IncomingInvoiceRecord::kSupplier, screen.supplierNumber);
  invoice.Set(IncomingInvoiceRecord::kVatRate, screen.vatRate);
  invoice.Set(IncomingInvoiceRecord::kCashBookEntry, screen.cashBookEntry);
  invoice.Set(IncomingInvoiceRecord::kAmount, screen.shown.NetToStore(screen.amount, screen.vatRate, !EntryIsGross()));
}

// The supplier with that number into the buffer (the Enter check of the
// supplier field); false when it is not on file, and the buffer then keeps
// only the number.
bool TakeSupplier(std::int32_t number) {
  SupplierRecord& supplier = Supplier();
  supplier.Clear();
  supplier.Set(SupplierRecord::kNumber, number);
  Screen().supplierNumber = number;
  return lookup::CheckNumber(lookup::kSupplierLookup, supplier);
}

// A copy starts unpaid in the cash book (its paid mark stays).
void Started(bool copy) {
  IncomingInvoiceRecord& invoice = Invoice();
  tools::DiscardFlag(TakeSupplier(invoice.Get(IncomingInvoiceRecord::kSupplier)));
  if (copy) invoice.Set(IncomingInvoiceRecord::kCashBookEntry, 0);
  ShowStored();
  if (IsNew() && !copy) Screen().shown = cashbookentry::ShownAmount{};
  if (copy) mask::WriteText(5, 68, 0, " Kopiert ");
}

void BeforeSave() {
  mask::DisplayFields(0);
  TakeShown();
}

void RefillRow() {
  if (Screen().row > 0) FillIncomingInvoiceListRow(Screen().row);
}

void MoveDown(std::int16_t& field) {
  const std::int32_t number = Screen().supplierNumber;
  switch (field) {
    case kSupplierField:
      if (number <= 0) {
        tools::DiscardFlag(TakeSupplier(0));
        field = kTextField;
      } else if (TakeSupplier(number)) {
        field = kTextField;
      } else {
        mask::Beep(0);
      }
      break;
    case kAmountField: field = kPaidField; break;
    case kPaidField: break;
    default: ++field; break;
  }
}

// From the supplier field upwards only with a supplier on file or none at
// all, as downwards.
void MoveUp(std::int16_t& field) {
  const std::int32_t number = Screen().supplierNumber;
  switch (field) {
    case kNumberField: break;
    case kSupplierField:
      if (number <= 0 || TakeSupplier(number))
        field = kDateField;
      else
        mask::Beep(0);
      break;
    case kTextField: field = kSupplierField; break;
    case kPaidField: field = kAmountField; break;
    default: --field; break;
  }
}

void PickSupplier() {
  std::int32_t& number = Screen().supplierNumber;
  Supplier().Set(SupplierRecord::kNumber, number);
  if (lookup::PickRecord(lookup::kSupplierLookup, kSupplierPickMask, kPickHelpMask, Supplier()))
    number = Supplier().Get(SupplierRecord::kNumber);
}

void StepSupplier(bool backward) {
  std::int32_t& number = Screen().supplierNumber;
  Supplier().Set(SupplierRecord::kNumber, number);
  if (lookup::StepRecord(lookup::kSupplierLookup, Supplier(), backward))
    number = Supplier().Get(SupplierRecord::kNumber);
  else
    mask::Beep(0);
}

const entryform::EntryForm& Form();

// F9: the invoice is stored first (from then on a stored one), then paid
// into the cash book and shown again as the payment left it; the screen
// stays unless the invoice has gone meanwhile.
void Pay(std::int16_t& field, bool& ends) {
  InvoiceScreen& screen = Screen();
  if (screen.cashBookEntry > 0) {
    mask::Beep(0);
    return;
  }
  if (screen.supplierNumber <= 0 || !TakeSupplier(screen.supplierNumber)) {
    mask::Beep(0);
    field = kSupplierField;
    return;
  }
  TakeShown();
  std::int32_t& position = *screen.position;
  switch (entryform::StoreRecord(Form(), position)) {
    case records::EntryUpdate::kGone: ends = true; return;  // the list starts again
    case records::EntryUpdate::kRefused: return;
    case records::EntryUpdate::kWritten:
      if (position == 0) return;
      break;
  }
  mask::PushScreen();
  tools::DiscardFlag(PayIncomingInvoice(position));
  if (records::IncomingInvoiceUnit().GetDirect(position, Invoice())) {
    ShowStored();
    RefillRow();
  }
  mask::PopScreen();
  mask::DisplayFields(0);
}

// The screen's own keys: the booking-text proposals in the text field, the
// moves around the supplier field, the supplier lookups, the payment and
// the entry mode. Ctrl-Enter saves nothing here.
bool OwnKey(mask::KeyCode k, std::int16_t /*edited*/, std::int16_t& field, bool& ends) {
  if (field == kTextField && listwindow::IsProposalKey(k)) {
    tools::DiscardFlag(listwindow::TakeBookingTextProposal(k, kPickMask, kPickHelpMask,
                                                           Invoice().Area(IncomingInvoiceRecord::kText)));
    return true;
  }
  switch (k) {
    case key::kEnter:
    case key::kDown: MoveDown(field); break;
    case key::kUp: MoveUp(field); break;
    case key::kF7:
      if (field == kSupplierField) PickSupplier();
      break;
    case key::kF9: Pay(field, ends); break;
    case key::kPgUp:
    case key::kPgDn:
      if (field == kSupplierField) StepSupplier(k == key::kPgUp);
      break;
    case key::kCtrlB: SetEntryMode(EntryMode::kGross); break;
    case key::kCtrlN: SetEntryMode(EntryMode::kNet); break;
    case key::kCtrlEnter: break;
    default: return false;
  }
  return true;
}

const entryform::EntryForm& Form() {
  static const entryform::EntryForm form{
      .unit = records::AsFileUnit<records::IncomingInvoiceUnit>,
      .record = []() -> std::span<std::uint8_t> { return Invoice().bytes; },
      .bind = Bind,
      .lastField = kPaidField,
      .listOutputName = []() -> std::string& { return Incoming().listOutputName; },
      .prepareNew = PrepareNew,
      .started = Started,
      .ownKey = OwnKey,
      .beforeSave = BeforeSave,
      .deletes = true,
      .staysWhenGone = true,
      .hardcopy = {.row1 = 7, .row2 = 20}};
  return form;
}

}  // namespace

// A stored invoice is updated as the screen read it, never read again
// before: what another program wrote meanwhile (a payment, any change) is
// not overwritten (80, the screen stays).
void EditIncomingInvoice(std::int32_t& position, std::int16_t row, bool copy) {
  SetEntryModeOnFirstCall();
  Screen() = InvoiceScreen{.position = &position, .row = row};
  entryform::RunEntryForm(Form(), {.position = position, .row = row, .copy = copy,
                                   .refillRow = [](int n) { FillIncomingInvoiceListRow(n); }});
}

}  // namespace programs::incoming
