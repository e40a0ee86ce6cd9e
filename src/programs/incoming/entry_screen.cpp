#include "programs/incoming/entry_screen.h"

#include <span>
#include <string>
#include <string_view>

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
#include "shared/tools/question_box.h"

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

// The entry mode, read from QD.PRM 229 at the first call of the screen.
void SetEntryModeOnFirstCall() {
  if (Incoming().entryMode != EntryMode::kNotSet) return;
  std::string text;
  const bool read = params::ReadParameter(params::kMainParameterFile, params::IncomingEntryGrossParameter, text);
  SetEntryMode(read && text == "BRUTTO" ? EntryMode::kGross : EntryMode::kNet);
}

class InvoiceDialog {
 public:
  InvoiceDialog(std::int32_t& position, std::int16_t row, bool copy) : position_(position), row_(row), copy_(copy) {}

  bool Open();
  bool Done() const { return done_; }
  void Pass();

 private:
  IncomingInvoiceRecord& Invoice() { return Incoming().invoice; }
  SupplierRecord& Supplier() { return Incoming().supplier; }
  bool IsNew() const { return position_ == 0; }

  void Bind();
  void ShowStored();
  bool TakeSupplier(std::int32_t number);
  bool IsProposalKey(mask::KeyCode k) const;
  void TakeProposal(mask::KeyCode k);
  void Act(mask::KeyCode k);
  void MoveDown();
  void MoveUp();
  void PickSupplier();
  void StepSupplier(bool backward);
  void Delete();
  bool Store();
  void Save();
  void Pay();
  void RefillRow();
  Real48 NetAmount() const;

  std::int32_t& position_;
  std::int16_t row_;
  bool copy_;
  bool done_ = false;
  std::int16_t field_ = kNumberField;
  std::int32_t supplierNumber_ = 0;
  std::int32_t cashBookEntry_ = 0;
  Real48 vatRate_;
  Real48 amount_;  // as shown and typed: gross or net
  // The stored amount as the screen showed it, so that a save without
  // changes keeps the stored net amount bit for bit.
  cashbookentry::ShownAmount shown_;
};

void InvoiceDialog::Bind() {
  IncomingInvoiceRecord& invoice = Invoice();
  mask::BindField(kNumberField, invoice.Area(IncomingInvoiceRecord::kNumber));
  mask::BindField(kDateField, invoice.Area(IncomingInvoiceRecord::kDate));
  mask::BindField(kSupplierField, supplierNumber_);
  mask::BindField(kSupplierNameField, Supplier().Area(SupplierRecord::kName1));
  mask::BindField(kTextField, invoice.Area(IncomingInvoiceRecord::kText));
  mask::BindField(kVatField, vatRate_);
  mask::BindField(kAmountField, amount_);
  mask::BindField(kCashBookEntryField, cashBookEntry_);
  mask::BindField(kPaidField, invoice.Area(IncomingInvoiceRecord::kPaid));
  mask::BindField(kModeField, std::span<char>(Incoming().entryModeText));
  mask::SetFieldChars(kPaidField, mask::CharSetOf("JN"));
  lookup::HoldFullNumberField(kSupplierField);
}

// The buffer's numbers into the screen's variables, the amount in the
// entry mode.
void InvoiceDialog::ShowStored() {
  const IncomingInvoiceRecord& invoice = Invoice();
  vatRate_ = invoice.Get(IncomingInvoiceRecord::kVatRate);
  cashBookEntry_ = invoice.Get(IncomingInvoiceRecord::kCashBookEntry);
  shown_ = cashbookentry::ShownAmount(invoice.Get(IncomingInvoiceRecord::kAmount), vatRate_, !EntryIsGross());
  amount_ = shown_.Shown();
}

// The supplier with that number into the buffer (the Enter check of the
// supplier field); false when it is not on file, and the buffer then keeps
// only the number.
bool InvoiceDialog::TakeSupplier(std::int32_t number) {
  SupplierRecord& supplier = Supplier();
  supplier.Clear();
  supplier.Set(SupplierRecord::kNumber, number);
  supplierNumber_ = number;
  return lookup::CheckNumber(lookup::kSupplierLookup, supplier);
}

bool InvoiceDialog::Open() {
  SetEntryModeOnFirstCall();
  mask::ShowMask(mask::kEntryMask);
  Bind();
  IncomingInvoiceRecord& invoice = Invoice();
  if (IsNew() && !copy_) {
    invoice.Clear();
    Real48 rate;
    if (params::ReadParameter(params::kMainParameterFile, params::VatRateParameter, rate))
      invoice.Set(IncomingInvoiceRecord::kVatRate, rate);
  } else if (!IsNew() && !records::GetIncomingInvoiceDirect(position_, invoice)) {
    // Gone since the list was filled (the status box has said so): nothing
    // to show, and the list starts again.
    position_ = 0;
    return false;
  }
  tools::DiscardFlag(TakeSupplier(invoice.Get(IncomingInvoiceRecord::kSupplier)));
  if (copy_) invoice.Set(IncomingInvoiceRecord::kCashBookEntry, 0);
  ShowStored();
  if (IsNew() && !copy_) shown_ = cashbookentry::ShownAmount{};
  if (copy_) mask::WriteText(5, 68, 0, " Kopiert ");
  return true;
}

Real48 InvoiceDialog::NetAmount() const { return shown_.NetToStore(amount_, vatRate_, !EntryIsGross()); }

bool InvoiceDialog::IsProposalKey(mask::KeyCode k) const {
  return field_ == kTextField && listwindow::IsProposalKey(k);
}

void InvoiceDialog::TakeProposal(mask::KeyCode k) {
  tools::DiscardFlag(
      listwindow::TakeBookingTextProposal(k, kPickMask, kPickHelpMask, Invoice().Area(IncomingInvoiceRecord::kText)));
}

