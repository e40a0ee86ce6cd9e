#include "programs/cashbook/report_common.h"

#include <algorithm>
#include <array>

#include "platform/recordengine/recordengine.h"
#include "shared/mask/fields.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/date_time.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::cashbook {

using records::CashBookRecord;

std::string AmountHeading(bool net) { return net ? "\xAENetto\xAF   " : "\xAE" "Brutto\xAF  "; }

std::string_view EntryDate(const CashBookRecord& rec) {
  return {reinterpret_cast<const char*>(rec.bytes.data()) + CashBookRecord::kDate.offset, CashBookRecord::kDate.width};
}

char EntryKind(const CashBookRecord& rec) { return static_cast<char>(rec.bytes[CashBookRecord::kKind.offset]); }
bool IsIncome(const CashBookRecord& rec) { return EntryKind(rec) == 'E'; }
bool IsExpense(const CashBookRecord& rec) { return EntryKind(rec) == 'A'; }
char PaymentKind(const CashBookRecord& rec) {
  return static_cast<char>(rec.bytes[CashBookRecord::kPaymentKind.offset]);
}
double NetAmount(const CashBookRecord& rec) { return rec.Value(CashBookRecord::kAmount); }
double VatAmount(const CashBookRecord& rec) {
  return rec.Value(CashBookRecord::kVatRate) / 100 * rec.Value(CashBookRecord::kAmount);
}
double GrossAmount(const CashBookRecord& rec) {
  return (rec.Value(CashBookRecord::kVatRate) / 100 + 1) * rec.Value(CashBookRecord::kAmount);
}
double ShownAmount(const CashBookRecord& rec, bool net) { return net ? NetAmount(rec) : GrossAmount(rec); }

void AddToBalance(double& balance, const CashBookRecord& rec) {
  if (IsIncome(rec)) balance += GrossAmount(rec);
  if (IsExpense(rec)) balance -= GrossAmount(rec);
}

std::string AmountText(double value, int width) { return tools::RealToText(value, width, 2); }

std::string Trimmed(std::string text) {
  tools::TrimText(text);
  return text;
}

std::string TrimmedCompanyName() { return Trimmed(std::string(tools::CompanyName())); }

bool EditFieldsUntil(mask::KeyCode endKey) {
  std::int16_t field = 1;
  for (;;) {
    const mask::KeyCode key = mask::EditFields(field);
    mask::ReadFields(0);
    if (key == mask::key::kEsc) return false;
    if (key == endKey) return true;
  }
}

bool StopConfirmed() {
  mask::KeyCode key = 0;
  if (!mask::PollKey(key) || key != mask::key::kEsc) return false;
  mask::FlushKeyboard();
  return tools::AskYesNo(kStopQuestionMask, 'J');
}

std::string MoneyAccount(char paymentKind) {
  switch (paymentKind) {
    case 'K': return "1000";
    case 'P': return "1100";
    case 'B': return "1200";
    default: return "    ";
  }
}

std::string TodayText() {
  std::array<char, 8> today{};
  tools::CompactDateText(today);
  return std::string(today.begin(), today.end());
}

std::string YearStartText() { return TodayText().substr(0, 4) + "0101"; }

void DefaultDate(std::span<char, 8> date, std::string_view value) {
  if (std::string_view(date.data(), date.size()) != "00000000") return;
  std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 8), date.begin());
}

std::string LongDate(std::string_view yyyymmdd) { return mask::FormatDate8(yyyymmdd); }
std::string ShortDate(std::string_view yyyymmdd) {
  return mask::FormatDate6(yyyymmdd.size() >= 8 ? yyyymmdd.substr(2, 6) : yyyymmdd);
}

namespace {

bool QuietFailure(records::RecordStatus status) {
  return status == platform::recordengine::kStatusEndOfFile ||
         status == platform::recordengine::kStatusKeyNotFound;
}

}  // namespace

bool ReadCashBook(std::int16_t op, CashBookRecord& rec) {
  if (records::GetCashBookRecord(op, rec)) return true;
  if (!QuietFailure(records::LastCashBookStatus())) records::ShowCashBookStatus();
  return false;
}

bool ReadCostType(std::int16_t op, records::CostTypeRecord& rec) {
  if (records::GetCostTypeRecord(op, rec)) return true;
  if (!QuietFailure(records::LastCostTypeStatus())) records::ShowCostTypeStatus();
  return false;
}

void ShowRangeMask(std::int16_t maskNumber, EntryRange& range, std::int16_t sortKey) {
  mask::ShowMask(maskNumber);
  if (sortKey == kKeyNumber) {
    mask::BindField(1, range.fromNumber);
    mask::BindField(2, range.toNumber);
  } else {
    mask::BindStringField(1, range.fromDate);
    mask::BindStringField(2, range.toDate);
  }
}

namespace {

bool InRange(const CashBookRecord& rec, const EntryRange& range, std::int16_t sortKey) {
  if (sortKey == kKeyNumber) return rec.Get(CashBookRecord::kNumber) <= range.toNumber;
  return rec.Text(CashBookRecord::kDate) <= range.toDate;
}

}  // namespace

void PrintEntryRange(tools::PrintPage& page, const EntryRange& range, std::int16_t sortKey,
                     const std::function<void(const CashBookRecord&)>& printEntry) {
  CashBookRecord rec;
  rec.Clear();
  rec.Set(CashBookRecord::kNumber, range.fromNumber);
  rec.SetText(CashBookRecord::kDate, range.fromDate);
  if (!ReadCashBook(platform::recordengine::kOpGetGreaterOrEqual, rec) || !InRange(rec, range, sortKey)) {
    tools::PrintEmptyList(page, "Keine Eintr\x84ge im angegebenen Bereich gefunden ");
    return;
  }
  tools::PrintRecords(
      page, kStopQuestionMask, 'J', [&] { printEntry(rec); },
      [&] { return ReadCashBook(platform::recordengine::kOpGetNext, rec) && InRange(rec, range, sortKey); });
}

void PrintToListOutput(std::string& outputName, std::int16_t pageLines,
                       const std::function<void(tools::PrintPage&)>& write) {
  tools::ListOutput output;
  if (tools::OpenListOutput(outputName, output, kOutputPromptMask, kOutputErrorMask) != 0) return;
  tools::PrintPage page(output, outputName, pageLines);
  page.Write(tools::PrinterInitString());
  write(page);
}

std::string AccountParameter(int number) {
  std::string text;
  if (!params::ReadParameter("QD.PRM", number, text)) text.clear();
  text.resize(4, ' ');
  return text.substr(0, 4);
}

}  // namespace programs::cashbook

namespace programs::cashbook {

bool CashBookWalkComplete() {
  const records::RecordStatus status = records::LastCashBookStatus();
  return status == records::kStatusOk || QuietFailure(status);
}

}  // namespace programs::cashbook
