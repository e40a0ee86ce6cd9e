/*
 * Holds the one InvoicingState of the process and fills its settings and today's date from the
 * main parameter file and the clock.
 */
#include "programs/invoicing/invoicing_state.h"

#include <span>

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/invoice_files.h"
#include "shared/tools/date_time.h"
#include "shared/tools/discard.h"

namespace programs::invoicing {

namespace {
constexpr int kBase = params::kInvoicingParameterBase;
const char* const kMainFile = params::kMainParameterFile;

// An unreadable parameter counts as a different text, so both rules stay off unless the exact word
// is there.
bool TextIs(int number, const char* wanted) {
  std::string text;
  return params::ReadParameter(kMainFile, number, text) && text == wanted;
}
}  // namespace

InvoicingState& Invoicing() {
  static InvoicingState state;
  return state;
}

void ResetInvoicingState() {
  // Assigning into the same object keeps references from Invoicing() valid.
  Invoicing() = InvoicingState{};
  Invoicing().invoice.Clear();
}

void ReadInvoicingParameters() {
  InvoicingState& s = Invoicing();
  tools::DiscardFlag(params::ReadParameter(kMainFile, kBase + params::ListOrderParameter, s.listOrder));
  // The check also covers the default that stays when the read fails.
  s.listOrder = records::InvoiceUnit().CheckedKeyNumber(s.listOrder);
  s.rules.stockKeeping = TextIs(params::StockKeepingParameter, "J");
  s.rules.netPrices = TextIs(params::NetDisplayParameter, "NETTO");
  tools::CompactDateText(std::span<char, 8>(s.today));
}

}  // namespace programs::invoicing
