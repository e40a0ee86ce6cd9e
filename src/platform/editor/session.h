// The editing core: a text with its cursor, block marks, insert mode, search
// text and the window's scroll position, and the commands on them. Nothing
// here draws or reads keys, so every command can be tried on its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/editor/commands.h"
#include "platform/editor/text.h"

namespace platform::editor {

enum class Message : std::uint8_t { kNone, kNotFound, kWrapped, kFull, kNoBlock };

// Block marks sit before a byte, like the cursor; the block is [begin, end).
// Text typed at the begin mark joins the block, at the end mark it does not.
struct Block {
  std::size_t begin = 0;
  std::size_t end = 0;
  bool hasBegin = false;
  bool hasEnd = false;
  bool hidden = false;
};

struct Session {
  Text text;
  std::size_t cursor = 0;
  std::size_t wantedColumn = 0;  // the column vertical moves aim at
  bool insertMode = true;
  bool modified = false;
  Block block;
  std::vector<std::uint8_t> searchText;
  std::size_t rows = 1;     // text rows of the window
  std::size_t columns = 1;  // text columns of the window
  std::size_t topLine = 0;
  std::size_t leftColumn = 0;
  Message message = Message::kNone;
};

inline constexpr int kRunGoOn = -1;

// What a command did: kRunGoOn or the result that ends the edit loop, and
// whether it was refused (the caller beeps).
struct Outcome {
  int result = kRunGoOn;
  bool refused = false;
};

// Starts on bytes already in the editor's form (see NormalizeLoaded).
void StartText(Session& s, std::vector<std::uint8_t> bytes);

Outcome Execute(Session& s, Command command);
Outcome TypeChar(Session& s, std::uint8_t ch);

std::size_t CursorLine(const Session& s);
std::size_t CursorColumn(const Session& s);
bool BlockShown(const Session& s);
// Scrolls the window so that the cursor is inside it.
void KeepCursorVisible(Session& s);

}  // namespace platform::editor
