// Test fixture for the mask run time: the headless console, a fresh module,
// a temporary current directory and mask files built with the mask writer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "shared/mask/mask.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_writer.h"

namespace masktest {

namespace fmt = mask::format;

// A mask whose window (inclusive corners) is filled with one character in
// one attribute.
inline maskc::MaskModel Window(std::int16_t number, std::int16_t top, std::int16_t left, std::int16_t bottom,
                               std::int16_t right, std::uint8_t ch = '.', std::uint8_t attr = 0x1F) {
  maskc::MaskModel m;
  m.number = number;
  m.top = top;
  m.left = left;
  m.bottom = bottom;
  m.right = right;
  const std::size_t cells = static_cast<std::size_t>((bottom - top + 1) * (right - left + 1));
  m.cells.assign(cells, maskc::Cell{ch, attr});
  return m;
}

inline fmt::FieldDef Field(std::int16_t number, std::int16_t row, std::int16_t column, std::int16_t length,
                           std::int16_t flags = fmt::kFlagInput) {
  fmt::FieldDef f;
  f.number = number;
  f.row = row;
  f.column = column;
  f.length = length;
  f.type = 1;
  f.normalAttr = 0x1F;
  f.activeAttr = 0x70;
  f.flags = flags;
  return f;
}

// Sets the window cells of a row of the mask's window from a text.
inline void PutText(maskc::MaskModel& m, int row, int column, const std::string& text) {
  const int width = m.right - m.left + 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>((row - m.top) * width + (column - m.left)) + i;
    m.cells[at].ch = static_cast<std::uint8_t>(text[i]);
  }
}

inline std::string ToBytes(const std::vector<std::uint8_t>& file) { return std::string(file.begin(), file.end()); }

inline std::int16_t Word(const std::vector<std::uint8_t>& file, std::size_t block, std::size_t offset) {
  return fmt::ReadInt16(&file[maskc::BlockOffset(block) + offset]);
}
inline void SetWord(std::vector<std::uint8_t>& file, std::size_t block, std::size_t offset, std::int16_t value) {
  fmt::WriteInt16(&file[maskc::BlockOffset(block) + offset], value);
}
// A word of the directory entry of the k-th mask (counted from 0).
inline void SetEntryWord(std::vector<std::uint8_t>& file, std::size_t k, std::size_t offset, std::int16_t value) {
  SetWord(file, 2 + k / fmt::kDirectoryEntriesPerBlock,
          fmt::kBlockHeaderSize + (k % fmt::kDirectoryEntriesPerBlock) * fmt::kDirectoryEntrySize + offset, value);
}
inline std::int16_t EntryWord(const std::vector<std::uint8_t>& file, std::size_t k, std::size_t offset) {
  return Word(file, 2 + k / fmt::kDirectoryEntriesPerBlock,
              fmt::kBlockHeaderSize + (k % fmt::kDirectoryEntriesPerBlock) * fmt::kDirectoryEntrySize + offset);
}

// Offsets in a directory entry.
inline constexpr std::size_t kEntryScreenBlock = 4, kEntryFieldBlock = 6, kEntryFieldCount = 8,
                             kEntryTop = 12, kEntryLeft = 14, kEntryBottom = 16, kEntryRight = 18;

class MaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    mask::ResetMaskModule();
    dir_.Enter();
  }
  void TearDown() override { mask::ResetMaskModule(); }

  void Install(const std::vector<std::uint8_t>& file, const std::string& name = "TEST.MSK") {
    dir_.Write(name, ToBytes(file));
  }
  std::int16_t Open(const std::vector<std::uint8_t>& file) {
    Install(file);
    return mask::OpenMaskFile("TEST.MSK");
  }
  std::int16_t Open(const maskc::MaskFileModel& model) { return Open(maskc::BuildMaskFile(model)); }

  // The characters of a screen row (CP437 bytes).
  static std::string Row(int row) { return mask::ReadScreenText(static_cast<std::int16_t>(row), 0, 80); }
  static std::uint8_t Attr(int row, int column) {
    return platform::console::Screen()[static_cast<std::size_t>(row * 80 + column) * 2 + 1];
  }
  static std::uint8_t Char(int row, int column) {
    return platform::console::Screen()[static_cast<std::size_t>(row * 80 + column) * 2];
  }

  testsupport::TempDir dir_;
};

}  // namespace masktest
