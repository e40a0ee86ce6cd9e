/*
 * Opens a mask file and keeps its directory in the module state, so that later look-ups by mask
 * number need no file access. Opening goes in a fixed order: settings are reset, memory for the
 * saved screens is probed, the file is searched, its first block is checked for the magic and
 * gives the mask count, and then the directory chain is read and each entry checked. Selecting a
 * mask copies its entry into the screen state, from which the field count is answered.
 */
#include "shared/mask/mask_file.h"

#include <array>
#include <new>
#include <span>

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "shared/mask/keys.h"
#include "shared/mask/mask_state.h"

namespace mask {
namespace fmt = format;
using internal::State;

namespace {

using Block = std::array<std::uint8_t, fmt::kBlockSize>;

// One saved-screen frame as the memory test counts it.
constexpr std::int32_t kFrameBytes = 12164;
constexpr std::int16_t kMaxSavedScreensLimit = 20;

// Runs before any check, so these resets remain even when the opening then fails. The cap on
// maxSavedScreens must come before EnoughMemoryForStack, which multiplies by it.
void SetUpOpening() {
  internal::ModuleState& s = State();
  s.screen.currentEntry.maskNumber = 0;
  s.settings.keyHook = PassKeyUnchanged;
  s.maskFile.monoDisplay = platform::console::VideoMode() == 7;
  if (s.settings.maxSavedScreens > kMaxSavedScreensLimit) s.settings.maxSavedScreens = kMaxSavedScreensLimit;
  // The switch into 80x25 text mode clears the screen.
  if (s.profile.textModeSwitch && s.displaySetUpPending) platform::console::ClearScreen();
}

// The stack must be able to take MaxSavedScreens frames.
bool EnoughMemoryForStack() {
  // With the cap of 20 this is at most 20 * 12164 = 243280 bytes, too many for 16 bits.
  const std::int32_t bytes = std::int32_t{State().settings.maxSavedScreens} * kFrameBytes;
  if (bytes <= 0) return true;
  // The nothrow form gives nullptr instead of an exception, and the block is freed again on
  // return: this is a test, not a reservation.
  std::unique_ptr<std::uint8_t[]> probe(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(bytes)]);
  return probe != nullptr;
}

bool ReadBlock(std::int32_t number, Block& block) {
  return State().maskFile.file.ReadBlock(number, block) == platform::dos::kIoOk;
}

bool HasMagic(const Block& header) {
  for (std::size_t i = 0; i < fmt::kMagic.size(); ++i)
    if (header[fmt::kHeaderMagicOffset + i] != fmt::kMagic[i]) return false;
  return true;
}

// A mask the screen and the field table can hold.
bool EntryIsShowable(const fmt::DirectoryEntry& e) {
  // Edges are inclusive, so top == bottom is a window of one row, and a field count of 0 is
  // accepted.
  return e.fieldCount >= 0 && e.fieldCount <= fmt::kMaxFields && e.top >= 0 && e.top <= e.bottom &&
         e.bottom < platform::console::kRows && e.left >= 0 && e.left <= e.right &&
         e.right < platform::console::kColumns;
}

fmt::DirectoryEntry EntryAt(const Block& block, std::size_t k) {
  const std::uint8_t* p = block.data() + fmt::kBlockHeaderSize + k * fmt::kDirectoryEntrySize;
  return fmt::DecodeDirectoryEntry(std::span<const std::uint8_t, fmt::kDirectoryEntrySize>(p, fmt::kDirectoryEntrySize));
}

// Reads mask-count entries along the directory chain, which starts with the
// block already read.
std::int16_t ReadDirectory(Block& block) {
  internal::MaskFileState& f = State().maskFile;
  f.directory.clear();
  for (std::int16_t i = 0; i < f.maskCount; ++i) {
    const std::size_t k = static_cast<std::size_t>(i) % fmt::kDirectoryEntriesPerBlock;
    // Entry 0 uses the block the caller has read; at each further multiple of the entries per
    // block the chain moves on. The next number must be fetched before ReadBlock overwrites the
    // buffer. The loop is bounded by maskCount, so a chain that runs in a circle still ends.
    if (i > 0 && k == 0) {
      const std::int16_t next = fmt::ReadInt16(&block[fmt::kBlockNextOffset]);
      if (next <= 0 || !ReadBlock(next, block)) return kMaskFileDamaged;
      // Each block carries its own number; a mismatch means the link led to a wrong block.
      if (fmt::ReadInt16(&block[fmt::kBlockOwnNumberOffset]) != next) return kMaskFileDamaged;
    }
    const fmt::DirectoryEntry e = EntryAt(block, k);
    if (!EntryIsShowable(e)) return kMaskFileDamaged;
    f.directory.push_back(e);
  }
  return kMaskFileOpened;
}

std::int16_t ReadFileStart() {
  internal::MaskFileState& f = State().maskFile;
  Block block{};
  if (!ReadBlock(1, block) || !HasMagic(block)) return kMaskFileNotTorvan;
  f.maskCount = fmt::ReadInt16(&block[fmt::kHeaderMaskCountOffset]);
  // This check comes before the one on the mask count, so a bad first directory block is reported
  // as not found even when the count is below 1.
  if (!ReadBlock(fmt::kDirectoryFirstBlock, block) ||
      fmt::ReadInt16(&block[fmt::kBlockOwnNumberOffset]) != fmt::kDirectoryFirstBlock)
    return kMaskFileNotFound;
  if (f.maskCount < 1) return kMaskFileDamaged;
  return ReadDirectory(block);
}

}  // namespace

