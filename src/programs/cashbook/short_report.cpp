/*
 * Adds up the cash book from 1 January to a report date into month and year values, shows them on
 * a mask and prints them on request. RunBwaReport leads through it: the date is edited, F10 starts
 * SumBwaReport, and F5 afterwards prints the finished values. AddBwaEntry sorts each entry into
 * its lines and brings totals and ratios up to date, so the values can be shown at any moment of
 * the walk. BwaFields is the copy bound to the mask and must be refilled before each redraw.
 */
#include "programs/cashbook/short_report.h"

#include "platform/real48/real48.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/numbers.h"
#include "shared/tools/question_box.h"
#include "shared/tools/walk_progress.h"

namespace programs::cashbook {

namespace {

using platform::real48::Real48;
using records::CashBookRecord;

constexpr std::int16_t kReportMask = 24;
constexpr std::int16_t kHelpMask = 29;
constexpr std::int16_t kQuestionMask = 30;

struct BwaState {
  std::string reportDate = "00000000";
};

BwaState& State() { return ReportState<BwaState>(); }

// Compares as text, which matches number order as long as the cost types are four digits; both
// ends belong to the range.
bool Within(std::string_view costType, std::string_view low, std::string_view high) {
  return costType >= low && costType <= high;
}

// Derives totals and ratios from the four summed lines. Year revenues of 1000, goods 400,
// personnel 200 and other costs 100 give total costs of 700, a result of 300, a return on sales of
// 30 and a trade margin of 60. The ratios use the year values only.
void Recompute(BwaValues& v) {
  for (auto* values : {&v.month, &v.year}) {
    auto& x = *values;
    x[kTotalCosts] = x[kCostOfGoods] + x[kPersonnel] + x[kOtherCosts];
    x[kResult] = x[kRevenues] - x[kTotalCosts];
  }
  // A year without revenues has no ratios (not those of an earlier state).
  if (tools::RoundToCents(v.year[kRevenues]) == 0) {
    v.returnOnSales = 0;
    v.tradeMargin = 0;
    return;
  }
  v.returnOnSales = v.year[kResult] / v.year[kRevenues] * 100;
  v.tradeMargin = (v.year[kRevenues] - v.year[kCostOfGoods]) / v.year[kRevenues] * 100;
}

// A parameter that cannot be read gives four blanks, whatever the attempt left in the field.
std::string OtherCostTypeParameter() {
  std::array<char, 4> field{' ', ' ', ' ', ' '};
  if (!params::ReadParameter(params::kMainParameterFile, params::BwaOtherCostTypeParameter, std::span<char>(field))) field.fill(' ');
  return std::string(field.begin(), field.end());
}

// The values as the fields of mask 24 show them (fields 2 to 15).
struct BwaFields {
  std::array<Real48, 14> values{};
  void From(const BwaValues& v) {
    for (std::size_t line = 0; line < kBwaLines; ++line) {
      values[2 * line] = Real48::FromDouble(v.month[line]);
      values[2 * line + 1] = Real48::FromDouble(v.year[line]);
    }
    values[12] = Real48::FromDouble(v.returnOnSales);
    values[13] = Real48::FromDouble(v.tradeMargin);
  }
  void Bind() {
    for (std::int16_t i = 0; i < 14; ++i) mask::BindField(static_cast<std::int16_t>(i + 2), values[static_cast<std::size_t>(i)]);
  }
};

std::string Money(double value) { return AmountText(value, 12) + " DM"; }

}  // namespace

// Reads the fifth and sixth characters, so "19980315" gives 3. A text too short for a month gives
// 0; the characters are not checked to be digits.
std::int16_t MonthOfDate(std::string_view date) {
  if (date.size() < 6) return 0;
  return static_cast<std::int16_t>((date[4] - '0') * 10 + (date[5] - '0'));
}

// Income counts positive and an expense negative; any other kind changes nothing.
void AddBwaAmount(double& month, double& year, double amount, char kind, std::string_view entryDate,
                  std::string_view reportDate) {
  double signedAmount = 0;
  if (kind == 'E') {
    signedAmount = amount;
  } else if (kind == 'A') {
    signedAmount = -amount;
  } else {
    return;
  }
  year += signedAmount;
  // Only the months are compared, not the years. This holds because SumBwaReport passes entries
  // from the report year alone.
  if (MonthOfDate(reportDate) == MonthOfDate(entryDate)) month += signedAmount;
}

// The fixed ranges do not overlap, and some cost types lie in none: 4050 sets no flag and leaves
// the report unchanged, unless it is the otherCostType, which puts it under other costs.
BwaLines LinesOfCostType(std::string_view costType, std::string_view otherCostType) {
  BwaLines lines;
  lines.revenues = Within(costType, "8000", "8999");
  lines.costOfGoods = Within(costType, "3000", "3999");
  lines.personnel = Within(costType, "4100", "4199");
  lines.otherCosts = Within(costType, "4200", "4999") || Within(costType, "2000", "2999") || costType == otherCostType;
  return lines;
}

void AddBwaEntry(BwaValues& v, const CashBookRecord& rec, std::string_view reportDate, std::string_view otherCostType) {
  const std::string costType = rec.Text(CashBookRecord::kCostType);
  const std::string date = rec.Text(CashBookRecord::kDate);
  const char kind = EntryKind(rec);
  const double amount = GrossAmount(rec);
  const BwaLines lines = LinesOfCostType(costType, otherCostType);
  if (lines.revenues) AddBwaAmount(v.month[kRevenues], v.year[kRevenues], amount, kind, date, reportDate);
  // Cost lines are kept as positive numbers, so the sign is turned before the call: an expense of
  // 50 goes in as -50 and adds 50 to the costs, while income on the same cost type lowers them.
  if (lines.costOfGoods) AddBwaAmount(v.month[kCostOfGoods], v.year[kCostOfGoods], -amount, kind, date, reportDate);
  if (lines.personnel) AddBwaAmount(v.month[kPersonnel], v.year[kPersonnel], -amount, kind, date, reportDate);
  if (lines.otherCosts) AddBwaAmount(v.month[kOtherCosts], v.year[kOtherCosts], -amount, kind, date, reportDate);
  Recompute(v);
}

bool SumBwaReport(BwaValues& v, std::string_view reportDate, std::string_view otherCostType,
                  const std::function<bool()>& onEntry) {
  // For "19980315" the walk starts at "19980101". It relies on date order, set by the key below,
  // to stop at the first entry after the report date.
  const std::string fromDate = std::string(reportDate.substr(0, 4)) + "0101";
  records::CashBookUnit().SetKeyNumber(kKeyDate);
  CashBookRecord rec;
  rec.Clear();
  rec.SetText(CashBookRecord::kDate, fromDate);
  bool more = ReadCashBook(records::kGetGreaterOrEqual, rec);
  while (more && EntryDate(rec) <= reportDate) {
    AddBwaEntry(v, rec, reportDate, otherCostType);
    // The entry is already in v when onEntry runs, so a stopped walk leaves partial sums behind.
    if (onEntry && !onEntry()) return false;
    more = ReadCashBook(records::kGetNext, rec);
  }
  return CashBookWalkComplete();
}

// Writes the whole report on one page from finished values. The sender holds four address lines
// and then the telephone number.
void WriteBwaReport(tools::PrintPage& page, std::string_view reportDate, const BwaValues& v,
                    const std::array<std::string, 5>& sender) {
  const std::string margin(4, ' ');
  const std::string senderMargin(29, ' ');
  const std::string doubleRule(70, '\xCD');
  const std::string indent(10, ' ');
  const auto line = [&](const std::string& text) { page.Line(margin + text); };
  const auto empty = [&](int n) {
    for (int i = 0; i < n; ++i) page.Line();
  };
  const auto values = [&](const char* label, BwaLine l) {
    line(indent + tools::FitText(label, 22) + Money(v.month[l]) + "     " + Money(v.year[l]));
  };
  // The rules sit under the two amount columns: 22 characters of label, then 15 for each amount
  // (12 and " DM") with five blanks between.
  const std::string underline = indent + std::string(22, ' ') + std::string(15, '\xC4') + "     " + std::string(15, '\xC4');
  line(doubleRule);
  line("Betriebswirtschaftlicher Kurzbericht" + std::string(20, ' ') + "per " + LongDate(reportDate));
  line(doubleRule);
  empty(5);
  page.Line(senderMargin + "f\x81r");
  for (int i = 0; i < 4; ++i) page.Line(senderMargin + sender[static_cast<std::size_t>(i)]);
  page.Line(senderMargin + "Telefon: " + sender[4]);
  empty(5);
  line(doubleRule);
  line(indent + "Berichtsposition " + std::string(10, ' ') + "Monatswert" + std::string(10, ' ') + "Jahreswert");
  line(doubleRule);
  empty(3);
  values("Umsatzerl\x94se", kRevenues);
  empty(2);
  line(indent + "K o s t e n");
  empty(1);
  values("- Wareneinsatz", kCostOfGoods);
  values("- Personal", kPersonnel);
  values("- sonstige", kOtherCosts);
  line(underline);
  empty(1);
  values("Gesamtkosten", kTotalCosts);
  line(underline);
  values("Vorl\x84ufiges Ergebnis", kResult);
  empty(5);
  line(indent + "Umsatzrentabilit\x84t -" + " das vorl\x84ufige Ergebnis betr\x84gt");
  line(std::string(31, ' ') + Trimmed(AmountText(v.returnOnSales, 10)) + " % der Gesamtleistung");
  empty(2);
  line(indent + "Handelsspanne      -" + " der Rohertrag entspricht");
  line(std::string(31, ' ') + Trimmed(AmountText(v.tradeMargin, 7)) + " % der Gesamtleistung");
  empty(7);
  line(doubleRule);
  line("Wareneinsatz  entspricht Wareneinkauf.  Das  vorl\x84ufige  Ergebnis ent-");
  line("spricht dem  derzeitigen Stand  der Buchhaltung. Abschlu\xE1- und Abgren-");
  line("zungsbuchungen k\x94nnen es noch ver\x84ndern. Alle Angaben Brutto");
  line(doubleRule);
  page.EndPage();
  // The page is closed here, so the caller must not write to it afterwards.
  page.Close();
}

void PrintBwaReport(std::string_view reportDate, const BwaValues& v, std::string& outputName) {
  PrintToListOutput(outputName, 0, [&](tools::PrintPage& page) {
    std::array<std::string, 5> sender;
    // A sender line that cannot be read is printed empty, which keeps the lines below it in place.
    for (int i = 0; i < 5; ++i)
      if (!params::ReadParameter(params::kMainParameterFile, params::SenderDataParameters + i, sender[static_cast<std::size_t>(i)]))
        sender[static_cast<std::size_t>(i)].clear();
    WriteBwaReport(page, reportDate, v, sender);
  });
}

void RunBwaReport(const ListState& list) {
  BwaState& s = State();
  const std::string otherCostType = OtherCostTypeParameter();
  DefaultDate(std::span<char, 8>(s.reportDate.data(), 8), TodayText());
  BwaValues v;
  BwaFields fields;
  // Fills the fields from zeroed values, so the mask shows zeros until F10 starts the walk.
  fields.From(v);
  mask::ShowMask(kReportMask);
  mask::BindStringField(1, s.reportDate);
  fields.Bind();
  mask::DisplayFields(0);
  std::int16_t field = 1;
  for (;;) {
    const mask::KeyCode key = mask::EditFields(field);
    if (key == mask::key::kF1) mask::ShowMask(kHelpMask);
    if (key == mask::key::kEsc) return;
    if (key == mask::key::kF10) break;
  }
  // Takes the typed date over into s.reportDate before the walk uses it.
  mask::ReadFields(0);
  tools::WalkProgress pace;
  // Redraws and looks for a key only when the pace is due. Esc stops the walk if the question is
  // answered with yes; any other key lets it go on.
  const auto onEntry = [&] {
    if (!pace.Due()) return true;
    fields.From(v);
    mask::DisplayFields(0);
    mask::KeyCode key = 0;
    if (!mask::PollKey(key)) return true;
    if (key == mask::key::kF1) mask::ShowMask(kHelpMask);
    return key != mask::key::kEsc || !tools::AskYesNo(kQuestionMask, 'J');
  };
  const bool complete = SumBwaReport(v, s.reportDate, otherCostType, onEntry);
  fields.From(v);
  mask::DisplayFields(0);
  if (!complete) return;
  // Drops keys typed during the walk, which could otherwise close the report or start printing at
  // once.
  mask::FlushKeyboard();
  for (;;) {
    const mask::KeyCode key = mask::GetKey();
    if (key == mask::key::kF1) mask::ShowMask(kHelpMask);
    if (key == mask::key::kF5) {
      mask::PushScreen();
      // F5 needs list.outputName to point to a string, although its default is null. The
      // surrounding push and pop bring the report mask back after the output dialog.
      PrintBwaReport(s.reportDate, v, *list.outputName);
      mask::PopScreen();
    }
    if (key == mask::key::kEsc || key == mask::key::kEnter) return;
  }
}

void ResetBwaReport() { State() = BwaState{}; }

}  // namespace programs::cashbook
