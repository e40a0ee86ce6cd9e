/*
 * Shows the cost types with the sums of an evaluation and lets the user evaluate, total and print
 * them. Prepare takes net or gross from a parameter, and Evaluate passes that choice to the trial
 * balance and then rebinds and refills the list. The evaluationShown flag ties the parts together:
 * BindRow binds the amount columns by it, and ListKey decides by it which keys are refused. Net or
 * gross can be switched only while no evaluation is shown, so the heading keeps matching the sums
 * below it.
 */
#include "programs/smallmasters/cost_type_program.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/list_program.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "shared/reports/report_helpers.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/discard.h"
#include "shared/tools/text.h"
#include "shared/trialbalance/trial_balance.h"

namespace programs::smallmasters {

namespace key = mask::key;
using platform::real48::Real48;
using records::CostTypeRecord;

namespace {

constexpr int kNetParameter = 112;  // "NETTO": the evaluation adds net amounts
constexpr std::int16_t kEvaluationMask = 14;
constexpr std::int16_t kChoiceMask = 16;
constexpr std::int16_t kTotalsMask = 17;
constexpr std::int16_t kFieldsPerRow = 5;
constexpr int kAmountWidth = 12;

struct CostTypeListRow {
  std::int32_t position;  // 0 = empty row
  char number[4];
  char name[30];
  // The amounts are kept as text so that a zero sum can appear as a blank field.
  char income[20];
  char expense[20];
  char balance[20];
};

CostTypeRecord& Record() { return CostTypes().record; }

// The heading over the amounts: CP437 AEh and AFh are the guillemets.
void SetNet(bool net) {
  // The flag and its heading are set together here so that they cannot disagree.
  CostTypes().net = net;
  // The gross literal is split after AEh because B is a hex digit and would otherwise be read as
  // part of the escape. Both texts are padded to the ten characters of the heading.
  tools::CopyPadded(CostTypes().heading, net ? std::string_view("\xAENetto\xAF   ") : "\xAE" "Brutto\xAF  ");
}

void FillRow(CostTypeListRow& row) {
  const CostTypeRecord& rec = Record();
  tools::CopyPadded(row.number, rec.Area(CostTypeRecord::kNumber));
  tools::CopyPadded(row.name, rec.Area(CostTypeRecord::kName));
  const double income = rec.Value(CostTypeRecord::kIncomeSum);
  const double expense = rec.Value(CostTypeRecord::kExpenseSum);
  tools::CopyPadded(row.income, income != 0 ? reports::AmountText(income, kAmountWidth) : "");
  tools::CopyPadded(row.expense, expense != 0 ? reports::AmountText(expense, kAmountWidth) : "");
  // The balance needs both sums: income 100 and expense 30 give 70, but income 100 alone leaves it
  // blank.
  tools::CopyPadded(row.balance, income != 0 && expense != 0 ? reports::AmountText(income - expense, kAmountWidth) : "");
}

// The amount fields are bound only while an evaluation is shown.
void BindRow(CostTypeListRow& row, std::int16_t first) {
  mask::BindField(first, std::span<char>(row.number));
  mask::BindField(static_cast<std::int16_t>(first + 1), std::span<char>(row.name));
  if (!CostTypes().evaluationShown) return;
  mask::BindField(static_cast<std::int16_t>(first + 2), std::span<char>(row.income));
  mask::BindField(static_cast<std::int16_t>(first + 3), std::span<char>(row.expense));
  mask::BindField(static_cast<std::int16_t>(first + 4), std::span<char>(row.balance));
}

constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::CostTypeUnit>, records::CloseFileOf<records::CostTypeUnit>, "Kostenarten "},
    {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "},
};
constexpr mask::KeyCode kExitKeys[] = {key::kCtrlB, key::kCtrlN};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODKA.MSK",
                                               .parameterBase = params::kSmallMasterParameterBase,
                                               .files = kFiles,
                                               .exitKeys = kExitKeys,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// The record buffer, and "NETTO" (parameter 112): the evaluation adds net
// amounts.
void Prepare() {
  // The result of the read is dropped on purpose: the text starts as "NETTO", so net stands if the
  // read leaves it alone. A different text means gross.
  Record().Clear();
  std::string text = "NETTO";
  tools::DiscardFlag(params::ReadParameter(params::kMainParameterFile, kNetParameter, text));
  SetNet(text == "NETTO");
}

// Declared early because Program() refers to ListKey, whose helpers in turn call Program().
bool ListKey(mask::KeyCode k);

void PrintCostTypes() {
  CostTypeState& s = CostTypes();
  trialbalance::PrintTrialBalance(s.evaluationShown, s.net, s.listOutputName);
}

// The heading takes field 1, so the rows start at field 2 with five fields each; Evaluate relies
// on this numbering.
program::ListProgram<CostTypeListRow>& Program() {
  static program::ListProgram<CostTypeListRow> program({
      .program = &kProgram,
      .rows = {.unit = records::AsFileUnit<records::CostTypeUnit>,
               .record = []() -> std::span<std::uint8_t> { return Record().bytes; },
               .fill = FillRow},
      .layout = {.fieldsPerRow = kFieldsPerRow,
                 .heading = true,
                 .bindHeading = [] { mask::BindField(1, std::span<char>(CostTypes().heading)); },
                 .bindRow = BindRow},
      .form = &CostTypeForm(),
      .makesRecords = true,
      .print = PrintCostTypes,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return CostTypes().listOutputName; },
      .prepare = Prepare,
  });
  return program;
}

