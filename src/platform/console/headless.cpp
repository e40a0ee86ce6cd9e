// The headless back end: keys from a script, tones recorded, presentations
// counted and encoded as a terminal would have been sent them.
#include <deque>
#include <exception>
#include <stdexcept>

#include "platform/console/backend.h"
#include "platform/console/keynames.h"
#include "platform/cp437/cp437.h"

namespace platform::console {
namespace {

struct ScriptKey {
  std::string bytes;  // empty: an idle wake-up, no key
  bool ahead = false;
};

struct HeadlessState {
  std::deque<ScriptKey> script;
  std::vector<headless::ToneRecord> tones;
  std::size_t presentCount = 0;
  std::string lastPresentation;
  Cells shown = detail::BlankFrame().cells;
  CursorView shownCursor;
};

HeadlessState& State() {
  static HeadlessState state;
  return state;
}

// Splits a script into tokens at blanks; a double-quoted part (with \" and
// \\ inside) belongs to its token with the quotes.
std::vector<std::string> Tokens(std::string_view script) {
  std::vector<std::string> tokens;
  std::string token;
  bool quoted = false;
  for (std::size_t i = 0; i < script.size(); ++i) {
    const char c = script[i];
    if (quoted && c == '\\' && i + 1 < script.size()) {
      token += c;
      token += script[++i];
    } else if (c == '"') {
      quoted = !quoted;
      token += c;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
      if (!token.empty()) tokens.push_back(std::move(token));
      token.clear();
    } else {
      token += c;
    }
  }
  if (quoted) throw std::invalid_argument("key script: unterminated quote");
  if (!token.empty()) tokens.push_back(std::move(token));
  return tokens;
}

// The CP437 keys of a quoted literal, without its quotes.
std::vector<std::string> LiteralKeys(std::string_view body) {
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size()) ++i;
    text += body[i];
  }
  std::vector<std::string> keys;
  for (char byte : cp437::FromUtf8(text)) keys.emplace_back(1, byte);
  return keys;
}

void AddToken(std::string_view token) {
  bool ahead = false;
  if (token.size() > 6 && token.substr(0, 6) == "ahead:") {
    ahead = true;
    token.remove_prefix(6);
  }
  auto& script = State().script;
  if (token.size() >= 2 && token.front() == '"' && token.back() == '"') {
    for (auto& key : LiteralKeys(token.substr(1, token.size() - 2))) {
      script.push_back({std::move(key), ahead});
    }
    return;
  }
  if (token == "Idle") {
    script.push_back({std::string(), false});
    return;
  }
  if (auto bytes = KeyBytes(token)) {
    script.push_back({std::move(*bytes), ahead});
    return;
  }
  // A single character stands for itself.
  std::size_t pos = 0;
  const char32_t ch = cp437::DecodeUtf8(token, pos);
  const std::uint8_t byte = cp437::FromUnicode(ch, 0);
  if (pos == token.size() && byte != 0) {
    script.push_back({std::string(1, static_cast<char>(byte)), ahead});
    return;
  }
  throw std::invalid_argument("key script: unknown key \"" + std::string(token) + "\"");
}

class Headless final : public detail::Backend {
 public:
  void Present(const detail::Frame& frame) override {
    HeadlessState& state = State();
    ++state.presentCount;
    const CursorView cursor = CursorFromShape(frame.row, frame.column, frame.shapeStart);
    state.lastPresentation.clear();
    EncodeChanges(state.shown, state.shownCursor, frame.cells, cursor, state.lastPresentation);
    state.shown = frame.cells;
    state.shownCursor = cursor;
  }

  void WaitForKeys(std::string& keys) override {
    auto& script = State().script;
    while (true) {
      if (script.empty()) {
        // The run is ending already (a script that ran out, unwinding): a
        // key wait on the way out, a status box in a destructor, gets Esc,
        // for a second exception there would end the whole test binary.
        if (std::uncaught_exceptions() > 0) {
          keys += *KeyBytes("Esc");
          return;
        }
        throw ScriptExhausted();
      }
      ScriptKey key = std::move(script.front());
      script.pop_front();
      if (!key.bytes.empty()) {
        keys += key.bytes;
        return;
      }
      detail::RunIdle();
      Present(detail::CurrentFrame());
    }
  }

  void PollKeys(std::string& keys) override {
    auto& script = State().script;
    while (!script.empty() && script.front().ahead) {
      keys += script.front().bytes;
      script.pop_front();
    }
  }

  void Tone(int frequencyHz, int durationMs) override {
    State().tones.push_back({frequencyHz, durationMs});
  }
};

}  // namespace

namespace detail {

Backend& HeadlessBackend() {
  static Headless backend;
  return backend;
}

void ResetHeadless() { State() = HeadlessState(); }

}  // namespace detail

namespace headless {

void SetScript(std::string_view script) {
  State().script.clear();
  AppendScript(script);
}

void AppendScript(std::string_view script) {
  for (const auto& token : Tokens(script)) AddToken(token);
}

std::size_t KeysLeft() {
  std::size_t count = 0;
  for (const auto& key : State().script) count += key.bytes.empty() ? 0 : 1;
  return count;
}

std::vector<std::string> ScreenLines() {
  std::vector<std::string> lines;
  lines.reserve(kRows);
  for (int row = 0; row < kRows; ++row) lines.push_back(ScreenLine(row));
  return lines;
}

std::string ScreenLine(int row) {
  std::string line;
  if (row < 0 || row >= kRows) return line;
  const Cells& cells = detail::CurrentFrame().cells;
  for (int column = 0; column < kColumns; ++column) {
    cp437::AppendUtf8(line, cp437::DisplayChar(cells[(row * kColumns + column) * 2]));
  }
  return line;
}

std::uint8_t AttributeAt(int row, int column) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return 0;
  return detail::CurrentFrame().cells[(row * kColumns + column) * 2 + 1];
}

std::vector<ToneRecord> Tones() { return State().tones; }
void ClearTones() { State().tones.clear(); }

std::size_t PresentCount() { return State().presentCount; }
const std::string& LastPresentation() { return State().lastPresentation; }

}  // namespace headless
}  // namespace platform::console
