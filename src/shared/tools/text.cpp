/*
 * Cuts, fills, tests and trims blank-padded text. The overloads for unsigned bytes only
 * reinterpret their span and hand it to the char versions, so the length rules stand in one place.
 */
#include "shared/tools/text.h"

#include <algorithm>

namespace tools {

namespace {

// The range is tested first, so that negating n cannot overflow even for the smallest int.
bool FitsIn(std::size_t size, int n) {
  return n >= -kMaxTextLength && n <= kMaxTextLength &&
         static_cast<std::size_t>(n < 0 ? -n : n) <= size;
}

}  // namespace

std::string CopyToText(std::span<const char> src, int n) {
  if (n == 0 || !FitsIn(src.size(), n)) return {};
  std::string text(src.data(), static_cast<std::size_t>(n < 0 ? -n : n));
  if (n < 0) TrimText(text);
  return text;
}

std::string CopyToText(std::span<const std::uint8_t> src, int n) {
  return CopyToText(std::span(reinterpret_cast<const char*>(src.data()), src.size()), n);
}

std::string FillText(char ch, int n) {
  if (n < 0 || n > kMaxTextLength) return {};
  return std::string(static_cast<std::size_t>(n), ch);
}

bool IsBlankArea(std::span<const char> src, int n) {
  // FitsIn also accepts negative lengths, which mean trimming in CopyToText but have no meaning
  // here.
  if (n < 0 || !FitsIn(src.size(), n)) return false;
  return std::all_of(src.begin(), src.begin() + n, [](char c) { return c == ' '; });
}

bool IsBlankArea(std::span<const std::uint8_t> src, int n) {
  return IsBlankArea(std::span(reinterpret_cast<const char*>(src.data()), src.size()), n);
}

void CopyPadded(std::span<char> target, std::string_view text) {
  const std::size_t n = std::min(target.size(), text.size());
  std::copy_n(text.begin(), n, target.begin());
  std::fill(target.begin() + static_cast<std::ptrdiff_t>(n), target.end(), ' ');
}

void CopyPadded(std::span<std::uint8_t> target, std::string_view text) {
  CopyPadded(std::span(reinterpret_cast<char*>(target.data()), target.size()), text);
}

void CopyPadded(std::span<char> target, std::span<const std::uint8_t> field) {
  CopyPadded(target, std::string_view(reinterpret_cast<const char*>(field.data()), field.size()));
}

void TrimText(std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) {
    s.clear();
    return;
  }
  // The tail goes first, because erasing the front would shift the positions: "  ab " has first =
  // 2, becomes "  ab", then "ab".
  s.erase(s.find_last_not_of(' ') + 1);
  s.erase(0, first);
}

void RemoveChar(std::string& s, char ch) { std::erase(s, ch); }

}  // namespace tools
