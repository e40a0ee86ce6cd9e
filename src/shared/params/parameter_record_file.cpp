/*
 * Reads and writes single records at computed places of one open file. Open or Create has to
 * succeed first; without a descriptor Read and Write return false and RecordCount gives 0. No
 * record is kept in memory, so each call goes to the file.
 */
#include "shared/params/parameter_record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/dos/whole_io.h"

namespace params {
namespace {

constexpr auto kRecordBytes = static_cast<off_t>(kParameterRecordSize);

// Record 3 starts at byte 204. The number is widened before the multiplication.
off_t RecordOffset(std::int32_t n) { return static_cast<off_t>(n) * kRecordBytes; }

}  // namespace

bool ParameterRecordFile::Open(const std::filesystem::path& path, bool forWrite) {
  Close();
  fd_ = ::open(path.c_str(), (forWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  return fd_ >= 0;
}

bool ParameterRecordFile::Create(const std::filesystem::path& path) {
  Close();
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void ParameterRecordFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Marks the file closed, so a second Close, such as the destructor's, does not close a
  // descriptor number since given to another file.
  fd_ = -1;
}

bool ParameterRecordFile::Read(std::int32_t n, ParameterRecord& record) const {
  if (fd_ < 0 || n < 0) return false;
  ParameterRecordBytes bytes{};
  if (!platform::dos::ReadAll(fd_, bytes, RecordOffset(n))) return false;
  record = DecodeParameterRecord(bytes);
  return true;
}

bool ParameterRecordFile::Write(std::int32_t n, const ParameterRecord& record) const {
  if (fd_ < 0 || n < 0) return false;
  const ParameterRecordBytes bytes = EncodeParameterRecord(record);
  return platform::dos::WriteAll(fd_, bytes, RecordOffset(n));
}

std::int32_t ParameterRecordFile::RecordCount() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  // The division drops an incomplete record at the end: 140 bytes count as 2.
  return static_cast<std::int32_t>(st.st_size / kRecordBytes);
}

bool ParameterRecordFile::HoldsParameterRecords() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (st.st_size % kRecordBytes != 0) return false;
  if (st.st_size == 0) return true;
  ParameterRecord first;
  if (!Read(0, first)) return false;
  return first.Number == 0 && first.ValueType <= 0;
}

}  // namespace params
