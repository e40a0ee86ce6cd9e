/*
 * Prints the cash book: a dialog collects the range and filters, then the entries are written page
 * by page with running sums. PrintCashBook fills a FilterDialog from the remembered selection,
 * lets RunDialog edit it and copies the accepted filters back before it opens the output.
 * WriteCashBookList then hands over to PrintedCashBook, which lets PrintEntryRange walk the range,
 * drops entries that fail PassesFilter and prints the rest in the list's layout. Cost types and
 * partners are looked up by number, so their files have to be on key 0 first.
 */
#include "programs/cashbook/cash_book_print.h"

#include <array>

#include "programs/cashbook/cashbook_list.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/supplier_file.h"
#include "shared/lookup/named_number.h"
#include "shared/lookup/record_lookup.h"
#include "shared/tools/discard.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace programs::cashbook {

namespace {

using records::CashBookRecord;
using records::CostTypeRecord;
using records::CustomerRecord;
using records::SupplierRecord;

constexpr std::int16_t kNumberRangeMask = 22;
constexpr std::int16_t kDateRangeMask = 23;
constexpr std::int16_t kPageLines = 58;
constexpr char kRule = '\xC4';

struct CashBookPrintState {
  CashBookSelection selection;
};

CashBookPrintState& State() { return ReportState<CashBookPrintState>(); }

// The running sums of one print; never reset between pages.
struct Sums {
  double income = 0, incomeVat = 0, expense = 0, expenseVat = 0;
};

// The payment kind does not count as an extract here; Foot names it at the page foot instead.
bool HasExtractFilter(const CashBookSelection& s) {
  return s.costType != "    " || s.customer != 0 || s.supplier != 0;
}

// One partner field serves both files, so a partner filter also checks the kind of entry: customer
// 7 does not let an expense through whose partner is supplier 7. Cost types are compared as text,
// blanks included.
bool PassesFilter(const CashBookRecord& rec, const CashBookSelection& s) {
  const std::int32_t partner = rec.Get(CashBookRecord::kPartner);
  return (s.costType == "    " || rec.Text(CashBookRecord::kCostType) == s.costType) &&
         (s.customer == 0 || (IsIncome(rec) && partner == s.customer)) &&
         (s.supplier == 0 || (IsExpense(rec) && partner == s.supplier)) &&
         (s.paymentKind == ' ' || PaymentKind(rec) == s.paymentKind);
}

// Every heading line is 76 characters wide, like the rules, and has to match the columns that
// Entry builds. In the default layout Text starts after 17 characters, Einnahme ends at 63 and
// Ausgabe at 76.
std::string ColumnTitles(std::int16_t layout) {
  switch (layout) {
    case 2:
      return "Nummer  Datum" + std::string(4, ' ') + "RechNr" + std::string(11, ' ') +
             "Kostenart        MwSt %" + "  MwSt DM" + std::string(4, ' ') + "Betrag";
    case 3:
      return "Nummer  Datum" + std::string(4, ' ') + "Lieferant/Kunde" + std::string(23, ' ') +
             "Einnahme      Ausgabe";
    default:
      return "Nummer  Datum    Text" + std::string(34, ' ') + "Einnahme      Ausgabe";
  }
}

// Each result is 15 characters long, because Foot counts its amount columns from the end of this
// label.
std::string PaymentKindLabel(char kind) {
  if (kind == 'K') return "Kassenbuchungen";
  if (kind == 'B') return "Bankbuchunen   ";
  return std::string(15, ' ');
}

// The entry's supplier (expense) or customer (any other entry).
std::string PartnerText(const CashBookRecord& rec) { return PartnerNameAndTown(rec, !IsExpense(rec)); }

std::string CostTypeName(const std::string& number) {
  CostTypeRecord costType;
  costType.Clear();
  costType.SetText(CostTypeRecord::kNumber, number);
  tools::DiscardFlag(lookup::FindByNumber(lookup::kCostTypeLookup, costType));
  return costType.Text(CostTypeRecord::kName);
}

class PrintedCashBook {
 public:
  PrintedCashBook(tools::PrintPage& page, const CashBookSelection& s, const ListState& list)
      : page_(page), s_(s), list_(list), today_(LongDate(TodayText())) {
    // Both callbacks capture this, so they can be used only while this object exists and stays
    // where it is.
    page_.SetHeader([this](tools::PrintPage& p) { Header(p); });
    page_.SetFoot([this](tools::PrintPage& p) { Foot(p); });
  }

