/*
 * Reaches the parameter file by record number and keeps one position, current_, which the reads,
 * steps and writes share. Create and Open close the previous file first, so it is closed even when
 * they fail. A position of 0 means there is no current record; failed reads and writes set it, and
 * AtEnd then ends a walk.
 */
#include "programs/paramedit/prm_record_file.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/dos/files.h"

namespace programs::paramedit {
namespace {

std::string_view WithoutTrailingBlanks(std::string_view name) {
  const std::size_t last = name.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : name.substr(0, last + 1);
}

}  // namespace

void ClearPrmRecord(ParameterRecord& rec) { rec = params::EmptyParameterRecord(0); }

bool PrmRecordFile::Create(std::string_view fileName) {
  Close();
  const std::string_view name = WithoutTrailingBlanks(fileName);
  if (name.empty() || platform::dos::FindFile(std::filesystem::path(), name)) return false;
  return file_.Create(platform::dos::NameToPath(name));
}

bool PrmRecordFile::Open(std::string_view fileName) {
  Close();
  const std::optional<std::filesystem::path> path =
      platform::dos::FindFile(std::filesystem::path(), WithoutTrailingBlanks(fileName));
  if (!path) return false;
  // A file refused here is closed again, so IsOpen answers for both kinds of failure.
  if (file_.Open(*path, true) && !file_.HoldsParameterRecords()) Close();
  return file_.IsOpen();
}

void PrmRecordFile::Close() {
  file_.Close();
  current_ = 0;
}

bool PrmRecordFile::AtEnd() const { return current_ <= 0 || current_ >= RecordCount(); }

bool PrmRecordFile::ReadSlot(std::int32_t n, ParameterRecord& rec) const {
  if (!file_.Read(n, rec)) return false;
  rec.Number = n;
  return true;
}

bool PrmRecordFile::GetByNumber(std::int32_t n, ParameterRecord& rec) {
  // Read into a local first, so rec keeps its contents when this fails.
  ParameterRecord read;
  if (n > 0 && ReadSlot(n, read) && read.ValueType > 0) {
    rec = read;
    current_ = n;
    return true;
  }
  current_ = 0;
  return false;
}

// Unlike GetByNumber, this also copies the empty slots it passes over into rec, so after false rec
// may hold one of them.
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
        // Stops at record 1, so slot 0 is never stepped onto.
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
    // First and last only set the starting point; without the change of step an empty slot there
    // would be read forever.
    if (step == kPrmFirst) step = kPrmNext;
    if (step == kPrmLast) step = kPrmPrevious;
    if (AtEnd()) return false;
  }
}

bool PrmRecordFile::Write(const ParameterRecord& rec) {
  if (rec.Number <= 0 || !file_.IsOpen()) return false;
  // With records 0 to 4 in the file, writing number 8 first writes empty slots 5, 6 and 7. In an
  // empty file this also creates the empty record 0 that Open demands.
  for (std::int32_t gap = RecordCount(); gap < rec.Number; ++gap) {
    if (!file_.Write(gap, params::EmptyParameterRecord(gap))) {
      current_ = 0;
      return false;
    }
  }
  if (!file_.Write(rec.Number, rec)) {
    current_ = 0;
    return false;
  }
  current_ = rec.Number;
  return true;
}

}  // namespace programs::paramedit
