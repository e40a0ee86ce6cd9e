/*
 * Turns a key name into keyboard bytes in one pass through KeyBytes. It strips the modifier
 * prefixes into a bit set, then tries the rest of the name against the plain keys, a few special
 * cases, the navigation block, the function keys and finally single characters. The tables and
 * helpers are constant and hold no state, so calls do not depend on each other. A combination
 * without a code ends as nullopt, which the terminal decoder uses to retry the name with fewer
 * modifiers.
 */
#include "platform/console/keynames.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace platform::console {
namespace {

// Bits to be combined, but the lookups compare the whole set for equality, so a name with two
// modifiers matches nothing here.
enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

struct NamedScan {
  std::string_view name;
  std::uint8_t plain;  // scan code without modifier
  std::uint8_t ctrl;   // scan code with Ctrl, 0 when there is none
};

// The cursor block and its Ctrl forms.
constexpr std::array<NamedScan, 10> kNavigation = {{
    {"Home", 0x47, 0x77},
    {"Up", 0x48, 0x8D},
    {"PgUp", 0x49, 0x84},
    {"Left", 0x4B, 0x73},
    {"Right", 0x4D, 0x74},
    {"End", 0x4F, 0x75},
    {"Down", 0x50, 0x91},
    {"PgDn", 0x51, 0x76},
    {"Ins", 0x52, 0x92},
    {"Del", 0x53, 0x93},
}};

// Scan codes of the letter keys A-Z, by the US key legend.
constexpr std::array<std::uint8_t, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// A row stands for one exact modifier set: Shift-Space needs its own row, and Shift-Enter, which
// has none, yields nullopt.
struct NamedByte {
  std::string_view name;
  unsigned modifiers;
  std::uint8_t byte;
};

constexpr std::array<NamedByte, 8> kPlainKeys = {{
    {"Enter", 0, 13},
    {"Enter", kCtrl, 10},
    {"Esc", 0, 27},
    {"Tab", 0, 9},
    {"Backspace", 0, 8},
    {"Backspace", kCtrl, 127},
    {"Space", 0, 32},
    {"Space", kShift, 32},
}};

// The casts to unsigned char matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The name must be longer than the prefix, so a bare "Ctrl-" stays whole; on failure name is left
// unchanged.
bool TakePrefix(std::string_view& name, std::string_view prefix) {
  if (name.size() <= prefix.size() || !SameName(name.substr(0, prefix.size()), prefix)) {
    return false;
  }
  name.remove_prefix(prefix.size());
  return true;
}

// The braces build a string of two characters; with parentheses the zero would be read as a count
// and the result would be empty.
std::string Extended(unsigned scan) { return std::string{'\0', static_cast<char>(scan)}; }

// F1-F10 and F11, F12, with their Shift, Ctrl and Alt scan codes.
std::optional<std::string> FunctionKey(int number, unsigned modifiers) {
  if (number < 1 || number > 12) return std::nullopt;
  // F11 and F12 have their own code ranges that do not continue those of F1-F10: Shift-F12 has
  // index 1 and gives 88h, Shift-F10 has index 9 and gives 5Dh.
  if (number > 10) {
    const int index = number - 11;
    switch (modifiers) {
      case 0: return Extended(0x85 + index);
      case kShift: return Extended(0x87 + index);
      case kCtrl: return Extended(0x89 + index);
      case kAlt: return Extended(0x8B + index);
      default: return std::nullopt;
    }
  }
  const int index = number - 1;
  switch (modifiers) {
    case 0: return Extended(0x3B + index);
    case kShift: return Extended(0x54 + index);
    case kCtrl: return Extended(0x5E + index);
    case kAlt: return Extended(0x68 + index);
    default: return std::nullopt;
  }
}

std::optional<int> FunctionNumber(std::string_view base) {
  // "F" alone is refused here so that Alt-F can still be read as a letter; two digits at most keep
  // the number small, and FunctionKey checks its range.
  if (base.size() < 2 || base.size() > 3 || (base[0] != 'F' && base[0] != 'f')) {
    return std::nullopt;
  }
  int number = 0;
  for (char c : base.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

// A single letter, digit, minus or equals sign with Ctrl or Alt.
std::optional<std::string> CharacterKey(char c, unsigned modifiers) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper >= 'A' && upper <= 'Z') {
    if (modifiers == kCtrl) return std::string(1, static_cast<char>(upper - 'A' + 1));
    if (modifiers == kAlt) return Extended(kLetterScan[upper - 'A']);
    return std::nullopt;
  }
  // The codes follow the key row, where 0 comes after 9: Alt-3 gives 7Ah, Alt-9 gives 80h, Alt-0
  // gives 81h.
  if (modifiers == kAlt && c >= '1' && c <= '9') return Extended(0x78 + (c - '1'));
  if (modifiers == kAlt && c == '0') return Extended(0x81);
  // The terminal decoder dereferences the result for "Ctrl-2" unchecked, so this case must keep
  // returning a value.
  if (modifiers == kCtrl && c == '2') return Extended(0x03);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KeyBytes(std::string_view name) {
  unsigned modifiers = 0;
  // Each prefix is tried once in this order, so "Alt-Ctrl-A" leaves "Ctrl-A" as the name and finds
  // nothing.
  if (TakePrefix(name, "Shift-")) modifiers |= kShift;
  if (TakePrefix(name, "Ctrl-")) modifiers |= kCtrl;
  if (TakePrefix(name, "Alt-")) modifiers |= kAlt;

  for (const auto& key : kPlainKeys) {
    if (key.modifiers == modifiers && SameName(key.name, name)) {
      return std::string(1, static_cast<char>(key.byte));
    }
  }
  if (modifiers == kShift && SameName(name, "Tab")) return Extended(0x0F);
  if (modifiers == kAlt && SameName(name, "Minus")) return Extended(0x82);
  if (modifiers == kAlt && SameName(name, "Equals")) return Extended(0x83);
  for (const auto& key : kNavigation) {
    if (!SameName(key.name, name)) continue;
    if (modifiers == 0) return Extended(key.plain);
    if (modifiers == kCtrl) return Extended(key.ctrl);
    // Shift-Up ends here, and the decoder's retry without Shift then gets 0, 48h.
    return std::nullopt;
  }
  if (const auto number = FunctionNumber(name)) return FunctionKey(*number, modifiers);
  if (name.size() == 1) return CharacterKey(name[0], modifiers);
  return std::nullopt;
}

}  // namespace platform::console
