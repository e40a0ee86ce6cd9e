/*
 * Keeps a window of consecutive positions of one invoice as formatted rows for the mask. Scroll
 * and Reload only work out which position number comes first; FillFrom then reads the rows from
 * there, and FormatRow builds each text. The position file holds the positions of many invoices,
 * so each walk stops at the first record of another one. Moves start from the position numbers
 * kept in the rows, not from wherever the file was left.
 */
#include "programs/invoicing/position_list.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "shared/mask/fields.h"
#include "shared/records/article_file.h"
#include "shared/records/invoice_files.h"
#include "shared/records/record_operations.h"
#include "shared/reports/walk_reads.h"
#include "shared/tools/numbers.h"
#include "shared/tools/text.h"

namespace programs::invoicing {

using records::ArticleRecord;
using records::InvoicePositionRecord;
using records::InvoiceTextRecord;

namespace {

bool SameInvoice(const InvoicePositionRecord& rec, std::int32_t invoice) {
  return rec.Get(InvoicePositionRecord::kInvoice) == invoice;
}

}  // namespace

// Both kinds of row end their last figure at column 76 while the figures fit: 8 + 57 + 11 for a
// text, 8 + 11 + 31 + 7 + 9 + 10 for an article with its ten-character number. A text without a
// price shows blanks, not 0.00.
void PositionList::FormatRow(const InvoicePositionRecord& position, std::array<char, 80>& text) {
  std::string row = tools::IntToText(position.Get(InvoicePositionRecord::kPosition), 6) + "  ";
  const double price = position.Value(InvoicePositionRecord::kPrice);
  if (position.IsTextPosition()) {
    InvoiceTextRecord line;
    line.Clear();
    line.Set(InvoiceTextRecord::kInvoice, position.Get(InvoicePositionRecord::kInvoice));
    line.Set(InvoiceTextRecord::kPosition, position.Get(InvoicePositionRecord::kPosition));
    records::InvoiceTextUnit().SetKeyNumber(0);
    // A text position whose line is not on file is still listed, with an empty text.
    if (!records::InvoiceTextUnit().GetRecord(records::kGetEqual, line)) line.Clear();
    row += line.Text(InvoiceTextRecord::kText).substr(0, 57);
    row += price != 0 ? tools::RealToText(price, 11, 2) : std::string(9, ' ');
  } else {
    ArticleRecord article;
    article.Clear();
    article.SetText(ArticleRecord::kNumber, position.Text(InvoicePositionRecord::kArticle));
    // The article unit's key is put back after the lookup, because paging through articles in the
    // position dialog goes by the key that is set.
    const std::int16_t key = records::ArticleUnit().KeyNumber();
    records::ArticleUnit().SetKeyNumber(records::kArticleNumberKey);
    const bool found = records::ArticleUnit().GetRecord(records::kGetEqual, article);
    records::ArticleUnit().SetKeyNumber(key);
    const std::int32_t quantity = position.Get(InvoicePositionRecord::kQuantity);
    row += position.Text(InvoicePositionRecord::kArticle) + " ";
    // An article that is not on file shows a question mark and 30 blanks, which keeps the 31
    // columns of the description.
    row += found ? article.Text(ArticleRecord::kDescription).substr(0, 31) : "?" + std::string(30, ' ');
    row += " " + tools::IntToText(quantity, 6) + tools::RealToText(price, 9, 2) +
           tools::RealToText(quantity * price, 10, 2);
  }
  tools::CopyPadded(std::span<char>(text), row);
}

void PositionList::Bind() {
  for (int i = 0; i < kPositionRows; ++i)
    mask::BindField(static_cast<std::int16_t>(kFirstPositionField + i), std::span<char>(rows_[static_cast<std::size_t>(i)].text));
}

// With count_ at 0, Reload starts from the first position and a relative Scroll does nothing.
void PositionList::Clear() {
  for (PositionListRow& row : rows_) {
    row.position = 0;
    row.number = 0;
    row.text.fill(' ');
  }
  count_ = 0;
}

// A read that fails other than at the end (a damaged position) shows the
// status box; the rows keep what was read before it.
bool PositionList::FillFrom(std::int32_t invoice, std::int32_t number, std::int16_t op) {
  const auto read = [&](std::int16_t readOp, InvoicePositionRecord& rec) {
    return reports::ReadInWalk(records::InvoicePositionUnit(), readOp, rec.bytes) && SameInvoice(rec, invoice);
  };
  InvoicePositionRecord rec;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  rec.Set(InvoicePositionRecord::kPosition, number);
  records::InvoicePositionUnit().SetKeyNumber(0);
  // The first read comes before Clear, so a fill that finds nothing leaves the old rows standing.
  bool found = read(op, rec);
  if (!found) return false;
  Clear();
  while (found && count_ < kPositionRows) {
    PositionListRow& row = rows_[static_cast<std::size_t>(count_++)];
    // The record position must be taken before the next read moves the file on.
    row.position = records::InvoicePositionUnit().GetPosition();
    row.number = rec.Get(InvoicePositionRecord::kPosition);
    FormatRow(rec, row.text);
    // FormatRow reads other files only; the position file stays on rec.
    found = read(records::kGetNext, rec);
  }
  return true;
}

void PositionList::Reload(std::int32_t invoice) {
  // If the top position was deleted, the next higher number takes its place: with 4 gone, the rows
  // start at 5. When nothing is left from there on, the list goes back to the start, or is cleared
  // if the invoice has no positions.
  if (count_ > 0 && FillFrom(invoice, rows_[0].number, records::kGetGreaterOrEqual)) return;
  static_cast<void>(Scroll(0, invoice));
}

// n is 0 for the start, 999 for the end, otherwise the number of rows to move, negative for back.
// False means that there was nothing to show or no row to move to.
bool PositionList::Scroll(int n, std::int32_t invoice) {
  if (n == 0) {
    if (FillFrom(invoice, 0, records::kGetGreaterOrEqual)) return true;
    Clear();
    return false;
  }
  InvoicePositionRecord rec;
  std::int32_t top = 0;
  if (n == 999) {
    // The last ten positions: back from the largest number there is.
    rec.Clear();
    rec.Set(InvoicePositionRecord::kInvoice, invoice);
    rec.Set(InvoicePositionRecord::kPosition, std::numeric_limits<std::int32_t>::max());
    records::InvoicePositionUnit().SetKeyNumber(0);
    // The read lands on the invoice's last position, or on an earlier invoice when this one has
    // none, which SameInvoice rejects.
    bool found = records::InvoicePositionUnit().GetRecord(records::kGetLessOrEqual, rec) && SameInvoice(rec, invoice);
    if (!found) {
      Clear();
      return false;
    }
    // Steps back at most nine times, keeping the last number that still belongs to the invoice.
    // With positions 1 to 25, top goes from 25 down to 16 and the rows show 16 to 25.
    for (int i = 1; found && i <= kPositionRows; ++i) {
      top = rec.Get(InvoicePositionRecord::kPosition);
      found = i < kPositionRows && records::InvoicePositionUnit().GetRecord(records::kGetPrevious, rec) &&
              SameInvoice(rec, invoice);
    }
    return FillFrom(invoice, top, records::kGetGreaterOrEqual);
  }
  if (count_ == 0) return false;
  // From the top row n rows on or back, as far as the invoice goes.
  int moved = 0;
  rec.Clear();
  rec.Set(InvoicePositionRecord::kInvoice, invoice);
  top = rows_[0].number;
  if (n > 0) {
    // Moving on only while rows below the last one exist.
    rec.Set(InvoicePositionRecord::kPosition, rows_[static_cast<std::size_t>(count_ - 1)].number);
    if (!records::InvoicePositionUnit().GetRecord(records::kGetEqual, rec)) return false;
    std::vector<std::int32_t> numbers;
    for (const PositionListRow& row : std::span(rows_).first(static_cast<std::size_t>(count_)))
      numbers.push_back(row.number);
    // The shown numbers are followed by those found below them, so the new top is the entry at
    // index moved. With 1 to 10 shown out of 12 and n = 10, only 11 and 12 are found, moved is 2
    // and the top becomes 3, which keeps the window full.
    while (moved < n && records::InvoicePositionUnit().GetRecord(records::kGetNext, rec) && SameInvoice(rec, invoice)) {
      numbers.push_back(rec.Get(InvoicePositionRecord::kPosition));
      ++moved;
    }
    if (moved == 0) return false;
    top = numbers[static_cast<std::size_t>(moved)];
  } else {
    rec.Set(InvoicePositionRecord::kPosition, top);
    if (!records::InvoicePositionUnit().GetRecord(records::kGetEqual, rec)) return false;
    // Going back stops at the invoice's first position: from top 3 with n = -10, two steps lead to
    // 1.
    while (moved < -n && records::InvoicePositionUnit().GetRecord(records::kGetPrevious, rec) && SameInvoice(rec, invoice)) {
      top = rec.Get(InvoicePositionRecord::kPosition);
      ++moved;
    }
    // Already at the first position, so the rows stay as they are.
    if (moved == 0) return false;
  }
  return FillFrom(invoice, top, records::kGetGreaterOrEqual);
}

}  // namespace programs::invoicing
