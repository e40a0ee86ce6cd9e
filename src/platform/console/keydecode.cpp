#include "platform/console/keydecode.h"

#include <array>
#include <deque>
#include <span>

#include "platform/console/keynames.h"
#include "platform/cp437/cp437.h"

namespace platform::console {
namespace {

// libtermkey reads no terminfo: a key is known by its bytes alone, which
// differ between terminals that share a terminal type (PuTTY and xterm are
// both "xterm"), while the terminfo numbering of the function keys past F12
// differs between terminals that send the same bytes.
constexpr char kNoTerminfo[] = "";

constexpr int kShift = TERMKEY_KEYMOD_SHIFT;
constexpr int kCtrl = TERMKEY_KEYMOD_CTRL;
constexpr int kAlt = TERMKEY_KEYMOD_ALT;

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

// Second bindings, by the numeric keypad (7 Home, 1 End, 9 PgUp, 3 PgDn):
// Alt with a digit of the top row, which every terminal sends, stands for
// a Ctrl key that the Linux console and PuTTY cannot send.
struct SecondBinding {
  char digit;
  const char* key;
};
constexpr std::array<SecondBinding, 5> kSecondBindings = {{
    {'7', "Ctrl-Home"}, {'1', "Ctrl-End"}, {'9', "Ctrl-PgUp"}, {'3', "Ctrl-PgDn"}, {'2', "Ctrl-F2"},
}};

std::string Prefix(int modifiers) {
  std::string prefix;
  if (modifiers & kShift) prefix += "Shift-";
  if (modifiers & kCtrl) prefix += "Ctrl-";
  if (modifiers & kAlt) prefix += "Alt-";
  return prefix;
}

// The bytes of a named key with modifiers. A modifier the PC keyboard has
// no code for with that key is dropped: Shift-Up is Up, Alt-Down is Down.
std::string NamedKey(const std::string& name, int modifiers) {
  for (const int dropped : {0, kShift, kAlt, kShift | kAlt}) {
    if (dropped != 0 && (modifiers & dropped) != dropped) continue;
    if (auto bytes = KeyBytes(Prefix(modifiers & ~dropped) + name)) return *bytes;
  }
  return std::string();
}

std::string SymbolKey(const TermKeyKey& key) {
  // "ESC ESC" alone is Esc pressed twice in quick succession (or Alt-Esc,
  // which the PC keyboard has no code for): two steps back, as typed.
  if (key.code.sym == TERMKEY_SYM_ESCAPE && (key.modifiers & kAlt) != 0) return "\x1b\x1b";
  const char* name = key.code.sym == TERMKEY_SYM_DELETE ? "Del" : nullptr;
  for (const auto& entry : kSymNames) {
    if (entry.sym == key.code.sym) name = entry.name;
  }
  return name == nullptr ? std::string() : NamedKey(name, key.modifiers);
}

// F13-F20 are what VT220-style terminals (the Linux console, rxvt, PuTTY)
// send for Shift-F3 to Shift-F10; their Shift-F1 and Shift-F2 are F11, F12.
std::string FunctionKey(int number, int modifiers) {
  if (number > 12 && number <= 20) {
    number -= 10;
    modifiers |= kShift;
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
  for (const auto& binding : kSecondBindings) {
    if (codepoint == binding.digit) return *KeyBytes(binding.key);
  }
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

std::string PlainCharacter(long codepoint) {
  const std::uint8_t byte = cp437::FromUnicode(static_cast<char32_t>(codepoint), 0);
  return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

std::string CharacterKey(const TermKeyKey& key) {
  const long codepoint = key.code.codepoint;
  const int modifiers = key.modifiers & ~kShift;
  if (modifiers == 0) return PlainCharacter(codepoint);
  if (modifiers == kCtrl) return ControlCharacter(codepoint);
  if (modifiers == kAlt) {
    const std::string alt = AltCharacter(codepoint);
    return alt.empty() ? PlainCharacter(codepoint) : alt;
  }
  return std::string();
}

// The keys of "ESC [ n ~" by n, as libtermkey knows them.
const char* TildeKeyName(long number) {
  switch (number) {
    case 1: case 7: return "Home";
    case 2: return "Ins";
    case 3: return "Del";
    case 4: case 8: return "End";
    case 5: return "PgUp";
    case 6: return "PgDn";
    default: return nullptr;
  }
}

int TildeFunctionNumber(long number) {
  constexpr std::array<int, 34> kNumbers = {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  2,
                                            3,  4,  5,  0,  6,  7,  8,  9,  10, 0,  11, 12,
                                            13, 14, 0,  15, 16, 0,  17, 18, 19, 20};
  return number >= 1 && number <= 34 ? kNumbers[number - 1] : 0;
}

// "ESC [ n ~" with rxvt's final bytes for its modifiers: ^ Ctrl, @ Ctrl-Shift,
// $ Shift.
std::string RxvtTildeKey(long number, int modifiers) {
  if (const char* name = TildeKeyName(number)) return NamedKey(name, modifiers);
  const int function = TildeFunctionNumber(number);
  return function == 0 ? std::string() : FunctionKey(function, modifiers);
}

// Sequences libtermkey leaves undecoded: rxvt's "ESC [ n ^", "ESC [ n @" and
// Shift-arrows "ESC [ a" .. "ESC [ d".
std::string UnknownCsiKey(unsigned long command, std::span<const long> args) {
  if (command == '^' && args.size() == 1) return RxvtTildeKey(args[0], kCtrl);
  if (command == '@' && args.size() == 1) return RxvtTildeKey(args[0], kCtrl | kShift);
  constexpr std::array<const char*, 4> kArrows = {"Up", "Down", "Right", "Left"};
  if (args.empty() && command >= 'a' && command <= 'd') return NamedKey(kArrows[command - 'a'], 0);
  return std::string();
}

using TakenKey = KeyDecoder::TakenKey;

// The keys libtermkey took so far, read one at a time with a look at the
// next ones, for the sequences it splits in two or more keys. A key whose
// next one has not come yet stays in ahead for the next call.
class KeyStream {
 public:
  KeyStream(TermKey* decoder, const std::optional<KeyDecoder::ByteCharacters>& input,
            std::deque<TakenKey>& ahead, bool force)
      : decoder_(decoder), input_(input), ahead_(ahead), force_(force) {}

  // The key at the front, not taken yet; nullptr when there is none.
  const TakenKey* Front() { return Peek(0); }
  // The key n places behind the front; nullptr when it has not come (then,
  // unless forced, the front waits for it).
  const TakenKey* Peek(std::size_t n) {
    if (Fill(n + 1)) return &ahead_[n];
    if (n > 0 && !force_) incomplete_ = true;
    return nullptr;
  }
  void Drop(std::size_t n) { ahead_.erase(ahead_.begin(), ahead_.begin() + static_cast<long>(n)); }

  // Whether the front key waits for the key after it.
  bool incomplete() const { return incomplete_; }
  // Whether libtermkey waits for the rest of a sequence.
  bool waiting() const { return waiting_; }

 private:
  bool Fill(std::size_t size) {
    while (ahead_.size() < size) {
      TakenKey taken;
      TermKeyResult result = termkey_getkey(decoder_, &taken.key);
      waiting_ = result == TERMKEY_RES_AGAIN;
      if (waiting_ && force_) result = termkey_getkey_force(decoder_, &taken.key);
      if (result != TERMKEY_RES_KEY) return false;
      waiting_ = false;
      TermKeyKey& key = taken.key;
      if (input_ && key.type == TERMKEY_TYPE_UNICODE && key.code.codepoint >= 0x80 &&
          key.code.codepoint <= 0xFF) {
        key.code.codepoint = static_cast<long>((*input_)[static_cast<std::size_t>(key.code.codepoint)]);
      }
      if (taken.key.type == TERMKEY_TYPE_UNKNOWN_CSI) {
        taken.csiCount = taken.csiArgs.size();
        if (termkey_interpret_csi(decoder_, &taken.key, taken.csiArgs.data(), &taken.csiCount,
                                  &taken.csiCommand) != TERMKEY_RES_KEY) {
          taken.csiCount = 0;
        }
      }
      ahead_.push_back(taken);
    }
    return true;
  }

  TermKey* decoder_;
  const std::optional<KeyDecoder::ByteCharacters>& input_;
  std::deque<TakenKey>& ahead_;
  bool force_;
  bool incomplete_ = false;
  bool waiting_ = false;
};

bool IsCharacter(const TakenKey* taken, long low, long high, int modifiers = 0) {
  if (taken == nullptr) return false;
  const TermKeyKey& key = taken->key;
  return key.type == TERMKEY_TYPE_UNICODE && key.modifiers == modifiers &&
         key.code.codepoint >= low && key.code.codepoint <= high;
}

// rxvt's Ctrl-arrows "ESC O a" .. "ESC O d", which libtermkey gives as
// Alt-O and a letter.
std::string RxvtCtrlArrow(KeyStream& stream) {
  const TakenKey* letter = stream.Peek(1);
  if (!IsCharacter(letter, 'a', 'd')) return std::string();
  constexpr std::array<const char*, 4> kArrows = {"Ctrl-Up", "Ctrl-Down", "Ctrl-Right", "Ctrl-Left"};
  const std::string bytes = *KeyBytes(kArrows[letter->key.code.codepoint - 'a']);
  stream.Drop(2);
  return bytes;
}

// rxvt's Shift forms "ESC [ n $", which libtermkey gives as Alt-[, the
// digits and the dollar sign.
std::string RxvtShiftKey(KeyStream& stream) {
  long number = 0;
  std::size_t n = 1;
  for (; IsCharacter(stream.Peek(n), '0', '9') && n < 3; ++n) {
    number = number * 10 + (stream.Peek(n)->key.code.codepoint - '0');
  }
  if (n == 1 || !IsCharacter(stream.Peek(n), '$', '$')) return std::string();
  stream.Drop(n + 1);
  return RxvtTildeKey(number, kShift);
}

// The Linux console's F1-F5 "ESC [ [ A" .. "ESC [ [ E": an undecoded CSI
// with the final byte [ and the letter after it.
std::string LinuxFunctionKey(KeyStream& stream) {
  const TakenKey* letter = stream.Peek(1);
  if (!IsCharacter(letter, 'A', 'E', 0) && !IsCharacter(letter, 'A', 'E', kShift)) {
    return std::string();
  }
  const int number = static_cast<int>(letter->key.code.codepoint - 'A') + 1;
  stream.Drop(2);
  return FunctionKey(number, 0);
}

bool IsUnknownCsi(const TakenKey& taken, unsigned long command) {
  return taken.key.type == TERMKEY_TYPE_UNKNOWN_CSI && taken.csiCommand == command &&
         taken.csiCount == 0;
}

// The bytes of a sequence that libtermkey splits, taken from the stream;
// empty when the front key is none of them.
std::string SplitSequenceKey(KeyStream& stream) {
  const TakenKey& front = *stream.Front();
  if (IsCharacter(&front, 'O', 'O', kAlt)) return RxvtCtrlArrow(stream);
  if (IsCharacter(&front, '[', '[', kAlt)) return RxvtShiftKey(stream);
  if (IsUnknownCsi(front, '[')) return LinuxFunctionKey(stream);
  return std::string();
}

std::string SingleKey(const TakenKey& taken) {
  if (taken.key.type == TERMKEY_TYPE_UNKNOWN_CSI) {
    return UnknownCsiKey(taken.csiCommand, std::span(taken.csiArgs.data(), taken.csiCount));
  }
  return BiosBytes(taken.key);
}

}  // namespace

std::string BiosBytes(const TermKeyKey& key) {
  switch (key.type) {
    case TERMKEY_TYPE_UNICODE: return CharacterKey(key);
    case TERMKEY_TYPE_FUNCTION: return FunctionKey(key.code.number, key.modifiers);
    case TERMKEY_TYPE_KEYSYM: return SymbolKey(key);
    default: return std::string();
  }
}

KeyDecoder::KeyDecoder(const ByteCharacters* input)
    : termkey_(termkey_new_abstract(kNoTerminfo, input ? TERMKEY_FLAG_RAW : TERMKEY_FLAG_UTF8)) {
  if (input != nullptr) input_ = *input;
  if (termkey_ != nullptr) {
    termkey_set_canonflags(termkey_, termkey_get_canonflags(termkey_) | TERMKEY_CANON_DELBS);
  }
}

KeyDecoder::~KeyDecoder() {
  if (termkey_ != nullptr) termkey_destroy(termkey_);
}

std::size_t KeyDecoder::Room() const { return termkey_get_buffer_remaining(termkey_); }

std::size_t KeyDecoder::Push(const char* bytes, std::size_t size) {
  return termkey_push_bytes(termkey_, bytes, size);
}

int KeyDecoder::WaitMs() const { return termkey_get_waittime(termkey_); }

bool KeyDecoder::Take(bool force, std::string& keys) {
  KeyStream stream(termkey_, input_, ahead_, force);
  while (const TakenKey* front = stream.Front()) {
    const std::string split = SplitSequenceKey(stream);
    if (stream.incomplete()) return true;
    if (!split.empty()) {
      keys += split;
      continue;
    }
    keys += SingleKey(*front);
    stream.Drop(1);
  }
  return stream.waiting();
}

std::string DecodeTerminalBytes(std::string_view raw) {
  KeyDecoder decoder;
  std::string keys;
  if (!decoder.Ready()) return keys;
  while (!raw.empty()) {
    const std::size_t pushed = decoder.Push(raw.data(), raw.size());
    raw.remove_prefix(pushed);
    decoder.Take(false, keys);
    if (pushed == 0) break;
  }
  decoder.Take(true, keys);
  return keys;
}

}  // namespace platform::console
