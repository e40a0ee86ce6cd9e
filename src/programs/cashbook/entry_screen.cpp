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

namespace {

using mask::kPickListHelpMask;
using mask::kPickListMask;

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

// The input fields in the order Up and Down go through them.
constexpr std::array<std::int16_t, 10> kInputFields = {kDateField,     kInvoiceField, kTextField,     kVatField,
                                                       kIncomeField,   kCustomerField, kExpenseField, kSupplierField,
                                                       kCostTypeField, kPaymentField};

// Whether the customer or supplier with that number is on file.
template <class Record>
bool OnFile(const lookup::LookupKind& kind, std::int32_t number) {
  Record probe;
  probe.Clear();
  probe.Set(Record::kNumber, number);
  return lookup::FindByNumber(kind, probe);
}

// A customer (of an income) or supplier (of an expense): its number is
// typed, its Name1 shown.
template <class Record>
struct Partner {
  explicit Partner(const lookup::LookupKind& k) : kind(k) { Clear(); }

  const lookup::LookupKind& kind;
  Record record;
  std::int32_t number = 0;

  void Clear() {
    record.Clear();
    number = 0;
  }
  void Bind(std::int16_t numberField, std::int16_t nameField) {
    mask::BindField(numberField, number);
    mask::BindField(nameField, record.Area(Record::kName1));
  }
  // The partner of an opened entry; one not on file shows "?" first in its
  // name.
  void Take(std::int32_t partner) {
    number = partner;
    record.Set(Record::kNumber, partner);
    if (!lookup::FindByNumber(kind, record)) record.Area(Record::kName1)[0] = '?';
  }
  // No number, or one on file.
  bool Known() const { return number <= 0 || OnFile<Record>(kind, number); }
  // Enter: while its amount is given a typed number must be on file (false
  // when it is not); else the partner is cleared.
  bool Confirm(bool amountGiven) {
    if (!amountGiven || number <= 0) {
      Clear();
      return true;
    }
    record.Set(Record::kNumber, number);
    return lookup::CheckNumber(kind, record);
  }
  void Pick() {
    record.Set(Record::kNumber, number);
    if (lookup::PickRecord(kind, kPickListMask, kPickListHelpMask, record)) number = record.Get(Record::kNumber);
  }
  // PgUp/PgDn: the one before or after in the order of key keyNumber; false
  // at the end.
  bool Step(bool backward, std::int16_t keyNumber) {
    record.Set(Record::kNumber, number);
    if (!lookup::StepRecord(kind, record, backward, keyNumber)) return false;
    number = record.Get(Record::kNumber);
    return true;
  }
};

// The working values of one call of the screen.
struct EntryDialog {
  explicit EntryDialog(std::int32_t& pos) : position(pos) {
    costTypeName.fill(' ');
    messageText.fill(' ');
    entry.Clear();
    costType.Clear();
  }

  std::int32_t& position;
  CashBookRecord entry;
  std::int32_t number = 0;
  Real48 vatRate;
  Real48 income;
  Real48 expense;
  Partner<CustomerRecord> customer{lookup::kCustomerLookup};
  Partner<SupplierRecord> supplier{lookup::kSupplierLookup};
  CostTypeRecord costType;
  NameText costTypeName{};
  NameText messageText{};
  int message = kNoMessage;
  // The amount as the screen showed it when it opened an entry or a copy,
  // and the kind it was shown as.
  cashbookentry::ShownAmount opened;
  char openedKind = ' ';

  void Bind();
  // False when the number of a new entry cannot be taken (the status box
  // has said why): the screen does not open.
  bool StartNewEntry(bool copy);
  void Started(bool copy);
  void TakeAmountsAndPartner();
  void TakeCostType();
  void DeriveKind();
  void DefaultCostType(EntryKind kind);
  mask::KeyCode CostTypeKey(mask::KeyCode k, std::int16_t& field);
  void StepCostType(bool backward);
  bool Act(mask::KeyCode k, std::int16_t& field);
  void NextField(std::int16_t& field);
  void PickPartner(std::int16_t field);
  void StepPartner(std::int16_t field, bool backward);
  // The checks of a save, in their order; one that fails shows its
  // message.
  bool Holds(bool ok, Message fault);
  bool AmountGiven() { return Holds(!income.IsZero() || !expense.IsZero(), kNoAmount); }
  bool VatRateValid() { return Holds(!vatRate.IsNegative(), kBadVatRate); }
  bool CustomerOnFile() { return Holds(income.IsZero() || customer.Known(), kCustomerMissing); }
  bool SupplierOnFile() { return Holds(!income.IsZero() || supplier.Known(), kSupplierMissing); }
  bool PaymentKindGiven();
  void Fill();
  records::EntryUpdate Store(std::int32_t& pos);
  void ShowMessage();