  void Run() {
    // The filter is applied to each entry inside the range; a rejected entry is neither printed
    // nor added to the sums.
    PrintEntryRange(page_, s_, list_.sortKey, [this](const CashBookRecord& rec) {
      if (PassesFilter(rec, s_)) Entry(rec);
    });
  }

 private:
  void Header(tools::PrintPage& p) {
    const std::string rule(76, kRule);
    p.Line(rule);
    p.Line("Kassenbuch " + tools::FitText(tools::CompanyName(), 30) + "  " + today_ + "    " +
           AmountHeading(list_.net) + " Seite " + tools::IntToText(p.PageNumber(), 2));
    p.Line(ColumnTitles(list_.layout));
    if (HasExtractFilter(s_)) p.Line("\xAF Auszug \xAE");
    p.Line(rule);
    // Brings the sums forward from the earlier pages. The label's 11 characters and 42 blanks put
    // the income after 53 characters, as Foot does with 15 + 38. The literal is split after the
    // escape because b is a hex digit and would be read as part of it.
    if (p.IsContinuation() && list_.layout != 2)
      p.Line("\x9A" "bertrag : " + std::string(42, ' ') + AmountText(sums_.income, 10) + "   " +
             AmountText(sums_.expense, 10));
  }

  void Foot(tools::PrintPage& p) {
    p.Line(std::string(76, kRule), false);
    std::string line = PaymentKindLabel(s_.paymentKind);
    if (list_.layout != 2) {
      line += std::string(38, ' ') + AmountText(sums_.income, 10) + "   " + AmountText(sums_.expense, 10);
    } else if (s_.costType != "    ") {
      // Layout 2 has a single amount column, so a total appears only for one cost type, with
      // income and expense added together. In a net list, two expenses of 100 and 50 with VAT of
      // 19 and 9.50 give 28.50 and 150.00.
      line += std::string(41, ' ') + AmountText(sums_.incomeVat + sums_.expenseVat, 10) +
              AmountText(sums_.income + sums_.expense, 10);
    }
    p.Line(line, false);
  }

  void Entry(const CashBookRecord& rec) {
    const double vat = VatAmount(rec);
    // With a net of 100 and VAT of 19 the amount is 100 in a net list and 119 in a gross one; the
    // sums follow the same choice.
    const double amount = list_.net ? NetAmount(rec) : NetAmount(rec) + vat;
    // An entry that is neither expense nor income is printed but changes no sum.
    if (IsExpense(rec)) {
      sums_.expense += amount;
      sums_.expenseVat += vat;
    } else if (IsIncome(rec)) {
      sums_.income += amount;
      sums_.incomeVat += vat;
    }
    const std::string start = tools::IntToText(rec.Get(CashBookRecord::kNumber), 5) + "  " +
                              ShortDate(rec.Text(CashBookRecord::kDate)) + "  ";
    const std::string indent(17, ' ');
    // The 13 blanks skip the 10 characters of the income column and the 3 between the columns;
    // anything but an expense stands in the income column.
    const std::string amountColumns = (IsExpense(rec) ? std::string(13, ' ') : "") + AmountText(amount, 10);
    const std::string costType = rec.Text(CashBookRecord::kCostType);
    switch (list_.layout) {
      case 2:
        page_.Line(start + tools::FitText(rec.Text(CashBookRecord::kInvoiceNumber), 16) + " " +
                   tools::FitText(CostTypeName(costType), 15) +
                   AmountText(rec.Value(CashBookRecord::kVatRate), 8) + " " +
                   AmountText(vat, 8) + AmountText(amount, 10));
        break;
      case 3:
        page_.Line(start + tools::FitText(PartnerText(rec), 36) + amountColumns);
        break;
      default:
        page_.Line(start + tools::FitText(rec.Text(CashBookRecord::kText), 36) + amountColumns);
        // Cut to the width of the rules, since 17 blanks, a name and a padded town can be longer.
        page_.Line((indent + Trimmed(PartnerText(rec))).substr(0, 76));
        page_.Line(indent + costType + " " + CostTypeName(costType));
        break;
    }
  }

