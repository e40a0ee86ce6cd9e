// The 68-byte record of parameter files: record k of a file is parameter k.
// Shared by the reader and writer of single values, the parameter editor and
// the compiler of parameter-file sources.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace params {

inline constexpr std::size_t kParameterRecordSize = 68;
inline constexpr std::size_t kParameterTextSize = 30;

// ParameterType codes; the same numbers are the mask run time's field types.
inline constexpr std::int16_t kTypeString = 1;
inline constexpr std::int16_t kTypeStringUpper = 2;
inline constexpr std::int16_t kTypeStringLower = 3;
inline constexpr std::int16_t kTypeInteger2 = 11;
inline constexpr std::int16_t kTypeInteger4 = 12;
inline constexpr std::int16_t kTypeReal = 21;
inline constexpr std::int16_t kTypeReal8 = 22;
inline constexpr std::int16_t kTypeDate6 = 30;
inline constexpr std::int16_t kTypeDate8 = 31;
inline constexpr std::int16_t kTypeTime4 = 40;
inline constexpr std::int16_t kTypeTime6 = 41;

using ParameterText = std::array<char, kParameterTextSize>;

struct ParameterRecord {
  std::int32_t Number = 0;
  std::int16_t ValueType = 0;  // 0 or less: empty slot
  ParameterText Description{};
  ParameterText Value{};
  char Listed = ' ';  // 'J': shown in the editor's list
  char Reserved = ' ';
};

using ParameterRecordBytes = std::array<std::uint8_t, kParameterRecordSize>;

// An empty slot: Number = its index, type 0, everything else blank.
ParameterRecord EmptyParameterRecord(std::int32_t number);

ParameterRecordBytes EncodeParameterRecord(const ParameterRecord& record);
ParameterRecord DecodeParameterRecord(std::span<const std::uint8_t, kParameterRecordSize> bytes);

// Fills a text field with blanks and puts text in from its first position,
// cut to the field's size.
void SetParameterText(std::span<char> field, std::string_view text);
// The field without leading and trailing blanks.
std::string TrimmedParameterText(const ParameterText& field);

// The name the editor shows for a type code; "----------" for unknown codes.
std::string_view ParameterTypeName(std::int16_t type);
// A type code from its name (case and runs of blanks ignored: "real 4b"
// finds "Real    4B") or from its decimal code; nullopt for anything else.
std::optional<std::int16_t> ParameterTypeFromName(std::string_view name);

}  // namespace params
