// Making the example company's cash-book entries.
#include "tools/setup/demo_cash_book.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <sstream>

#include "tools/setup/demo_table.h"

namespace setup {

namespace {

namespace chrono = std::chrono;

// The month names in CP437 ("M\x84rz" is "März").
constexpr std::array<const char*, 12> kMonthNames = {"Januar",    "Februar", "M\x84rz",  "April",
                                                     "Mai",       "Juni",    "Juli",     "August",
                                                     "September", "Oktober", "November", "Dezember"};
// Stands for the month's name in an entry text; WithMonth replaces it.
constexpr std::string_view kMonthPlaceholder = "%M";

// The order is that of the columns in the pattern table, and kColumns, being last, is their number
// for ReadDemoTable. A new column needs its enumerator at the same place.
enum Column : std::size_t { kKind, kCostType, kText, kVat, kPayment, kMin, kMax, kPerYear, kDay, kPartner, kColumns };

// splitmix64: the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // The arithmetic wraps modulo 2^64 on purpose, which unsigned types guarantee.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Gives 0 to n - 1. For n = 0 it returns 0 without drawing, which also avoids a division by
  // zero.
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t state_;
};

std::string WithMonth(std::string text, int month) {
  // Replaces each placeholder; month must be 1 to 12. The search can go on at the inserted name
  // because no month name contains "%M".
  for (std::size_t at = text.find(kMonthPlaceholder); at != std::string::npos; at = text.find(kMonthPlaceholder, at))
    text.replace(at, kMonthPlaceholder.size(), kMonthNames[static_cast<std::size_t>(month - 1)]);
  return text;
}

std::string DateText(chrono::year_month_day date) {
  char text[16];
  // The fixed form YYYYMMDD makes text order equal date order, which the sort in PlanCashBook
  // uses, and puts the month at offset 4 for MakeCashBookRecord.
  std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

// The day of the month, moved back to the month's last day where it has fewer.
chrono::year_month_day DayInMonth(int year, int month, int day) {
  const chrono::year_month_day_last last{chrono::year{year},
                                         chrono::month_day_last{chrono::month(static_cast<unsigned>(month))}};
  const unsigned lastDay = static_cast<unsigned>(last.day());
  // Day 31 in February 2023 becomes 28 February, so the result is a real date for any day from 1
  // to 31.
  return {chrono::year{year}, chrono::month(static_cast<unsigned>(month)),
          chrono::day(std::min(static_cast<unsigned>(day), lastDay))};
}

// Easter Sunday of the Gregorian calendar (the anonymous algorithm).
chrono::sys_days EasterSunday(int year) {
  // For 2024: a = 10, g = 6, h = 4, l = 5 and m = 0, so h + l - 7m + 114 = 123, which gives month
  // 123 / 31 = 3 and day 123 % 31 + 1 = 31, that is 31 March.
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
  const int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return chrono::year{year} / month / day;
}

// The public holidays of the company's state: the fixed ones and those that
// follow Easter (Good Friday, Easter Monday, Ascension, Whit Monday, Corpus
// Christi).
std::vector<chrono::sys_days> Holidays(int year) {
  const chrono::year y{year};
  std::vector<chrono::sys_days> days = {y / 1 / 1, y / 5 / 1, y / 10 / 3, y / 12 / 25, y / 12 / 26};
  const chrono::sys_days easter = EasterSunday(year);
  // Days from Easter Sunday; with Easter on 31 March 2024 they give 29 March, 1 April, 9 May, 20
  // May and 30 May.
  for (int offset : {-2, 1, 39, 50, 60}) days.push_back(easter + chrono::days{offset});
  return days;
}

// The day a year before `last` (28 February for 29 February).
chrono::sys_days YearBefore(chrono::year_month_day last) {
  const chrono::year year = last.year() - chrono::years{1};
  const chrono::year_month_day back = year / last.month() / last.day();
  return back.ok() ? chrono::sys_days{back} : chrono::sys_days{year / last.month() / chrono::last};
}

// Monday to Friday without the public holidays, from the day after `start`
// up to `last`.
std::vector<chrono::year_month_day> WorkingDays(chrono::sys_days start, chrono::sys_days last) {
  // Holidays are gathered for the years of both ends only, which is enough for the one-year span
  // PlanCashBook passes; a longer range would need the years between.
  std::vector<chrono::sys_days> holidays = Holidays(static_cast<int>(chrono::year_month_day{start}.year()));
  const std::vector<chrono::sys_days> next = Holidays(static_cast<int>(chrono::year_month_day{last}.year()));
  holidays.insert(holidays.end(), next.begin(), next.end());
  std::vector<chrono::year_month_day> days;
  // The start day itself is left out, so a span from 15 May to 15 May does not hold that day of
  // the year twice.
  for (chrono::sys_days d = start + chrono::days{1}; d <= last; d += chrono::days{1}) {
    const chrono::weekday w{d};
    if (w != chrono::Saturday && w != chrono::Sunday &&
        std::find(holidays.begin(), holidays.end(), d) == holidays.end())
      days.emplace_back(d);
  }
  return days;
}

// Returns false so that a reader can report and fail in one return statement.
bool Refuse(const DemoRow& row, std::string_view why, std::ostream& errors) {
  errors << row.where << ": " << why << "\n";
  return false;
}

// The day column: empty for random working days, else 1 to 31.
bool ReadDay(const DemoRow& row, EntryPattern& p, std::ostream& errors) {
  // The day is left as it was; PlanCashBook takes 0 as "any working day".
  if (row.cells[kDay].empty()) return true;
  std::int32_t day = 0;
  if (!IntegerCell(row, kDay, day, errors)) return false;
  if (day < 1 || day > 31) return Refuse(row, "day out of range", errors);
  p.day = day;
  return true;
}

// The partner column: empty, "*" or numbers separated by blanks.
bool ReadPartners(const DemoRow& row, EntryPattern& p, std::ostream& errors) {
  p.anyPartner = row.cells[kPartner] == "*";
  // The partner is then drawn from the customers or suppliers when the entry is made. An empty
  // cell leaves the list empty, which means no partner.
  if (p.anyPartner) return true;
  std::istringstream numbers(row.cells[kPartner]);
  for (std::string number; numbers >> number;) {
    // Each number is wrapped in a row of its own so that IntegerCell can check it and name the
    // original place in its message.
    const DemoRow one{row.where, {number}};
    std::int32_t partner = 0;
    if (!IntegerCell(one, 0, partner, errors)) return false;
    p.partners.push_back(partner);
  }
  return true;
}

bool ReadPattern(const DemoRow& row, EntryPattern& p, std::ostream& errors) {
  p.where = row.where;
  if (row.cells[kKind] != "E" && row.cells[kKind] != "A") return Refuse(row, "E or A expected", errors);
  // The kind is kept with a trailing blank; the comparisons with "E " further down depend on it.
  p.kind = row.cells[kKind] + " ";
  std::int32_t vat = 0;
  if (!Cp437Cell(row, kCostType, 4, p.costType, errors) || !Cp437Cell(row, kText, 40, p.text, errors) ||
      !IntegerCell(row, kVat, vat, errors) || !CentsCell(row, kMin, p.minCents, errors) ||
      !CentsCell(row, kMax, p.maxCents, errors) || !IntegerCell(row, kPerYear, p.perYear, errors))
    return false;
  p.vatRate = vat;
  p.paymentKinds = row.cells[kPayment];
  // Letters may repeat, and since one position is drawn at random, "BBK" gives B in two of three
  // entries on average.
  if (p.paymentKinds.empty() || p.paymentKinds.find_first_not_of("KBP") != std::string::npos)
    return Refuse(row, "payment kinds are K, B or P", errors);
  // Later code relies on these limits: MakeEntry draws from max - min + 1 amounts, and the running
  // sums in PlanCashBook need counts of at least 1.
  if (p.maxCents < p.minCents || p.perYear < 1 || vat < 0)
    return Refuse(row, "amounts, count or VAT rate out of range", errors);
  // The cell's own limit saw the two characters "%M"; "September" adds seven, so a text of 34
  // characters with one placeholder would grow to 41 and is refused.
  if (WithMonth(p.text, 9).size() > 40)  // September has the longest name
    return Refuse(row, "text too long for the month's name", errors);
  return ReadDay(row, p, errors) && ReadPartners(row, p, errors);
}

std::int32_t ChoosePartner(const EntryPattern& p, Random& random, std::span<const std::int32_t> customers,
                           std::span<const std::int32_t> suppliers) {
  std::span<const std::int32_t> from = p.partners;
  if (p.anyPartner) from = p.kind == "E " ? customers : suppliers;
  // 0 stands for no partner, and MakeCashBookRecord then writes no invoice number.
  return from.empty() ? 0 : from[random.Below(from.size())];
}

DemoEntry MakeEntry(const EntryPattern& p, chrono::year_month_day date, Random& random,
                    std::span<const std::int32_t> customers, std::span<const std::int32_t> suppliers) {
  DemoEntry entry;
  entry.date = DateText(date);
  // Only a pointer is kept, so the patterns must stay alive and in place as long as the entries
  // are used.
  entry.pattern = &p;
  entry.partner = ChoosePartner(p, random, customers, suppliers);
  // Both bounds are included: 1000 to 1500 cents draws 0 to 500 and adds it to 1000. The draws
  // here follow a fixed order, and changing it changes the whole plan for a given seed.
  entry.cents =
      p.minCents + static_cast<std::int64_t>(random.Below(static_cast<std::size_t>(p.maxCents - p.minCents + 1)));
  entry.paymentKind = p.paymentKinds[random.Below(p.paymentKinds.size())];
  // A six-digit number from 100000 to 999999.
  entry.reference = static_cast<std::uint32_t>(100000 + random.Below(900000));
  return entry;
}

}  // namespace

bool ReadEntryPatterns(const std::filesystem::path& file, std::vector<EntryPattern>& patterns, std::ostream& errors) {
  std::vector<DemoRow> rows;
  if (!ReadDemoTable(file, kColumns, rows, errors)) return false;
  for (const DemoRow& row : rows) {
    EntryPattern pattern;
    // Stops at the first bad row; patterns read before it stay in the vector.
    if (!ReadPattern(row, pattern, errors)) return false;
    patterns.push_back(std::move(pattern));
  }
  return true;
}

std::vector<DemoEntry> PlanCashBook(std::span<const EntryPattern> patterns, const CashBookPlan& plan,
                                    std::span<const std::int32_t> customers, std::span<const std::int32_t> suppliers) {
  // One generator serves the whole plan, so the same seed, patterns, partners and last day give
  // the same entries.
  Random random(plan.seed);
  const chrono::sys_days last{plan.lastDay};
  const chrono::sys_days start = YearBefore(plan.lastDay);
  const std::vector<chrono::year_month_day> workingDays = WorkingDays(start, last);
  const chrono::year_month startMonth = chrono::year_month_day{start}.year() / chrono::year_month_day{start}.month();
  // The n-th of the twelve months after the start's month (0: the first);
  // a day beyond the last day falls in the start's month instead.
  auto dateOf = [&](const EntryPattern& p, int index, int of) {
    if (p.day == 0) return workingDays[random.Below(workingDays.size())];
    // Spreads a pattern's entries evenly: with 4 a year the months are 0, 3, 6 and 9, with 24 each
    // month comes twice. With of = 0 the month is random.
    const int n = of > 0 ? index * 12 / of : static_cast<int>(random.Below(12));
    const chrono::year_month month = startMonth + chrono::months{n + 1};
    chrono::year_month_day date = DayInMonth(static_cast<int>(month.year()), static_cast<int>(unsigned(month.month())), p.day);
    // With 15 May 2024 as the last day, day 20 in the twelfth month would be 20 May 2024; it
    // becomes 20 May 2023, which still lies after the start.
    if (chrono::sys_days{date} > last)
      date = DayInMonth(static_cast<int>(startMonth.year()), static_cast<int>(unsigned(startMonth.month())), p.day);
    return date;
  };
  std::vector<DemoEntry> entries;
  if (plan.count == 0) {
    for (const EntryPattern& p : patterns)
      for (int i = 0; i < p.perYear; ++i)
        entries.push_back(MakeEntry(p, dateOf(p, i, p.perYear), random, customers, suppliers));
  } else {
    std::vector<std::size_t> weights;  // running sums of the counts per year
    std::size_t total = 0;
    // Counts 12, 4 and 1 give the sums 12, 16 and 17.
    for (const EntryPattern& p : patterns) weights.push_back(total += static_cast<std::size_t>(p.perYear));
    entries.reserve(plan.count);
    // Without patterns the total is 0 and there is nothing to pick from, so the loop makes no
    // entries.
    for (std::size_t i = 0; i < plan.count && total > 0; ++i) {
      const std::size_t pick = random.Below(total);
      // Finds the first sum greater than pick: with 12, 16 and 17, picks 0 to 11 choose the first
      // pattern, 12 to 15 the second and 16 the third, so each is chosen in proportion to its
      // yearly count.
      const EntryPattern& p =
          patterns[static_cast<std::size_t>(std::upper_bound(weights.begin(), weights.end(), pick) - weights.begin())];
      entries.push_back(MakeEntry(p, dateOf(p, 0, 0), random, customers, suppliers));
    }
  }
  // A stable sort keeps entries of the same day in the order they were made, so the result does
  // not depend on the standard library's sort.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const DemoEntry& a, const DemoEntry& b) { return a.date < b.date; });
  return entries;
}

void MakeCashBookRecord(const DemoEntry& entry, std::int32_t number, int& invoices, records::CashBookRecord& rec) {
  using R = records::CashBookRecord;
  const EntryPattern& p = *entry.pattern;
  // Clearing first keeps values of the previous entry out of a reused record, such as an invoice
  // number when this entry has no partner.
  rec.Clear();
  rec.Set(R::kNumber, number);
  rec.SetText(R::kDate, entry.date);
  rec.SetText(R::kKind, p.kind);
  rec.Set(R::kPartner, entry.partner);
  if (entry.partner != 0) {
    char invoice[24];
    // Our own invoices take the year of the entry and the caller's running counter, for example
    // "2024-0007". The counter rises only here, so numbers follow the order of the calls and go on
    // across a change of year.
    if (p.kind == "E ")
      std::snprintf(invoice, sizeof invoice, "%.4s-%04d", entry.date.c_str(), ++invoices);
    else
      std::snprintf(invoice, sizeof invoice, "LR %u", static_cast<unsigned>(entry.reference));
    rec.SetText(R::kInvoiceNumber, invoice);
  }
  rec.SetText(R::kCostType, p.costType);
  // Takes the month from the date text: "20240315" gives "03", hence 3.
  rec.SetText(R::kText, WithMonth(p.text, std::stoi(entry.date.substr(4, 2))));
  rec.SetValue(R::kVatRate, p.vatRate);
  // The plan counts in whole cents; the record takes the amount in full units, so 1999 becomes
  // 19.99.
  rec.SetValue(R::kAmount, static_cast<double>(entry.cents) / 100.0);
  rec.SetText(R::kPaymentKind, std::string(1, entry.paymentKind));
}

}  // namespace setup
