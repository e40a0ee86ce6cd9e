#include "programs/cashbook/report_common.h"

#include <algorithm>
#include <array>

#include "platform/recordengine/recordengine.h"
#include "shared/mask/fields.h"
#include "shared/params/parameter_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/tools/date_time.h"

namespace programs::cashbook {

using records::CashBookRecord;

std::string AmountHeading(bool net) { return net ? "\xAENetto\xAF   " : "\xAE" "Brutto\xAF  "; }

std::string_view EntryDate(const CashBookRecord& rec) {
  return {reinterpret_cast<const char*>(rec.bytes.data()) + CashBookRecord::kDate.offset, CashBookRecord::kDate.width};
}

bool IsIncome(const CashBookRecord& rec) { return rec.bytes[CashBookRecord::kKind.offset] == 'E'; }
bool IsExpense(const CashBookRecord& rec) { return rec.bytes[CashBookRecord::kKind.offset] == 'A'; }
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
