/*
 * Recognises the @ commands in an invoice's text lines and builds the sum lines that are printed
 * for them. Parsing only names the command and its line count; the totals, subtotal and carry-over
 * come from separate functions that take finished sums and keep no state.
 */
#include "programs/invoicing/document_lines.h"

#include <algorithm>
#include "shared/tools/numbers.h"

namespace programs::invoicing {

namespace {

// Label and padding after this indent fill 18 columns (Summe 5 + 13, Rechnungsbetrag 15 + 3), so
// amounts start at column 61, in line with the rules.
const std::string kIndent(42, ' ');
const std::string kRule = std::string(60, ' ') + std::string(10, '\xC4');
const std::string kDoubleRule = std::string(60, ' ') + std::string(10, '\xCD');

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    // Only the text is raised to capitals, so a prefix must be passed in capitals.
    const char up = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (up != prefix[i]) return false;
  }
  return true;
}

std::string Amount(double value) { return tools::RealToText(value, 10, 2); }

}  // namespace

ParsedText ParseTextCommand(std::string_view text, int maxLines) {
  if (StartsNoCase(text, "@ZS")) return {TextCommand::kSubTotal};
  if (StartsNoCase(text, "@S")) return {TextCommand::kTotals};
  if (StartsNoCase(text, "@LZ")) {
    int count = 0;
    // Capping at each digit keeps a long number from overflowing: with maxLines 20, @LZ355 goes 3,
    // 20, 20. No digits give 0.
    for (std::size_t i = 3; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      count = std::min(maxLines, count * 10 + (text[i] - '0'));
    return {TextCommand::kEmptyLines, std::max(0, count)};
  }
  if (StartsNoCase(text, "@REM")) return {TextCommand::kRemark};
  return {};
}

std::vector<std::string> InvoiceTotalsLines(double total, int pricedLines, double vatPercent, bool netPrices) {
  std::vector<std::string> lines;
  if (pricedLines > 1 && vatPercent != 0) {
    lines.push_back(kRule);
    lines.push_back(kIndent + "Summe" + std::string(13, ' ') + Amount(total));
  }
  if (netPrices) {
    double vat = 0;
    if (vatPercent != 0) {
      vat = vatPercent / 100.0 * total;
      lines.push_back(kIndent + tools::RealToText(vatPercent, 5, 2) + " % MwSt." + std::string(5, ' ') + Amount(vat));
    }
    lines.push_back(kRule);
    lines.push_back(kIndent + "Rechnungsbetrag" + std::string(3, ' ') + Amount(total + vat));
  }
  lines.push_back(kDoubleRule);
  if (!netPrices && vatPercent != 0) {
    // With gross prices the VAT is taken out of the total: 116.00 at 16 % gives net 100.00 and VAT
    // 16.00. The net is rounded to cents before the VAT is derived from it.
    const double net = tools::RoundToCents(total / (1.0 + vatPercent / 100.0));
    const double vat = net * vatPercent / 100.0;
    lines.emplace_back();
    lines.push_back("Im Rechnungsbetrag sind " + tools::RealToText(vatPercent, 0, 2) + "% MwSt = " +
                    tools::RealToText(vat, 0, 2) + " DM enthalten.");
  }
  return lines;
}

std::string SubTotalLine(double subTotal) { return kIndent + "Zwischensumme" + std::string(5, ' ') + Amount(subTotal); }

std::string CarryOverLine(double total) {
  return kIndent + "\x9A" "bertrag     " + std::string(5, ' ') + Amount(total);
}

}  // namespace programs::invoicing
