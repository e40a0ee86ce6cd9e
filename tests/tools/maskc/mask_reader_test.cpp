/*
 * Checks ReadMaskFile against the bytes that BuildMaskFile lays out. Both tests start from the
 * model of Sample: one reads it back and compares, the other damages a freshly built file for each
 * case and expects a refusal with a fitting message. The screen and the fields of the first mask
 * each fill two blocks, so that a case can break a chain between them.
 */
#include "tools/maskc/mask_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace maskc {
namespace {
namespace fmt = mask::format;

// Two masks: a 2x600-byte screen (two screen blocks) and 34 fields (two field blocks).
MaskFileModel Sample() {
  MaskModel m;
  m.number = 1;
  m.kind = fmt::kEntryMask;
  m.bottom = 7;
  m.right = 74;
  // The bottom row 7 and right column 74 are inclusive, so a window from 0, 0 has 8 * 75 = 600
  // cells.
  m.cells.assign(8 * 75, Cell{'x', 0x1F});
  for (int j = 1; j <= 34; ++j) {
    fmt::FieldDef f;
    f.number = static_cast<std::int16_t>(j);
    // Keeps each field inside the eight rows; field 34 lands on row 2.
    f.row = static_cast<std::int16_t>(j % 8);
    f.length = 1;
    f.type = 1;
    m.fields.push_back(f);
  }
  // This mask has neither cells nor fields, so the read must also cope with empty chains.
  MaskModel plain;
  plain.number = 2;
  MaskFileModel model;
  model.masks = {m, plain};
  return model;
}

// The block is given by its number in the file, where the header is 1, and the offset counts from
// the start of that block.
void SetWord(std::vector<std::uint8_t>& file, std::size_t block, std::size_t offset, std::int16_t value) {
  fmt::WriteInt16(&file[BlockOffset(block) + offset], value);
}

TEST(MaskReader, ReadsBackWhatTheWriterLaidOut) {
  const MaskFileModel model = Sample();
  MaskFileModel read;
  std::string error;
  ASSERT_TRUE(ReadMaskFile(BuildMaskFile(model), read, error)) << error;
  ASSERT_EQ(read.masks.size(), 2u);
  EXPECT_EQ(read.masks[0].cells, model.masks[0].cells);
  ASSERT_EQ(read.masks[0].fields.size(), 34u);
  EXPECT_EQ(read.masks[0].fields[33].number, 34);
  EXPECT_EQ(read.masks[0].fields[33].row, 34 % 8);
  EXPECT_TRUE(read.masks[1].cells.empty());
  EXPECT_TRUE(read.masks[1].fields.empty());
}

TEST(MaskReader, RefusesDamagedFiles) {
  // Blocks: 1 header, 2 directory, 3-4 screen of mask 1, 5-6 its fields.
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* text;
  };
  // A next block of 0 in block 3 ends the screen after the first of its two blocks, while 40
  // points beyond the six blocks of the file.
  const Case cases[] = {
      {"short file", [](auto& f) { f.resize(1500); }, "shorter than"},
      {"magic in capitals", [](auto& f) { f[fmt::kHeaderMagicOffset + 1] = 'O'; }, "mask file mark"},
      {"mask count 0", [](auto& f) { SetWord(f, 1, fmt::kHeaderMaskCountOffset, 0); }, "counts 0 masks"},
      {"directory block misnumbered", [](auto& f) { SetWord(f, 2, 0, 7); }, "the directory chain: block 2"},
      {"more masks than entries", [](auto& f) { SetWord(f, 1, fmt::kHeaderMaskCountOffset, 11); },
       "the directory chain: ends early"},
      {"screen chain cut", [](auto& f) { SetWord(f, 3, fmt::kBlockNextOffset, 0); },
       "the screen chain of mask 1: ends early"},
      {"screen chain past the end", [](auto& f) { SetWord(f, 3, fmt::kBlockNextOffset, 40); },
       "names block 40, which is not in the file"},
      {"field block misnumbered", [](auto& f) { SetWord(f, 6, 0, 5); }, "the field chain of mask 1: block 6"},
      {"field count 129", [](auto& f) { SetWord(f, 2, fmt::kBlockHeaderSize + 8, 129); }, "counts 129 fields"},
      {"window off the screen", [](auto& f) { SetWord(f, 2, fmt::kBlockHeaderSize + 18, 80); }, "not on the screen"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file = BuildMaskFile(Sample());
    c.damage(file);
    MaskFileModel read;
    std::string error;
    EXPECT_FALSE(ReadMaskFile(file, read, error)) << c.name;
    // The text is only a part of the message, but it makes a refusal for some other reason fail
    // the case.
    EXPECT_NE(error.find(c.text), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace maskc
