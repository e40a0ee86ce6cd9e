/*
 * Offers the keys of a file as mask fields and makes the chosen one current; order and unit change
 * together, after the choice is confirmed.
 */
#include "shared/listwindow/sort_order.h"

#include <string>
#include <vector>

#include "shared/mask/mask.h"

namespace listwindow {

bool ChooseSortOrder(std::span<const std::string_view> names, records::RecordFileUnit& unit, std::int16_t& order) {
  std::vector<std::string> texts(names.begin(), names.end());
  mask::ShowMask(kSortOrderMask);
  for (std::size_t i = 0; i < texts.size(); ++i) mask::BindStringField(static_cast<std::int16_t>(i + 1), texts[i]);
  mask::DisplayFields(0);
  // Fields count from 1 and keys from 0: key 2 is field 3.
  std::int16_t field = static_cast<std::int16_t>(unit.CheckedKeyNumber(order) + 1);
  if (!mask::ChooseField(field)) return false;
  order = static_cast<std::int16_t>(field - 1);
  unit.SetKeyNumber(order);
  return true;
}

}  // namespace listwindow
