// Files whose failure holds for every user, root included (CI runs as
// root, and root reads and writes past any file mode):
//  - SealedFile: bytes that can be read but never written. A sealed
//    memory file holds them; a symbolic link at the path given leads to it,
//    so the code under test finds and opens it as an ordinary file, and
//    every write to it fails (EPERM), while an open for writing succeeds.
//  - MakeUnreadableFile: a link to this process's own memory file, whose
//    first read fails (EIO: address 0 is never mapped).
//
//   testsupport::SealedFile prm(dir_ / "QD.PRM", bytes);
//   EXPECT_FALSE(params::WriteParameter("QD.PRM", 1, "x"));
//   EXPECT_EQ(prm.Bytes(), bytes);
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace testsupport {

class SealedFile {
 public:
  SealedFile(const std::filesystem::path& link, std::string_view bytes)
      : fd_(::memfd_create("sealed", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
    if (fd_ < 0) return;
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
    if (::fcntl(fd_, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) return;
    std::error_code ec;
    std::filesystem::create_symlink("/proc/self/fd/" + std::to_string(fd_), link, ec);
    ok_ = !ec;
  }
  ~SealedFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  SealedFile(const SealedFile&) = delete;
  SealedFile& operator=(const SealedFile&) = delete;

  // False when the file could not be made; a test asserts it first.
  bool Made() const { return ok_; }

  // What the file holds now.
  std::string Bytes() const {
    std::string out;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = ::pread(fd_, buffer, sizeof buffer, at)) > 0; at += n) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }

 private:
  int fd_ = -1;
  bool ok_ = false;
};

// A link at `link` to a file whose reads fail; true when made.
inline bool MakeUnreadableFile(const std::filesystem::path& link) {
  std::error_code ec;
  std::filesystem::create_symlink("/proc/self/mem", link, ec);
  return !ec;
}

}  // namespace testsupport
