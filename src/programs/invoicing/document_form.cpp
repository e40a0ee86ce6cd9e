/*
 * Fills the placeholders of a form line from one invoice, its customer, the page and the sender
 * data. A table pairs each name with its value and a bit set of the documents that use it;
 * FillFormLine applies the entries whose set contains the current document, then the sender's
 * placeholders. The table is built anew for each line, so a changed page number takes effect at
 * once.
 */
#include "programs/invoicing/document_form.h"

#include "shared/mask/fields.h"
#include "shared/texttools/placeholder.h"
#include "shared/texttools/text_lines.h"
#include "shared/tools/numbers.h"
#include "shared/tools/text.h"

namespace programs::invoicing {

using records::CustomerRecord;
using records::InvoiceRecord;

namespace {

// The documents that fill a placeholder.
enum Documents : unsigned { kO = 1, kL = 2, kM = 4, kOL = kO | kL, kOLM = kO | kL | kM };

struct Placeholder {
  std::string_view name;
  unsigned documents;
  std::string value;
};

std::string Trimmed(std::string text) {
  tools::TrimText(text);
  return text;
}

unsigned DocumentBit(FormDocument document) {
  switch (document) {
    case FormDocument::kPriced: return kO;
    case FormDocument::kDelivery: return kL;
    case FormDocument::kDunning: return kM;
  }
  // A value outside the enum gets no bit, so no table entry applies to it.
  return 0;
}

std::vector<Placeholder> Placeholders(const FormValues& v, FormDocument document) {
  const std::string date = v.invoice.Text(InvoiceRecord::kDate);
  // substr(2) cuts the century for the short form: 20240315 becomes 240315.
  const std::string longToday = mask::FormatDate8(v.today), shortToday = mask::FormatDate6(v.today.substr(2));
  const std::string longDate = mask::FormatDate8(date), shortDate = mask::FormatDate6(date.substr(2));
  const int width = document == FormDocument::kDunning ? 0 : 6;
  const std::string number = tools::IntToText(v.invoice.Get(InvoiceRecord::kNumber), width);
  const CustomerRecord& c = v.customer;
  // The invoice's one date and one number serve the differently named fields of all documents. An
  // entry's position matters, since replacements are made in table order on the same line.
  return {
      {"&&DATUM__&", kOLM, longToday},
      {"&&DATUM&", kOLM, shortToday},
      {"&&REDAT__&", kOLM, longDate},
      {"&&REDAT&", kOLM, shortDate},
      {"&&LSDAT__&", kO, longDate},
      {"&&ABDAT__&", kO, longDate},
      {"&&LSDAT&", kO, shortDate},
      {"&&ABDAT&", kO, shortDate},
      {"&&RENR", kOLM, number},
      {"&&LSNR", kOLM, number},
      {"&&ABNR", kOLM, number},
      {"&&KUNR", kOLM, tools::IntToText(v.invoice.Get(InvoiceRecord::kCustomer), width)},
      {"&&SEITE", kOL, tools::IntToText(v.page, 0)},
      {"&&ANREDE", kOLM, c.Text(CustomerRecord::kSalutation)},
      {"&&NAME1", kOLM, c.Text(CustomerRecord::kName1)},
      {"&&NAME2", kOLM, c.Text(CustomerRecord::kName2)},
      {"&&STRASSE", kOLM, c.Text(CustomerRecord::kStreet)},
      {"&&POSTFACH", kOL, c.Text(CustomerRecord::kPostBox)},
      {"&&ORT", kOLM, Trimmed(c.Text(CustomerRecord::kPostcode)) + " " + c.Text(CustomerRecord::kTown)},
      {"&&BFANREDE", kOLM, c.Text(CustomerRecord::kLetterSalutation)},
      {"&&BETRAG", kM, tools::RealToText(InvoiceGross(v.invoice), 0, 2)},
  };
}

}  // namespace

std::optional<std::vector<std::string>> ReadFormLines(std::string_view fileName) {
  return texttools::ReadTextLines(fileName);
}

bool IsFormRemark(std::string_view line) {
  // The size test guards line[1]; an empty line and a lone '*' are not remarks.
  return line.starts_with('.') || (line.size() > 1 && line[1] == '*');
}

std::string FillFormLine(std::string_view text, const FormValues& values, FormDocument document) {
  texttools::PlaceholderLine line(text);
  const unsigned bit = DocumentBit(document);
  // For a delivery note the bit is 2: &&SEITE (kOL = 3) is filled, while &&LSDAT& (kO = 1) is
  // passed over by this loop.
  for (const Placeholder& p : Placeholders(values, document))
    if ((p.documents & bit) != 0) texttools::ReplacePlaceholder(p.name, p.value, line);
  texttools::FillSenderPlaceholders(values.sender, line);
  return line.Text();
}

double InvoiceGross(const InvoiceRecord& invoice) {
  // The rate is a percentage: net 200.00 at 16 gives 232.00. The result is not rounded here.
  return invoice.Value(InvoiceRecord::kNet) * (1.0 + invoice.Value(InvoiceRecord::kVatRate) / 100.0);
}

}  // namespace programs::invoicing
