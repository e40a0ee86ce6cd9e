// The operations every record-file unit offers.
#include "shared/records/record_file_unit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "shared/records/little_endian.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace records {

namespace engine = platform::recordengine;

namespace {

constexpr std::int16_t kFileNameMessageMask = 6;
constexpr std::size_t kFileNameLength = 12;

bool TakesSearchValue(std::int16_t op) {
  return op == engine::kOpGetEqual || (op >= engine::kOpGetGreater && op <= engine::kOpGetLessOrEqual);
}

engine::FileDefinition Parse(const RecordFileDescription& file) {
  std::optional<engine::FileDefinition> parsed = engine::ParseDefinition(DefinitionText(file));
  return parsed ? *parsed : engine::FileDefinition{};
}

// Every unit that exists, so that a test can put them all back at once.
std::vector<RecordFileUnit*>& LiveUnits() {
  // The first unit's constructor creates the list before it ends itself, so units with static
  // storage in any source file find it ready, and it outlives them for the erase in their
  // destructors.
  static std::vector<RecordFileUnit*> units;
  return units;
}

constexpr std::size_t kStatSize = 1024;
constexpr std::size_t kStatHeader = 16;
constexpr std::size_t kStatSegment = 16;
constexpr RecordStatus kStatusKeyCount = 26;
constexpr RecordStatus kStatusKeyPosition = 27;
constexpr RecordStatus kStatusRecordLength = 28;

int ReadInt16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

// Whether the definition a file holds (as stat reports it) is the unit's:
// 0, or 28 for another record length, 26 for another number of keys, 27
// for a key of other segments.
RecordStatus CompareDefinition(std::span<const std::uint8_t> stat, const engine::FileDefinition& expected) {
  if (ReadInt16(stat.data()) != expected.recordLength) return kStatusRecordLength;
  if (ReadInt16(stat.data() + 4) != static_cast<int>(expected.keys.size())) return kStatusKeyCount;
  std::size_t at = kStatHeader;
  for (const engine::KeyDefinition& key : expected.keys) {
    for (std::size_t i = 0; i < key.segments.size(); ++i, at += kStatSegment) {
      // A segment that would reach past the report counts as a mismatch instead of being read:
      // 1024 bytes hold the 16-byte header and 63 segments.
      if (at + kStatSegment > stat.size()) return kStatusKeyPosition;
      const engine::Segment& segment = key.segments[i];
      // Bit 0 marks a key with duplicates, 0x10 a segment that another one follows. The cash
      // book's key c2@12+i32@14+c8@4 D thus expects the flags 0x11, 0x11 and 1, at positions 13,
      // 15 and 5, as the report counts from 1.
      const int flags = (key.unique ? 0 : 1) | (i + 1 < key.segments.size() ? 0x10 : 0);
      if (ReadInt16(&stat[at]) != segment.offset + 1 || ReadInt16(&stat[at + 2]) != segment.length ||
          ReadInt16(&stat[at + 4]) != flags || ReadInt16(&stat[at + 6]) != static_cast<int>(segment.type))
        return kStatusKeyPosition;
    }
  }
  return kStatusOk;
}

}  // namespace

RecordFileUnit::RecordFileUnit(const RecordFileDescription& file)
    : file_(file), definition_(Parse(file)) {
  // With variable length the buffer takes 32767 bytes, the largest size that still fits the int16
  // length passed with a call.
  buffer_.assign(static_cast<std::size_t>(file.recordLength == 0 ? kMaxVariableLength : file.recordLength), 0);
  for (const engine::KeyDefinition& key : definition_.keys)
    keyBuffers_.emplace_back(static_cast<std::size_t>(key.Length()), std::uint8_t{' '});
  LiveUnits().push_back(this);
}

RecordFileUnit::~RecordFileUnit() { std::erase(LiveUnits(), this); }

void ResetAllRecordFileUnits() {
  for (RecordFileUnit* unit : LiveUnits()) unit->Reset();
}

RecordStatus RecordFileUnit::Call(std::int16_t op, std::span<std::uint8_t> data, std::int16_t length) {
  // dataLength_ goes in as the length given and comes back through the reference as the engine's,
  // which GetDirect needs for records of variable length.
  dataLength_ = length;
  lastStatus_ = RecordManagerCall(op, block_, data, dataLength_, CurrentKeyBuffer(), keyNumber_);
  return lastStatus_;
}

