#include "programs/cashbook/entry_screen.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/partner_programs.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/cashbookentry/shown_amount.h"
#include "shared/entryform/entry_form.h"
#include "shared/listwindow/booking_text_proposal.h"
#include "shared/listwindow/pick_list.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/entry_update.h"
#include "shared/records/record_transaction.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/date_time.h"
#include "shared/tools/discard.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::cashbook {

namespace key = mask::key;
using platform::real48::Real48;
using records::CashBookRecord;
using records::CostTypeRecord;
using records::CustomerRecord;
using records::SupplierRecord;
using cashbookentry::EntryKind;
using records::kGetEqual;

namespace {

constexpr std::int16_t kPickMask = 25;
constexpr std::int16_t kPickHelpMask = 26;


// Fields of mask 3.
enum Field : std::int16_t {
  kNumberField = 1, kDateField, kInvoiceField, kTextField, kVatField, kIncomeField, kCustomerField,
  kCustomerNameField, kExpenseField, kSupplierField, kSupplierNameField, kCostTypeField,
  kCostTypeNameField, kPaymentField, kModeField, kMessageField
};

// The texts of the message field.
enum Message { kNoMessage, kNoAmount, kCustomerMissing, kSupplierMissing, kEndReached, kNotFound,
               kPaymentKindMissing, kBadVatRate };
constexpr std::array<std::string_view, 8> kMessages = {
    "                              ", " Einnahme oder Ausgabe angeben", "    Kunde nicht im Kundenstamm",
    "  Lieferant nicht im Li.-Stamm", "          Anfang/Ende erreicht", "      Datensatz nicht gefunden",
    "          Bitte angeben: K/B/P", "    Falscher Mehrwertseuersatz"};
constexpr std::uint8_t kMessageAttribute = 159;
constexpr std::uint8_t kQuietAttribute = 23;

using NameText = std::array<char, 30>;


// Whether the customer or supplier with that number is on file.
template <class Record>
bool OnFile(const lookup::LookupKind& kind, std::int32_t number) {
  Record probe;
  probe.Clear();
  probe.Set(Record::kNumber, number);
  return lookup::FindByNumber(kind, probe);
}

struct EntryDialog {
  explicit EntryDialog(std::int32_t& pos) : position(pos) {}

  std::int32_t& position;
  bool copy = false;
  bool done = false;
  CashBookRecord entry;
  std::int32_t number = 0;
  Real48 vatRate;
  Real48 income;
  Real48 expense;
  CustomerRecord customer;
  std::int32_t customerNumber = 0;
  SupplierRecord supplier;
  std::int32_t supplierNumber = 0;
  CostTypeRecord costType;
  NameText costTypeName{};
  NameText messageText{};
  std::int16_t field = kDateField;
  int message = kNoMessage;
  // The amount as the screen showed it when it opened an entry or a copy,
  // and the kind it was shown as.
  cashbookentry::ShownAmount opened;
  char openedKind = ' ';

  bool Open();
  void Bind();
  // False when the number of a new entry cannot be taken (the status box
  // has said why): the screen does not open.
  bool StartNewEntry();
  void TakeAmountsAndPartner();
  void TakeCostType();
  void Pass();
  void DeriveKind();
  void DefaultCostType(EntryKind kind);
  bool IsProposalKey(mask::KeyCode k) const;
  void TakeProposal(mask::KeyCode k);
  mask::KeyCode CostTypeKey(mask::KeyCode k);
  void StepCostType(bool backward);
  void Act(mask::KeyCode k);
  void NextField();
  void MoveUp();
  void MoveDown();
  void PickPartner();
  void StepPartner(bool backward);
  void Delete();
  void Save();
  void ShowMessage();