void InvoiceDialog::MoveDown() {
  switch (field_) {
    case kSupplierField:
      if (supplierNumber_ <= 0) {
        tools::DiscardFlag(TakeSupplier(0));
        field_ = kTextField;
      } else if (TakeSupplier(supplierNumber_)) {
        field_ = kTextField;
      } else {
        mask::Beep(0);
      }
      break;
    case kAmountField: field_ = kPaidField; break;
    case kPaidField: break;
    default: ++field_; break;
  }
}

// From the supplier field upwards only with a supplier on file or none at
// all, as downwards.
void InvoiceDialog::MoveUp() {
  switch (field_) {
    case kNumberField: break;
    case kSupplierField:
      if (supplierNumber_ <= 0 || TakeSupplier(supplierNumber_))
        field_ = kDateField;
      else
        mask::Beep(0);
      break;
    case kTextField: field_ = kSupplierField; break;
    case kPaidField: field_ = kAmountField; break;
    default: --field_; break;
  }
}

void InvoiceDialog::PickSupplier() {
  if (field_ != kSupplierField) return;
  Supplier().Set(SupplierRecord::kNumber, supplierNumber_);
  if (lookup::PickRecord(lookup::kSupplierLookup, kSupplierPickMask, kPickHelpMask, Supplier()))
    supplierNumber_ = Supplier().Get(SupplierRecord::kNumber);
}

void InvoiceDialog::StepSupplier(bool backward) {
  if (field_ != kSupplierField) return;
  Supplier().Set(SupplierRecord::kNumber, supplierNumber_);
  if (lookup::StepRecord(lookup::kSupplierLookup, Supplier(), backward))
    supplierNumber_ = Supplier().Get(SupplierRecord::kNumber);
  else
    mask::Beep(0);
}

// The unit reads the invoice by its position before it deletes; a failure
// has been shown and the screen stays.
void InvoiceDialog::Delete() {
  if (IsNew() || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return;
  if (!records::DeleteIncomingInvoiceRecord(position_)) return;
  position_ = 0;
  done_ = true;
}

// The screen into the buffer and the buffer into the file: an update of
// the invoice as the screen read it, or an insert that makes the invoice an
// existing one. False when nothing was stored (shown); an invoice gone
// meanwhile also ends the screen.
bool InvoiceDialog::Store() {
  IncomingInvoiceRecord& invoice = Invoice();
  invoice.Set(IncomingInvoiceRecord::kSupplier, supplierNumber_);
  invoice.Set(IncomingInvoiceRecord::kVatRate, vatRate_);
  invoice.Set(IncomingInvoiceRecord::kCashBookEntry, cashBookEntry_);
  invoice.Set(IncomingInvoiceRecord::kAmount, NetAmount());
  if (!IsNew()) {
    // Never read again here: what another program wrote meanwhile (a
    // payment, any change) is not overwritten (80, the screen stays).
    switch (records::UpdateAsRead(records::IncomingInvoiceUnit(), invoice.bytes, position_)) {
      case records::EntryUpdate::kWritten: return true;
      case records::EntryUpdate::kGone: done_ = true; return false;  // the list starts again
      case records::EntryUpdate::kRefused: return false;
    }
  }
  if (!records::InsertIncomingInvoiceRecord(invoice)) return false;
  position_ = records::GetIncomingInvoicePosition();
  return position_ != 0;
}

void InvoiceDialog::RefillRow() {
  if (row_ > 0) FillIncomingInvoiceListRow(row_);
}

void InvoiceDialog::Save() {
  mask::DisplayFields(0);
  if (!Store()) return;
  RefillRow();
  done_ = true;
}

void InvoiceDialog::Pay() {
  if (cashBookEntry_ > 0) {
    mask::Beep(0);
    return;
  }
  if (supplierNumber_ <= 0 || !TakeSupplier(supplierNumber_)) {
    mask::Beep(0);
    field_ = kSupplierField;
    return;
  }
  if (!Store()) return;
  mask::PushScreen();
  tools::DiscardFlag(PayIncomingInvoice(position_));
  if (records::GetIncomingInvoiceDirect(position_, Invoice())) {
    ShowStored();
    RefillRow();
  }
  mask::PopScreen();
  mask::DisplayFields(0);
}

void InvoiceDialog::Act(mask::KeyCode k) {
  switch (k) {
    case key::kEnter:
    case key::kDown: MoveDown(); break;
    case key::kUp: MoveUp(); break;
    case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
    case key::kF2: Save(); break;
    case key::kF5:
      entryform::PrintScreenArea({.row1 = 7, .row2 = 20}, Incoming().listOutputName);
      break;
    case key::kF7: PickSupplier(); break;
    case key::kF8: Delete(); break;
    case key::kF9: Pay(); break;
    case key::kPgUp:
    case key::kPgDn: StepSupplier(k == key::kPgUp); break;
    case key::kCtrlB: SetEntryMode(EntryMode::kGross); break;
    case key::kCtrlN: SetEntryMode(EntryMode::kNet); break;
    case key::kEsc: done_ = true; break;
    default: break;
  }
}

void InvoiceDialog::Pass() {
  mask::DisplayFields(0);
  mask::KeyCode k = mask::EditFields(field_);
  if (k == key::kEnter && field_ == kPaidField) k = key::kF2;
  mask::ReadFields(0);
  if (IsProposalKey(k))
    TakeProposal(k);
  else
    Act(k);
}

}  // namespace

void EditIncomingInvoice(std::int32_t& position, std::int16_t row, bool copy) {
  InvoiceDialog dialog(position, row, copy);
  if (!dialog.Open()) return;
  while (!dialog.Done()) dialog.Pass();
}

}  // namespace programs::incoming
