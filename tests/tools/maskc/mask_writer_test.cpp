/*
 * Checks the bytes that BuildMaskFile lays out, by reading words, directory entries and field
 * definitions back at computed offsets. Blocks are numbered from 1: the header comes first, the
 * directory starts in block 2, and the chains of cells and fields follow. A chain runs on through
 * the next-block word, where 0 marks its end. The tests sit on the edges where one more item needs
 * a further block.
 */
#include "tools/maskc/mask_writer.h"

#include <gtest/gtest.h>

#include <span>

namespace maskc {
namespace {
namespace fmt = mask::format;

// Reads a 16-bit word at a byte offset from the start of the block, its header included. The block
// must exist in the file, because the index is not checked.
std::int16_t Word(const std::vector<std::uint8_t>& file, std::size_t block, std::size_t offset) {
  return fmt::ReadInt16(&file[BlockOffset(block) + offset]);
}

// Here k counts from 0 within one directory block, not over the whole directory: mask 11 is entry
// 0 of block 3.
fmt::DirectoryEntry Entry(const std::vector<std::uint8_t>& file, std::size_t block, std::size_t k) {
  const std::uint8_t* p = &file[BlockOffset(block) + fmt::kBlockHeaderSize + k * fmt::kDirectoryEntrySize];
  return fmt::DecodeDirectoryEntry(
      std::span<const std::uint8_t, fmt::kDirectoryEntrySize>(p, fmt::kDirectoryEntrySize));
}

// The masks are numbered from 1 and have no cells or fields, so the file consists of the header
// and directory blocks alone.
MaskFileModel Masks(int count) {
  MaskFileModel model;
  for (int i = 1; i <= count; ++i) {
    MaskModel m;
    m.number = static_cast<std::int16_t>(i);
    model.masks.push_back(m);
  }
  return model;
}

TEST(MaskWriter, HeaderCarriesMagicAndCountThatCanBeOverridden) {
  MaskFileModel model = Masks(3);
  std::vector<std::uint8_t> file = BuildMaskFile(model);
  EXPECT_EQ(Word(file, 1, fmt::kHeaderMaskCountOffset), 3);
  EXPECT_EQ(std::string(file.begin() + 28, file.begin() + 34), "Torvan");
  // The override changes only the count written in the header, not the number of directory
  // entries.
  model.headerMaskCount = 7;
  file = BuildMaskFile(model);
  EXPECT_EQ(Word(file, 1, fmt::kHeaderMaskCountOffset), 7);
  EXPECT_EQ(file.size(), 2 * fmt::kBlockSize);  // directory still holds three entries
}

TEST(MaskWriter, TenMasksFillOneDirectoryBlockElevenUseTwo) {
  std::vector<std::uint8_t> ten = BuildMaskFile(Masks(10));
  ASSERT_EQ(ten.size(), 2 * fmt::kBlockSize);
  EXPECT_EQ(Word(ten, 2, fmt::kBlockOwnNumberOffset), 2);
  EXPECT_EQ(Word(ten, 2, fmt::kBlockNextOffset), 0);
  EXPECT_EQ(Entry(ten, 2, 9).maskNumber, 10);

  std::vector<std::uint8_t> eleven = BuildMaskFile(Masks(11));
  ASSERT_EQ(eleven.size(), 3 * fmt::kBlockSize);
  EXPECT_EQ(Word(eleven, 2, fmt::kBlockNextOffset), 3);
  EXPECT_EQ(Word(eleven, 3, fmt::kBlockOwnNumberOffset), 3);
  EXPECT_EQ(Word(eleven, 3, fmt::kBlockNextOffset), 0);
  EXPECT_EQ(Entry(eleven, 3, 0).maskNumber, 11);
}

TEST(MaskWriter, ScreenRowRunsOnIntoTheNextBlock) {
  // A 7-row, 80-column window: 560 cells, 1120 bytes. Row 6 starts at byte
  // 960 of the stream, so its cells 20.. lie in the second block.
  MaskModel m;
  m.number = 1;
  m.bottom = 6;
  m.right = 79;
  // The attribute is the row number and the character the cell number modulo 251, so a cell
  // written to the wrong place shows up. Cell 499 gives character 499 - 251 = 248 and attribute
  // 499 / 80 = 6.
  for (int i = 0; i < 560; ++i)
    m.cells.push_back({static_cast<std::uint8_t>(i % 251), static_cast<std::uint8_t>(i / 80)});
  MaskFileModel model;
  model.masks.push_back(m);
  std::vector<std::uint8_t> file = BuildMaskFile(model);
  const fmt::DirectoryEntry e = Entry(file, 2, 0);
  ASSERT_EQ(e.screenBlock, 3);
  // A mask without fields has block number 0 in its directory entry, as no chain is written.
  EXPECT_EQ(e.fieldBlock, 0);
  EXPECT_EQ(Word(file, 3, fmt::kBlockNextOffset), 4);
  EXPECT_EQ(Word(file, 4, fmt::kBlockNextOffset), 0);
  ASSERT_EQ(file.size(), 4 * fmt::kBlockSize);
  // A block carries 1000 bytes after its header, so 500 cells of two bytes fit. The remaining 60
  // cells take bytes 0 to 119 of block 4, and the rest of that block is zero.
  const std::size_t p3 = BlockOffset(3) + fmt::kBlockHeaderSize;
  const std::size_t p4 = BlockOffset(4) + fmt::kBlockHeaderSize;
  EXPECT_EQ(file[p3 + 998], 499 % 251);  // cell 499 (row 6, column 19): last of block 3
  EXPECT_EQ(file[p3 + 999], 6);
  EXPECT_EQ(file[p4 + 0], 500 % 251);  // cell 500 (row 6, column 20): first of block 4
  EXPECT_EQ(file[p4 + 1], 6);
  EXPECT_EQ(file[p4 + 119], 6);  // last attribute byte of the stream
  EXPECT_EQ(file[p4 + 120], 0);
}

TEST(MaskWriter, FieldChainHolds33DefinitionsABlock) {
  MaskModel m;
  m.number = 4;
  // One cell is enough to give the mask a screen block, which moves the start of the field chain
  // from block 3 to block 4.
  m.cells.push_back({'x', 7});
  for (int j = 1; j <= 34; ++j) {
    fmt::FieldDef f;
    f.number = static_cast<std::int16_t>(j);
    f.row = static_cast<std::int16_t>(j % 25);
    f.length = 1;
    f.type = 1;
    f.flags = fmt::kFlagInput;
    m.fields.push_back(f);
  }
  MaskFileModel model;
  model.masks.push_back(m);
  std::vector<std::uint8_t> file = BuildMaskFile(model);
  const fmt::DirectoryEntry e = Entry(file, 2, 0);
  EXPECT_EQ(e.screenBlock, 3);
  ASSERT_EQ(e.fieldBlock, 4);
  EXPECT_EQ(e.fieldCount, 34);
  EXPECT_EQ(Word(file, 4, fmt::kBlockNextOffset), 5);
  EXPECT_EQ(Word(file, 5, fmt::kBlockNextOffset), 0);
  const std::uint8_t* last = &file[BlockOffset(5) + fmt::kBlockHeaderSize];
  const fmt::FieldDef f34 =
      fmt::DecodeFieldDef(std::span<const std::uint8_t, fmt::kFieldDefSize>(last, fmt::kFieldDefSize));
  EXPECT_EQ(f34.number, 34);
  EXPECT_EQ(f34.row, 34 % 25);
  // Definition 33 is the last in the block, 32 definitions after its start. Its number is the
  // first word, so it can be read without decoding the rest.
  const std::uint8_t* f33 = &file[BlockOffset(4) + fmt::kBlockHeaderSize + 32 * fmt::kFieldDefSize];
  EXPECT_EQ(fmt::ReadInt16(f33), 33);

  model.masks[0].fieldCountOverride = 40;
  EXPECT_EQ(Entry(BuildMaskFile(model), 2, 0).fieldCount, 40);
}

}  // namespace
}  // namespace maskc
