// The sender lines of letters and printed documents (QD.PRM 500-507) and
// the placeholders they fill, in the order of their fields: name 1 and 2,
// street, place, telephone, account, bank (507) and bank code (506).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/texttools/placeholder.h"

namespace texttools {

inline constexpr std::size_t kSenderLineCount = 8;
using SenderData = std::array<std::string, kSenderLineCount>;

inline constexpr std::array<std::string_view, kSenderLineCount> kSenderPlaceholders = {
    "&&ABSNAME1", "&&ABSNAME2", "&&ABSSTRASSE", "&&ABSORT",
    "&&ABSTELEFON", "&&ABSKONTO", "&&ABSBANK", "&&ABSBLZ"};

// Reads QD.PRM 500-505 into the first six lines, 507 into the seventh and
// 506 into the eighth; a parameter that cannot be read gives an empty line.
SenderData ReadSenderData();

// Fills the sender placeholders of the line in their order.
void FillSenderPlaceholders(const SenderData& sender, PlaceholderLine& line);

}  // namespace texttools
