// Turns what a terminal sends into what the PC keyboard service delivered:
// libtermkey decodes the terminal's sequences by their bytes (those of
// xterm, rxvt-unicode, GNU screen, the Linux console, VTE and PuTTY), and
// each key becomes a CP437 byte, or 0 and a scan code. A key with Alt that
// the PC keyboard has no code for arrives without Alt; Alt-7, Alt-1, Alt-9,
// Alt-3 and Alt-2 stand for Ctrl-Home, Ctrl-End, Ctrl-PgUp, Ctrl-PgDn and
// Ctrl-F2.
#pragma once

#include <termkey.h>

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform::console {

// The bytes of one decoded key; empty for a key the PC keyboard had no code
// for (a mouse event, Shift-Ctrl-F1, a character outside the code page).
std::string BiosBytes(const TermKeyKey& key);

// A libtermkey instance without a file descriptor, and the keys it decoded
// that wait for the key after them. It reads UTF-8, or with input (the
// character of each byte, 0 for none) a one-byte character set.
class KeyDecoder {
 public:
  using ByteCharacters = std::array<char32_t, 256>;
  explicit KeyDecoder(const ByteCharacters* input = nullptr);
  ~KeyDecoder();
  KeyDecoder(const KeyDecoder&) = delete;
  KeyDecoder& operator=(const KeyDecoder&) = delete;

  // False when libtermkey could not be set up (nothing else may be called).
  bool Ready() const { return termkey_ != nullptr; }
  // How many bytes Push takes now, and takes them; returns how many it took.
  std::size_t Room() const;
  std::size_t Push(const char* bytes, std::size_t size);
  // How long an open sequence waits for its rest, in milliseconds.
  int WaitMs() const;
  // Appends the bytes of every complete key; with force, a sequence that is
  // still open (a lone Esc) is taken as it stands. Returns true when a
  // sequence waits for more bytes.
  bool Take(bool force, std::string& keys);

  // A key as libtermkey gave it, with the command and the arguments of an
  // undecoded CSI sequence (which libtermkey keeps only until its next key).
  struct TakenKey {
    TermKeyKey key{};
    unsigned long csiCommand = 0;
    std::array<long, 4> csiArgs{};
    std::size_t csiCount = 0;
  };

 private:
  TermKey* termkey_;
  std::optional<ByteCharacters> input_;
  std::deque<TakenKey> ahead_;
};

// Decodes a whole byte string as typed on a terminal: the bytes the
// programs would have read from the keyboard.
std::string DecodeTerminalBytes(std::string_view raw);

}  // namespace platform::console
