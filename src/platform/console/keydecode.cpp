#include "platform/console/keydecode.h"

#include <array>
#include <memory>

#include "platform/console/keynames.h"
#include "platform/cp437/cp437.h"

namespace platform::console {
namespace {

constexpr char kEsc = 27;

struct SymName {
  TermKeySym sym;
  const char* name;
};

constexpr std::array<SymName, 18> kSymNames = {{
    {TERMKEY_SYM_BACKSPACE, "Backspace"}, {TERMKEY_SYM_DEL, "Backspace"},
    {TERMKEY_SYM_TAB, "Tab"},             {TERMKEY_SYM_ENTER, "Enter"},
    {TERMKEY_SYM_KPENTER, "Enter"},       {TERMKEY_SYM_ESCAPE, "Esc"},
    {TERMKEY_SYM_SPACE, "Space"},         {TERMKEY_SYM_UP, "Up"},
    {TERMKEY_SYM_DOWN, "Down"},           {TERMKEY_SYM_LEFT, "Left"},
    {TERMKEY_SYM_RIGHT, "Right"},         {TERMKEY_SYM_HOME, "Home"},
    {TERMKEY_SYM_FIND, "Home"},           {TERMKEY_SYM_END, "End"},
    {TERMKEY_SYM_SELECT, "End"},          {TERMKEY_SYM_PAGEUP, "PgUp"},
    {TERMKEY_SYM_PAGEDOWN, "PgDn"},       {TERMKEY_SYM_INSERT, "Ins"},
}};

std::string Prefix(int modifiers) {
  std::string prefix;
  if (modifiers & TERMKEY_KEYMOD_SHIFT) prefix += "Shift-";
  if (modifiers & TERMKEY_KEYMOD_CTRL) prefix += "Ctrl-";
  if (modifiers & TERMKEY_KEYMOD_ALT) prefix += "Alt-";
  return prefix;
}

// The bytes of a named key with modifiers; Shift alone is dropped where the
// PC keyboard gives the key without it (Shift-Up is Up).
std::string NamedKey(const std::string& name, int modifiers) {
  if (auto bytes = KeyBytes(Prefix(modifiers) + name)) return *bytes;
  if (modifiers & TERMKEY_KEYMOD_SHIFT) {
    if (auto bytes = KeyBytes(Prefix(modifiers & ~TERMKEY_KEYMOD_SHIFT) + name)) return *bytes;
  }
  return std::string();
}

std::string SymbolKey(const TermKeyKey& key) {
  const char* name = key.code.sym == TERMKEY_SYM_DELETE ? "Del" : nullptr;
  for (const auto& entry : kSymNames) {
    if (entry.sym == key.code.sym) name = entry.name;
  }
  return name == nullptr ? std::string() : NamedKey(name, key.modifiers);
}

// Terminfo numbers F13-F60 as F1-F12 with Shift, Ctrl, Ctrl-Shift and Alt.
std::string FunctionKey(const TermKeyKey& key) {
  int number = key.code.number;
  int modifiers = key.modifiers;
  constexpr std::array<int, 4> kGroupModifiers = {
      TERMKEY_KEYMOD_SHIFT, TERMKEY_KEYMOD_CTRL, TERMKEY_KEYMOD_CTRL | TERMKEY_KEYMOD_SHIFT,
      TERMKEY_KEYMOD_ALT};
  if (number > 12 && number <= 60) {
    modifiers |= kGroupModifiers[(number - 13) / 12];
    number = (number - 13) % 12 + 1;
  }
  return NamedKey("F" + std::to_string(number), modifiers);
}

std::string ControlCharacter(long codepoint) {
  if (codepoint == 'h') return std::string(1, '\x7F');  // Ctrl-Backspace sends 08h
  if (codepoint == ' ' || codepoint == '@' || codepoint == '2') return *KeyBytes("Ctrl-2");
  if ((codepoint >= 'a' && codepoint <= 'z') || (codepoint >= '@' && codepoint <= '_')) {
    return std::string(1, static_cast<char>(codepoint & 0x1F));
  }
  return std::string();
}

std::string AltCharacter(long codepoint) {
  std::string name;
  if (codepoint == '-' || codepoint == U'ß') {
    name = "Minus";
  } else if (codepoint == '=' || codepoint == U'´') {
    name = "Equals";
  } else if (codepoint > ' ' && codepoint < 0x7F) {
    name = std::string(1, static_cast<char>(codepoint));
  }
  return KeyBytes("Alt-" + name).value_or(std::string());
}

std::string CharacterKey(const TermKeyKey& key) {
  const long codepoint = key.code.codepoint;
  const int modifiers = key.modifiers & ~TERMKEY_KEYMOD_SHIFT;
  if (modifiers == 0) {
    const std::uint8_t byte = cp437::FromUnicode(static_cast<char32_t>(codepoint), 0);
    return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
  }
  if (modifiers == TERMKEY_KEYMOD_CTRL) return ControlCharacter(codepoint);
  if (modifiers == TERMKEY_KEYMOD_ALT) return AltCharacter(codepoint);
  return std::string();
}

}  // namespace

std::string BiosBytes(const TermKeyKey& key) {
  std::string bytes;
  switch (key.type) {
    case TERMKEY_TYPE_UNICODE: bytes = CharacterKey(key); break;
    case TERMKEY_TYPE_FUNCTION: bytes = FunctionKey(key); break;
    case TERMKEY_TYPE_KEYSYM: bytes = SymbolKey(key); break;
    default: return bytes;
  }
  // An Alt form the PC keyboard has no code for is Esc typed just before
  // the key (the terminal sends both the same way): deliver both.
  if (bytes.empty() && (key.modifiers & TERMKEY_KEYMOD_ALT)) {
    TermKeyKey plain = key;
    plain.modifiers &= ~TERMKEY_KEYMOD_ALT;
    const std::string rest = BiosBytes(plain);
    if (!rest.empty()) bytes = kEsc + rest;
  }
  return bytes;
}

TermKey* NewKeyDecoder(const char* term) {
  TermKey* decoder = termkey_new_abstract(term, TERMKEY_FLAG_UTF8);
  if (decoder != nullptr) {
    termkey_set_canonflags(decoder, termkey_get_canonflags(decoder) | TERMKEY_CANON_DELBS);
  }
  return decoder;
}

bool TakeDecodedKeys(TermKey* decoder, bool force, std::string& keys) {
  TermKeyKey key;
  while (true) {
    TermKeyResult result = termkey_getkey(decoder, &key);
    if (result == TERMKEY_RES_AGAIN) {
      if (!force) return true;
      result = termkey_getkey_force(decoder, &key);
    }
    if (result != TERMKEY_RES_KEY) return false;
    keys += BiosBytes(key);
  }
}

std::string DecodeTerminalBytes(std::string_view raw, const char* term) {
  std::unique_ptr<TermKey, void (*)(TermKey*)> decoder(NewKeyDecoder(term), termkey_destroy);
  std::string keys;
  if (!decoder) return keys;
  while (!raw.empty()) {
    const std::size_t pushed = termkey_push_bytes(decoder.get(), raw.data(), raw.size());
    raw.remove_prefix(pushed);
    TakeDecodedKeys(decoder.get(), false, keys);
    if (pushed == 0) break;
  }
  TakeDecodedKeys(decoder.get(), true, keys);
  return keys;
}

}  // namespace platform::console
