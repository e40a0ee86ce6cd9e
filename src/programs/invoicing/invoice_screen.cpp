/*
 * Runs the dialog of one invoice: its header fields, its positions and the actions on its function
 * keys. The loop in Run shows the fields, waits for a key, copies the typed values into the shared
 * record Invoicing().invoice and hands the key to Act. Steps that need a stored invoice queue F2
 * and themselves as pending keys, so the loop stores first and then repeats them. After a write
 * the invoice is read again, so that the screen shows what the file holds. The invoice file's key
 * number is switched for some steps and must be back on the list's order afterwards.
 */
#include "programs/invoicing/invoice_screen.h"

#include <optional>
#include <span>
#include <string>

#include "programs/invoicing/booking.h"
#include "programs/invoicing/invoice_changes.h"
#include "programs/invoicing/invoice_list.h"
#include "programs/invoicing/invoice_numbers.h"
#include "programs/invoicing/invoicing_program.h"
#include "programs/invoicing/invoicing_state.h"
#include "programs/invoicing/position_entry.h"
#include "programs/invoicing/position_list.h"
#include "programs/invoicing/print_menu.h"
#include "shared/cashbookentry/cash_book_entry.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/mask/mask.h"
#include "shared/program/child_program.h"
#include "shared/records/article_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/invoice_files.h"
#include "shared/tools/discard.h"
#include "shared/tools/question_box.h"

namespace programs::invoicing {

namespace key = mask::key;
using platform::real48::Real48;
using records::CustomerRecord;
using records::InvoicePositionRecord;
using records::InvoiceRecord;

namespace {

constexpr std::int16_t kCustomerPickMask = 25;
constexpr std::int16_t kPickHelpMask = 26;
constexpr std::int16_t kStatusMask = 30;
constexpr std::int16_t kVatField = 8;
constexpr std::int16_t kCustomerField = 5;
// Inclusive, hence the - 1.
constexpr std::int16_t kLastPositionField = kFirstPositionField + kPositionRows - 1;

// Adds the keys behind those already waiting, in the order given, as a zero byte and the key code.
// Two keys thus take four bytes.
void Queue(std::initializer_list<mask::KeyCode> keys) {
  std::string& pending = mask::PendingKeys();
  for (mask::KeyCode k : keys) {
    pending.push_back('\0');
    pending.push_back(static_cast<char>(k));
  }
}

// The state of one dialog run. field_ is the cursor and decides together with the key what
// happens; values from kFirstPositionField up are rows of the position list. pos_ refers to the
// caller's variable, so the caller sees a store, a copy or a delete. The mask is bound to members
// here and to the shared invoice record, so the object must outlive the input loop.
class InvoiceDialog {
 public:
  InvoiceDialog(std::int32_t& position, std::int16_t row) : pos_(position), row_(row) {}
  void Run();

 private:
  InvoiceRecord& Invoice() { return Invoicing().invoice; }
  std::int32_t Number() { return Invoice().Get(InvoiceRecord::kNumber); }
  // Position 0 stands for an invoice not yet in the file.
  bool Stored() const { return pos_ != 0; }
  bool ProposeNumber();
  bool Open();
  void Bind();
  void Show();
  void LoadFields();
  void SaveFields();
  bool CustomerOnFile() { return lookup::CheckNumber(lookup::kCustomerLookup, customer_); }
  bool ReadAgain();
  void RefillListRow() { RefillInvoiceListRow(row_, pos_); }
  bool Store();
  void NewPosition(bool text);
  void ChangePosition();
  std::optional<std::int32_t> WriteChange(const PositionChange& change);
  void Refill(std::optional<std::int32_t> stored, bool refillFromEnd);
  void Book();
  void Delete();
  void Forward();
  void Back();
  void Page(mask::KeyCode k);
  void Act(mask::KeyCode k);
  // Counts from 1: the field after kFirstPositionField is row 2.
  int RowIndex() const { return field_ - kFirstPositionField + 1; }

