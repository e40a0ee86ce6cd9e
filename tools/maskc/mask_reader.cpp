#include "tools/maskc/mask_reader.h"

#include <algorithm>

namespace maskc {
namespace fmt = mask::format;

namespace {

class ChainReader {
 public:
  ChainReader(std::span<const std::uint8_t> bytes, std::string& error) : bytes_(bytes), error_(error) {}

  // Starts the chain at block first.
  bool Start(std::int16_t first, const std::string& what) {
    what_ = what;
    return Enter(first);
  }

  // The payload of the current block.
  const std::uint8_t* Payload() const { return &bytes_[BlockOffset(block_) + fmt::kBlockHeaderSize]; }

  // Moves on to the next block of the chain.
  bool Advance() {
    const std::int16_t next = fmt::ReadInt16(&bytes_[BlockOffset(block_) + fmt::kBlockNextOffset]);
    if (next <= 0) return Fail("ends early");
    return Enter(next);
  }

 private:
  bool Enter(std::int16_t number) {
    const std::size_t blocks = bytes_.size() / fmt::kBlockSize;
    if (number < 2 || static_cast<std::size_t>(number) > blocks)
      return Fail("names block " + std::to_string(number) + ", which is not in the file");
    if (fmt::ReadInt16(&bytes_[BlockOffset(static_cast<std::size_t>(number))]) != number) {
      return Fail("block " + std::to_string(number) + " does not carry its own number");
    }
    block_ = static_cast<std::size_t>(number);
    return true;
  }

  bool Fail(const std::string& text) {
    error_ = what_ + ": " + text;
    return false;
  }

  std::span<const std::uint8_t> bytes_;
  std::string& error_;
  std::string what_;
  std::size_t block_ = 0;
};

bool ReadScreen(ChainReader& chain, const fmt::DirectoryEntry& e, MaskModel& m) {
  const std::size_t count =
      static_cast<std::size_t>(e.bottom - e.top + 1) * static_cast<std::size_t>(e.right - e.left + 1);
  if (!chain.Start(e.screenBlock, "the screen chain of mask " + std::to_string(e.maskNumber))) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = (i * 2) % fmt::kPayloadSize;
    if (i > 0 && at == 0 && !chain.Advance()) return false;
    m.cells.push_back({chain.Payload()[at], chain.Payload()[at + 1]});
  }
  return true;
}

bool ReadFields(ChainReader& chain, const fmt::DirectoryEntry& e, MaskModel& m) {
  if (!chain.Start(e.fieldBlock, "the field chain of mask " + std::to_string(e.maskNumber))) return false;
  for (int j = 0; j < e.fieldCount; ++j) {
    const std::size_t k = static_cast<std::size_t>(j) % fmt::kFieldDefsPerBlock;
    if (j > 0 && k == 0 && !chain.Advance()) return false;
    std::span<const std::uint8_t, fmt::kFieldDefSize> record(chain.Payload() + k * fmt::kFieldDefSize,
                                                             fmt::kFieldDefSize);
    m.fields.push_back(fmt::DecodeFieldDef(record));
  }
  return true;
}

bool WindowOnScreen(const fmt::DirectoryEntry& e) {
  return e.top >= 0 && e.top <= e.bottom && e.bottom <= 24 && e.left >= 0 && e.left <= e.right && e.right <= 79;
}

}  // namespace

bool ReadMaskFile(std::span<const std::uint8_t> bytes, MaskFileModel& model, std::string& error) {
  model = MaskFileModel{};
  if (bytes.size() < 2 * fmt::kBlockSize) {
    error = "the file is shorter than a header and a directory block";
    return false;
  }
  if (!std::equal(fmt::kMagic.begin(), fmt::kMagic.end(), bytes.begin() + fmt::kHeaderMagicOffset)) {
    error = "the header does not carry the mask file mark";
    return false;
  }
  const std::int16_t count = fmt::ReadInt16(&bytes[fmt::kHeaderMaskCountOffset]);
  if (count < 1) {
    error = "the header counts " + std::to_string(count) + " masks";
    return false;
  }
  ChainReader directory(bytes, error);
  ChainReader chain(bytes, error);
  if (!directory.Start(fmt::kDirectoryFirstBlock, "the directory chain")) return false;
  for (int i = 0; i < count; ++i) {
    const std::size_t k = static_cast<std::size_t>(i) % fmt::kDirectoryEntriesPerBlock;
    if (i > 0 && k == 0 && !directory.Advance()) return false;
    std::span<const std::uint8_t, fmt::kDirectoryEntrySize> record(directory.Payload() + k * fmt::kDirectoryEntrySize,
                                                                   fmt::kDirectoryEntrySize);
    const fmt::DirectoryEntry e = fmt::DecodeDirectoryEntry(record);
    MaskModel m;
    m.number = e.maskNumber;
    m.kind = e.kind;
    m.top = e.top, m.left = e.left, m.bottom = e.bottom, m.right = e.right;
    m.previousPage = e.previousPage;
    m.nextPage = e.nextPage;
    if (e.fieldCount < 0 || e.fieldCount > fmt::kMaxFields) {
      error = "mask " + std::to_string(e.maskNumber) + " counts " + std::to_string(e.fieldCount) + " fields";
      return false;
    }
    if (e.screenBlock != 0 && !WindowOnScreen(e)) {
      error = "the window of mask " + std::to_string(e.maskNumber) + " is not on the screen";
      return false;
    }
    if (e.screenBlock != 0 && !ReadScreen(chain, e, m)) return false;
    if (e.fieldBlock > 0 && e.fieldCount > 0 && !ReadFields(chain, e, m)) return false;
    model.masks.push_back(std::move(m));
  }
  return true;
}

}  // namespace maskc
