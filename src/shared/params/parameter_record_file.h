// A parameter file reached as what it is, a file of 68-byte records, record k
// being parameter k. The one place that reads and writes those records:
// the readers and writers of single values open one for a call, the
// parameter editor keeps one open while it runs.
#pragma once

#include <cstdint>
#include <filesystem>

#include "shared/params/parameter_record.h"

namespace params {

class ParameterRecordFile {
 public:
  ParameterRecordFile() = default;
  ~ParameterRecordFile() { Close(); }
  ParameterRecordFile(const ParameterRecordFile&) = delete;
  ParameterRecordFile& operator=(const ParameterRecordFile&) = delete;

  // Opens an existing file, read-only or for reading and writing; on false
  // errno tells why.
  bool Open(const std::filesystem::path& path, bool forWrite);
  // Makes a new, empty file; false when one of that name exists already.
  bool Create(const std::filesystem::path& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }

  // Record n as stored (its Number field is what the file holds); false
  // when it is not there in full.
  bool Read(std::int32_t n, ParameterRecord& record) const;
  // Writes record n in place or, at the end, onto the file.
  bool Write(std::int32_t n, const ParameterRecord& record) const;

  // The file's size in whole records (0 when it cannot be told).
  std::int32_t RecordCount() const;
  // A plain file of whole records whose record 0 is an empty slot, or an
  // empty file: nothing else is ever written to as a parameter file.
  bool HoldsParameterRecords() const;

 private:
  int fd_ = -1;
};

}  // namespace params
