/*
 * Splits one source line into number, kind and cells, and checks a finished value against a
 * parameter type. ParseSourceLine trims the line, picks the kind from the first '|' or '=' and
 * passes the cells through FieldText, which turns UTF-8 into CP437 before measuring the length.
 * CheckValue is a separate step because a "number = value" line carries no type: the caller has to
 * supply it from the earlier definition. The functions keep no state between calls and report
 * failure as false plus one message without file name or line number.
 */
#include "tools/paramc/source_line.h"

#include <algorithm>
#include <vector>

#include "platform/cp437/cp437.h"
#include "shared/params/parameter_record.h"
#include "shared/params/parameter_value.h"

namespace paramc {
namespace {

std::string_view Trimmed(std::string_view text) {
  // Only spaces and tabs are cut, so a line end has to be removed by the caller.
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool AllDigits(std::string_view text) {
  // Empty text passes too, which is why CheckValue compares the length as well.
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A CP437 text of at most 30 characters from a UTF-8 cell.
bool FieldText(std::string_view cell, const char* what, std::string& out, std::string& error) {
  if (!Utf8ToCp437(Trimmed(cell), out)) {
    error = std::string(what) + " holds a character outside code page 437";
    return false;
  }
  // The limit counts CP437 bytes, one per character; "ä" takes two bytes in UTF-8 but counts once
  // here.
  if (out.size() > params::kParameterTextSize) {
    error = std::string(what) + " is longer than 30 characters";
    return false;
  }
  return true;
}

bool ParseNumber(std::string_view text, int& number, std::string& error) {
  std::optional<std::int64_t> parsed = params::ParseParameterInteger(text);
  // The digits test comes on top of the parser so that a signed number is refused as well.
  if (!parsed || !AllDigits(text)) {
    error = "a parameter number must come first";
    return false;
  }
  if (*parsed < 1 || *parsed > kMaxParameterNumber) {
    error = "parameter number " + std::string(text) + " is outside 1 to 32767";
    return false;
  }
  number = static_cast<int>(*parsed);
  return true;
}

// The '|'-separated cells after the number: type, listed, description and
// the value, which takes the rest of the line ('|' included).
bool ParseDefinition(std::string_view rest, SourceLine& line, std::string& error) {
  std::vector<std::string_view> cells;
  // Only three bars are cut off here, so in "7 | type | J | Name | a|b" the value left in rest is
  // "a|b".
  while (cells.size() < 3) {
    std::size_t bar = rest.find('|');
    if (bar == std::string_view::npos) {
      error = "a definition needs five columns: number | type | listed | description | value";
      return false;
    }
    cells.push_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  std::optional<std::int16_t> type = params::ParameterTypeFromName(Trimmed(cells[0]));
  if (!type) {
    error = "unknown type \"" + std::string(Trimmed(cells[0])) + "\"";
    return false;
  }
  line.type = *type;
  std::string_view listed = Trimmed(cells[1]);
  if (listed != "J" && listed != "N") {
    error = "the listed column must be J or N";
    return false;
  }
  line.listed = listed[0];
  if (!FieldText(cells[2], "the description", line.description, error)) return false;
  if (line.description.empty()) {
    error = "the description is empty";
    return false;
  }
  return FieldText(rest, "the value", line.value, error);
}

bool IsTextType(std::int16_t type) {
  return type == params::kTypeString || type == params::kTypeStringUpper || type == params::kTypeStringLower;
}

// Digits of a date or time type; 0 for the others.
std::size_t DigitCount(std::int16_t type) {
  switch (type) {
    case params::kTypeDate6: return 6;
    case params::kTypeDate8: return 8;
    case params::kTypeTime4: return 4;
    case params::kTypeTime6: return 6;
    // With 0 CheckValue skips the digit test.
    default: return 0;
  }
}

std::string CaseChanged(std::string_view text, bool upper) {
  std::string out(text);
  for (char& c : out) {
    // The byte goes through an unsigned type because CP437 letters above 127 are negative where
    // char is signed.
    auto byte = static_cast<std::uint8_t>(c);
    c = static_cast<char>(upper ? platform::cp437::UpCaseChar(byte) : platform::cp437::LowCaseChar(byte));
  }
  return out;
}

}  // namespace

bool IsReference(std::string_view value) {
  // "&" and "&35" are references; "&&35" and the empty value are plain values.
  return !value.empty() && value[0] == '&' && (value.size() == 1 || value[1] != '&');
}

bool Utf8ToCp437(std::string_view utf8, std::string& cp437) {
  cp437.clear();
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    char32_t ch = platform::cp437::DecodeUtf8(utf8, pos);
    std::uint8_t byte = platform::cp437::FromUnicode(ch, 0);
    // 0 is the fallback for a character the code page lacks, so it means failure unless the
    // character itself is NUL. The output then holds the part converted so far.
    if (byte == 0 && ch != 0) return false;
    cp437 += static_cast<char>(byte);
  }
  return true;
}

bool ParseSourceLine(std::string_view text, SourceLine& line, std::string& error) {
  // The reset keeps cells of the previous line out of a reused object; blank and comment lines
  // leave it as kNothing.
  line = SourceLine();
  std::string_view trimmed = Trimmed(text);
  if (trimmed.empty() || trimmed[0] == '#') return true;
  // The separator that comes first decides: "12 = a|b" sets the value "a|b", while a '=' inside a
  // definition's description or value is ordinary text.
  std::size_t end = trimmed.find_first_of("|=");
  if (end == std::string_view::npos) {
    error = "expected \"number | type | listed | description | value\" or \"number = value\"";
    return false;
  }
  if (!ParseNumber(Trimmed(trimmed.substr(0, end)), line.number, error)) return false;
  std::string_view rest = trimmed.substr(end + 1);
  if (trimmed[end] == '=') {
    line.kind = SourceLine::Kind::kValue;
    return FieldText(rest, "the value", line.value, error);
  }
  line.kind = SourceLine::Kind::kDefinition;
  return ParseDefinition(rest, line, error);
}

bool CheckValue(std::int16_t type, std::string_view value, std::string& error) {
  const std::string typeName(params::ParameterTypeName(type));
  if (IsReference(value)) return true;  // checked once all sources are read
  if (IsTextType(type)) {
    // The value is compared with its case-changed form and refused when they differ; it is not
    // converted for the user.
    if (type != params::kTypeString && value != CaseChanged(value, type == params::kTypeStringUpper)) {
      error = "a \"" + typeName + "\" value must be in " +
              (type == params::kTypeStringUpper ? "upper" : "lower") + " case";
      return false;
    }
    return true;
  }
  if (type == params::kTypeInteger2 || type == params::kTypeInteger4) {
    if (!params::StoredTextFromString(type, value)) {
      error = "\"" + std::string(value) + "\" is no integer of type \"" + typeName + "\"";
      return false;
    }
    return true;
  }
  if (type == params::kTypeReal) {
    if (!params::ParseParameterReal(value)) {
      error = "\"" + std::string(value) + "\" is no number";
      return false;
    }
    return true;
  }
  if (std::size_t digits = DigitCount(type); digits > 0) {
    // Exactly the type's digits are required, so an empty date or time is refused.
    if (value.size() != digits || !AllDigits(value)) {
      error = "a \"" + typeName + "\" value must be " + std::to_string(digits) + " digits";
      return false;
    }
  }
  return true;
}

}  // namespace paramc
