/*
 * Lays a mask model out as one growing byte vector: the header block, the directory chain, then
 * the screen and field chains of one mask after another. BuildMaskFile reserves the directory
 * first but fills an entry only once its mask's chains exist, because the entry stores their first
 * block numbers. AppendChain numbers and links new blocks; the writers count on a chain's blocks
 * being consecutive and find a block by arithmetic instead of following the links.
 */
#include "tools/maskc/mask_writer.h"

#include <algorithm>
#include <span>

namespace maskc {
namespace fmt = mask::format;

namespace {

// Rounds up: 11 directory entries at 10 a block give (11 + 9) / 10 = 2 blocks. Zero items give 0
// blocks.
std::size_t CeilDiv(std::size_t a, std::size_t b) { return (a + b - 1) / b; }

// Appends count blocks chained in order and returns the first block's number.
std::size_t AppendChain(std::vector<std::uint8_t>& file, std::size_t count) {
  // Numbers are 1-based, so the next one is the count of blocks so far plus 1. This needs the file
  // to be a whole number of blocks at every call.
  const std::size_t first = file.size() / fmt::kBlockSize + 1;
  // Zero filling leaves unused payload bytes at 0. Growing may move the bytes, so pointers taken
  // earlier no longer hold.
  file.resize(file.size() + count * fmt::kBlockSize, 0);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t number = first + i;
    std::uint8_t* block = &file[BlockOffset(number)];
    fmt::WriteInt16(block + fmt::kBlockOwnNumberOffset, static_cast<std::int16_t>(number));
    const std::size_t next = (i + 1 < count) ? number + 1 : 0;
    fmt::WriteInt16(block + fmt::kBlockNextOffset, static_cast<std::int16_t>(next));
  }
  return first;
}

std::uint8_t* Payload(std::vector<std::uint8_t>& file, std::size_t blockNumber) {
  return &file[BlockOffset(blockNumber) + fmt::kBlockHeaderSize];
}

// Writes the cells as one byte stream over the consecutive chain blocks.
std::int16_t WriteScreen(std::vector<std::uint8_t>& file, const std::vector<Cell>& cells) {
  if (cells.empty()) return 0;
  const std::size_t first = AppendChain(file, ScreenBlockCount(cells.size()));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Two bytes a cell: cell 500 has pos 1000 and so starts the chain's second block at byte 0.
    const std::size_t pos = i * 2;
    std::uint8_t* payload = Payload(file, first + pos / fmt::kPayloadSize);
    const std::size_t at = pos % fmt::kPayloadSize;  // even, so a cell never splits
    payload[at] = cells[i].ch;
    payload[at + 1] = cells[i].attr;
  }
  return static_cast<std::int16_t>(first);
}

std::int16_t WriteFields(std::vector<std::uint8_t>& file, const std::vector<fmt::FieldDef>& fields) {
  if (fields.empty()) return 0;
  const std::size_t first = AppendChain(file, FieldBlockCount(fields.size()));
  for (std::size_t j = 0; j < fields.size(); ++j) {
    // Records never run across blocks: with 33 a block, definition 33 is record 0 of the second
    // block.
    std::uint8_t* payload = Payload(file, first + j / fmt::kFieldDefsPerBlock);
    std::span<std::uint8_t, fmt::kFieldDefSize> record(payload + (j % fmt::kFieldDefsPerBlock) * fmt::kFieldDefSize,
                                                       fmt::kFieldDefSize);
    fmt::EncodeFieldDef(fields[j], record);
  }
  return static_cast<std::int16_t>(first);
}

}  // namespace

std::size_t ScreenBlockCount(std::size_t cellCount) { return CeilDiv(cellCount * 2, fmt::kPayloadSize); }

std::size_t FieldBlockCount(std::size_t fieldCount) { return CeilDiv(fieldCount, fmt::kFieldDefsPerBlock); }

std::vector<std::uint8_t> BuildMaskFile(const MaskFileModel& model) {
  std::vector<std::uint8_t> file(fmt::kBlockSize, 0);
  const auto count = static_cast<std::int16_t>(model.masks.size());
  fmt::WriteInt16(&file[fmt::kHeaderMaskCountOffset], model.headerMaskCount.value_or(count));
  std::copy(fmt::kMagic.begin(), fmt::kMagic.end(), file.begin() + fmt::kHeaderMagicOffset);

  // CeilDiv gives 0 for a model without masks, hence the minimum of one block.
  const std::size_t dirBlocks = std::max<std::size_t>(1, CeilDiv(model.masks.size(), fmt::kDirectoryEntriesPerBlock));
  const std::size_t dirFirst = AppendChain(file, dirBlocks);

  for (std::size_t i = 0; i < model.masks.size(); ++i) {
    const MaskModel& m = model.masks[i];
    fmt::DirectoryEntry e;
    e.maskNumber = m.number;
    e.kind = m.kind;
    e.top = m.top;
    e.left = m.left;
    e.bottom = m.bottom;
    e.right = m.right;
    e.previousPage = m.previousPage;
    e.nextPage = m.nextPage;
    e.screenBlock = WriteScreen(file, m.cells);
    e.fieldBlock = WriteFields(file, m.fields);
    e.fieldCount = m.fieldCountOverride.value_or(static_cast<std::int16_t>(m.fields.size()));
    // The file may have grown: take the payload pointer only now.
    std::uint8_t* payload = Payload(file, dirFirst + i / fmt::kDirectoryEntriesPerBlock);
    std::span<std::uint8_t, fmt::kDirectoryEntrySize> record(
        payload + (i % fmt::kDirectoryEntriesPerBlock) * fmt::kDirectoryEntrySize, fmt::kDirectoryEntrySize);
    fmt::EncodeDirectoryEntry(e, record);
  }
  return file;
}

}  // namespace maskc
