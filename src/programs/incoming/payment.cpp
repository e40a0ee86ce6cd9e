#include "programs/incoming/payment.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "shared/listwindow/pick_list.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_transaction.h"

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

constexpr std::int16_t kGetEqual = 5;
constexpr std::int16_t kGetGreater = 8;
constexpr std::int16_t kGetLess = 10;
constexpr std::int16_t kGetLast = 13;

enum Field : std::int16_t { kEntryNumberField = 1, kCostTypeField, kCostTypeNameField, kPaymentKindField };

// The number of a new cash-book entry: the highest + 1; in an empty file
// the first number of QD.PRM 39, else 1.
std::int32_t NextEntryNumber() {
  CashBookRecord last;
  last.Clear();
  records::SetCashBookKeyNumber(0);
  if (records::GetCashBookRecord(kGetLast, last)) return last.Get(CashBookRecord::kNumber) + 1;
  std::int32_t first = 1;
  if (!params::ReadParameter(params::kMainParameterFile, params::FirstEntryNumberParameter, first)) first = 1;
  return first;
}

// The expense that pays the invoice, under number.
void MakeExpense(const IncomingInvoiceRecord& invoice, std::int32_t number, const std::string& costType,
                 char paymentKind, CashBookRecord& entry) {
  entry.Clear();
  entry.Set(CashBookRecord::kNumber, number);
  entry.SetText(CashBookRecord::kDate, invoice.Text(IncomingInvoiceRecord::kDate));
  entry.SetText(CashBookRecord::kKind, "A ");
  entry.Set(CashBookRecord::kPartner, invoice.Get(IncomingInvoiceRecord::kSupplier));
  entry.SetText(CashBookRecord::kInvoiceNumber, invoice.Text(IncomingInvoiceRecord::kNumber));
  entry.SetText(CashBookRecord::kCostType, costType);
  entry.SetText(CashBookRecord::kText, invoice.Text(IncomingInvoiceRecord::kText));
  entry.Set(CashBookRecord::kVatRate, invoice.Get(IncomingInvoiceRecord::kVatRate));
  entry.Set(CashBookRecord::kAmount, invoice.Get(IncomingInvoiceRecord::kAmount));
  entry.SetText(CashBookRecord::kPaymentKind, std::string_view(&paymentKind, 1));
}

class PaymentDialog {
 public:
  // The dialog until F10 with a valid payment kind (true) or Esc.
  bool Ask();
  std::string CostType() const { return costType_.Text(CostTypeRecord::kNumber); }
  char PaymentKind() const { return paymentKind_[0]; }

 private:
  void Defaults();
  void ShowCostType(const CostTypeRecord& found);
  bool FindCostType();
  void StepCostType(bool backward);
  void PickCostType();

  std::int32_t number_ = 0;
  CostTypeRecord costType_;
  char name_[30]{};
  char paymentKind_[1]{' '};
  std::int16_t field_ = kCostTypeField;
};

void PaymentDialog::ShowCostType(const CostTypeRecord& found) {
  costType_ = found;
  const std::string name = found.Text(CostTypeRecord::kName);
  for (std::size_t i = 0; i < sizeof name_; ++i) name_[i] = i < name.size() ? name[i] : ' ';
}

// The cost type of the shown number, with its name; false when it is not
// on file.
bool PaymentDialog::FindCostType() {
  CostTypeRecord probe;
  probe.Clear();
  probe.SetText(CostTypeRecord::kNumber, costType_.Text(CostTypeRecord::kNumber));
  records::SetCostTypeKeyNumber(0);
  if (!records::GetCostTypeRecord(kGetEqual, probe)) return false;
  ShowCostType(probe);
  return true;
}

// The expense cost type of QD.PRM 34 and the payment kind of QD.PRM 38;
// K when that cannot be read.
void PaymentDialog::Defaults() {
  number_ = NextEntryNumber();
  costType_.Clear();
  std::fill(std::begin(name_), std::end(name_), ' ');
  std::string text;
  if (params::ReadParameter(params::kMainParameterFile, params::ExpenseCostTypeParameter, text)) {
    costType_.SetText(CostTypeRecord::kNumber, text.substr(0, 4));
    FindCostType();
  }
  paymentKind_[0] = 'K';
  if (params::ReadParameter(params::kMainParameterFile, params::PaymentTypeParameter, text) && !text.empty())
    paymentKind_[0] = text[0];
}

void PaymentDialog::StepCostType(bool backward) {
  CostTypeRecord probe = costType_;
  records::SetCostTypeKeyNumber(0);
  if (!records::GetCostTypeRecord(backward ? kGetLess : kGetGreater, probe)) {
    mask::Beep(0);
    return;
  }
  ShowCostType(probe);
}

void PaymentDialog::PickCostType() {
  CostTypeRecord pick = costType_;
  records::SetCostTypeKeyNumber(0);
  if (listwindow::ShowCostTypePickList(kPickMask, kPickHelpMask, pick)) ShowCostType(pick);
}

bool IsPaymentKind(char c) { return c == 'B' || c == 'K' || c == 'P'; }

bool PaymentDialog::Ask() {
  Defaults();
  mask::ShowMask(kPaymentMask);
  mask::BindField(kEntryNumberField, number_);
  mask::BindField(kCostTypeField, costType_.Area(CostTypeRecord::kNumber));
  mask::BindField(kCostTypeNameField, std::span<char>(name_));
  mask::BindField(kPaymentKindField, std::span<char>(paymentKind_));
  mask::SetFieldChars(kPaymentKindField, mask::CharSetOf("BKP"));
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
  if (!records::GetIncomingInvoiceDirect(position, invoice) ||
      invoice.Get(IncomingInvoiceRecord::kCashBookEntry) != 0)
    return false;
  const std::int32_t number = NextEntryNumber();
  CashBookRecord entry;
  MakeExpense(invoice, number, costType, paymentKind, entry);
  if (!records::InsertCashBookRecord(entry)) return false;
  invoice.Set(IncomingInvoiceRecord::kCashBookEntry, number);
  invoice.SetText(IncomingInvoiceRecord::kPaid, "J");
  if (!records::UpdateIncomingInvoiceRecord(invoice)) return false;
  return transaction.Commit();
}

void ShowFailure() {
  mask::Beep(0);
  mask::ShowMask(kFailureMask);
  mask::FlushKeyboard();
  mask::GetKey();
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