RecordStatus RecordFileUnit::Call(std::int16_t op, std::span<std::uint8_t> data) {
  return Call(op, data, static_cast<std::int16_t>(buffer_.size()));
}

std::span<std::uint8_t> RecordFileUnit::CurrentKeyBuffer() {
  if (keyNumber_ < 0 || static_cast<std::size_t>(keyNumber_) >= keyBuffers_.size()) return {};
  return keyBuffers_[static_cast<std::size_t>(keyNumber_)];
}

bool RecordFileUnit::ValidRecord(std::span<const std::uint8_t> rec) const {
  if (file_.recordLength == 0) return rec.size() <= static_cast<std::size_t>(kMaxVariableLength);
  return rec.size() == static_cast<std::size_t>(file_.recordLength);
}

bool RecordFileUnit::OpenFile() {
  const bool opened = OpenFileQuietly();
  if (!opened && file_.opensWithMessage) {
    std::array<std::uint8_t, kFileNameLength> name{};
    tools::CopyPadded(name, file_.fileName);
    tools::ShowMessageMask(kFileNameMessageMask, std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
  }
  return opened;
}

bool RecordFileUnit::OpenFileQuietly() {
  keyNumber_ = 0;
  std::array<std::uint8_t, kFileNameLength> name{};
  tools::CopyPadded(name, file_.fileName);
  std::int16_t length = static_cast<std::int16_t>(buffer_.size());
  // For an open the key buffer carries the blank-padded file name instead of a key value, so this
  // bypasses Call, which would pass the current key's buffer.
  lastStatus_ = RecordManagerCall(engine::kOpOpen, block_, buffer_, length, name, 0);
  if (lastStatus_ == kStatusOk) lastStatus_ = CheckDefinition();
  return lastStatus_ == kStatusOk;
}

// A file of another record file copied over this one, or one whose
// records have another length, is not taken: it is closed again. Only the
// definition is asked for, so that the open does not grow with the file.
RecordStatus RecordFileUnit::CheckDefinition() {
  std::vector<std::uint8_t> stat(kStatSize);
  std::array<std::uint8_t, 64> key{};
  std::int16_t length = static_cast<std::int16_t>(stat.size());
  RecordStatus status = RecordManagerCall(engine::kOpStat, block_, stat, length, key, engine::kStatDefinitionOnly);
  if (status == kStatusOk) status = CompareDefinition(stat, definition_);
  if (status != kStatusOk) {
    // The file may be open here, so refusing it means closing it. The close's own status is
    // dropped, so that the caller learns why the file was refused.
    length = 0;
    RecordManagerCall(engine::kOpClose, block_, buffer_, length, {}, 0);
  }
  return status;
}

void RecordFileUnit::CloseFile() { Call(engine::kOpClose, buffer_); }

void RecordFileUnit::SetKey(std::span<const std::uint8_t> rec) {
  std::span<std::uint8_t> key = CurrentKeyBuffer();
  // Without a current key, or with a record shorter than the definition's minimum, the key buffer
  // keeps its old value and lastStatus_ is not touched.
  if (key.empty() || !ValidRecord(rec) || rec.size() < static_cast<std::size_t>(definition_.MinimumLength())) return;
  engine::ExtractKeyValue(definition_.keys[static_cast<std::size_t>(keyNumber_)], rec, key);
}

bool RecordFileUnit::GetRecord(std::int16_t op, std::span<std::uint8_t> rec) {
  if (!ValidRecord(rec)) {
    lastStatus_ = engine::kStatusDataBuffer;
    return false;
  }
  if (TakesSearchValue(op)) SetKey(rec);
  return Call(op, rec) == kStatusOk;
}

bool RecordFileUnit::GetDirect(std::int32_t pos, std::span<std::uint8_t> rec) {
  // The engine expects the position in the first 4 bytes of the data buffer, low byte first:
  // 0x00012345 becomes 45 23 01 00. The record read then overwrites it. Going through buffer_ is
  // what leaves rec alone on failure.
  for (std::size_t i = 0; i < 4; ++i) buffer_[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(pos) >> (8 * i));
  if (Call(engine::kOpGetDirect, buffer_) != kStatusOk) {
    ShowLastStatus();
    return false;
  }
  // Only a file of variable length needs the reported length. A 50-byte record copied to a 40-byte
  // rec is cut to 40; in a longer rec the bytes behind it stay as they were.
  const std::size_t length = file_.recordLength == 0 ? static_cast<std::size_t>(dataLength_) : buffer_.size();
  std::copy_n(buffer_.begin(), std::min(length, rec.size()), rec.begin());
  return true;
}

std::int32_t RecordFileUnit::GetPosition() {
  std::array<std::uint8_t, 4> position{};
  if (Call(engine::kOpGetPosition, position) != kStatusOk) {
    ShowLastStatus();
    storedPosition_ = 0;
    return 0;
  }
  storedPosition_ = LoadInt32(position);
  return storedPosition_;
}

bool RecordFileUnit::InsertRecord(std::span<std::uint8_t> rec) {
  if (!ValidRecord(rec)) {
    lastStatus_ = engine::kStatusDataBuffer;
    return false;
  }
  // The real size is passed, since the default length of Call would be the whole 32767 bytes for a
  // file of variable length.
  Call(engine::kOpInsert, rec, static_cast<std::int16_t>(rec.size()));
  ShowLastStatus();
  return lastStatus_ == kStatusOk;
}

bool RecordFileUnit::UpdateRecord(std::span<const std::uint8_t> rec) {
  if (!ValidRecord(rec)) {
    lastStatus_ = engine::kStatusDataBuffer;
    return false;
  }
  std::vector<std::uint8_t> copy(rec.begin(), rec.end());
  Call(engine::kOpUpdate, copy, static_cast<std::int16_t>(copy.size()));
  ShowLastStatus();
  return lastStatus_ == kStatusOk;
}

bool RecordFileUnit::DeleteRecord(std::int32_t pos) {
  if (file_.deleteRule == DeleteRule::kCurrentRecord) return DeleteCurrentRecord();
  // The engine deletes the current record, so the read must come first; if it fails, nothing is
  // deleted and lastStatus_ is the read's.
  bool read = GetDirect(pos, buffer_);
  storedPosition_ = 0;
  if (read) Call(engine::kOpDelete, buffer_);
  // GetDirect has already shown a failed read. If the delete fails instead, kQuiet shows nothing,
  // and the caller has only the false result and LastStatus to report from.
  if (file_.deleteRule == DeleteRule::kShowLastStatus || (read && file_.deleteRule == DeleteRule::kShowDeleteStatus))
    ShowLastStatus();
  return read && lastStatus_ == kStatusOk;
}

bool RecordFileUnit::DeleteCurrentRecord() {
  Call(engine::kOpDelete, buffer_);
  ShowLastStatus();
  return lastStatus_ == kStatusOk;
}

void RecordFileUnit::SetKeyNumber(std::int16_t k) {
  if (k < 0 || k >= KeyCount()) {
    lastStatus_ = kStatusInvalidKeyNumber;
    return;
  }
  lastStatus_ = ChangeKeyPath(block_, buffer_, static_cast<std::int16_t>(buffer_.size()),
                              keyBuffers_[static_cast<std::size_t>(k)], k);
  // Taken over whatever the status: in an empty file there is no record to stay on, yet later gets
  // must follow key k.
  keyNumber_ = k;
}

// Does not go through Call, so lastStatus_ and dataLength_ still describe the operation before it.
std::int32_t RecordFileUnit::CountRecords() { return RecordCount(block_); }

void RecordFileUnit::ShowLastStatus() const { ShowRecordStatus(lastStatus_, file_.fileName); }

void RecordFileUnit::Reset() {
  std::int16_t length = 0;
  // The close needs the position block, so it has to come before the block is zeroed. Its status
  // is ignored, as the file may not be open.
  RecordManagerCall(engine::kOpClose, block_, buffer_, length, {}, 0);
  block_.fill(0);
  std::fill(buffer_.begin(), buffer_.end(), std::uint8_t{0});
  for (std::vector<std::uint8_t>& key : keyBuffers_) std::fill(key.begin(), key.end(), std::uint8_t{' '});
  keyNumber_ = 0;
  lastStatus_ = kStatusOk;
  dataLength_ = 0;
  storedPosition_ = 0;
}

}  // namespace records