  void ClearCustomer() {
    customer.Clear();
    customerNumber = 0;
  }
  void ClearSupplier() {
    supplier.Clear();
    supplierNumber = 0;
  }
  bool IsNew() const { return position == 0; }
};

void EntryDialog::Bind() {
  mask::BindField(kNumberField, number);
  mask::BindField(kDateField, entry.Area(CashBookRecord::kDate));
  mask::BindField(kInvoiceField, entry.Area(CashBookRecord::kInvoiceNumber));
  mask::BindField(kTextField, entry.Area(CashBookRecord::kText));
  mask::BindField(kVatField, vatRate);
  mask::BindField(kIncomeField, income);
  mask::BindField(kCustomerField, customerNumber);
  mask::BindField(kCustomerNameField, customer.Area(CustomerRecord::kName1));
  mask::BindField(kExpenseField, expense);
  mask::BindField(kSupplierField, supplierNumber);
  mask::BindField(kSupplierNameField, supplier.Area(SupplierRecord::kName1));
  mask::BindField(kCostTypeField, costType.Area(CostTypeRecord::kNumber));
  mask::BindField(kCostTypeNameField, std::span<char>(costTypeName));
  mask::BindField(kPaymentField, entry.Area(CashBookRecord::kPaymentKind));
  mask::BindField(kModeField, std::span<char>(CashBook().entryModeText));
  mask::BindField(kMessageField, std::span<char>(messageText));
  mask::SetFieldChars(kPaymentField, mask::CharSetOf("BKP"));
  for (const std::int16_t field : {kCustomerField, kSupplierField, kCostTypeField}) lookup::HoldFullNumberField(field);
}

bool EntryDialog::StartNewEntry() {
  costType.Clear();
  const std::int32_t next = cashbookentry::NextEntryNumber();
  if (next == 0) return false;
  if (copy) {
    entry = CashBook().record;
  } else {
    entry.Clear();
    std::array<char, 8> today{};
    tools::CompactDateText(today);
    entry.SetText(CashBookRecord::kDate, std::string_view(today.data(), today.size()));
    entry.Set(CashBookRecord::kVatRate, cashbookentry::DefaultVatRate());
    const char payment = cashbookentry::DefaultPaymentKind();
    entry.SetText(CashBookRecord::kPaymentKind, std::string_view(&payment, 1));
  }
  entry.Set(CashBookRecord::kNumber, next);
  return true;
}

void EntryDialog::TakeAmountsAndPartner() {
  opened = cashbookentry::ShownAmount(entry.Get(CashBookRecord::kAmount), entry.Get(CashBookRecord::kVatRate),
                                      CashBook().entryAmountsNet);
  const Real48 amount = opened.Shown();
  entry.Set(CashBookRecord::kAmount, amount);
  const char kind = static_cast<char>(entry.Area(CashBookRecord::kKind)[0]);
  const std::int32_t partner = entry.Get(CashBookRecord::kPartner);
  if (kind == 'E') {
    income = amount;
    if (partner > 0) {
      customerNumber = partner;
      customer.Set(CustomerRecord::kNumber, partner);
      if (!lookup::FindByNumber(lookup::kCustomerLookup, customer)) customer.Area(CustomerRecord::kName1)[0] = '?';
    }
  } else if (kind == 'A') {
    expense = amount;
    if (partner > 0) {
      supplierNumber = partner;
      supplier.Set(SupplierRecord::kNumber, partner);
      if (!lookup::FindByNumber(lookup::kSupplierLookup, supplier)) supplier.Area(SupplierRecord::kName1)[0] = '?';
    }
  }
  openedKind = kind;
}

// A cost type that is not on file keeps its number (so that saving keeps
// it) and shows "?" as its name.
void EntryDialog::TakeCostType() {
  costType.Clear();
  costType.SetText(CostTypeRecord::kNumber, entry.Text(CashBookRecord::kCostType));
  if (lookup::FindByNumber(lookup::kCostTypeLookup, costType)) {
    tools::CopyPadded(costTypeName, costType.Text(CostTypeRecord::kName));
    return;
  }
  tools::CopyPadded(costTypeName, lookup::HasNoNumber(lookup::kCostTypeLookup, costType) ? "" : "?");
}

bool EntryDialog::Open() {
  mask::ShowMask(mask::kEntryMask);
  income = Real48{};
  expense = Real48{};
  costTypeName.fill(' ');
  messageText.fill(' ');
  ClearCustomer();
  ClearSupplier();
  entry.Clear();
  costType.Clear();
  Bind();
  copy = IsNew() && CashBook().copyEntry;
  if (IsNew()) {
    if (!StartNewEntry()) return false;
  } else if (!records::GetCashBookDirect(position, entry)) {
    // Gone since the list was filled (the status box has said so): nothing
    // to show, and the list starts again.
    position = 0;
    return false;
  }
  number = entry.Get(CashBookRecord::kNumber);
  vatRate = entry.Get(CashBookRecord::kVatRate);
  if (!IsNew() || copy) {
    TakeAmountsAndPartner();
    TakeCostType();
  }
  if (copy) mask::WriteText(5, 68, 0, " Kopiert ");
  return true;
}

void EntryDialog::DefaultCostType(EntryKind kind) {
  if (!tools::IsBlankArea(costType.Area(CostTypeRecord::kNumber), 4)) return;
  const std::string number = cashbookentry::DefaultCostType(kind);
  if (number.empty()) return;
  costType.SetText(CostTypeRecord::kNumber, number);
  if (lookup::FindByNumber(lookup::kCostTypeLookup, costType))
    tools::CopyPadded(costTypeName, costType.Text(CostTypeRecord::kName));
}

// The kind follows the amounts; an income typed together with an expense
// wins.
void EntryDialog::DeriveKind() {
  entry.Area(CashBookRecord::kKind)[0] = ' ';
  if (!income.IsZero()) {
    entry.SetText(CashBookRecord::kKind, "E ");
    expense = Real48{};
    ClearSupplier();
    DefaultCostType(EntryKind::kIncome);
  }
  if (!expense.IsZero()) {
    entry.SetText(CashBookRecord::kKind, "A ");
    income = Real48{};
    ClearCustomer();
    DefaultCostType(EntryKind::kExpense);
  }
}

bool EntryDialog::IsProposalKey(mask::KeyCode k) const {
  return field == kTextField && listwindow::IsProposalKey(k);
}

void EntryDialog::TakeProposal(mask::KeyCode k) {
  tools::DiscardFlag(listwindow::TakeBookingTextProposal(k, kPickMask, kPickHelpMask, entry.Area(CashBookRecord::kText)));
}

// From a blank number PgUp goes to the last cost type, PgDn to the first.
void EntryDialog::StepCostType(bool backward) {
  if (!lookup::StepRecord(lookup::kCostTypeLookup, costType, backward, 0, true)) {
    message = kEndReached;
    return;
  }
  tools::CopyPadded(costTypeName, costType.Text(CostTypeRecord::kName));
}

// The keys of the cost-type field; returns the key left for the common
// actions (0 when it is used up here).
mask::KeyCode EntryDialog::CostTypeKey(mask::KeyCode k) {
  switch (k) {
    case key::kUp:
      field = kSupplierField;
      break;
    case key::kDown:
      field = kPaymentField;
      break;
    case key::kEnter:
    case key::kF2:
      if (lookup::CheckNumber(lookup::kCostTypeLookup, costType, costTypeName)) {
        entry.SetText(CashBookRecord::kCostType, costType.Text(CostTypeRecord::kNumber));
      } else {
        message = kNotFound;
        k = 0;
      }
      break;
    case key::kF7:
      if (lookup::PickRecord(lookup::kCostTypeLookup, kPickMask, kPickHelpMask, costType))
        tools::CopyPadded(costTypeName, costType.Text(CostTypeRecord::kName));
      break;
    case key::kPgUp:
    case key::kPgDn:
      StepCostType(k == key::kPgUp);
      break;
    default:
      break;
  }
  mask::DisplayFields(0);
  const bool passes = k == key::kCtrlB || k == key::kEnter || k == key::kCtrlN || k == key::kF1 || k == key::kF2;
  return passes ? k : 0;
}

void EntryDialog::NextField() {
  if (field == kCustomerField) {
    if (!income.IsZero() && customerNumber > 0) {
      customer.Set(CustomerRecord::kNumber, customerNumber);
      if (!lookup::CheckNumber(lookup::kCustomerLookup, customer)) {
        message = kNotFound;
        return;
      }
    } else {
      ClearCustomer();
    }
    if (!income.IsZero()) {
      ClearSupplier();
      expense = Real48{};
      field = kCostTypeField;
    } else {
      field = kExpenseField;
    }
  } else if (field == kSupplierField) {
    if (!expense.IsZero() && supplierNumber > 0) {
      supplier.Set(SupplierRecord::kNumber, supplierNumber);
      if (!lookup::CheckNumber(lookup::kSupplierLookup, supplier)) {
        message = kNotFound;
        return;
      }
    } else {
      ClearSupplier();
    }
    if (!expense.IsZero()) {
      ClearCustomer();
      income = Real48{};
    }
    field = kCostTypeField;
  } else if (field == kCostTypeField) {
    field = kPaymentField;
  } else if (field < kCostTypeField) {
    ++field;
  }
}

void EntryDialog::MoveUp() {
  switch (field) {
    case kDateField: break;
    case kExpenseField: field = kCustomerField; break;
    case kCostTypeField: field = kSupplierField; break;
    case kPaymentField: field = kCostTypeField; break;
    default: --field; break;
  }
}

void EntryDialog::MoveDown() {
  switch (field) {
    case kCustomerField: field = kExpenseField; break;
    case kSupplierField: field = kCostTypeField; break;
    case kCostTypeField: field = kPaymentField; break;
    case kPaymentField: break;
    default: ++field; break;
  }
}

void EntryDialog::PickPartner() {
  if (field == kCustomerField) {
    customer.Set(CustomerRecord::kNumber, customerNumber);
    if (lookup::PickRecord(lookup::kCustomerLookup, kPickMask, kPickHelpMask, customer))
      customerNumber = customer.Get(CustomerRecord::kNumber);
  } else if (field == kSupplierField) {
    supplier.Set(SupplierRecord::kNumber, supplierNumber);
    if (lookup::PickRecord(lookup::kSupplierLookup, kPickMask, kPickHelpMask, supplier))
      supplierNumber = supplier.Get(SupplierRecord::kNumber);
  }
}

// PgUp/PgDn in a partner field: the customer (with an income) or supplier
// (without one) before or after the shown one in the stepping key's order.
void EntryDialog::StepPartner(bool backward) {
  if (field == kCustomerField && !income.IsZero()) {
    customer.Set(CustomerRecord::kNumber, customerNumber);
    if (!lookup::StepRecord(lookup::kCustomerLookup, customer, backward, CashBook().customerPickKey)) {
      message = kEndReached;
      return;
    }
    customerNumber = customer.Get(CustomerRecord::kNumber);
  } else if (field == kSupplierField && income.IsZero()) {
    supplier.Set(SupplierRecord::kNumber, supplierNumber);
    if (!lookup::StepRecord(lookup::kSupplierLookup, supplier, backward, CashBook().supplierPickKey)) {
      message = kEndReached;
      return;
    }
    supplierNumber = supplier.Get(SupplierRecord::kNumber);
  }
}

// A delete that fails has been reported by the unit; the entry stays and
// so does the dialog.
void EntryDialog::Delete() {
  if (IsNew() || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return;
  if (!records::DeleteCashBookRecord(position)) return;
  position = 0;
  done = true;
}

void EntryDialog::Save() {
  const bool isIncome = !income.IsZero();
  if (!isIncome && expense.IsZero()) {
    message = kNoAmount;
    field = kIncomeField;
    return;
  }
  if (vatRate.IsNegative()) {
    message = kBadVatRate;
    field = kVatField;
    return;
  }
  if (isIncome && customerNumber > 0 && !OnFile<CustomerRecord>(lookup::kCustomerLookup, customerNumber)) {
    message = kCustomerMissing;
    field = kCustomerField;
    return;
  }
  if (!isIncome && supplierNumber > 0 && !OnFile<SupplierRecord>(lookup::kSupplierLookup, supplierNumber)) {
    message = kSupplierMissing;
    field = kSupplierField;
    return;
  }
  const char payment = static_cast<char>(entry.Area(CashBookRecord::kPaymentKind)[0]);
  if (payment != 'B' && payment != 'K' && payment != 'P') {
    message = kPaymentKindMissing;
    field = kPaymentField;
    return;
  }
  const Real48 typed = isIncome ? income : expense;
  // A changed kind is a new amount, whatever it shows.
  const cashbookentry::ShownAmount& shown =
      openedKind == (isIncome ? 'E' : 'A') ? opened : cashbookentry::ShownAmount{};
  cashbookentry::CashBookEntry e;
  e.kind = isIncome ? EntryKind::kIncome : EntryKind::kExpense;
  e.date = entry.Text(CashBookRecord::kDate);
  e.invoiceNumber = entry.Text(CashBookRecord::kInvoiceNumber);
  e.text = entry.Text(CashBookRecord::kText);
  e.partner = isIncome ? customerNumber : supplierNumber;
  e.vatRate = vatRate;
  e.net = shown.NetToStore(typed, vatRate, CashBook().entryAmountsNet);
  e.costType = costType.Text(CostTypeRecord::kNumber);
  e.paymentKind = payment;
  cashbookentry::FillCashBookRecord(e, entry);

  if (!IsNew()) {
    // The update acts on the record the screen read when it opened. One
    // that another program changed since (80) is not written: the status
    // box says so and the dialog stays, to be left and read again. One that
    // has gone (8) ends the dialog, and the list starts again.
    entry.Set(CashBookRecord::kNumber, number);
    done = records::EndsEntry(records::UpdateAsRead(records::CashBookUnit(), entry.bytes, position));
    return;
  }
  // The number is taken again now, in case another program has inserted
  // an entry since the screen opened, and inside the insert's transaction,
  // so that no other program's insert comes between.
  records::RecordTransaction insert;
  done = insert.Begun() && cashbookentry::InsertCashBookEntry(entry, position) && insert.Commit();
  number = entry.Get(CashBookRecord::kNumber);
}

void EntryDialog::Act(mask::KeyCode k) {
  switch (k) {
    case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
    case key::kF2:
    case key::kCtrlEnter: Save(); break;
    case key::kEnter:
      if (field == kPaymentField)
        Save();
      else
        NextField();
      break;
    case key::kUp: MoveUp(); break;
    case key::kDown: MoveDown(); break;
    case key::kF5:
      entryform::PrintScreenArea({}, CashBook().listOutputName);
      break;
    case key::kF7: PickPartner(); break;
    case key::kF8: Delete(); break;
    case key::kPgUp:
    case key::kPgDn: StepPartner(k == key::kPgUp); break;
    case key::kCtrlB: SetEntryAmountsNet(false); break;
    case key::kCtrlN: SetEntryAmountsNet(true); break;
    case key::kAltK: StartCustomerProgram(); break;
    case key::kAltL: StartSupplierProgram(); break;
    case key::kEsc: done = true; break;
    default: break;
  }
}

void EntryDialog::ShowMessage() {
  tools::CopyPadded(messageText, kMessages[static_cast<std::size_t>(message)]);
  if (message != kNoMessage) {
    mask::SetFieldColour(kMessageField, kMessageAttribute, 1);
    mask::Beep(0);
    message = kNoMessage;
  } else {
    mask::SetFieldColour(kMessageField, kQuietAttribute, 1);
  }
}

void EntryDialog::Pass() {
  mask::DisplayFields(0);
  mask::KeyCode k = mask::EditFields(field);
  mask::ReadFields(0);
  DeriveKind();
  if (IsProposalKey(k)) {
    TakeProposal(k);
  } else {
    if (field == kCostTypeField && k != key::kEsc) k = CostTypeKey(k);
    Act(k);
  }
  ShowMessage();
}

}  // namespace

void EditCashBookEntry(std::int32_t& position, std::int16_t /*row*/) {
  EntryDialog dialog(position);
  if (!dialog.Open()) return;
  while (!dialog.done) dialog.Pass();
}

}  // namespace programs::cashbook
