/*
 * Walks the whole invoice file once and adds up what is unpaid, redrawing the mask as it goes. The
 * sums grow in doubles and are copied into the bound Real48 fields only for display, while the
 * count is bound directly.
 */
#include "programs/incoming/unpaid_totals.h"

#include <cstdint>

#include "programs/incoming/incoming_state.h"
#include "shared/mask/mask.h"
#include "shared/records/incoming_invoice_file.h"
#include "shared/records/record_operations.h"
#include "shared/tools/walk_progress.h"

namespace programs::incoming {

using platform::real48::Real48;
using records::IncomingInvoiceRecord;

namespace {
constexpr std::int16_t kTotalsMask = 17;
}  // namespace

void ShowUnpaidInvoiceTotals() {
  Real48 netSum, grossSum;
  std::int32_t count = 0;
  mask::ShowMask(kTotalsMask);
  mask::BindField(1, netSum);
  mask::BindField(2, grossSum);
  mask::BindField(3, count);
  mask::DisplayFields(0);
  // Adding in double keeps the rounding to the narrower Real48 out of the running sums.
  double net = 0, gross = 0;
  const auto show = [&](std::uint64_t) {
    netSum = Real48::FromDouble(net);
    grossSum = Real48::FromDouble(gross);
    mask::DisplayFields(0);
  };
  // Redrawn at a bounded rate; the totals have no stop key.
  tools::WalkProgress pace;
  IncomingInvoiceRecord invoice;
  invoice.Clear();
  records::IncomingInvoiceUnit().SetKeyNumber(0);
  for (bool found = ReadInvoice(records::kGetFirst, invoice); found; found = ReadInvoice(records::kGetNext, invoice)) {
    if (invoice.IsPaid()) continue;
    net += invoice.Value(IncomingInvoiceRecord::kAmount);
    gross += GrossOf(invoice);
    ++count;
    if (pace.Due()) show(0);
  }
  // Needed after the loop because the pacing may have skipped the redraw for the last invoices.
  show(0);
  mask::WaitForEnterOrEsc();
}

}  // namespace programs::incoming