program::ListProgram<CostTypeListRow>::ListWindow& List() { return Program().List(); }

// Starts again at the top of the file with the cursor in the first row, unlike Evaluate, which
// restores the row.
void Refill() {
  List().ScrollList(listwindow::kFromStart);
  List().SetCursorRow(1);
}

// F9 (mask 17 over the list): the totals of the sums of every cost type,
// until Enter or Esc. A failed read ends the walk (shown).
void ShowCostTypeTotals() {
  const mask::SavedScreen saved;
  Real48 income, expense, balance;
  mask::ShowMask(kTotalsMask);
  mask::BindField(1, income);
  mask::BindField(2, expense);
  mask::BindField(3, balance);
  double in = 0, out = 0;
  // A record of its own, so the walk does not overwrite the buffer the list and the entry form
  // share.
  CostTypeRecord rec;
  rec.Clear();
  for (bool ok = reports::ReadCostType(records::kGetFirst, rec); ok; ok = reports::ReadCostType(records::kGetNext, rec)) {
    in += rec.Value(CostTypeRecord::kIncomeSum);
    out += rec.Value(CostTypeRecord::kExpenseSum);
  }
  // The sums are added as doubles and converted once at the end; the balance is taken from the
  // doubles, not from the converted totals.
  income = Real48::FromDouble(in);
  expense = Real48::FromDouble(out);
  balance = Real48::FromDouble(in - out);
  mask::DisplayFields(0);
  mask::WaitForEnterOrEsc();
}

// A key that works only while an evaluation stands, or only while none
// does: refused with a beep otherwise.
bool Refused(bool refused) {
  // Returns its argument, so a caller can test and beep in one condition.
  if (refused) mask::Beep(0);
  return refused;
}

// F6 (mask 16 over the list): gross or net; true when one was chosen.
bool ChooseGrossOrNet() {
  const mask::SavedScreen saved;
  std::string gross = "    Brutto    ", net = "     Netto    ";
  mask::ShowMask(kChoiceMask);
  mask::BindStringField(1, gross);
  mask::BindStringField(2, net);
  mask::DisplayFields(0);
  // The choice opens on the current setting; field 1 is gross and field 2 net. If nothing is
  // chosen, SetNet is not reached and the setting stays.
  std::int16_t field = CostTypes().net ? 2 : 1;
  if (!mask::ChooseField(field)) return false;
  SetNet(field == 2);
  return true;
}

// F8: the evaluation; the amount columns show while it stands.
void Evaluate() {
  mask::PushScreen();
  CostTypes().evaluationShown = trialbalance::ComputeTrialBalance(kEvaluationMask, CostTypes().net);
  mask::PopScreen();
  // Remembered before the list is rebound and refilled, then set again at the end.
  const int row = List().CursorRow();
  Program().BindList();
  // Without an evaluation BindRow leaves the amounts unbound, so their fields are cleared here.
  // Counted from field 2 in steps of five, remainders 0 and 1 are number and name, 2 to 4 the
  // amounts: fields 4, 5 and 6 are cleared, 7 and 8 kept.
  if (!CostTypes().evaluationShown)
    for (std::int16_t f = 2; f < List().FirstCursorField(); ++f)
      if ((f - 2) % kFieldsPerRow >= 2) mask::ClearFields(f);
  // The file is put on key 0 before the list reads it again from the start.
  records::CostTypeUnit().SetKeyNumber(0);
  List().ScrollList(listwindow::kFromStart);
  List().SetCursorRow(row);
}

// F8 works in both states, so pressing it again evaluates anew. F9 needs an evaluation, while F6,
// Ctrl-B and Ctrl-N need none to be shown.
bool ListKey(mask::KeyCode k) {
  const bool shown = CostTypes().evaluationShown;
  switch (k) {
    case key::kF6:
      if (!Refused(shown) && ChooseGrossOrNet()) Refill();
      break;
    case key::kF8: Evaluate(); break;
    case key::kF9:
      if (!Refused(!shown)) ShowCostTypeTotals();
      break;
    case key::kCtrlB:
    case key::kCtrlN:
      if (Refused(shown)) break;
      SetNet(k == key::kCtrlN);
      Refill();
      break;
    default: break;
  }
  return true;
}

}  // namespace

CostTypeState& CostTypes() {
  static CostTypeState state;
  return state;
}

void ResetCostTypeProgram() {
  CostTypes() = CostTypeState{};
  Record().Clear();
  // A fresh state has an empty heading, so SetNet must follow the assignment to fill it.
  SetNet(true);
  Program().Reset();
}

int RunCostTypeProgram() { return Program().Run(); }

}  // namespace programs::smallmasters
