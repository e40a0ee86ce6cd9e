// Words and value forms of the mask source language that the compiler reads
// and the dumper writes: kind, field type and flag names, attribute bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace maskc {

// "plain", "entry", "page" or a decimal number.
std::optional<std::int16_t> ParseKind(std::string_view word);
std::string KindWord(std::int16_t kind);

// "text", "upper", "lower", "int16", "int32", "real", "real22", "TTMMJJ",
// "TTMMJJJJ", "HHMM", "HHMMSS" (any case) or the type's number; only the
// types the run time knows are accepted.
std::optional<std::int16_t> ParseFieldType(std::string_view word);
std::string FieldTypeWord(std::int16_t type);
bool IsRealType(std::int16_t type);
// The cells a date or time type is shown in; 0 for the other types.
int ShownLength(std::int16_t type);

// A comma-separated list of "input", "last", "beep", "stay", "string" and
// "bitN" (N = 0..15).
std::optional<std::int16_t> ParseFlags(std::string_view list);
std::string FlagsWord(std::int16_t flags);

// Exactly two hex digits.
std::optional<std::uint8_t> ParseHexByte(std::string_view word);
std::string HexByte(std::uint8_t value);

// A whole decimal number, optionally signed, that fits an int16.
std::optional<std::int16_t> ParseInt16(std::string_view word);

// Characters that may stand for an attribute in a legend and an attribute
// drawing; the dumper hands them out in this order.
inline constexpr std::string_view kLegendSymbols =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&*+-/<>?@^_~(){}[]:,.'\"`";
bool IsLegendSymbol(char c);

}  // namespace maskc