  std::int32_t& pos_;
  std::int16_t row_;
  CustomerRecord customer_{};
  PositionList positions_;
  std::int32_t number_ = 0;
  std::int32_t entry_ = 0;
  std::int32_t customerNumber_ = 0;
  Real48 net_{};
  Real48 vatRate_{};
  Real48 vat_{};
  Real48 gross_{};
  // Compared with the number at the store, to tell whether the user typed another one.
  std::int32_t proposedNumber_ = 0;
  InvoiceRecord asRead_{};  // the stored invoice as the screen read it last
  std::int16_t field_ = kCustomerField;
  bool done_ = false;
};

// Brings the invoice into the shared buffer by one of three ways: a copy, a new record with
// today's date and the default VAT rate, or the stored one. For a copy the caller must have the
// source invoice in Invoicing().invoice, as its number is taken from there.
bool InvoiceDialog::Open() {
  InvoicingState& s = Invoicing();
  records::InvoiceUnit().SetKeyNumber(records::kInvoiceNumberKey);
  if (s.copy) {
    mask::WriteText(5, 68, 0, " Moment! ");
    const std::optional<std::int32_t> copied = CopyInvoice(Invoice().Get(InvoiceRecord::kNumber), s.today);
    // Back to the list's order before the failure return, which would otherwise leave the number
    // key set.
    records::InvoiceUnit().SetKeyNumber(s.listOrder);
    if (!copied) return false;
    pos_ = *copied;
    mask::WriteText(5, 68, 0, " Kopiert ");
  } else if (pos_ == 0) {
    Invoice().Clear();
    Invoice().SetText(InvoiceRecord::kDate, std::string_view(s.today, 8));
    Invoice().Set(InvoiceRecord::kNumber, proposedNumber_);
    Invoice().Set(InvoiceRecord::kVatRate, cashbookentry::DefaultVatRate());
  }
  records::InvoiceUnit().SetKeyNumber(s.listOrder);
  // An invoice that has gone: the read's status box, no dialog, and the
  // list starts afresh.
  if (pos_ != 0 && !ReadAgain()) {
    // Tells the caller through the reference that the invoice is no longer there.
    pos_ = 0;
    return false;
  }
  customer_.Clear();
  customer_.Set(CustomerRecord::kNumber, Invoice().Get(InvoiceRecord::kCustomer));
  // The answer does not matter here: a new invoice has no customer yet, and a missing one must not
  // keep the dialog from opening.
  tools::DiscardFlag(CustomerOnFile());
  return true;
}

// Date, status and customer texts are bound to the record bytes and need no copying. Numbers and
// amounts go through members, which LoadFields and SaveFields move to and from the records.
void InvoiceDialog::Bind() {
  InvoiceRecord& inv = Invoice();
  mask::ShowMask(mask::kEntryMask);
  mask::BindField(1, number_);
  mask::BindField(2, inv.Area(InvoiceRecord::kDate));
  mask::BindField(3, inv.Area(InvoiceRecord::kStatus));
  mask::BindField(4, entry_);
  mask::BindField(5, customerNumber_);
  mask::BindField(6, net_);
  mask::BindField(7, customer_.Area(CustomerRecord::kName1));
  mask::BindField(8, vatRate_);
  mask::BindField(9, vat_);
  mask::BindField(10, customer_.Area(CustomerRecord::kPostcode));
  mask::BindField(11, customer_.Area(CustomerRecord::kTown));
  mask::BindField(12, gross_);
  lookup::HoldFullNumberField(kCustomerField);
  positions_.Bind();
  positions_.Clear();
}

void InvoiceDialog::LoadFields() {
  number_ = Invoice().Get(InvoiceRecord::kNumber);
  entry_ = Invoice().Get(InvoiceRecord::kCashBookEntry);
  net_ = Invoice().Get(InvoiceRecord::kNet);
  vatRate_ = Invoice().Get(InvoiceRecord::kVatRate);
  customerNumber_ = customer_.Get(CustomerRecord::kNumber);
}

// Takes back only what can be typed. Net and cash-book entry stay as read, and the customer number
// goes to customer_, reaching the invoice in Store after the customer has been found.
void InvoiceDialog::SaveFields() {
  Invoice().Set(InvoiceRecord::kNumber, number_);
  Invoice().Set(InvoiceRecord::kVatRate, vatRate_);
  customer_.Set(CustomerRecord::kNumber, customerNumber_);
}

// Works out VAT and gross anew from the record: net 200 at 19 gives VAT 38 and gross 238. Neither
// is written to the invoice.
void InvoiceDialog::Show() {
  LoadFields();
  const double net = Invoice().Value(InvoiceRecord::kNet);
  const double vat = Invoice().Value(InvoiceRecord::kVatRate) / 100 * net;
  vat_ = Real48::FromDouble(vat);
  gross_ = Real48::FromDouble(net + vat);
  const std::int16_t last = positions_.LastField();
  for (std::int16_t f = 1; f <= last; ++f) mask::DisplayFields(f);
  // Blanks the rows below the last position, where a longer list may have stood before.
  for (std::int16_t f = static_cast<std::int16_t>(last + 1); f <= kLastPositionField; ++f) mask::ClearFields(f);
}

// The stored invoice into the screen's buffer, kept as the screen read it.
bool InvoiceDialog::ReadAgain() {
  if (pos_ == 0 || !records::InvoiceUnit().GetDirect(pos_, Invoice())) return false;
  // Kept beside the buffer that the user edits. A failed read leaves the former copy in place.
  asRead_ = Invoice();
  return true;
}

// F2, Ctrl-Enter, Enter on the VAT rate. False when refused or failed.
bool InvoiceDialog::Store() {
  if (Number() <= 0) {
    // Pending keys must go when a store is refused. After F3 on a new invoice the queue still
    // holds F3, which would queue F2 and F3 again without end.
    mask::PendingKeys().clear();
    mask::Beep(0);
    field_ = 1;
    return false;
  }
  if (!CustomerOnFile()) {
    mask::PendingKeys().clear();
    mask::Beep(0);
    field_ = kCustomerField;
    return false;
  }
  // Set just before the write, so the invoice takes over a number that is known to be on file.
  Invoice().Set(InvoiceRecord::kCustomer, customer_.Get(CustomerRecord::kNumber));
  const bool isNew = !Stored();
  // The fourth argument is true while a new invoice still has its proposed number. With 1201
  // proposed, leaving it gives true and typing 1300 gives false.
  const std::optional<std::int32_t> stored = StoreInvoiceHeader(
      pos_, Invoice(), asRead_, isNew && Number() == proposedNumber_, Invoicing().rules.netPrices);
  if (!stored) {
    mask::PendingKeys().clear();
    if (!isNew && InvoiceGone()) {
      // Deleted by another program: the screen ends and the list starts again.
      pos_ = 0;
      done_ = true;
    }
    return false;
  }
  // Has to precede ReadAgain and RefillListRow, which both read at pos_.
  pos_ = *stored;
  tools::DiscardFlag(ReadAgain());
  // The first store of a new invoice goes on to its first article
  // position, unless a key waits that asked for the store (F4, F5).
  if (isNew && mask::PendingKeys().empty()) Queue({key::kF3});
  RefillListRow();
  return true;
}

// A position that another program has deleted meanwhile ends its dialog
// like a delete; any other failure keeps the dialog.
std::optional<std::int32_t> InvoiceDialog::WriteChange(const PositionChange& change) {
  // 0 means deleted to Refill, while no value means nothing was stored. Only a change with a
  // former record can turn into 0 here, as a new position cannot have gone.
  const std::optional<std::int32_t> stored = ApplyPositionChange(pos_, change, Invoicing().rules);
  if (!stored && change.before && PositionGone()) return 0;
  return stored;
}

// Brings header and rows up to date after a position dialog. A new position scrolls to the end and
// is highlighted, a deleted one (0) starts the list from the top, and anything else reloads the
// rows where they stand.
void InvoiceDialog::Refill(std::optional<std::int32_t> stored, bool refillFromEnd) {
  const std::int32_t invoice = Number();
  // The header is read first, since Show takes net, VAT and gross from this buffer.
  tools::DiscardFlag(ReadAgain());
  if (stored && refillFromEnd) {
    tools::DiscardFlag(positions_.Scroll(999, invoice));
    // The highlight on the stored position.
    for (int i = 1; i <= positions_.RowCount(); ++i)
      if (positions_.Row(i).position == *stored) field_ = static_cast<std::int16_t>(kFirstPositionField + i - 1);
  } else if (stored && *stored == 0) {
    tools::DiscardFlag(positions_.Scroll(0, invoice));
    // With the last position gone there is no row to stand on, so the cursor goes to the VAT rate.
    field_ = positions_.RowCount() > 0 ? kFirstPositionField : kVatField;
  } else {
    positions_.Reload(invoice);
  }
}

void InvoiceDialog::NewPosition(bool text) {
  const std::optional<std::int32_t> stored = mask::OverSavedScreen([&] {
    // The position dialogs run with the invoice file on its number key. The list's order is
    // restored before Refill, also when the dialog gives no result.
    records::InvoiceUnit().SetKeyNumber(records::kInvoiceNumberKey);
    const PositionWriter write = [this](const PositionChange& change) { return WriteChange(change); };
    const std::optional<std::int32_t> result =
        text ? EditTextPosition(0, Number(), write) : EditArticlePosition(0, Number(), write);
    records::InvoiceUnit().SetKeyNumber(Invoicing().listOrder);
    return result;
  });
  Refill(stored, true);
}

void InvoiceDialog::ChangePosition() {
  const PositionListRow& row = positions_.Row(RowIndex());
  InvoicePositionRecord rec;
  // The position is read afresh, because the list row may be out of date. If the read fails, the
  // rows are reloaded and no dialog opens.
  if (!records::InvoicePositionUnit().GetDirect(row.position, rec)) {
    positions_.Reload(Number());
    return;
  }
  const std::optional<std::int32_t> stored = mask::OverSavedScreen([&] {
    records::InvoiceUnit().SetKeyNumber(records::kInvoiceNumberKey);
    const PositionWriter write = [this](const PositionChange& change) { return WriteChange(change); };
    // The record itself decides which dialog opens, not the key pressed.
    const std::optional<std::int32_t> result = rec.IsTextPosition()
                                                   ? EditTextPosition(row.position, Number(), write)
                                                   : EditArticlePosition(row.position, Number(), write);
    records::InvoiceUnit().SetKeyNumber(Invoicing().listOrder);
    return result;
  });
  Refill(stored, false);
}

// Stores before it books, so that the booking works with the header as it stands on the screen.
// Act calls it for a stored invoice only, hence Store does not queue F3 here.
void InvoiceDialog::Book() {
  if (Invoice().Get(InvoiceRecord::kCashBookEntry) > 0) {
    ShowAlreadyBooked();
    return;
  }
  if (!CustomerOnFile()) {
    mask::Beep(0);
    field_ = kCustomerField;
    return;
  }
  if (!Store()) {
    // Refused because another program has booked it meanwhile: say so.
    if (Stored() && InvoiceBookedNow(pos_)) ShowAlreadyBooked();
    return;
  }
  // Drops waiting keys so that none of them runs into the booking that follows.
  mask::PendingKeys().clear();
  mask::OverSavedScreen([this] {
    tools::DiscardFlag(BookInvoiceToCashBook(pos_, Invoice(), customer_));
    // Takes over what the booking may have changed in the invoice, then the list row is read anew
    // as well.
    tools::DiscardFlag(ReadAgain());
    RefillListRow();
  });
}

// A refusal or a failed delete keeps the dialog open. Setting pos_ to 0 tells the caller that the
// invoice has gone.
void InvoiceDialog::Delete() {
  if (!Stored() || !tools::AskYesNo(mask::kDeleteQuestionMask, 'J')) return;
  if (!DeleteInvoice(pos_)) return;
  pos_ = 0;
  done_ = true;
}

// Steps over status and cash-book entry: 1, 2, customer, VAT rate, then the rows. The customer
// field is left only with a customer on file.
void InvoiceDialog::Forward() {
  switch (field_) {
    case 1: field_ = 2; break;
    case 2: field_ = kCustomerField; break;
    case kCustomerField:
      if (CustomerOnFile()) field_ = kVatField;
      else mask::Beep(0);
      break;
    case kVatField:
      if (positions_.RowCount() > 0) field_ = kFirstPositionField;
      break;
    default:
      // On the last shown row the list scrolls by one and the cursor stays; at the end nothing
      // moves.
      if (field_ < positions_.LastField()) ++field_;
      else tools::DiscardFlag(positions_.Scroll(1, Number()));
      break;
  }
}

void InvoiceDialog::Back() {
  switch (field_) {
    case 1: break;
    case 2:
      // The number field is reached only while the invoice is new; a stored one stops at the date.
      if (!Stored()) field_ = 1;
      break;
    case kCustomerField:
      if (CustomerOnFile()) field_ = 2;
      else mask::Beep(0);
      break;
    case kVatField: field_ = kCustomerField; break;
    default:
      // Upwards it moves within the rows first, then scrolls, and goes to the VAT rate when no
      // earlier position is left.
      if (field_ > kFirstPositionField) --field_;
      else if (!positions_.Scroll(-1, Number())) field_ = kVatField;
      break;
  }
}

// On the customer field it steps through the customer file in its current key order; on the rows
// it scrolls by 9; on other header fields it does nothing.
void InvoiceDialog::Page(mask::KeyCode k) {
  const bool back = k == key::kPgUp;
  if (field_ == kCustomerField) {
    if (!lookup::StepRecord(lookup::kCustomerLookup, customer_, back, records::CustomerUnit().KeyNumber())) mask::Beep(0);
    return;
  }
  if (field_ < kFirstPositionField) return;
  // When the list cannot scroll, the cursor jumps to the first or last row instead.
  if (!positions_.Scroll(back ? -9 : 9, Number()))
    field_ = back ? kFirstPositionField : positions_.LastField();
  // The page now shown can have fewer rows than the one before.
  if (field_ > positions_.LastField()) field_ = positions_.LastField();
}

// Expects the typed values to be in the records already, as Run saves them before the call. Sets
// field_ for the next round and done_ to end the loop.
void InvoiceDialog::Act(mask::KeyCode k) {
  const bool onRows = field_ >= kFirstPositionField;
  switch (k) {
    case key::kF2: tools::DiscardFlag(Store()); break;
    case key::kCtrlEnter:
      if (Store()) done_ = true;
      break;
    case key::kEnter:
      if (onRows) ChangePosition();
      else Forward();
      break;
    case key::kDown:
    case key::kTab:
    case key::kBlank: Forward(); break;
    case key::kUp:
    case key::kShiftTab:
    case key::kBackspace: Back(); break;
    case key::kPgUp:
    case key::kPgDn: Page(k); break;
    case key::kCtrlPgUp:
      if (onRows) field_ = kFirstPositionField;
      break;
    case key::kCtrlPgDn:
      if (onRows) field_ = positions_.LastField();
      break;
    case key::kCtrlHome:
      if (onRows) {
        tools::DiscardFlag(positions_.Scroll(0, Number()));
        field_ = kFirstPositionField;
      }
      break;
    case key::kCtrlEnd:
      if (onRows) {
        // Scrolls by whole pages until the list refuses, which marks the end.
        while (positions_.Scroll(kPositionRows, Number())) {
        }
        field_ = positions_.LastField();
      }
      break;
    case key::kF1: mask::ShowMask(mask::kEntryHelpMask); break;
    case key::kF3:
    case key::kF4:
      // A position needs a stored invoice. F4 on a new one queues F2 and F4: the first stores, the
      // second comes back here with pos_ set.
      if (Stored()) NewPosition(k == key::kF4);
      else Queue({key::kF2, k});
      break;
    case key::kF5:
      if (!Stored()) {
        Queue({key::kF2, k});
        break;
      }
      // A dunning letter changes the invoice's status and date.
      mask::OverSavedScreen([this] {
        RunPrintMenu(Number());
        tools::DiscardFlag(ReadAgain());
        RefillListRow();
      });
      break;
    case key::kF6:
      mask::OverSavedScreen([this] {
        char status[2] = {static_cast<char>(Invoice().bytes[12]), static_cast<char>(Invoice().bytes[13])};
        if (ChooseInvoiceStatus(status)) {
          Invoice().SetText(InvoiceRecord::kStatus, std::string_view(status, 2));
          // The new status stands only in the buffer so far; the queued F2 writes it through the
          // usual store with its checks.
          Queue({key::kF2});
        }
      });
      break;
    case key::kF7:
      if (field_ == 3) Queue({key::kF6});
      if (field_ == kCustomerField)
        tools::DiscardFlag(lookup::PickRecord(lookup::kCustomerLookup, kCustomerPickMask, kPickHelpMask, customer_));
      break;
    case key::kF8: Delete(); break;
    case key::kF9:
      if (Stored()) Book();
      break;
    case key::kAltA: StartArticleProgram(); break;
    case key::kEsc:
      // Esc does not store. The row is read from the file again, so edits left in the buffer do
      // not show in the list.
      RefillListRow();
      done_ = true;
      break;
    default: break;
  }
}

// A new invoice's number, read before the mask shows: when the last number
// cannot be read, the status box has said why and no dialog opens, not even
// an empty one.
bool InvoiceDialog::ProposeNumber() {
  // A stored invoice has its number, and a copy does not use the proposal.
  if (pos_ != 0 || Invoicing().copy) return true;
  const std::optional<std::int32_t> next = NextInvoiceNumber();
  // NextInvoiceNumber leaves the file on the number key, so the order is restored before the
  // failure return too.
  records::InvoiceUnit().SetKeyNumber(Invoicing().listOrder);
  if (!next) return false;
  proposedNumber_ = *next;
  return true;
}

void InvoiceDialog::Run() {
  if (!ProposeNumber()) return;
  Bind();  // the mask first: a copy's " Moment! " and " Kopiert " stand on it
  if (!Open()) {
    Invoicing().copy = false;
    return;
  }
  // Needs Open to have run, since the number comes from the buffer it filled.
  tools::DiscardFlag(positions_.Scroll(0, Number()));
  // A copy starts on the customer even when it has positions, as does an invoice without them.
  field_ = positions_.RowCount() == 0 || Invoicing().copy ? kCustomerField : kFirstPositionField;
  Invoicing().copy = false;
  while (!done_) {
    Show();
    // Rows can vanish or become fewer in an action, so the cursor is brought back into range
    // before a key is read. With no row it goes to the VAT rate, otherwise to the last row at
    // most.
    if (field_ >= kFirstPositionField && positions_.RowCount() == 0) field_ = kVatField;
    if (field_ > positions_.LastField() && field_ >= kFirstPositionField) field_ = positions_.LastField();
    mask::KeyCode k;
    if (field_ >= kFirstPositionField) {
      k = mask::SelectField(field_);
    } else {
      k = mask::EditFields(field_);
      if (k == key::kCtrlEnd || k == key::kCtrlPgDn || k == key::kCtrlHome || k == key::kCtrlPgUp) continue;
    }
    // Enter on the last header field stores; F2 takes the same path in Act.
    if (k == key::kEnter && field_ == kVatField) k = key::kF2;
    // The order matters: mask to members, members to records, then the action, which works on the
    // records.
    mask::ReadFields(0);
    SaveFields();
    Act(k);
  }
}

}  // namespace

// On return position holds the place of a newly stored or copied invoice, or 0 when it was deleted
// or has gone.
void EditInvoice(std::int32_t& position, std::int16_t row) {
  InvoiceDialog dialog(position, row);
  dialog.Run();
}

// Changes status on Enter only; after Esc it is as the caller passed it. Letters and digits just
// move the highlight, and Enter is still needed to take the choice.
bool ChooseInvoiceStatus(char (&status)[2]) {
  // Static, because the mask fields are bound to these bytes and keep pointing at them after the
  // return.
  static char values[7][2] = {{' ', ' '}, {'L', ' '}, {'F', ' '}, {'B', ' '}, {'M', '1'}, {'M', '2'}, {'M', '3'}};
  mask::ShowMask(kStatusMask);
  for (std::int16_t i = 0; i < 7; ++i) mask::BindField(static_cast<std::int16_t>(i + 1), std::span<char>(values[i], 2));
  mask::DisplayFields(0);
  std::int16_t& field = Invoicing().statusChoice;
  for (std::int16_t i = 0; i < 7; ++i)
    if (status[0] == values[i][0] && status[1] == values[i][1]) field = static_cast<std::int16_t>(i + 1);
  // Keeps the shared value within the table before it serves as an index; 0 would read values[-1].
  if (field < 1 || field > 7) field = 1;
  for (;;) {
    const mask::KeyCode k = mask::SelectField(field);
    switch (k) {
      case key::kEnter:
        status[0] = values[field - 1][0];
        status[1] = values[field - 1][1];
        return true;
      case key::kEsc: return false;
      case key::kBlank: field = 1; break;
      case 'L': case 'l': field = 2; break;
      case 'F': case 'f': field = 3; break;
      case 'B': case 'b': field = 4; break;
      case '1': field = 5; break;
      case '2': field = 6; break;
      case '3': field = 7; break;
      case key::kUp:
        if (field > 1) --field;
        break;
      case key::kDown:
        if (field < 7) ++field;
        break;
      case key::kPgUp: field = 1; break;
      case key::kPgDn: field = 7; break;
      default: break;
    }
  }
}

}  // namespace programs::invoicing
