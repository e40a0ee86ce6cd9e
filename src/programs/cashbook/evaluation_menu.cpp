/*
 * Runs at most one evaluation or printed report per call, chosen with the keys from a menu of ten
 * items. The item gets a snapshot of the list's settings. As a report may move the cash-book file
 * to another key, the items that leave the switch by break have the list's sort key set again. The
 * shortfall check instead refills the list from the entry it found.
 */
#include "programs/cashbook/evaluation_menu.h"

#include <array>
#include <string>

#include "programs/cashbook/account_sheets.h"
#include "programs/cashbook/cash_book_print.h"
#include "programs/cashbook/cashbook_list.h"
#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/journal_print.h"
#include "programs/cashbook/quick_evaluations.h"
#include "programs/cashbook/report_common.h"
#include "programs/cashbook/short_report.h"
#include "programs/cashbook/vat_summary.h"
#include "shared/mask/mask.h"
#include "shared/records/cash_book_file.h"
#include "shared/trialbalance/trial_balance.h"

namespace programs::cashbook {

namespace {

constexpr std::int16_t kMenuMask = 37;
constexpr std::int16_t kMenuItems = 10;
constexpr std::int16_t kNoShortfallMask = 27;
constexpr std::int16_t kShortfallMask = 28;
constexpr std::int16_t kWrongOrderMask = 35;
constexpr std::int16_t kTrialBalanceComputeMask = 39;
constexpr std::int16_t kTrialBalanceListMask = 40;
constexpr std::uint8_t kMarkAttribute = 112;

struct EvaluationMenuState {
  std::int16_t item = 1;
};

EvaluationMenuState& State() { return ReportState<EvaluationMenuState>(); }

// Order, layout and the net flag are copied; the output name goes as a pointer to the program's
// own string.
ListState CurrentListState() {
  CashBookState& cb = CashBook();
  return ListState{cb.sortKey, cb.listLayout, cb.listAmountsNet, &cb.listOutputName};
}

void WaitForKey(std::int16_t maskNumber) {
  const mask::SavedScreen saved;
  mask::ShowMask(maskNumber);
  mask::GetKey();
}

// The list comes back filled from the entry at pos, its row marked.
void ShowShortfall(std::int32_t pos) {
  CashBookState& cb = CashBook();
  // The pop undoes the caller's PushScreen and uncovers the list; the push follows at once so that
  // the caller's PopScreen still finds its match.
  mask::PopScreen();
  mask::PushScreen();
  mask::Beep(0);
  records::CashBookUnit().SetKeyNumber(cb.sortKey);
  if (records::CashBookUnit().GetDirect(pos, cb.record)) {
    ScrollCashBookList(999);
    CashBookListWindow().Window().DisplayRows();
    mask::SetFieldColour(CashBookListWindow().RowCursor(), kMarkAttribute, 0);
  }
  WaitForKey(kShortfallMask);
}

void CashShortfallCheck() {
  const std::int32_t pos = FindCashShortfall();
  // Set before the result is looked at, so both outcomes leave the file in the list's order; this
  // item returns past the reset at the end of RunItem.
  records::CashBookUnit().SetKeyNumber(CashBook().sortKey);
  if (pos == 0) {
    WaitForKey(kNoShortfallMask);
  } else {
    ShowShortfall(pos);
  }
}

void RunItem(std::int16_t item) {
  const ListState list = CurrentListState();
  switch (item) {
    case 1: RunBwaReport(list); break;
    case 2: ShowVatSummary(list); break;
    case 3: CashShortfallCheck(); return;
    case 4: EvaluateCustomerTurnover(list); break;
    case 5: EvaluateSupplierTurnover(list); break;
    case 6:
      if (trialbalance::ComputeTrialBalance(kTrialBalanceComputeMask, list.net))
        trialbalance::ShowTrialBalanceList(kTrialBalanceListMask, list.net, *list.outputName);
      break;
    case 7: PrintAccountSheets(list); break;
    case 8: {
      const mask::SavedScreen saved;
      ShowPaymentTypeTotals();
      return;
    }
    case 9:
    case 10:
      // The journal knows only number and date ranges, so a list in partner or cost-type order is
      // refused before its dialog opens.
      if (list.sortKey != kKeyNumber && list.sortKey != kKeyDate) {
        mask::Beep(0);
        WaitForKey(kWrongOrderMask);
        return;
      }
      if (item == 9) PrintJournal(list); else PrintCashBook(list);
      break;
    default: return;
  }
  records::CashBookUnit().SetKeyNumber(list.sortKey);
}

}  // namespace

void RunEvaluationMenu() {
  std::int16_t& item = State().item;
  mask::ShowMask(kMenuMask);
  for (;;) {
    switch (mask::SelectField(item)) {
      case mask::key::kEnter:
        mask::SetFieldColour(item, kMarkAttribute, 0);
        RunItem(item);
        return;
      case mask::key::kPgDn: item = kMenuItems; break;
      case mask::key::kPgUp: item = 1; break;
      case mask::key::kDown:
        // Only the wrap is done here: Down on item 10 goes to 1, Up on 1 goes to 10; otherwise
        // item stays as SelectField left it.
        if (item == kMenuItems) item = 1;
        break;
      case mask::key::kUp:
        if (item == 1) item = kMenuItems;
        break;
      case mask::key::kEsc: return;
      default: break;
    }
  }
}

void ResetEvaluationMenu() { State() = EvaluationMenuState{}; }

}  // namespace programs::cashbook
