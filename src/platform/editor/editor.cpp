/*
 * Runs a single text editor held in one shared state: keys come from the console, become commands
 * or typed characters, change the session and are shown by a redraw. Init must succeed first; the
 * load functions and NewText then put a text into the session, and Run loops over Draw and
 * HandleKey until an outcome carries a result code. The session outlives Run, so the caller can
 * save with SaveFile or SaveText and call Run again.
 */
#include "platform/editor/editor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "platform/dos/whole_io.h"
#include "platform/editor/view.h"

namespace platform::editor {
namespace fs = std::filesystem;
namespace {

// Ctrl-Z bytes that may follow a text that fills the buffer.
constexpr std::size_t kEndOfFileSlack = 128;
constexpr std::size_t kMaxSearchText = 60;
constexpr std::uint8_t kEnterKey = 13;
constexpr std::uint8_t kEscKey = 27;
constexpr std::uint8_t kBackspaceKey = 8;

struct EditorState {
  bool ready = false;
  Session session;
  Area area;
  fs::path file;  // the file last loaded (or to be created), for SaveFile("")
};

EditorState state;

struct Key {
  std::uint8_t code = 0;
  bool extended = false;
};

Key ReadKey() {
  std::uint8_t b = console::ReadRawKey();
  // A zero byte announces an extended key, whose scan code is the next byte; both must be read
  // together or the scan code would be taken for a character.
  if (b != 0) return {b, false};
  return {console::ReadRawKey(), true};
}

// A byte that is typed into the text: not a control code, not Ctrl-Backspace.
bool IsTextByte(std::uint8_t b) { return b >= ' ' && b != 127; }

void Beep() { console::Tone(220, 200); }

void StartEmpty() {
  std::vector<std::uint8_t> none;
  // Takes the capacity from the session, so Init sets that first; the full size is reserved before
  // the text is handed over.
  none.reserve(state.session.text.capacity);
  StartText(state.session, std::move(none));
}

const char* MessageText(Message m) {
  switch (m) {
    case Message::kNotFound:
      return "Suchtext nicht gefunden";
    case Message::kWrapped:
      return "Suche am Textanfang fortgesetzt";
    case Message::kFull:
      return "Der Textpuffer ist voll";
    case Message::kNoBlock:
      return "Kein Block markiert";
    case Message::kNone:
      break;
  }
  return "";
}

constexpr std::string_view kInsertText = "Einfg ";
constexpr std::string_view kOverwriteText =
    "\x9A"
    "berschr ";  // CP437 9Ah: Ü

std::string_view ModeText(const Session& s) { return s.insertMode ? kInsertText : kOverwriteText; }

// " Zeile 3  Spalte 12", or " 3:12" where that does not fit beside the mode.
std::string PositionText(const Session& s) {
  std::string line = std::to_string(CursorLine(s) + 1);
  std::string column = std::to_string(CursorColumn(s) + 1);
  std::string full = " Zeile " + line + "  Spalte " + column;
  std::size_t room = static_cast<std::size_t>(state.area.Width());
  // The strict comparison keeps one column free between the parts: " Zeile 3  Spalte 12" has 19
  // characters and "Einfg " 6, so the long form needs a width of at least 26.
  if (full.size() + ModeText(s).size() < room) return full;
  return " " + line + ":" + column;
}

void ShowCursorShape() {
  if (state.session.insertMode)
    console::SetCursorShape(4, 7);
  else
    console::SetCursorShape(6, 7);
}

// Draws the text and the status line; `status` replaces the line and
// column (a prefix key or a message).
void Draw(std::string_view status = {}) {
  Session& s = state.session;
  KeepCursorVisible(s);
  DrawText(s, state.area);
  if (state.area.HasStatusLine()) {
    std::string left = !status.empty()               ? std::string(status)
                       : s.message != Message::kNone ? std::string(" ") + MessageText(s.message)
                                                     : PositionText(s);
    DrawStatus(state.area, left, ModeText(s));
  }
  PlaceCursor(s, state.area);
  ShowCursorShape();
}

// Reads the search text on the status row: Enter takes it (an empty entry
// keeps the previous text), Esc cancels. False when there is nothing to find.
bool PromptSearchText(std::vector<std::uint8_t>& text) {
  const std::string label = " Suchen: ";
  const std::size_t width = static_cast<std::size_t>(state.area.Width());
  // At width 80 the 9-character label leaves 70, capped to 60; at width 40 it leaves 30. At 10 or
  // less the room is 0, which also keeps the unsigned subtraction from wrapping.
  const std::size_t room =
      width > label.size() + 1 ? std::min(width - label.size() - 1, kMaxSearchText) : 0;
  std::string typed;
  for (;;) {
    DrawStatus(state.area, label + typed, "");
    int column = static_cast<int>(std::min(label.size() + typed.size(), width - 1));
    console::SetCursorPosition(state.area.StatusRow(), state.area.left + column);
    Key key = ReadKey();
    if (key.extended) continue;
    if (key.code == kEscKey) return false;
    if (key.code == kEnterKey) break;
    if (key.code == kBackspaceKey && !typed.empty()) typed.pop_back();
    if (IsTextByte(key.code) && typed.size() < room) typed.push_back(static_cast<char>(key.code));
  }
  // The previous text is replaced only here, after Enter, so Esc leaves it as it was.
  if (!typed.empty()) text.assign(typed.begin(), typed.end());
  return !text.empty();
}

// The second key of a Ctrl-K or Ctrl-Q command; kNone when cancelled.
Command ReadPrefixedCommand(std::uint8_t prefix) {
  Draw(prefix == kPrefixBlock ? " ^K" : " ^Q");
  Key second = ReadKey();
  if (second.extended || second.code == kEscKey) return Command::kNone;
  return CommandForKey({prefix, second.code, false});
}

Outcome RunCommand(Command command) {
  Session& s = state.session;
  bool needsText =
      command == Command::kFind || (command == Command::kFindNext && s.searchText.empty());
  // A repeat search with nothing to repeat asks for a text and then runs as a fresh search.
  if (needsText) {
    if (!PromptSearchText(s.searchText)) return {};
    command = Command::kFind;
  }
  return Execute(s, command);
}

Outcome HandleKey(Key key) {
  if (key.extended) return RunCommand(CommandForKey({0, key.code, true}));
  // The prefixes are taken before the table look-up, since 11 and 17 have no single-key binding
  // and would be dropped.
  if (key.code == kPrefixBlock || key.code == kPrefixQuick)
    return RunCommand(ReadPrefixedCommand(key.code));
  Command command = CommandForKey({0, key.code, false});
  if (command != Command::kNone) return RunCommand(command);
  // Bound keys never get here; an unbound control code such as 16 is no text byte either and does
  // nothing.
  if (IsTextByte(key.code)) return TypeChar(state.session, key.code);
  return {};
}

// Writes bytes to path through a temporary file in its directory, which
// then replaces the file (the file a symbolic link names, not the link).
bool WriteFileReplacing(const fs::path& named, std::span<const std::uint8_t> bytes) {
  std::error_code ec;
  fs::path path = named;
  if (fs::is_symlink(named, ec)) {
    path = fs::weakly_canonical(named, ec);
    if (ec) return false;
  }
  fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string temp = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp writes the chosen name into temp, which rename and unlink use below.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  struct stat old {};
  // umask can only be read by setting it, so it is set to 0 and put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  // mkstemp creates the file for its owner alone, so the mode is set by hand: that of the old
  // file, or for a new one 0666 less the mask, 0644 under a mask of 022.
  mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  bool ok = ::fchmod(fd, mode) == 0 && platform::dos::WriteAll(fd, bytes);
  // The close stands before ok so that it runs even after a failed write; its own error counts
  // too.
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

// Reads at most limit bytes; false when the file cannot be read.
bool ReadFileBytes(const fs::path& path, std::size_t limit, std::vector<std::uint8_t>& out) {
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return false;
  out.resize(limit);
  const platform::dos::ReadCount read = platform::dos::ReadWhole(fd, out);
  ::close(fd);
  out.resize(read.bytes);
  return !read.failed;
}

int TakeLoaded(std::span<const std::uint8_t> raw) {
  std::vector<std::uint8_t> text;
  text.reserve(state.session.text.capacity);
  if (!NormalizeLoaded(raw, state.session.text.capacity, text)) {
    StartEmpty();
    return kTooLarge;
  }
  StartText(state.session, std::move(text));
  return kOk;
}

bool AreaFits(int top, int left, int bottom, int right) {
  return top >= 0 && left >= 0 && top <= bottom && left <= right && bottom < console::kRows &&
         right < console::kColumns;
}

}  // namespace

int Init(std::size_t bufferSize, int top, int left, int bottom, int right, std::uint8_t attr) {
  // Runs before the checks, so a call with bad arguments also ends the former editor and leaves it
  // not ready.
  Release();
  if (bufferSize == 0 || bufferSize > kMaxBufferSize || !AreaFits(top, left, bottom, right))
    return kBadArgument;
  state.area = Area{top, left, bottom, right, attr};
  Session& s = state.session;
  s.text.capacity = bufferSize;
  // The status line costs one row: an area of 10 rows shows 9 of text, and a single row is all
  // text.
  s.rows = static_cast<std::size_t>(state.area.HasStatusLine() ? state.area.Height() - 1 : 1);
  s.columns = static_cast<std::size_t>(state.area.Width());
  s.insertMode = true;
  StartEmpty();
  state.ready = true;
  return kOk;
}

int LoadFile(std::string_view name) {
  if (!state.ready) return kNotReady;
  std::optional<fs::path> found = dos::FindFile(fs::path(), name);
  state.file = found ? *found : dos::NameToPath(name);
  if (!found) {
    StartEmpty();
    return kNoFile;
  }
  std::vector<std::uint8_t> raw;
  // With a buffer of 1000 bytes at most 1129 are read, however long the file; the last one keeps a
  // longer file apart from one that just fills buffer and slack.
  int result = ReadFileBytes(*found, state.session.text.capacity + kEndOfFileSlack + 1, raw)
                   ? TakeLoaded(raw)
                   : kReadError;
  if (result == kReadError) StartEmpty();
  // The empty text must never replace a file that could not be loaded.
  if (result != kOk) state.file.clear();
  return result;
}

int LoadText(std::span<const std::uint8_t> bytes) {
  if (!state.ready) return kNotReady;
  // state.file is untouched, so an empty name in SaveFile still means the last file.
  return TakeLoaded(bytes);
}

int NewText() {
  if (!state.ready) return kNotReady;
  StartEmpty();
  return kOk;
}

int Run() {
  if (!state.ready) return kRunLeave;
  for (;;) {
    Draw();
    Outcome outcome = HandleKey(ReadKey());
    if (outcome.refused) Beep();
    if (outcome.result != kRunGoOn) {
      // The loop's own Draw is not reached again, so the last change is shown here.
      Draw();
      return outcome.result;
    }
  }
}

bool Modified() { return state.ready && state.session.modified; }

void ClearModified() { state.session.modified = false; }

int SaveFile(std::string_view name) {
  if (!state.ready) return kNotReady;
  fs::path target = state.file;
  if (!name.empty()) {
    std::optional<fs::path> found = dos::FindFile(fs::path(), name);
    target = found ? *found : dos::NameToPath(name);
  }
  // Without a name the target is empty when no file was loaded or the last load failed. Saving
  // under another name does not change state.file.
  if (target.empty() || !WriteFileReplacing(target, state.session.text.bytes)) return kWriteError;
  state.session.modified = false;
  return kOk;
}

int SaveText(std::span<std::uint8_t> out, std::size_t& length) {
  // Set first so that each failure below reports length 0.
  length = 0;
  if (!state.ready) return kNotReady;
  const auto& bytes = state.session.text.bytes;
  if (bytes.size() > out.size()) return kTooLarge;
  std::copy(bytes.begin(), bytes.end(), out.begin());
  length = bytes.size();
  return kOk;
}

// A view into the session's buffer, not a copy: an edit, a load or Release can make it dangle.
std::span<const std::uint8_t> CurrentText() { return state.session.text.bytes; }

// Init turns insert mode on, so a choice made before it is lost.
void SetInsertMode(bool on) { state.session.insertMode = on; }

bool InsertMode() { return state.session.insertMode; }

void Release() { state = EditorState{}; }

bool Ready() { return state.ready; }

std::size_t AllocatedBytes() {
  const Session& s = state.session;
  return s.text.bytes.capacity() + s.searchText.capacity();
}

}  // namespace platform::editor
