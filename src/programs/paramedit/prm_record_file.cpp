#include "programs/paramedit/prm_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/dos/files.h"

namespace programs::paramedit {
namespace {

using params::kParameterRecordSize;
constexpr auto kRecordBytes = static_cast<off_t>(kParameterRecordSize);

std::string_view WithoutTrailingBlanks(std::string_view name) {
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

bool ReadAll(int fd, std::uint8_t* data, std::size_t size, off_t at) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, data + done, size - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, off_t at) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pwrite(fd, data + done, size - done, at + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// An empty file, or whole records with an empty slot 0.
bool HoldsParameterRecords(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_size % kRecordBytes != 0) return false;
  if (st.st_size == 0) return true;
  params::ParameterRecordBytes bytes{};
  if (!ReadAll(fd, bytes.data(), bytes.size(), 0)) return false;
  const ParameterRecord first = params::DecodeParameterRecord(bytes);
  return first.Number == 0 && first.ValueType <= 0;
}

}  // namespace

void ClearPrmRecord(ParameterRecord& rec) { rec = params::EmptyParameterRecord(0); }

bool PrmRecordFile::Create(std::string_view fileName) {
  Close();
  const std::string_view name = WithoutTrailingBlanks(fileName);
  if (name.empty() || platform::dos::FindFile(std::filesystem::path(), name)) return false;
  fd_ = ::open(platform::dos::NameToPath(name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

bool PrmRecordFile::Open(std::string_view fileName) {
  Close();
  const std::optional<std::filesystem::path> path =
      platform::dos::FindFile(std::filesystem::path(), WithoutTrailingBlanks(fileName));
  if (!path) return false;
  fd_ = ::open(path->c_str(), O_RDWR | O_CLOEXEC);
  if (fd_ >= 0 && !HoldsParameterRecords(fd_)) Close();
  return fd_ >= 0;
}

void PrmRecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  current_ = 0;
}

std::int32_t PrmRecordFile::RecordCount() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::int32_t>(st.st_size / kRecordBytes);
}

bool PrmRecordFile::AtEnd() const { return current_ <= 0 || current_ >= RecordCount(); }

bool PrmRecordFile::ReadSlot(std::int32_t n, ParameterRecord& rec) const {
  if (fd_ < 0 || n < 0) return false;
  params::ParameterRecordBytes bytes{};
  if (!ReadAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(n) * kRecordBytes)) return false;
  rec = params::DecodeParameterRecord(bytes);
  rec.Number = n;
  return true;
}

bool PrmRecordFile::WriteSlot(std::int32_t n, const ParameterRecord& rec) const {
  const params::ParameterRecordBytes bytes = params::EncodeParameterRecord(rec);
  return WriteAll(fd_, bytes.data(), bytes.size(), static_cast<off_t>(n) * kRecordBytes);
}

bool PrmRecordFile::GetByNumber(std::int32_t n, ParameterRecord& rec) {
  ParameterRecord read;
  if (n > 0 && ReadSlot(n, read) && read.ValueType > 0) {
    rec = read;
    current_ = n;
    return true;
  }
  current_ = 0;
  return false;
}

bool PrmRecordFile::Step(std::int16_t op, ParameterRecord& rec) {
  std::int16_t step = op;
  for (;;) {
    switch (step) {
      case kPrmEqual: current_ = rec.Number; break;
      case kPrmNext:
        if (current_ >= RecordCount()) return false;
        ++current_;
        break;
      case kPrmPrevious:
        if (current_ < 2) return false;
        --current_;
        break;
      case kPrmFirst: current_ = 1; break;
      case kPrmLast: current_ = RecordCount() - 1; break;
      default: return false;
    }
    ParameterRecord read;
    if (current_ <= 0 || !ReadSlot(current_, read)) {
      current_ = 0;
    } else {
      rec = read;
      if (read.ValueType > 0) return true;
    }
    if (step == kPrmEqual) return false;
    if (step == kPrmFirst) step = kPrmNext;
    if (step == kPrmLast) step = kPrmPrevious;
    if (AtEnd()) return false;
  }
}

bool PrmRecordFile::Write(const ParameterRecord& rec) {
  if (rec.Number <= 0 || fd_ < 0) return false;
  for (std::int32_t gap = RecordCount(); gap < rec.Number; ++gap) {
    if (!WriteSlot(gap, params::EmptyParameterRecord(gap))) {
      current_ = 0;
      return false;
    }
  }
  if (!WriteSlot(rec.Number, rec)) {
    current_ = 0;
    return false;
  }
  current_ = rec.Number;
  return true;
}

}  // namespace programs::paramedit