  bool IsNew() const { return position == 0; }
};

// The dialog of the screen while it runs, for the form's hooks.
EntryDialog* running = nullptr;

EntryDialog& Dialog() { return *running; }

// Up (step -1) and Down (+1): the input field before or after, none
// beyond the first and the last.
void Move(std::int16_t& field, int step) {
  const auto* at = std::find(kInputFields.begin(), kInputFields.end(), field);
  if (at == kInputFields.end()) return;
  const auto index = (at - kInputFields.begin()) + step;
  if (index >= 0 && index < std::ssize(kInputFields)) field = kInputFields[static_cast<std::size_t>(index)];
}

void EntryDialog::Bind() {
  mask::BindField(kNumberField, number);
  mask::BindField(kDateField, entry.Area(CashBookRecord::kDate));
  mask::BindField(kInvoiceField, entry.Area(CashBookRecord::kInvoiceNumber));
  mask::BindField(kTextField, entry.Area(CashBookRecord::kText));
  mask::BindField(kVatField, vatRate);
  mask::BindField(kIncomeField, income);
  customer.Bind(kCustomerField, kCustomerNameField);
  mask::BindField(kExpenseField, expense);
  supplier.Bind(kSupplierField, kSupplierNameField);
  mask::BindField(kCostTypeField, costType.Area(CostTypeRecord::kNumber));
  mask::BindField(kCostTypeNameField, std::span<char>(costTypeName));
  mask::BindField(kPaymentField, entry.Area(CashBookRecord::kPaymentKind));
  mask::BindField(kModeField, std::span<char>(CashBook().entryModeText));
  mask::BindField(kMessageField, std::span<char>(messageText));
  mask::SetFieldChars(kPaymentField, mask::CharSetOf("BKP"));
  for (const std::int16_t field : {kCustomerField, kSupplierField, kCostTypeField}) lookup::HoldFullNumberField(field);
}

bool EntryDialog::StartNewEntry(bool copy) {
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

// The entry stands (new, copied or read): the values the fields show.
void EntryDialog::Started(bool copy) {
  number = entry.Get(CashBookRecord::kNumber);
  vatRate = entry.Get(CashBookRecord::kVatRate);
  if (!IsNew() || copy) {
    TakeAmountsAndPartner();
    TakeCostType();
  }
  if (copy) mask::WriteText(5, 68, 0, " Kopiert ");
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
    if (partner > 0) customer.Take(partner);
  } else if (kind == 'A') {
    expense = amount;
    if (partner > 0) supplier.Take(partner);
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
    supplier.Clear();
    DefaultCostType(EntryKind::kIncome);
  }
  if (!expense.IsZero()) {
    entry.SetText(CashBookRecord::kKind, "A ");
    income = Real48{};
    customer.Clear();
    DefaultCostType(EntryKind::kExpense);
  }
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
mask::KeyCode EntryDialog::CostTypeKey(mask::KeyCode k, std::int16_t& field) {
  switch (k) {
    case key::kUp:
    case key::kDown:
      Move(field, k == key::kUp ? -1 : 1);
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
      if (lookup::PickRecord(lookup::kCostTypeLookup, kPickListMask, kPickListHelpMask, costType))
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

void EntryDialog::NextField(std::int16_t& field) {
  if (field == kCustomerField) {
    if (!customer.Confirm(!income.IsZero())) {
      message = kNotFound;
      return;
    }
    if (!income.IsZero()) {
      supplier.Clear();
      expense = Real48{};
      field = kCostTypeField;
    } else {
      field = kExpenseField;
    }
  } else if (field == kSupplierField) {
    if (!supplier.Confirm(!expense.IsZero())) {
      message = kNotFound;
      return;
    }
    if (!expense.IsZero()) {
      customer.Clear();
      income = Real48{};
    }
    field = kCostTypeField;
  } else if (field == kCostTypeField) {
    field = kPaymentField;
  } else if (field < kCostTypeField) {
    ++field;
  }
}

void EntryDialog::PickPartner(std::int16_t field) {
  if (field == kCustomerField)
    customer.Pick();
  else if (field == kSupplierField)
    supplier.Pick();
}

// PgUp/PgDn in a partner field: the customer (with an income) or supplier
// (without one) before or after the shown one in the stepping key's order.
void EntryDialog::StepPartner(std::int16_t field, bool backward) {
  bool stepped = true;
  if (field == kCustomerField && !income.IsZero())
    stepped = customer.Step(backward, CashBook().customerPickKey);
  else if (field == kSupplierField && income.IsZero())
    stepped = supplier.Step(backward, CashBook().supplierPickKey);
  if (!stepped) message = kEndReached;
}

// The keys of every field; false for those the frame acts on (F1, F2,
// Ctrl-Enter, F5, Esc).
bool EntryDialog::Act(mask::KeyCode k, std::int16_t& field) {
  switch (k) {
    case key::kEnter: NextField(field); break;
    case key::kUp: Move(field, -1); break;
    case key::kDown: Move(field, 1); break;
    case key::kF7: PickPartner(field); break;
    case key::kPgUp:
    case key::kPgDn: StepPartner(field, k == key::kPgUp); break;
    case key::kCtrlB: SetEntryAmountsNet(false); break;
    case key::kCtrlN: SetEntryAmountsNet(true); break;
    case key::kAltK: StartCustomerProgram(); break;
    case key::kAltL: StartSupplierProgram(); break;
    default: return false;
  }
  return true;
}

bool EntryDialog::Holds(bool ok, Message fault) {
  if (!ok) message = fault;
  return ok;
}

bool EntryDialog::PaymentKindGiven() {
  const char payment = static_cast<char>(entry.Area(CashBookRecord::kPaymentKind)[0]);
  return Holds(payment == 'B' || payment == 'K' || payment == 'P', kPaymentKindMissing);
}

// The entry as the checks passed it: the typed amount stored net.
void EntryDialog::Fill() {
  const bool isIncome = !income.IsZero();
  const Real48 typed = isIncome ? income : expense;
  // A changed kind is a new amount, whatever it shows.
  const cashbookentry::ShownAmount& shown =
      openedKind == (isIncome ? 'E' : 'A') ? opened : cashbookentry::ShownAmount{};
  cashbookentry::CashBookEntry e;
  e.kind = isIncome ? EntryKind::kIncome : EntryKind::kExpense;
  e.date = entry.Text(CashBookRecord::kDate);
  e.invoiceNumber = entry.Text(CashBookRecord::kInvoiceNumber);
  e.text = entry.Text(CashBookRecord::kText);
  e.partner = isIncome ? customer.number : supplier.number;
  e.vatRate = vatRate;
  e.net = shown.NetToStore(typed, vatRate, CashBook().entryAmountsNet);
  e.costType = costType.Text(CostTypeRecord::kNumber);
  e.paymentKind = static_cast<char>(entry.Area(CashBookRecord::kPaymentKind)[0]);
  cashbookentry::FillCashBookRecord(e, entry);
  // An update keeps the number the screen read; an insert takes the next.
  entry.Set(CashBookRecord::kNumber, number);
}

// A new entry's number is taken again now, in case another program has
// inserted an entry since the screen opened, and inside the insert's
// transaction, so that no other program's insert comes between.
records::EntryUpdate EntryDialog::Store(std::int32_t& pos) {
  if (!IsNew()) return records::UpdateAsRead(records::CashBookUnit(), entry.bytes, pos);
  records::RecordTransaction insert;
  const bool stored = insert.Begun() && cashbookentry::InsertCashBookEntry(entry, pos) && insert.Commit();
  number = entry.Get(CashBookRecord::kNumber);
  return stored ? records::EntryUpdate::kWritten : records::EntryUpdate::kRefused;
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

// Proposals in the text field, the cost-type field's own keys, then the
// keys of every field.
bool OwnKey(mask::KeyCode k, std::int16_t /*edited*/, std::int16_t& field, bool& /*ends*/) {
  EntryDialog& dialog = Dialog();
  if (field == kTextField && listwindow::IsProposalKey(k)) {
    tools::DiscardFlag(listwindow::TakeBookingTextProposal(k, kPickListMask, kPickListHelpMask,
                                                           dialog.entry.Area(CashBookRecord::kText)));
    return true;
  }
  if (field == kCostTypeField && k != key::kEsc) {
    k = dialog.CostTypeKey(k, field);
    if (k == 0) return true;
  }
  return dialog.Act(k, field);
}

// The first failing check shows its message and sends the cursor to its
// field.
constexpr entryform::Check kChecks[] = {
    {kIncomeField, [] { return Dialog().AmountGiven(); }},
    {kVatField, [] { return Dialog().VatRateValid(); }},
    {kCustomerField, [] { return Dialog().CustomerOnFile(); }},
    {kSupplierField, [] { return Dialog().SupplierOnFile(); }},
    {kPaymentField, [] { return Dialog().PaymentKindGiven(); }},
};

// A stored entry is updated as the screen read it (status 80 when another
// program changed it meanwhile: the screen stays, to be left and read
// again; one that has gone ends the screen and the list starts again). F8
// deletes only the entry as the screen read it; one gone meanwhile keeps
// the screen after the status box.
const entryform::EntryForm kForm{
    .unit = records::AsFileUnit<records::CashBookUnit>,
    .record = []() -> std::span<std::uint8_t> { return Dialog().entry.bytes; },
    .bind = [] { Dialog().Bind(); },
    .lastField = kPaymentField,
    .startField = kDateField,
    .checks = kChecks,
    .listOutputName = []() -> std::string& { return CashBook().listOutputName; },
    .startNew = [](bool copy) { return Dialog().StartNewEntry(copy); },
    .started = [](bool copy) { Dialog().Started(copy); },
    .beforeShow = [] { Dialog().ShowMessage(); },
    .afterRead = [] { Dialog().DeriveKind(); },
    .showFault = [](std::int16_t) {},  // the message field beeps
    .ownKey = OwnKey,
    .beforeSave = [] { Dialog().Fill(); },
    .store = [](std::int32_t& position) { return Dialog().Store(position); },
    .deletes = true,
    .staysWhenGone = true};

}  // namespace

void EditCashBookEntry(std::int32_t& position, std::int16_t /*row*/) {
  EntryDialog dialog(position);
  running = &dialog;
  entryform::RunEntryForm(kForm, {.position = position, .copy = position == 0 && CashBook().copyEntry});
  running = nullptr;
}

}  // namespace programs::cashbook