std::int16_t OpenMaskFile(std::string_view fileName) {
  SetUpOpening();
  if (!EnoughMemoryForStack()) return kMaskFileNoMemory;
  if (!SearchMaskFile(fileName, "PATH")) return kMaskFileNotFound;
  const std::int16_t result = ReadFileStart();
  // A damaged directory may have been read in part; clearing it keeps FindEntry from returning
  // entries of a file that is now closed.
  if (result != kMaskFileOpened) {
    CloseMaskFile();
    State().maskFile.directory.clear();
    State().maskFile.maskCount = 0;
    return result;
  }
  // Cleared on success alone, so after a failed opening the next attempt still does the screen
  // set-up.
  State().displaySetUpPending = false;
  HideCursor();
  return kMaskFileOpened;
}

bool SearchMaskFile(std::string_view fileName, const char* environmentVariable) {
  const std::optional<std::filesystem::path> found =
      platform::dos::SearchFile(fileName, platform::dos::Environment(environmentVariable));
  if (!found) return false;
  // Opened in a local first: if the search or Open fails, the mask file already in the state stays
  // untouched.
  platform::dos::BlockFile file;
  if (!file.Open(*found)) return false;
  State().maskFile.file = std::move(file);
  return true;
}

void CloseMaskFile() { State().maskFile.file.Close(); }

bool SelectMaskEntry(std::int16_t maskNumber) {
  const fmt::DirectoryEntry* e = internal::FindEntry(maskNumber);
  if (e == nullptr) return false;
  // A copy, so the current mask does not depend on the directory, which the next opening rebuilds.
  State().screen.currentEntry = *e;
  return true;
}

std::int16_t GetMaskKind(std::int16_t maskNumber) {
  const fmt::DirectoryEntry* e = internal::FindEntry(maskNumber);
  return e ? e->kind : std::int16_t{0};
}

std::int16_t GetFieldCount() { return State().screen.currentEntry.fieldCount; }

const fmt::DirectoryEntry& CurrentMaskEntry() { return State().screen.currentEntry; }

bool MonoDisplay() { return State().maskFile.monoDisplay; }

namespace internal {

// The pointer leads into the directory vector and is valid until that is cleared or refilled. If a
// number occurs twice, the first entry wins.
const fmt::DirectoryEntry* FindEntry(std::int16_t maskNumber) {
  for (const fmt::DirectoryEntry& e : State().maskFile.directory)
    if (e.maskNumber == maskNumber) return &e;
  return nullptr;
}

}  // namespace internal
}  // namespace mask
