// Small types shared by every part of the mask run time.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

namespace mask {

// One key as the programs see it: a CP437 character, or an extended key
// folded into A0h-FFh (see keys.h).
using KeyCode = std::uint8_t;

// A set of byte values (the "set of char" of answer keys, exit keys and
// character filters).
using CharSet = std::bitset<256>;

inline CharSet CharSetOf(std::string_view chars) {
  CharSet set;
  for (char c : chars) set.set(static_cast<std::uint8_t>(c));
  return set;
}

inline bool Contains(const CharSet& set, std::uint8_t byte) { return set.test(byte); }

}  // namespace mask
