// Moves the elements of an array by whole positions, as list windows scroll
// their row buffers.
#pragma once

#include <cstddef>
#include <span>
#include <type_traits>

namespace tools {

// base holds n elements of elemSize bytes. count above 0: elements count..n-1
// move to 0..n-count-1; count below 0: elements 0..n+count-1 move up by
// -count. The elements moved away from keep their old contents. False, with
// nothing moved, when n elements of elemSize do not fit base or a size is
// negative; a count of 0 or of n or more moves nothing.
bool ShiftArray(std::span<std::byte> base, int count, int n, int elemSize);

template <class T, std::size_t Extent>
bool ShiftArray(std::span<T, Extent> elements, int count) {
  static_assert(std::is_trivially_copyable_v<T>);
  return ShiftArray(std::as_writable_bytes(elements), count, static_cast<int>(elements.size()),
                    static_cast<int>(sizeof(T)));
}

}  // namespace tools
