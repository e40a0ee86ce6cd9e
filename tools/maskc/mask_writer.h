// Builds the bytes of a mask file from an in-memory model of its masks. Used
// by the mask compiler, and by tests that need valid mask files (and then
// damage some of their bytes on purpose).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "shared/mask/mask_format.h"

namespace maskc {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

struct MaskModel {
  std::int16_t number = 0;
  std::int16_t kind = mask::format::kPlainMask;
  std::int16_t top = 0, left = 0, bottom = 0, right = 0;  // inclusive, 0-based
  std::int16_t previousPage = 0, nextPage = 0;
  // The window's cells row by row, left to right; written as given (its size
  // is not checked here). Empty: the mask has no screen chain (block 0).
  std::vector<Cell> cells;
  // Written in this order; empty: no field chain (block 0).
  std::vector<mask::format::FieldDef> fields;
  // Field count written into the directory entry; default fields.size().
  std::optional<std::int16_t> fieldCountOverride;
};

struct MaskFileModel {
  std::vector<MaskModel> masks;
  // Mask count written into the header; default masks.size(). The directory
  // chain always holds one entry per element of masks.
  std::optional<std::int16_t> headerMaskCount;
};

// Layout: block 1 header; directory chain from block 2 (10 entries a block,
// at least one block); then for each mask in order its screen chain (1000
// payload bytes a block, rows running on across blocks) and its field chain
// (33 definitions a block). Every chain's last block has next number 0.
std::vector<std::uint8_t> BuildMaskFile(const MaskFileModel& model);

// Number of blocks a stream of that many payload bytes (screen) or that many
// definitions (fields) takes.
std::size_t ScreenBlockCount(std::size_t cellCount);
std::size_t FieldBlockCount(std::size_t fieldCount);

// The 1-based number of a file's block n starts at byte (n - 1) * 1024.
inline std::size_t BlockOffset(std::size_t blockNumber) { return (blockNumber - 1) * mask::format::kBlockSize; }

}  // namespace maskc
