// Whole reads and writes on an open file descriptor: a call interrupted by a
// signal is made again, a short one continued where it stopped. Nothing is
// allocated, so a signal handler may write with these too.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform::dos {

// The offset that stands for the descriptor's own position (read, write)
// instead of a given one (pread, pwrite).
inline constexpr off_t kAtFilePosition = -1;

// How far a read got: the bytes read, and whether it stopped on an error
// rather than at the file's end.
struct ReadCount {
  std::size_t bytes = 0;
  bool failed = false;
};

// Reads until out is full, the file ends or a call fails.
ReadCount ReadWhole(int fd, std::span<std::uint8_t> out, off_t at = kAtFilePosition);
// True when all of out was read.
bool ReadAll(int fd, std::span<std::uint8_t> out, off_t at = kAtFilePosition);

// True when all of bytes was written; false when a call fails or writes
// nothing.
bool WriteAll(int fd, std::span<const std::uint8_t> bytes, off_t at = kAtFilePosition);
bool WriteAll(int fd, std::string_view bytes, off_t at = kAtFilePosition);

}  // namespace platform::dos
