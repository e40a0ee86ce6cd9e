/*
 * Resolves names against the directories on disk and reads numbered blocks through a raw
 * descriptor. SearchFile tries the current directory and then each listed one through FindFile,
 * which walks the name part by part and lets FindEntry settle the real spelling of each. BlockFile
 * is separate from the lookup: it owns its descriptor, and -1 marks it closed.
 */
#include "platform/dos/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/cp437/cp437.h"
#include "platform/dos/whole_io.h"

namespace platform::dos {
namespace fs = std::filesystem;

namespace {

// Only a-z folds, by subtracting 32: 'q' (113) equals 'Q' (81). Bytes from 128 up must match
// exactly.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// One path component looked up in dir: exact first, then ignoring case.
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& part) {
  std::error_code ec;
  fs::path exact = dir / part;
  if (fs::exists(exact, ec)) return exact;
  // An empty dir is listed as "." but the result is still built on dir, so it stays a plain
  // relative path. If several entries differ only in case, the first one listed wins.
  for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string entry = it->path().filename().string();
    if (SameIgnoringCase(entry, part)) return dir / entry;
  }
  return std::nullopt;
}

}  // namespace

fs::path NameToPath(std::string_view name) {
  return EnvironmentPath(cp437::ToUtf8(name));
}

fs::path EnvironmentPath(std::string_view value) {
  std::string s(value);
  for (char& c : s)
    if (c == '\\') c = '/';
  return fs::path(s);
}

std::optional<fs::path> FindFile(const fs::path& dir, std::string_view name) {
  if (name.empty()) return std::nullopt;
  fs::path wanted = NameToPath(name);
  fs::path at = wanted.is_absolute() ? wanted.root_path() : dir;
  for (const fs::path& part : wanted.relative_path()) {
    std::string p = part.string();
    if (p.empty() || p == ".") continue;
    // A directory listing never contains "..", so it is appended without a lookup.
    if (p == "..") {
      at /= p;
      continue;
    }
    std::optional<fs::path> found = FindEntry(at, p);
    if (!found) return std::nullopt;
    at = *found;
  }
  std::error_code ec;
  if (!fs::is_regular_file(at, ec)) return std::nullopt;
  return at;
}

std::optional<fs::path> SearchFile(std::string_view name, std::string_view pathValue) {
  if (name.empty()) return std::nullopt;
  if (auto here = FindFile(fs::path(), name)) return here;
  // An absolute name does not depend on a directory, so the search could only repeat the same
  // lookup.
  if (NameToPath(name).is_absolute()) return std::nullopt;
  std::size_t start = 0;
  // For "a;b" start takes 0 and 2, then 4 exceeds the size 3 and ends the loop. Empty elements are
  // skipped.
  while (start <= pathValue.size()) {
    std::size_t end = pathValue.find_first_of(";:", start);
    if (end == std::string_view::npos) end = pathValue.size();
    std::string_view dir = pathValue.substr(start, end - start);
    if (!dir.empty())
      if (auto found = FindFile(EnvironmentPath(dir), name)) return found;
    start = end + 1;
  }
  return std::nullopt;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

BlockFile::~BlockFile() { Close(); }

// The source is set to -1 so that its destructor does not close the descriptor that now belongs
// here.
BlockFile::BlockFile(BlockFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

BlockFile& BlockFile::operator=(BlockFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

bool BlockFile::Open(const fs::path& path) {
  Close();
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd_ >= 0;
}

void BlockFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

int BlockFile::ReadBlock(std::int32_t number, std::span<std::uint8_t> out) const {
  if (fd_ < 0) return kIoFileNotOpen;
  if (number < 1) return kIoReadPastEnd;
  // Block 3 of 512 bytes starts at 2 * 512 = 1024. The block size is that of the buffer, so reads
  // of one file must keep to one size for the numbers to agree.
  const off_t offset = static_cast<off_t>(number - 1) * static_cast<off_t>(out.size());
  return ReadAll(fd_, out, offset) ? kIoOk : kIoReadPastEnd;
}

}  // namespace platform::dos
