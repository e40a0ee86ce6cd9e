// The dialogs of one position: an article position (mask 22: article,
// quantity, price, with the stock check) and a text position (mask 14: one
// line of 80 characters with an optional price, booking-text proposals and
// the print commands of F6). They write nothing: they return what is to be
// stored or deleted, which the entry screen writes as one change.
#pragma once

#include <cstdint>
#include <optional>

#include "programs/invoicing/invoice_changes.h"

namespace programs::invoicing {

// position: the record position of the stored position (0 = a new one).
// nullopt: Esc, or the position could not be read.
std::optional<PositionChange> EditArticlePosition(std::int32_t position, std::int32_t invoice);
std::optional<PositionChange> EditTextPosition(std::int32_t position, std::int32_t invoice);

// Mask 32: 'L', 'Z', 'S' or 'B' (empty line, subtotal, page break,
// remark); false on Esc.
bool ChooseTextLineKind(char& kind);

}  // namespace programs::invoicing
