// The notation of the printer strings in QD.PRM turned into bytes.
#include <charconv>
#include <cstdint>

#include "shared/tools/list_output.h"
#include "shared/tools/text.h"

namespace tools {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The byte of a run of digits (its number's low 8 bits); false for an empty
// run or one beyond the 32-bit range.
bool CodeOfRun(const std::string& run, char& code) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), number);
  if (run.empty() || error != std::errc() || end != run.data() + run.size()) return false;
  code = static_cast<char>(static_cast<std::uint8_t>(number & 0xFF));
  return true;
}

}  // namespace

std::string ParseControlCodes(std::string_view text) {
  std::string source(text);
  TrimText(source);
  RemoveChar(source, ' ');
  std::string result;
  std::string run;
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    if (c != ',' && !IsDigit(c)) {
      result.push_back(c);
      run.clear();
      continue;
    }
    if (c != ',') run.push_back(c);
    if (c == ',' || i + 1 == source.size()) {
      char code = 0;
      if (CodeOfRun(run, code)) result.push_back(code);
      run.clear();
    }
  }
  return result;
}

}  // namespace tools
