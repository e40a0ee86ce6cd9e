/*
 * Loops over read, write, pread and pwrite until the whole span is moved, the file ends or a call
 * fails. ReadSome and WriteSome pick the system call from the offset, After advances that offset,
 * and ReadWhole and WriteAll count the progress.
 */
#include "platform/dos/whole_io.h"

#include <unistd.h>

#include <cerrno>

namespace platform::dos {
namespace {

ssize_t ReadSome(int fd, std::span<std::uint8_t> out, off_t at) {
  return at == kAtFilePosition ? ::read(fd, out.data(), out.size()) : ::pread(fd, out.data(), out.size(), at);
}

ssize_t WriteSome(int fd, std::span<const std::uint8_t> bytes, off_t at) {
  return at == kAtFilePosition ? ::write(fd, bytes.data(), bytes.size())
                               : ::pwrite(fd, bytes.data(), bytes.size(), at);
}

// The offset of what follows the first done bytes; the file's own position
// moves by itself.
off_t After(off_t at, std::size_t done) {
  return at == kAtFilePosition ? kAtFilePosition : at + static_cast<off_t>(done);
}

}  // namespace

ReadCount ReadWhole(int fd, std::span<std::uint8_t> out, off_t at) {
  ReadCount count;
  while (count.bytes < out.size()) {
    // With at 100 and 30 bytes done, the next call fills out from index 30 at file offset 130.
    const ssize_t n = ReadSome(fd, out.subspan(count.bytes), After(at, count.bytes));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) count.failed = true;
    // Zero is the file's end and leaves failed false.
    if (n <= 0) break;
    count.bytes += static_cast<std::size_t>(n);
  }
  return count;
}

bool ReadAll(int fd, std::span<std::uint8_t> out, off_t at) { return ReadWhole(fd, out, at).bytes == out.size(); }

bool WriteAll(int fd, std::span<const std::uint8_t> bytes, off_t at) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = WriteSome(fd, bytes.subspan(done), After(at, done));
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes counts as failure, since retrying it could loop without end.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, std::string_view bytes, off_t at) {
  return WriteAll(fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), at);
}

}  // namespace platform::dos
