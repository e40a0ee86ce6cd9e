// The lines of the printed documents that follow rules of their own: the
// commands of text positions ("@ZS", "@S", "@LZn", "@REM", letters in any
// case) and the totals block with the VAT.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace programs::invoicing {

enum class TextCommand { kNone, kSubTotal, kTotals, kEmptyLines, kRemark };

struct ParsedText {
  TextCommand command = TextCommand::kNone;
  int emptyLines = 0;  // "@LZ": the count of its digits, at most maxLines
};

// The command a text position's text gives, tested in the order "@ZS",
// "@S", "@LZ", "@REM"; any other text prints. The count of "@LZ" is held at
// maxLines, however many digits it has.
ParsedText ParseTextCommand(std::string_view text, int maxLines);

// The totals block, each line without the margin: the sum over more than
// one priced line, in net mode the VAT and the invoice amount, the double
// rule, and in gross mode the sentence of the VAT contained.
std::vector<std::string> InvoiceTotalsLines(double total, int pricedLines, double vatPercent, bool netPrices);

// "Zwischensumme" and "Übertrag" with their amount, without the margin.
std::string SubTotalLine(double subTotal);
std::string CarryOverLine(double total);

}  // namespace programs::invoicing
