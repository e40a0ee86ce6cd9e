#include "programs/incoming/payment.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_transaction.h"
#include "shared/records/shared_records.h"
#include "shared/tools/discard.h"

namespace programs::incoming {

namespace key = mask::key;
using records::CashBookRecord;
using records::CostTypeRecord;
using records::IncomingInvoiceRecord;

namespace {

constexpr std::int16_t kPaymentMask = 18;
constexpr std::int16_t kFailureMask = 19;
constexpr std::int16_t kPickMask = 12;
constexpr std::int16_t kPickHelpMask = 14;


enum Field : std::int16_t { kEntryNumberField = 1, kCostTypeField, kCostTypeNameField, kPaymentKindField };

// The expense that pays the invoice: its date (not today), number, text,
// supplier, VAT rate and net amount.
records::CashBookRecord MakeExpense(const IncomingInvoiceRecord& invoice, const std::string& costType,
                                    char paymentKind) {
  cashbookentry::CashBookEntry entry;
  entry.kind = cashbookentry::EntryKind::kExpense;
  entry.date = invoice.Text(IncomingInvoiceRecord::kDate);
  entry.invoiceNumber = invoice.Text(IncomingInvoiceRecord::kNumber);
  entry.text = invoice.Text(IncomingInvoiceRecord::kText);
  entry.partner = invoice.Get(IncomingInvoiceRecord::kSupplier);
  entry.vatRate = invoice.Get(IncomingInvoiceRecord::kVatRate);
  entry.net = invoice.Get(IncomingInvoiceRecord::kAmount);
  entry.costType = costType;
  entry.paymentKind = paymentKind;
  return cashbookentry::MakeCashBookRecord(entry);
}

class PaymentDialog {
 public:
  // The dialog until F10 with a valid payment kind (true) or Esc.
  bool Ask();
  std::string CostType() const { return costType_.Text(CostTypeRecord::kNumber); }
  char PaymentKind() const { return paymentKind_[0]; }

 private:
  bool Defaults();
  void ShowName();
  bool FindCostType();
  void StepCostType(bool backward);
  void PickCostType();

  std::int32_t number_ = 0;
  CostTypeRecord costType_;
  char name_[30]{};
  char paymentKind_[1]{' '};
  std::int16_t field_ = kCostTypeField;
};

// The name field from the cost-type buffer.
void PaymentDialog::ShowName() { lookup::ShowName(lookup::kCostTypeLookup, costType_, std::span<char>(name_)); }

// The cost type of the shown number, with its name; false when it is not
// on file (the name is then blank).
bool PaymentDialog::FindCostType() {
  return lookup::CheckNumber(lookup::kCostTypeLookup, costType_, std::span<char>(name_));
}

// The next entry number, the expense cost type of QD.PRM 34 and the
// payment kind of QD.PRM 38 (K when it cannot be read); false when the
// number cannot be taken.
bool PaymentDialog::Defaults() {
  number_ = cashbookentry::NextEntryNumber();
  if (number_ == 0) return false;  // the status box has said why
  costType_.Clear();
  std::fill(std::begin(name_), std::end(name_), ' ');
  costType_.SetText(CostTypeRecord::kNumber, cashbookentry::DefaultCostType(cashbookentry::EntryKind::kExpense));
  tools::DiscardFlag(FindCostType());
  paymentKind_[0] = cashbookentry::DefaultPaymentKind();
  return true;
}

void PaymentDialog::StepCostType(bool backward) {
  if (lookup::StepRecord(lookup::kCostTypeLookup, costType_, backward))
    ShowName();
  else
    mask::Beep(0);
}

void PaymentDialog::PickCostType() {
  if (lookup::PickRecord(lookup::kCostTypeLookup, kPickMask, kPickHelpMask, costType_)) ShowName();
}

bool IsPaymentKind(char c) { return c == 'B' || c == 'K' || c == 'P'; }

bool PaymentDialog::Ask() {
  if (!Defaults()) return false;
  mask::ShowMask(kPaymentMask);
  mask::BindField(kEntryNumberField, number_);
  mask::BindField(kCostTypeField, costType_.Area(CostTypeRecord::kNumber));
  mask::BindField(kCostTypeNameField, std::span<char>(name_));
  mask::BindField(kPaymentKindField, std::span<char>(paymentKind_));
  mask::SetFieldChars(kPaymentKindField, mask::CharSetOf("BKP"));
  lookup::HoldFullNumberField(kCostTypeField);
  for (;;) {
    mask::DisplayFields(0);
    const mask::KeyCode k = mask::EditFields(field_);
    mask::ReadFields(0);
    switch (k) {
      case key::kUp:
        if (field_ == kPaymentKindField) field_ = kCostTypeField;
        break;
      case key::kDown:
        if (field_ == kCostTypeField) field_ = kPaymentKindField;
        break;
      case key::kEnter:
        if (field_ == kCostTypeField) {
          if (FindCostType())
            field_ = kPaymentKindField;
          else
            mask::Beep(0);
        }
        break;
      case key::kPgUp:
      case key::kPgDn: StepCostType(k == key::kPgUp); break;
      case key::kF7: PickCostType(); break;
      case key::kEsc: return false;
      case key::kF10:
        if (IsPaymentKind(paymentKind_[0])) return true;
        mask::Beep(0);
        field_ = kPaymentKindField;
        break;
      default: break;
    }
  }
}

// The booking itself, one transaction. The invoice must still be at its
// position and unpaid; the entry number is taken inside.
bool Book(std::int32_t position, const std::string& costType, char paymentKind) {
  records::RecordTransaction transaction;
  if (!transaction.Begun()) return false;
  IncomingInvoiceRecord invoice;
  if (!records::IncomingInvoiceUnit().GetDirect(position, invoice) ||
      invoice.Get(IncomingInvoiceRecord::kCashBookEntry) != 0)
    return false;
  CashBookRecord entry = MakeExpense(invoice, costType, paymentKind);
  std::int32_t entryPosition = 0;
  if (!cashbookentry::InsertCashBookEntry(entry, entryPosition)) return false;
  invoice.Set(IncomingInvoiceRecord::kCashBookEntry, entry.Get(CashBookRecord::kNumber));
  invoice.SetText(IncomingInvoiceRecord::kPaid, "J");
  if (!records::IncomingInvoiceUnit().UpdateRecord(invoice)) return false;
  return transaction.Commit();
}

void ShowFailure() {
  mask::Beep(0);
  mask::ShowMask(kFailureMask);
  mask::WaitForAnyKey();
}

}  // namespace

bool PayIncomingInvoice(std::int32_t position) {
  PaymentDialog dialog;
  if (!dialog.Ask()) return false;
  if (Book(position, dialog.CostType(), dialog.PaymentKind())) return true;
  ShowFailure();
  return false;
}

}  // namespace programs::incoming
