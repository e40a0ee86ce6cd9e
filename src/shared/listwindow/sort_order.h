// F7 of a list program: the choice of the list's order (mask 10), one field
// for each key of the file, the cursor on the current order. Enter takes
// the field's key as the order and as the file's access path; Esc leaves
// both as they were.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shared/records/record_file_unit.h"

namespace listwindow {

inline constexpr std::int16_t kSortOrderMask = 10;

// names[k]: the text of key k. True when an order was chosen (order := its
// key number, set on unit).
bool ChooseSortOrder(std::span<const std::string_view> names, records::RecordFileUnit& unit, std::int16_t& order);

}  // namespace listwindow
