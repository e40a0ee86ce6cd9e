// The binary layout of a mask file: 1024-byte blocks numbered from 1, a
// header block, a directory chain from block 2, and per mask a screen chain
// and a field chain. Shared by the run time that reads mask files and the
// build tools that write and dump them. All integers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace mask::format {

inline constexpr std::size_t kBlockSize = 1024;
inline constexpr std::size_t kBlockHeaderSize = 24;  // own number, next, 20 unused
inline constexpr std::size_t kPayloadSize = 1000;

// Header block (block 1).
inline constexpr std::size_t kHeaderMaskCountOffset = 26;
inline constexpr std::size_t kHeaderMagicOffset = 28;
inline constexpr std::array<std::uint8_t, 6> kMagic = {'T', 'o', 'r', 'v', 'a', 'n'};

// Every later block.
inline constexpr std::size_t kBlockOwnNumberOffset = 0;
inline constexpr std::size_t kBlockNextOffset = 2;
inline constexpr std::int16_t kDirectoryFirstBlock = 2;

inline constexpr std::size_t kDirectoryEntrySize = 100;
inline constexpr std::size_t kDirectoryEntriesPerBlock = 10;
inline constexpr std::size_t kFieldDefSize = 30;
inline constexpr std::size_t kFieldDefsPerBlock = 33;
inline constexpr int kMaxFields = 128;

enum MaskKind : std::int16_t { kPlainMask = 0, kEntryMask = 1, kPageMask = 2 };

// FieldFlags bits.
inline constexpr std::int16_t kFlagInput = 1 << 0;
inline constexpr std::int16_t kFlagEndAfter = 1 << 1;
inline constexpr std::int16_t kFlagBeepOnRefused = 1 << 2;
inline constexpr std::int16_t kFlagStayAtEnds = 1 << 3;
inline constexpr std::int16_t kFlagStringBinding = 1 << 6;

inline std::int16_t ReadInt16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}
inline void WriteInt16(std::uint8_t* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u & 0xFF);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

// MaskDirectoryEntry, 100 bytes; the bytes the run time does not read are kept.
struct DirectoryEntry {
  std::int16_t maskNumber = 0;
  std::int16_t screenBlock = 0;  // 0: no screen
  std::int16_t fieldBlock = 0;   // <= 0: no fields
  std::int16_t fieldCount = 0;
  std::int16_t kind = kPlainMask;
  std::int16_t top = 0, left = 0, bottom = 0, right = 0;  // inclusive, 0-based
  std::int16_t previousPage = 0, nextPage = 0;
};

inline DirectoryEntry DecodeDirectoryEntry(std::span<const std::uint8_t, kDirectoryEntrySize> b) {
  DirectoryEntry e;
  e.maskNumber = ReadInt16(&b[0]);
  e.screenBlock = ReadInt16(&b[4]);
  e.fieldBlock = ReadInt16(&b[6]);
  e.fieldCount = ReadInt16(&b[8]);
  e.kind = ReadInt16(&b[10]);
  e.top = ReadInt16(&b[12]);
  e.left = ReadInt16(&b[14]);
  e.bottom = ReadInt16(&b[16]);
  e.right = ReadInt16(&b[18]);
  e.previousPage = ReadInt16(&b[20]);
  e.nextPage = ReadInt16(&b[22]);
  return e;
}

inline void EncodeDirectoryEntry(const DirectoryEntry& e, std::span<std::uint8_t, kDirectoryEntrySize> b) {
  WriteInt16(&b[0], e.maskNumber);
  WriteInt16(&b[4], e.screenBlock);
  WriteInt16(&b[6], e.fieldBlock);
  WriteInt16(&b[8], e.fieldCount);
  WriteInt16(&b[10], e.kind);
  WriteInt16(&b[12], e.top);
  WriteInt16(&b[14], e.left);
  WriteInt16(&b[16], e.bottom);
  WriteInt16(&b[18], e.right);
  WriteInt16(&b[20], e.previousPage);
  WriteInt16(&b[22], e.nextPage);
}

// MaskFieldDef, 30 bytes.
struct FieldDef {
  std::int16_t number = 0;
  std::int16_t row = 0, column = 0, length = 0;
  std::int16_t decimals = 0;
  std::int16_t type = 0;  // FieldType
  std::uint8_t normalAttr = 0, activeAttr = 0;
  std::int16_t flags = 0;
};

inline FieldDef DecodeFieldDef(std::span<const std::uint8_t, kFieldDefSize> b) {
  FieldDef f;
  f.number = ReadInt16(&b[0]);
  f.row = ReadInt16(&b[2]);
  f.column = ReadInt16(&b[4]);
  f.length = ReadInt16(&b[6]);
  f.decimals = ReadInt16(&b[8]);
  f.type = ReadInt16(&b[10]);
  f.normalAttr = b[12];
  f.activeAttr = b[13];
  f.flags = ReadInt16(&b[14]);
  return f;
}

inline void EncodeFieldDef(const FieldDef& f, std::span<std::uint8_t, kFieldDefSize> b) {
  WriteInt16(&b[0], f.number);
  WriteInt16(&b[2], f.row);
  WriteInt16(&b[4], f.column);
  WriteInt16(&b[6], f.length);
  WriteInt16(&b[8], f.decimals);
  WriteInt16(&b[10], f.type);
  b[12] = f.normalAttr;
  b[13] = f.activeAttr;
  WriteInt16(&b[14], f.flags);
}

}  // namespace mask::format
