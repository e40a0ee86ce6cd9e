// The documents of one invoice: order confirmation and invoice (priced,
// with sums, totals and closing texts), delivery note, and the three
// dunning letters, each laid out by its form file. Each returns the result
// of opening the list output when it was not 0, else 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace programs::invoicing {

std::int16_t PrintPricedDocument(std::int32_t invoiceNumber, std::string_view formFile, std::string_view kind);
std::int16_t PrintDeliveryNote(std::int32_t invoiceNumber, std::string_view formFile);
// Prints the letter of level 1-3 and, only when the invoice was read and
// the letter printed, records the dunning date and status "M1".."M3".
std::int16_t PrintDunningLetter(std::int32_t invoiceNumber, std::int16_t level);

}  // namespace programs::invoicing
