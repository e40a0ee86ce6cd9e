// How invoices and positions get their numbers: a new invoice the last
// number + 1 (the first from QD.PRM 231 on an empty file), a new article
// position the invoice's highest position + the step (QD.PRM 233), a new
// text position the next multiple of the step; the first position of an
// invoice QD.PRM 232. Numbers shown when a dialog opens are taken again at
// the insert unless the user typed one. A last number that cannot be read
// (a lock of another program, a damaged record) gives no number: the status
// box has shown why, and nothing is numbered as if the file were empty.
#pragma once

#include <cstdint>
#include <optional>

namespace programs::invoicing {

// QDF1.000 must be open; its key number is left at 0.
std::optional<std::int32_t> NextInvoiceNumber();

// The highest position number of the invoice, 0 when it has none.
// QDF2.000 must be open.
std::optional<std::int32_t> LastPositionNumber(std::int32_t invoice);

enum class PositionKind : std::uint8_t { kArticle, kText };
std::optional<std::int32_t> NextPositionNumber(std::int32_t invoice, PositionKind kind);

// The step of QD.PRM 233; 1 when it cannot be read or is 0 or less.
std::int32_t PositionStep();

}  // namespace programs::invoicing
