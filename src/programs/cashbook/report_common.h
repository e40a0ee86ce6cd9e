// What the cash book's evaluations and printed lists share: the list state
// they follow, the amounts of an entry, money accounts, dates, the walk
// over the cash book that stops on any failed read, the dialogs' field
// loop and stop question, and the opening and range walk of a printed list.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shared/mask/mask_types.h"
#include "shared/records/shared_records.h"
#include "shared/tools/print_page.h"

namespace programs::cashbook {

// The cash-book list as the reports see it: its key (0 number, 1 date,
// 2 customer/supplier, 3 cost type), its layout (1-3), net or gross, and
// the list output name, which the output prompt writes back.
struct ListState {
  std::int16_t sortKey = 0;
  std::int16_t layout = 1;
  bool net = true;
  std::string* outputName = nullptr;
};

// A number or a date range of cash-book entries, as a list in number
// (key 0) or date order (key 1) asks for it.
struct EntryRange {
  std::int32_t fromNumber = 0;
  std::int32_t toNumber = 999999;
  std::string fromDate = "00000000";
  std::string toDate = "00000000";
};

// Key numbers of the cash-book file.
inline constexpr std::int16_t kKeyNumber = 0;
inline constexpr std::int16_t kKeyDate = 1;
inline constexpr std::int16_t kKeyPartner = 2;
inline constexpr std::int16_t kKeyCostType = 3;

// Masks every report uses: output prompt, output error, stop question.
inline constexpr std::int16_t kOutputPromptMask = 7;
inline constexpr std::int16_t kOutputErrorMask = 9;
inline constexpr std::int16_t kStopQuestionMask = 13;
// The pick list of F7 in the dialogs, and its help.
inline constexpr std::int16_t kPickListMask = 25;
inline constexpr std::int16_t kPickListHelpMask = 26;

// The one state of a report module, made on first use. Each module names
// its own state type (in its anonymous namespace), so each has its own.
template <typename State>
State& ReportState() {
  static State state;
  return state;
}

// "«Netto»   " or "«Brutto»  " (CP437).
std::string AmountHeading(bool net);

// The entry's date as it stands (JJJJMMTT), without a copy.
std::string_view EntryDate(const records::CashBookRecord& rec);

char EntryKind(const records::CashBookRecord& rec);  // 'E' income, 'A' expense
bool IsIncome(const records::CashBookRecord& rec);
bool IsExpense(const records::CashBookRecord& rec);
char PaymentKind(const records::CashBookRecord& rec);
double NetAmount(const records::CashBookRecord& rec);
double VatAmount(const records::CashBookRecord& rec);    // rate / 100 x net
double GrossAmount(const records::CashBookRecord& rec);  // (rate / 100 + 1) x net
double ShownAmount(const records::CashBookRecord& rec, bool net);
// The gross amount added to a money balance: income adds it, an expense
// takes it off, any other kind leaves the balance as it is.
void AddToBalance(double& balance, const records::CashBookRecord& rec);

// An amount with two decimals, right-aligned in width characters.
std::string AmountText(double value, int width);
// The text without its leading and trailing blanks.
std::string Trimmed(std::string text);
// The company name of the print settings without its blanks around it.
std::string TrimmedCompanyName();

// Edits the fields of the shown mask from field 1, reading them back after
// every key, until Esc (false) or endKey (true).
bool EditFieldsUntil(mask::KeyCode endKey);

// Esc waiting and the stop question answered "J": a walk shown on the
// screen stops. Any other key waiting is taken and left unanswered.
bool StopConfirmed();

// The money account of a payment kind: K 1000, P 1100, B 1200; four blanks
// for any other kind, so that the columns after it stay in place.
std::string MoneyAccount(char paymentKind);

// Today as JJJJMMTT, and 1 January of today's year.
std::string TodayText();
std::string YearStartText();
// "00000000" becomes the given default.
void DefaultDate(std::span<char, 8> date, std::string_view value);
// TT.MM.JJJJ and TT.MM.JJ of a JJJJMMTT date.
std::string LongDate(std::string_view yyyymmdd);
std::string ShortDate(std::string_view yyyymmdd);

// One read of a walk over the cash book. False on any failure; a failure
// other than the end of the file or a key not found is shown in the status
// box, so that a cut-short walk is never taken as complete.
bool ReadCashBook(std::int16_t op, records::CashBookRecord& rec);
// The same for the cost types.
bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec);

// The range mask maskNumber with its fields 1 and 2 bound to the range's
// numbers (key 0) or dates (any other key).
void ShowRangeMask(std::int16_t maskNumber, EntryRange& range, std::int16_t sortKey);

// The printed list of the entries of range on the current key (0 or 1 as
// sortKey), each entry through printEntry, with the page walk of every list
// (Esc asks the stop question); one line "Keine Eintr\x84ge im angegebenen
// Bereich gefunden " when the range holds no entry.
void PrintEntryRange(tools::PrintPage& page, const EntryRange& range, std::int16_t sortKey,
                     const std::function<void(const records::CashBookRecord&)>& printEntry);

// The list output named outputName opened through the output prompt, a
// page of pageLines on it begun with the printer initialisation, and write
// run on it; nothing when the output could not be opened.
void PrintToListOutput(std::string& outputName, std::int16_t pageLines,
                       const std::function<void(tools::PrintPage&)>& write);

// The first four characters of a text parameter of QD.PRM; four blanks
// when it cannot be read.
std::string AccountParameter(int number);

}  // namespace programs::cashbook

namespace programs::cashbook {

// True when the last read of the cash book succeeded or found the end of
// the file (or no key): the walk then was complete.
bool CashBookWalkComplete();

}  // namespace programs::cashbook
