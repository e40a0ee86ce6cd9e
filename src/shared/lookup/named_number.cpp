#include "shared/lookup/named_number.h"

#include <algorithm>

#include "shared/mask/mask.h"

namespace lookup {

void HoldFullNumberField(std::int16_t field) { mask::SetFieldStayAtEnd(field); }

bool CheckNumber(const LookupKind& kind, std::span<std::uint8_t> rec, std::span<char> shownName) {
  const bool found = FindByNumber(kind, rec);
  ShowName(kind, rec, shownName);
  return found;
}

void ShowName(const LookupKind& kind, std::span<const std::uint8_t> rec, std::span<char> shownName) {
  std::fill(shownName.begin(), shownName.end(), ' ');
  if (kind.name.offset + kind.name.width > rec.size()) return;
  const auto name = rec.subspan(kind.name.offset, std::min(kind.name.width, shownName.size()));
  std::transform(name.begin(), name.end(), shownName.begin(), [](std::uint8_t b) { return static_cast<char>(b); });
}

}  // namespace lookup
