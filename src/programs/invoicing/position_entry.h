// The dialogs of one position: an article position (mask 22: article,
// quantity, price, with the stock check) and a text position (mask 14: one
// line of 80 characters with an optional price, booking-text proposals and
// the print commands of F6). What they store or delete goes through the
// writer the entry screen gives them, as one change; a store that fails
// keeps the dialog open with what was typed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "programs/invoicing/invoice_changes.h"

namespace programs::invoicing {

// Writes one change; the record position of the stored position (0 after
// a delete), nullopt when nothing was written (the status box has said why).
using PositionWriter = std::function<std::optional<std::int32_t>(const PositionChange&)>;

// position: the record position of the stored position (0 = a new one).
// The writer's result for the change that ended the dialog; nullopt on Esc,
// when the position could not be read, or when a delete failed.
std::optional<std::int32_t> EditArticlePosition(std::int32_t position, std::int32_t invoice,
                                                const PositionWriter& write);
std::optional<std::int32_t> EditTextPosition(std::int32_t position, std::int32_t invoice,
                                             const PositionWriter& write);

// Mask 32: 'L', 'Z', 'S' or 'B' (empty line, subtotal, page break,
// remark); false on Esc.
bool ChooseTextLineKind(char& kind);

}  // namespace programs::invoicing
