// The form files of the documents: their lines read, the remark lines
// told apart, and a line's placeholders filled with the values of one
// invoice, for the document that prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/records/invoice_records.h"
#include "shared/records/shared_records.h"
#include "shared/texttools/sender_data.h"

namespace programs::invoicing {

// Which placeholders a document fills: order confirmation and invoice,
// delivery note, dunning letter.
enum class FormDocument { kPriced, kDelivery, kDunning };

struct FormValues {
  std::string today;                   // JJJJMMTT
  records::InvoiceRecord invoice{};    // blank when it could not be read
  records::CustomerRecord customer{};  // blank when it is not on file
  std::int16_t page = 1;
  texttools::SenderData sender;
};

// The form's lines (CR LF or LF, each cut to 255 characters); none when the
// file cannot be read.
std::optional<std::vector<std::string>> ReadFormLines(std::string_view fileName);

// A remark: '.' first or '*' second; it is not printed.
bool IsFormRemark(std::string_view line);

// The line with every placeholder of the document filled, in the order of
// the placeholder table.
std::string FillFormLine(std::string_view line, const FormValues& values, FormDocument document);

// The invoice's gross amount: net x (1 + VAT percent / 100).
double InvoiceGross(const records::InvoiceRecord& invoice);

}  // namespace programs::invoicing
