// Little-endian integers in record bytes, position blocks and key buffers:
// the one place that reads and writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace records {

// Starts at the highest byte, so the bytes 34 12 (hex) give 0x12 and then 0x1234. The span must
// hold width bytes, and width may be at most 4 or the top bytes are shifted out.
inline std::uint32_t LoadLittleEndian(std::span<const std::uint8_t> at, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = (value << 8) | at[i];
  return value;
}

// Bytes of value above width are dropped. A width over 4 would shift by 32 or more, which is
// undefined.
inline void StoreLittleEndian(std::span<std::uint8_t> at, std::size_t width, std::uint32_t value) {
  for (std::size_t i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::int32_t LoadInt32(std::span<const std::uint8_t> at) {
  return static_cast<std::int32_t>(LoadLittleEndian(at, 4));
}
inline void StoreInt32(std::span<std::uint8_t> at, std::int32_t value) {
  StoreLittleEndian(at, 4, static_cast<std::uint32_t>(value));
}
// The narrowing cast brings the sign back: FF FF loads as 65535 and becomes -1.
inline std::int16_t LoadInt16(std::span<const std::uint8_t> at) {
  return static_cast<std::int16_t>(LoadLittleEndian(at, 2));
}
inline void StoreInt16(std::span<std::uint8_t> at, std::int16_t value) {
  StoreLittleEndian(at, 2, static_cast<std::uint16_t>(value));
}

}  // namespace records
