/*
 * Checks a typed number through FindByNumber and keeps the name shown beside it in step with the
 * result.
 */
#include "shared/lookup/named_number.h"

#include <string_view>

#include "shared/mask/mask.h"
#include "shared/tools/text.h"

namespace lookup {

void HoldFullNumberField(std::int16_t field) { mask::SetFieldStayAtEnd(field); }

bool CheckNumber(const LookupKind& kind, std::span<std::uint8_t> rec, std::span<char> shownName) {
  const bool found = FindByNumber(kind, rec);
  ShowName(kind, rec, shownName);
  return found;
}

void ShowName(const LookupKind& kind, std::span<const std::uint8_t> rec, std::span<char> shownName) {
  // A name that would reach past the record's end is shown as blanks, not read in part.
  if (kind.name.offset + kind.name.width > rec.size()) {
    tools::CopyPadded(shownName, std::string_view());
    return;
  }
  tools::CopyPadded(shownName, rec.subspan(kind.name.offset, kind.name.width));
}

}  // namespace lookup
