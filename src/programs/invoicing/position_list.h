// The ten position rows of the invoice entry screen over QDF2.000, the
// invoice's positions in ascending number: an article position shows its
// number, article, description, quantity, price and total, a text position
// its number, the text line and its price when there is one.
#pragma once

#include <array>
#include <cstdint>

#include "shared/records/invoice_records.h"

namespace programs::invoicing {

inline constexpr int kPositionRows = 10;
inline constexpr std::int16_t kFirstPositionField = 13;

struct PositionListRow {
  std::int32_t position = 0;  // record position, 0 = empty row
  std::int32_t number = 0;    // position number
  std::array<char, 80> text{};
};

class PositionList {
 public:
  // Binds the rows to fields 13-22.
  void Bind();
  void Clear();
  // 0: from the invoice's first position; 999: so that its last shows at
  // the bottom; +n / -n: n rows on or back. False when nothing moved or no
  // position was found (0, 999).
  bool Scroll(int n, std::int32_t invoice);
  // The rows again from the same top position (from the start when it has gone).
  void Reload(std::int32_t invoice);
  int RowCount() const { return count_; }
  const PositionListRow& Row(int n) const { return rows_[static_cast<std::size_t>(n - 1)]; }
  // The last field in use (12 with no rows).
  std::int16_t LastField() const { return static_cast<std::int16_t>(count_ + kFirstPositionField - 1); }
  // The row text of a position (reads its article or text line).
  static void FormatRow(const records::InvoicePositionRecord& position, std::array<char, 80>& text);

 private:
  bool FillFrom(std::int32_t invoice, std::int32_t number, std::int16_t op);

  std::array<PositionListRow, kPositionRows> rows_{};
  int count_ = 0;
};

}  // namespace programs::invoicing
