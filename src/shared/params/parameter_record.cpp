/*
 * Turns a parameter record into its 68 bytes and back, and looks after the blank-filled text
 * fields and the names of the type codes. Encoding and decoding take their positions from the same
 * offset constants, so a record survives the round trip unchanged. Numbers are built by shifts,
 * low byte first, whatever the machine's own byte order. One name table serves both lookups: code
 * to name, and name or decimal code to code.
 */
#include "shared/params/parameter_record.h"

#include <algorithm>
#include <charconv>

namespace params {
namespace {

struct TypeName {
  std::int16_t code;
  std::string_view name;
};

constexpr std::array<TypeName, 11> kTypeNames = {{
    {kTypeString, "String"},
    {kTypeStringUpper, "String  G"},
    {kTypeStringLower, "String  K"},
    {kTypeInteger2, "Integer 2B"},
    {kTypeInteger4, "Integer 4B"},
    {kTypeReal, "Real    4B"},
    {kTypeReal8, "Real    8B"},
    {kTypeDate6, "TTMMJJ"},
    {kTypeDate8, "TTMMJJJJ"},
    {kTypeTime4, "HHMM"},
    {kTypeTime6, "HHMMSS"},
}};

// Byte positions: number 0-3, type 4-5, description 6-35, value 36-65, then one byte each at 66
// and 67, together 68. Both texts are 30 bytes long, so a change of kParameterTextSize would shift
// everything behind them.
constexpr std::size_t kNumberAt = 0;
constexpr std::size_t kTypeAt = 4;
constexpr std::size_t kDescriptionAt = 6;
constexpr std::size_t kValueAt = 36;
constexpr std::size_t kListedAt = 66;
constexpr std::size_t kReservedAt = 67;

// Upper case with every run of blanks made one blank, ends trimmed.
std::string NormalisedName(std::string_view name) {
  std::string out;
  bool blank = false;
  for (char c : name) {
    if (c == ' ' || c == '\t') {
      // A blank is only remembered here and put out before the next other character, so blanks at
      // either end vanish: " real  4b " becomes "REAL 4B".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  }
  return out;
}

}  // namespace

ParameterRecord EmptyParameterRecord(std::int32_t number) {
  ParameterRecord record;
  record.Number = number;
  record.Description.fill(' ');
  record.Value.fill(' ');
  return record;
}

ParameterRecordBytes EncodeParameterRecord(const ParameterRecord& record) {
  ParameterRecordBytes bytes{};
  // The unsigned copy lets negative numbers be shifted as plain bit patterns. 300 is stored as 2C
  // 01 00 00.
  auto number = static_cast<std::uint32_t>(record.Number);
  for (std::size_t i = 0; i < 4; ++i) bytes[kNumberAt + i] = static_cast<std::uint8_t>(number >> (8 * i));
  auto type = static_cast<std::uint16_t>(record.ValueType);
  bytes[kTypeAt] = static_cast<std::uint8_t>(type);
  bytes[kTypeAt + 1] = static_cast<std::uint8_t>(type >> 8);
  std::copy(record.Description.begin(), record.Description.end(), bytes.begin() + kDescriptionAt);
  std::copy(record.Value.begin(), record.Value.end(), bytes.begin() + kValueAt);
  bytes[kListedAt] = static_cast<std::uint8_t>(record.Listed);
  bytes[kReservedAt] = static_cast<std::uint8_t>(record.Reserved);
  return bytes;
}

ParameterRecord DecodeParameterRecord(std::span<const std::uint8_t, kParameterRecordSize> bytes) {
  ParameterRecord record;
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < 4; ++i) number |= static_cast<std::uint32_t>(bytes[kNumberAt + i]) << (8 * i);
  record.Number = static_cast<std::int32_t>(number);
  // Narrowing to 16 bits brings the sign back: FF FF becomes -1, which counts as an empty slot.
  record.ValueType = static_cast<std::int16_t>(bytes[kTypeAt] | (bytes[kTypeAt + 1] << 8));
  std::copy_n(bytes.begin() + kDescriptionAt, kParameterTextSize, record.Description.begin());
  std::copy_n(bytes.begin() + kValueAt, kParameterTextSize, record.Value.begin());
  record.Listed = static_cast<char>(bytes[kListedAt]);
  record.Reserved = static_cast<char>(bytes[kReservedAt]);
  return record;
}

void SetParameterText(std::span<char> field, std::string_view text) {
  std::fill(field.begin(), field.end(), ' ');
  std::copy_n(text.begin(), std::min(text.size(), field.size()), field.begin());
}

std::string TrimmedParameterText(const ParameterText& field) {
  std::string_view text(field.data(), field.size());
  std::size_t first = text.find_first_not_of(' ');
  // An all-blank field must leave here, because npos is no valid start for substr.
  if (first == std::string_view::npos) return std::string();
  std::size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string_view ParameterTypeName(std::int16_t type) {
  for (const TypeName& t : kTypeNames)
    if (t.code == type) return t.name;
  return "----------";
}

std::optional<std::int16_t> ParameterTypeFromName(std::string_view name) {
  std::string wanted = NormalisedName(name);
  for (const TypeName& t : kTypeNames)
    if (NormalisedName(t.name) == wanted) return t.code;
  // No name matched, so the text may be a code. The whole of it must be a number found in the
  // table: "30" gives kTypeDate6, while "30x" and "5" give nullopt.
  int code = 0;
  auto [end, ec] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), code);
  if (ec != std::errc() || end != wanted.data() + wanted.size() || wanted.empty()) return std::nullopt;
  for (const TypeName& t : kTypeNames)
    if (t.code == code) return t.code;
  return std::nullopt;
}

}  // namespace params
