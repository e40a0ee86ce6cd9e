/*
 * Translates between the words of the mask source and the numbers of the mask format. One table
 * each for kinds, types and flags serves both directions: the Parse functions search it by word,
 * the Word functions by value, so a name added to a table is both read and written. Parsers return
 * nullopt for a word they refuse and leave the message to the caller, while the writers fall back
 * to a number or "bitN" for a value without a name.
 */
#include "tools/maskc/source_syntax.h"

#include <array>
#include <cctype>
#include <charconv>

#include "shared/mask/mask_format.h"

namespace maskc {
namespace fmt = mask::format;

namespace {

struct Named {
  std::string_view word;
  std::int16_t value;
};

constexpr std::array<Named, 3> kKinds = {
    {{"plain", fmt::kPlainMask}, {"entry", fmt::kEntryMask}, {"page", fmt::kPageMask}}};

constexpr std::array<Named, 11> kTypes = {{{"text", 1},
                                           {"upper", 2},
                                           {"lower", 3},
                                           {"int16", 11},
                                           {"int32", 12},
                                           {"real", 21},
                                           {"real22", 22},
                                           {"TTMMJJ", 30},
                                           {"TTMMJJJJ", 31},
                                           {"HHMM", 40},
                                           {"HHMMSS", 41}}};

// FlagsWord looks names up one bit at a time, so a value here is found again only if it is a
// single bit.
constexpr std::array<Named, 5> kFlags = {{{"input", fmt::kFlagInput},
                                          {"last", fmt::kFlagEndAfter},
                                          {"beep", fmt::kFlagBeepOnRefused},
                                          {"stay", fmt::kFlagStayAtEnds},
                                          {"string", fmt::kFlagStringBinding}}};

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 may
    // be; hence the casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

template <std::size_t N>
std::optional<std::int16_t> Lookup(const std::array<Named, N>& table, std::string_view word) {
  for (const Named& n : table) {
    if (SameWord(n.word, word)) return n.value;
  }
  return std::nullopt;
}

template <std::size_t N>
std::optional<std::string_view> NameOf(const std::array<Named, N>& table, std::int16_t value) {
  for (const Named& n : table) {
    if (n.value == value) return n.word;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int16_t> ParseInt16(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // Parsing into an int lets the range test refuse 40000 instead of wrapping it. from_chars stops
  // at the first character that does not fit, so "12x" fails because ptr is not at the end.
  if (ec != std::errc() || ptr != end || word.empty() || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

// Any int16 is accepted as a number, named or not, so a kind that KindWord wrote as a number can
// be read back.
std::optional<std::int16_t> ParseKind(std::string_view word) {
  if (auto k = Lookup(kKinds, word)) return k;
  return ParseInt16(word);
}

std::string KindWord(std::int16_t kind) {
  if (auto name = NameOf(kKinds, kind)) return std::string(*name);
  return std::to_string(kind);
}

std::optional<std::int16_t> ParseFieldType(std::string_view word) {
  if (auto t = Lookup(kTypes, word)) return t;
  // Unlike a kind, a numeric type must be in the table: "21" is accepted as real, "23" is refused.
  if (auto n = ParseInt16(word); n && NameOf(kTypes, *n)) return n;
  return std::nullopt;
}

std::string FieldTypeWord(std::int16_t type) {
  if (auto name = NameOf(kTypes, type)) return std::string(*name);
  return std::to_string(type);
}

bool IsRealType(std::int16_t type) { return type == 21 || type == 22; }

// The case labels are type numbers from kTypes and must stay in step with it. The length is not
// that of the type's word: TTMMJJ (30) has 6 letters but takes 8 cells.
int ShownLength(std::int16_t type) {
  switch (type) {
    case 30:
      return 8;
    case 31:
      return 10;
    case 40:
      return 5;
    case 41:
      return 8;
    default:
      return 0;
  }
}

// An empty list gives 0. Blanks are not trimmed, and an empty word between two commas matches no
// name and fails the whole list.
std::optional<std::int16_t> ParseFlags(std::string_view list) {
  unsigned flags = 0;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view word = list.substr(0, comma);
    if (auto bit = Lookup(kFlags, word)) {
      flags |= static_cast<unsigned>(*bit);
    } else if (word.size() > 3 && SameWord(word.substr(0, 3), "bit")) {
      auto n = ParseInt16(word.substr(3));
      if (!n || *n < 0 || *n > 15) return std::nullopt;
      flags |= 1u << *n;
    } else {
      return std::nullopt;
    }
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
    if (list.empty()) return std::nullopt;  // trailing comma
  }
  // Bit 15 makes 0x8000, which becomes -32768 in the int16; FlagsWord casts back to unsigned
  // before testing bits.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(flags));
}

std::string FlagsWord(std::int16_t flags) {
  std::string out;
  const auto bits = static_cast<std::uint16_t>(flags);
  // Goes from bit 0 upwards, so the order of the words depends on the value alone and not on how a
  // source listed them. No bits set gives an empty string.
  for (int bit = 0; bit < 16; ++bit) {
    if ((bits & (1u << bit)) == 0) continue;
    if (!out.empty()) out += ',';
    auto name = NameOf(kFlags, static_cast<std::int16_t>(1 << bit));
    out += name ? std::string(*name) : "bit" + std::to_string(bit);
  }
  return out;
}

std::optional<std::uint8_t> ParseHexByte(std::string_view word) {
  if (word.size() != 2) return std::nullopt;
  unsigned value = 0;
  // Both characters must be used up: "7g" stops after the 7 and is refused. The size test above
  // keeps the fixed end pointer within the word.
  auto [ptr, ec] = std::from_chars(word.data(), word.data() + 2, value, 16);
  if (ec != std::errc() || ptr != word.data() + 2) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::string HexByte(std::uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {kDigits[value >> 4], kDigits[value & 0x0F]};
}

bool IsLegendSymbol(char c) { return c != '\0' && kLegendSymbols.find(c) != std::string_view::npos; }

}  // namespace maskc
