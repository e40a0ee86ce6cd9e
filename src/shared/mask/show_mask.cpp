// ShowMask: a mask is composed off screen (window cells from its screen
// chain, field definitions from its field chain) and moved to the screen in
// one piece; page masks then run their paging loop. DrawShadow.
#include <algorithm>
#include <array>
#include <span>

#include "platform/console/console.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_file.h"
#include "shared/mask/mask_state.h"
#include "shared/mask/message_line.h"
#include "shared/mask/screen.h"

namespace mask {
namespace console = platform::console;
namespace fmt = format;
using internal::ScreenCells;
using internal::State;

namespace {

using Block = std::array<std::uint8_t, fmt::kBlockSize>;

enum class DrawResult { kDrawn, kNoScreen, kFileNotOpen, kDamaged };

std::size_t CellOffset(int row, int column) {
  return static_cast<std::size_t>(row * console::kColumns + column) * 2;
}

// Reads a block of a chain; the block must carry its own number.
int ReadChainBlock(std::int16_t number, Block& block) {
  const int io = State().maskFile.file.ReadBlock(number, block);
  if (io != platform::dos::kIoOk) return io;
  return fmt::ReadInt16(&block[fmt::kBlockOwnNumberOffset]) == number ? platform::dos::kIoOk
                                                                       : platform::dos::kIoReadPastEnd;
}

// Reads the next block of the chain into block; false when the chain ends.
bool FollowChain(Block& block) {
  const std::int16_t next = fmt::ReadInt16(&block[fmt::kBlockNextOffset]);
  return next > 0 && ReadChainBlock(next, block) == platform::dos::kIoOk;
}

// Copies the window's rows from the screen chain into the buffer.
DrawResult CopyWindow(const fmt::DirectoryEntry& e, ScreenCells& buffer) {
  Block block{};
  const int io = ReadChainBlock(e.screenBlock, block);
  if (io == platform::dos::kIoFileNotOpen) return DrawResult::kFileNotOpen;
  if (io != platform::dos::kIoOk) return DrawResult::kDamaged;
  std::size_t used = 0;
  for (int row = e.top; row <= e.bottom; ++row) {
    for (int column = e.left; column <= e.right; ++column) {
      if (used == fmt::kPayloadSize) {
        if (!FollowChain(block)) return DrawResult::kDamaged;
        used = 0;
      }
      const std::size_t at = CellOffset(row, column);
      buffer[at] = block[fmt::kBlockHeaderSize + used];
      buffer[at + 1] = block[fmt::kBlockHeaderSize + used + 1];
      used += 2;
    }
  }
  return DrawResult::kDrawn;
}

// A field the table and the screen can hold, standing at its place j: at
// least one cell, all of them in one screen row.
bool FieldIsShowable(const fmt::FieldDef& f, int j) {
  return f.number == j && f.row >= 0 && f.row < console::kRows && f.column >= 0 &&
         f.column < console::kColumns && f.length >= 1 && f.column + f.length <= console::kColumns;
}

fmt::FieldDef FieldRecord(const Block& block, std::size_t k) {
  const std::uint8_t* p = block.data() + fmt::kBlockHeaderSize + k * fmt::kFieldDefSize;
  return fmt::DecodeFieldDef(std::span<const std::uint8_t, fmt::kFieldDefSize>(p, fmt::kFieldDefSize));
}

// Loads the field definitions, every one unbound. A chain that cannot be
// read or breaks off (wrong block number, early end) or a definition off
// the screen makes the mask unshowable (false): a table part old, part new
// would keep fields and bindings of the mask before.
bool LoadFields(const fmt::DirectoryEntry& e, FieldTableArray& fields) {
  if (e.fieldCount <= 0 || e.fieldBlock <= 0) return true;
  Block block{};
  if (ReadChainBlock(e.fieldBlock, block) != platform::dos::kIoOk) return false;
  for (int j = 1; j <= e.fieldCount; ++j) {
    const std::size_t k = static_cast<std::size_t>(j - 1) % fmt::kFieldDefsPerBlock;
    if (j > 1 && k == 0 && !FollowChain(block)) return false;
    const fmt::FieldDef def = FieldRecord(block, k);
    if (!FieldIsShowable(def, j)) return false;
    fields[static_cast<std::size_t>(j - 1)] = MaskField{def, FieldBinding{}};
  }
  return true;
}

// An entry mask shows its "#" placeholders as blanks and starts with every
// field unbound and unfiltered.
void PrepareEntryMask(const fmt::DirectoryEntry& e, ScreenCells& buffer, internal::MaskScreenState& mask) {
  for (int j = 1; j <= e.fieldCount; ++j) {
    const auto index = static_cast<std::size_t>(j - 1);
    MaskField& field = mask.fields[index];
    for (int column = field.def.column; column < field.def.column + field.def.length; ++column) {
      std::uint8_t& ch = buffer[CellOffset(field.def.row, column)];
      if (ch == '#' || State().profile.blankWholeEntryFields) ch = ' ';
    }
    field.binding = FieldBinding{};
    mask.allowedChars[index].on = false;
  }
}

// Draws the entry into the buffer and loads its fields into the mask state;
// both stay untouched unless the whole mask could be read.
DrawResult ComposeMask(const fmt::DirectoryEntry& e, ScreenCells& buffer, internal::MaskScreenState& mask) {
  if (e.screenBlock == 0) return DrawResult::kNoScreen;
  ScreenCells composed = buffer;
  const DrawResult copied = CopyWindow(e, composed);
  if (copied != DrawResult::kDrawn) return copied;
  internal::MaskScreenState loaded = mask;
  if (!LoadFields(e, loaded.fields)) return DrawResult::kDamaged;
  if (e.kind == fmt::kEntryMask) PrepareEntryMask(e, composed, loaded);
  loaded.currentEntry = e;
  buffer = composed;
  mask = loaded;
  return DrawResult::kDrawn;
}

void MoveToScreen(const ScreenCells& buffer) {
  std::copy(buffer.begin(), buffer.end(), internal::Cells().begin());
  const fmt::DirectoryEntry& e = State().screen.currentEntry;
  if (internal::ShadowsOn() && (e.kind != fmt::kPageMask || State().settings.shadowOnPopups)) DrawShadow();
}

// The page number the key leads to: -1 for keys that do not page, 0 for
// none in that direction.
int PageTarget(KeyCode key, const fmt::DirectoryEntry& e) {
  if (key == key::kUp || key == key::kPgUp) return std::max<int>(e.previousPage, 0);
  if (key == key::kDown || key == key::kPgDn) return std::max<int>(e.nextPage, 0);
  return -1;
}

// Pages through the chain of page masks until Enter or Esc.
void RunPagingLoop(ScreenCells& buffer) {
  for (;;) {
    const KeyCode key = GetKey();
    if (key == key::kEnter || key == key::kEsc) return;
    const int target = PageTarget(key, State().screen.currentEntry);
    if (target < 0) continue;
    if (target == 0) {
      Beep(0);
      continue;
    }
    const fmt::DirectoryEntry* next = internal::FindEntry(static_cast<std::int16_t>(target));
    if (next == nullptr) continue;
    const fmt::DirectoryEntry entry = *next;
    const DrawResult drawn = ComposeMask(entry, buffer, State().screen);
    if (drawn == DrawResult::kNoScreen) {
      State().screen.currentEntry = entry;
      return;
    }
    if (drawn != DrawResult::kDrawn) {
      ShowMaskError(7);
      continue;
    }
    MoveToScreen(buffer);
    if (entry.kind != fmt::kPageMask) return;
  }
}

}  // namespace

void ShowMask(std::int16_t maskNumber) {
  if (maskNumber == 0) {
    console::ClearScreen();
    return;
  }
  HideCursor();
  const bool page = GetMaskKind(maskNumber) == fmt::kPageMask;
  const std::int16_t depth = SavedScreenCount();
  if (page) PushScreen();
  const fmt::DirectoryEntry* found = internal::FindEntry(maskNumber);
  if (found == nullptr) {
    ShowMaskError(2);
    return;
  }
  const fmt::DirectoryEntry entry = *found;
  ScreenCells buffer{};
  std::copy(internal::Cells().begin(), internal::Cells().end(), buffer.begin());
  const DrawResult drawn = ComposeMask(entry, buffer, State().screen);
  if (drawn == DrawResult::kFileNotOpen || drawn == DrawResult::kDamaged) {
    // Nothing was drawn: the frame saved for a page mask goes again.
    if (SavedScreenCount() > depth) PopScreen();
    ShowMaskError(drawn == DrawResult::kFileNotOpen ? 6 : 7);
    return;
  }
  if (drawn == DrawResult::kNoScreen) {
    State().screen.currentEntry = entry;
  } else {
    MoveToScreen(buffer);
    if (entry.kind == fmt::kPageMask) RunPagingLoop(buffer);
  }
  if (page) PopScreen();
}

void DrawShadow() {
  const fmt::DirectoryEntry& e = State().screen.currentEntry;
  const internal::Settings& s = State().settings;
  auto cells = internal::Cells();
  auto shade = [&](int row, int column) {
    if (row < 0 || row >= console::kRows || column < 0 || column >= console::kColumns) return;
    const std::size_t at = CellOffset(row, column);
    if (s.shadowChar != 0) cells[at] = s.shadowChar;
    cells[at + 1] = s.shadowAttr != 0 ? s.shadowAttr : static_cast<std::uint8_t>(cells[at + 1] & 0xF7);
  };
  int lastRow = e.bottom;
  if (e.bottom < console::kRows - 1) {
    lastRow = e.bottom + 1;
    for (int column = e.left + 1; column <= e.right; ++column) shade(lastRow, column);
  }
  if (e.right < console::kColumns - 1)
    for (int row = e.top + 1; row <= lastRow; ++row) shade(row, e.right + 1);
}

}  // namespace mask
