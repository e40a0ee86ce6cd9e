/*
 * Shifts raw bytes within one buffer, after checking that the stated number of elements fits into
 * it.
 */
#include "shared/tools/shift_array.h"

#include <cstring>

namespace tools {

bool ShiftArray(std::span<std::byte> base, int count, int n, int elemSize) {
  if (n < 0 || elemSize < 0) return false;
  const auto size = static_cast<std::size_t>(elemSize);
  const auto elements = static_cast<std::size_t>(n);
  // Dividing avoids a product that could wrap; elements of size 0 skip the division.
  if (size != 0 && elements > base.size() / size) return false;
  const auto distance = static_cast<std::size_t>(count < 0 ? -static_cast<long>(count) : count);
  if (count == 0 || distance >= elements) return true;
  // With n = 5 and count = 2, three elements move from index 2 to 0; the ranges overlap, hence
  // memmove.
  const std::size_t moved = (elements - distance) * size;
  std::byte* data = base.data();
  if (count > 0) {
    std::memmove(data, data + distance * size, moved);
  } else {
    std::memmove(data + distance * size, data, moved);
  }
  return true;
}

}  // namespace tools
