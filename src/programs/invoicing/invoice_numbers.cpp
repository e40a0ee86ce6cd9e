/*
 * Works out the next numbers from the highest ones on file and takes parameters where there is
 * none yet. Both searches tell a failed read (no value) from an empty result, and
 * NextPositionNumber passes the failure on to its caller.
 */
#include "programs/invoicing/invoice_numbers.h"

#include <limits>

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/invoice_files.h"
#include "shared/records/last_record.h"
#include "shared/records/record_operations.h"

namespace programs::invoicing {

using records::InvoicePositionRecord;
using records::InvoiceRecord;

namespace {

// An unreadable parameter counts as 1; a value that was read is passed on unchecked.
std::int32_t ParameterOrOne(int number) {
  std::int32_t value = 1;
  if (!params::ReadParameter(params::kMainParameterFile, number, value)) value = 1;
  return value;
}

}  // namespace

std::optional<std::int32_t> NextInvoiceNumber() {
  InvoiceRecord last;
  last.Clear();
  records::InvoiceUnit().SetKeyNumber(records::kInvoiceNumberKey);
  switch (records::ReadLastRecord(records::InvoiceUnit(), records::kGetLast, last.bytes)) {
    case records::LastRecord::kRead: return last.Get(InvoiceRecord::kNumber) + 1;
    case records::LastRecord::kFailed: return std::nullopt;
    case records::LastRecord::kNone: break;
  }
  return ParameterOrOne(params::FirstInvoiceNumberParameter);
}

std::optional<std::int32_t> LastPositionNumber(std::int32_t invoice) {
  // From the largest number there is, so that no position is above the search.
  InvoicePositionRecord rec;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, std::numeric_limits<std::int32_t>::max());
  switch (records::ReadLastRecord(records::InvoicePositionUnit(), records::kGetLessOrEqual, rec.bytes)) {
    case records::LastRecord::kRead: break;
    case records::LastRecord::kFailed: return std::nullopt;
    case records::LastRecord::kNone: return 0;
  }
  // Less-or-equal can land on a position of a lower invoice number, which means this invoice has
  // none.
  if (rec.Get(InvoicePositionRecord::kInvoice) != invoice) return 0;
  return rec.Get(InvoicePositionRecord::kPosition);
}

// Keeps the step above 0, since NextPositionNumber divides by it.
std::int32_t PositionStep() {
  const std::int32_t step = ParameterOrOne(params::PositionNumberStepParameter);
  return step > 0 ? step : 1;
}

std::optional<std::int32_t> NextPositionNumber(std::int32_t invoice, PositionKind kind) {
  const std::optional<std::int32_t> last = LastPositionNumber(invoice);
  if (!last) return std::nullopt;
  if (*last <= 0) return ParameterOrOne(params::FirstPositionNumberParameter);
  const std::int32_t step = PositionStep();
  if (kind == PositionKind::kArticle) return *last + step;
  // With step 10 and last position 25 an article gets 35 and a text 10 * (2 + 1) = 30. After 30 a
  // text gets 40, as the division drops the remainder before 1 is added.
  return step * (*last / step + 1);
}

}  // namespace programs::invoicing
