/*
 * Carries a frame to a started program through a temporary file whose path travels in the
 * environment. WriteHandover makes the file once, rewrites it on later calls and then sets the
 * variable; ReadHandover takes the variable and fills the frame only after checking the bytes. The
 * process that made the file removes it, not the reader.
 */
#include "platform/console/handover.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/dos/whole_io.h"

namespace platform::console::detail {
namespace {

constexpr std::size_t kFileBytes = kScreenBytes + 4;

struct HandoverState {
  std::string path;  // our own hand-over file, empty until made
};

HandoverState& State() {
  static HandoverState state;
  return state;
}

void RemoveHandoverFile() {
  if (!State().path.empty()) ::unlink(State().path.c_str());
}

// Returns a descriptor that the caller closes, or a negative value on failure.
int OpenHandoverFile() {
  HandoverState& state = State();
  if (!state.path.empty()) return ::open(state.path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  const char* dir = std::getenv("TMPDIR");
  std::string pattern = dir != nullptr && *dir != '\0' ? dir : "/tmp";
  pattern += "/qdscreen-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return fd;
  // mkstemp has replaced the X's with the real name. The path is stored only on success, so a
  // failed attempt is repeated next time.
  state.path = pattern;
  std::atexit(RemoveHandoverFile);
  return fd;
}

}  // namespace

bool WriteHandover(const Frame& frame) {
  std::array<std::uint8_t, kFileBytes> bytes{};
  std::copy(frame.cells.begin(), frame.cells.end(), bytes.begin());
  bytes[kScreenBytes] = static_cast<std::uint8_t>(frame.row);
  bytes[kScreenBytes + 1] = static_cast<std::uint8_t>(frame.column);
  bytes[kScreenBytes + 2] = frame.shapeStart;
  bytes[kScreenBytes + 3] = frame.shapeEnd;
  const int fd = OpenHandoverFile();
  if (fd < 0) return false;
  const bool written = platform::dos::WriteAll(fd, std::span<const std::uint8_t>(bytes));
  ::close(fd);
  return written && ::setenv(kScreenFileVariable, State().path.c_str(), 1) == 0;
}

bool ReadHandover(Frame& frame) {
  const char* path = std::getenv(kScreenFileVariable);
  if (path == nullptr) return false;
  // Opened before unsetenv, because path points into the environment.
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  ::unsetenv(kScreenFileVariable);
  if (fd < 0) return false;
  std::array<std::uint8_t, kFileBytes> bytes{};
  const bool read = platform::dos::ReadAll(fd, bytes);
  ::close(fd);
  // Row 25 or column 80 is refused here, before anything is copied, so a false result leaves the
  // caller's frame untouched.
  if (!read || bytes[kScreenBytes] >= kRows || bytes[kScreenBytes + 1] >= kColumns) {
    return false;
  }
  std::copy(bytes.begin(), bytes.begin() + kScreenBytes, frame.cells.begin());
  frame.row = bytes[kScreenBytes];
  frame.column = bytes[kScreenBytes + 1];
  frame.shapeStart = bytes[kScreenBytes + 2];
  frame.shapeEnd = bytes[kScreenBytes + 3];
  return true;
}

}  // namespace platform::console::detail
