/*
 * Keeps the program's single state object and sets the net or gross flags together with the
 * heading texts that belong to them.
 */
#include "programs/cashbook/cashbook_state.h"
#include "shared/tools/text.h"

#include <algorithm>
#include <string_view>

namespace programs::cashbook {

namespace {

CashBookState& Instance() {
  static CashBookState state;
  return state;
}

void SetHeading(HeadingText& target, std::string_view text) {
  tools::CopyPadded(target, text);
}

}  // namespace

CashBookState& CashBook() { return Instance(); }

// Assigns into the existing object, so references from CashBook stay valid; the two setters then
// fill the headings.
void ResetCashBookState() {
  Instance() = CashBookState{};
  Instance().record.Clear();
  SetListAmountsNet(true);
  SetEntryAmountsNet(true);
}

// CP437: AEh and AFh are the guillemets.
std::string AmountHeading(bool net) { return net ? "\xAENetto\xAF   " : "\xAE" "Brutto\xAF  "; }

void SetListAmountsNet(bool net) {
  CashBookState& s = Instance();
  s.listAmountsNet = net;
  SetHeading(s.amountHeading, AmountHeading(net));
  // Right-aligned to 10 characters for layout 2, where the amount is the last column.
  SetHeading(s.amountHeadingRight, net ? "     Netto" : "    Brutto");
}

void SetEntryAmountsNet(bool net) {
  CashBookState& s = Instance();
  s.entryAmountsNet = net;
  SetHeading(s.entryModeText, net ? "Netto     " : "Brutto    ");
}

}  // namespace programs::cashbook