  tools::PrintPage& page_;
  const CashBookSelection& s_;
  const ListState& list_;
  std::string today_;
  Sums sums_;
};

// The records behind the dialog's filter fields.
struct FilterDialog {
  CostTypeRecord costType;
  CustomerRecord customer;
  SupplierRecord supplier;
  std::int32_t customerNumber = 0;
  std::int32_t supplierNumber = 0;
};

// Alle is for display only, as the filters are taken from the numbers. The field must have room
// for four characters; the terminating zero is not copied.
template <typename Record>
void ShowAll(Record& rec, records::TextField name) {
  rec.Clear();
  auto area = rec.Area(name);
  std::copy_n("Alle", 4, area.begin());
}

// Looks a partner up by number; number 0 clears the record.
template <typename Record>
bool LookUpPartner(const lookup::LookupKind& kind, Record& rec, std::int32_t number) {
  if (number == 0) {
    rec.Clear();
    return true;
  }
  rec.Set(Record::kNumber, number);
  return lookup::CheckNumber(kind, rec);
}

// Works like LookUpPartner, but the number is text inside the record, so the record itself tells
// whether one was entered.
bool LookUpCostType(FilterDialog& d) {
  if (lookup::HasNoNumber(lookup::kCostTypeLookup, d.costType)) {
    d.costType.Clear();
    return true;
  }
  return lookup::CheckNumber(lookup::kCostTypeLookup, d.costType);
}

// Loads the remembered filters into the dialog and drops those whose lookup fails: if customer 120
// was selected and is gone, customerNumber becomes 0 and the dialog shows Alle.
void PrepareFilters(FilterDialog& d, const CashBookSelection& s) {
  UseNumberKeys();
  d.costType.Clear();
  d.costType.SetText(CostTypeRecord::kNumber, s.costType);
  if (!LookUpCostType(d)) d.costType.Clear();
  d.customerNumber = s.customer;
  if (!LookUpPartner(lookup::kCustomerLookup, d.customer, s.customer)) d.customerNumber = 0;
  d.supplierNumber = s.supplier;
  if (!LookUpPartner(lookup::kSupplierLookup, d.supplier, s.supplier)) d.supplierNumber = 0;
}

// Field 9 works on the selection directly; the cost type and partner numbers go to the dialog's
// own copy, which PrintCashBook takes over only when the dialog ends for printing.
void BindDialog(FilterDialog& d, CashBookSelection& s, std::int16_t sortKey) {
  ShowRangeMask(sortKey == kKeyNumber ? kNumberRangeMask : kDateRangeMask, s, sortKey);
  mask::BindField(3, d.costType.Area(CostTypeRecord::kNumber));
  mask::BindField(4, d.costType.Area(CostTypeRecord::kName));
  mask::BindField(5, d.customerNumber);
  mask::BindField(6, d.customer.Area(CustomerRecord::kName1));
  mask::BindField(7, d.supplierNumber);
  mask::BindField(8, d.supplier.Area(SupplierRecord::kName1));
  mask::BindField(9, std::span<char>(&s.paymentKind, 1));
  mask::SetFieldChars(9, mask::CharSetOf(" BKP"));
  for (const std::int16_t field : {3, 5, 7}) lookup::HoldFullNumberField(field);
}

void ShowAllWhereUnset(FilterDialog& d) {
  if (d.customerNumber == 0) ShowAll(d.customer, CustomerRecord::kName1);
  if (d.supplierNumber == 0) ShowAll(d.supplier, SupplierRecord::kName1);
  if (d.costType.Text(CostTypeRecord::kNumber) == "    ") ShowAll(d.costType, CostTypeRecord::kName);
}

// Enter or F10 on a field: its check and the next field; the key becomes a
// blank where a successful check of the supplier waits on field 9.
void CheckField(FilterDialog& d, std::int16_t& field, mask::KeyCode& key) {
  // Fields 4, 6 and 8 only show names, so the input goes from 3 to 5, 7 and 9. A failed check
  // beeps and leaves the field number unchanged.
  switch (field) {
    case 1:
    case 2: ++field; break;
    case 3:
      if (LookUpCostType(d)) field = 5; else mask::Beep(0);
      break;
    case 5:
      if (LookUpPartner(lookup::kCustomerLookup, d.customer, d.customerNumber)) field = 7;
      else mask::Beep(0);
      break;
    case 7:
      if (LookUpPartner(lookup::kSupplierLookup, d.supplier, d.supplierNumber)) {
        field = 9;
        key = ' ';
      } else {
        mask::Beep(0);
      }
      break;
    default: break;
  }
}

// PgUp (backward) / PgDn in the cost-type, customer or supplier field.
void StepField(FilterDialog& d, std::int16_t field, bool backward) {
  if (field == 3) {
    if (!lookup::StepRecord(lookup::kCostTypeLookup, d.costType, backward)) mask::Beep(0);
  } else if (field == 5) {
    StepPartnerNumber(lookup::kCustomerLookup, d.customer, d.customerNumber, backward);
  } else if (field == 7) {
    StepPartnerNumber(lookup::kSupplierLookup, d.supplier, d.supplierNumber, backward);
  }
}

// F7: the pick list of the field's file; its result is not needed, the
// record shows what was picked.
void PickFilter(FilterDialog& d, std::int16_t field) {
  if (field == 3) {
    tools::DiscardFlag(lookup::PickRecord(lookup::kCostTypeLookup, kPickListMask, kPickListHelpMask, d.costType));
    // The pick list may leave the file on another key, while the lookups by number need key 0.
    records::CostTypeUnit().SetKeyNumber(0);
  } else if (field == 5) {
    tools::DiscardFlag(lookup::PickRecord(lookup::kCustomerLookup, kPickListMask, kPickListHelpMask, d.customer));
    // The dialog binds this separate number and not the one in the record, so it has to be copied;
    // the cost type needs no copy, as its field lies in the record.
    d.customerNumber = d.customer.Get(CustomerRecord::kNumber);
    records::CustomerUnit().SetKeyNumber(0);
  } else if (field == 7) {
    tools::DiscardFlag(lookup::PickRecord(lookup::kSupplierLookup, kPickListMask, kPickListHelpMask, d.supplier));
    d.supplierNumber = d.supplier.Get(SupplierRecord::kNumber);
    records::SupplierUnit().SetKeyNumber(0);
  }
}

// True when the dialog ends for printing.
bool RunDialog(FilterDialog& d, CashBookSelection& s, std::int16_t sortKey) {
  BindDialog(d, s, sortKey);
  std::int16_t field = 1;
  for (;;) {
    // Repeated on every pass, so that a name goes back to Alle once its number has been emptied.
    ShowAllWhereUnset(d);
    mask::DisplayFields(0);
    mask::KeyCode key = mask::EditFields(field);
    mask::ReadFields(0);
    switch (key) {
      case mask::key::kUp:
        if (field == 2 || field == 3) --field;
        else if (field == 5 || field == 7 || field == 9) field -= 2;
        break;
      case mask::key::kDown:
        if (field == 1 || field == 2) ++field;
        else if (field == 3 || field == 5 || field == 7) field += 2;
        break;
      case mask::key::kEnter:
        if (field == 9) return true;
        CheckField(d, field, key);
        break;
      case mask::key::kF10: CheckField(d, field, key); break;
      case mask::key::kPgUp: StepField(d, field, true); break;
      case mask::key::kPgDn: StepField(d, field, false); break;
      case mask::key::kF7: PickFilter(d, field); break;
      case mask::key::kEsc: return false;
      default: break;
    }
    // Tested after the switch because CheckField may have replaced the key: F10 on a supplier that
    // passes becomes a blank, so the loop goes on at field 9, where the next F10 prints.
    if (key == mask::key::kF10) return true;
  }
}

}  // namespace

CashBookSelection& CashBookPrintSelection() { return State().selection; }
void ResetCashBookPrint() { State() = CashBookPrintState{}; }

void WriteCashBookList(tools::PrintPage& page, const CashBookSelection& selection, const ListState& list) {
  // Needed here as well because this function can be called without the dialog, and Entry looks
  // names up by number.
  UseNumberKeys();
  PrintedCashBook(page, selection, list).Run();
}

void PrintCashBook(const ListState& list) {
  CashBookSelection& s = State().selection;
  FilterDialog d;
  PrepareFilters(d, s);
  if (!RunDialog(d, s, list.sortKey)) return;
  s.costType = d.costType.Text(CostTypeRecord::kNumber);
  s.customer = d.customerNumber;
  s.supplier = d.supplierNumber;
  PrintToListOutput(*list.outputName, kPageLines, [&](tools::PrintPage& page) {
    // The list starts on the file's current key, so the key has to be set before the call.
    records::CashBookUnit().SetKeyNumber(list.sortKey);
    WriteCashBookList(page, s, list);
  });
}

}  // namespace programs::cashbook
