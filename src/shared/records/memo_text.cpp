// The memo-text record file over the record-file unit of its name.
#include "shared/records/memo_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "platform/recordengine/recordengine.h"
#include "shared/records/little_endian.h"
#include "shared/records/record_file_unit.h"

namespace records {

namespace engine = platform::recordengine;

namespace {

constexpr std::size_t kFileNameLength = 12;
constexpr char kDefaultFileName[] = "QDTX.000    ";

// The one state shared by all functions of the module. The description is built from fileName's
// characters, so the unit is dropped before the name changes and made again on the next use.
struct MemoTextState {
  std::string fileName = kDefaultFileName;
  std::unique_ptr<RecordFileUnit> unit;
  RecordFileDescription description{};
  std::int32_t storedPosition = 0;
  RecordStatus lastStatus = kStatusOk;
};

MemoTextState state;

// The unit of the current file name, made when first needed.
RecordFileUnit& Unit() {
  if (!state.unit) {
    state.description = {state.fileName.c_str(), state.fileName.c_str(), 0, "i32@0 U",
                         DeleteRule::kCurrentRecord};
    state.unit = std::make_unique<RecordFileUnit>(state.description);
  }
  return *state.unit;
}

// Copies the unit's status for LastMemoTextStatus and passes the result through. The call given as
// argument has run before the body starts, so the status read is the one that call left.
bool Track(bool ok) {
  state.lastStatus = Unit().LastStatus();
  return ok;
}

void PutNumber(std::int32_t number, std::span<std::uint8_t> at) {
  StoreLittleEndian(at, kMemoNumberLength, static_cast<std::uint32_t>(number));
}

std::int32_t TakeNumber(std::span<const std::uint8_t> at) {
  return static_cast<std::int32_t>(LoadLittleEndian(at, kMemoNumberLength));
}

// After a read into text: number and length from the record, the text
// moved to the start of the buffer.
void TakeRecord(std::span<std::uint8_t> text, std::int32_t& number, std::int16_t& length) {
  const std::int16_t read = Unit().DataLength();
  // A record shorter than its number counts as an empty text instead of giving a negative length.
  const auto textLength = static_cast<std::size_t>(std::max<std::int16_t>(read, kMemoNumberLength)) - kMemoNumberLength;
  // The number has to be taken before the move below overwrites it.
  number = TakeNumber(text);
  std::memmove(text.data(), text.data() + kMemoNumberLength, textLength);
  length = static_cast<std::int16_t>(textLength);
}

// Turns a call down before it reaches the unit, leaving a data-buffer status of the module's own
// for LastMemoTextStatus.
bool Refuse() {
  state.lastStatus = engine::kStatusDataBuffer;
  return false;
}

// Insert or update: the text moved up behind the number for the call, and
// back down afterwards.
template <typename Write>
bool WriteRecord(std::int32_t number, std::int16_t length, std::span<std::uint8_t> text, Write write) {
  // The buffer needs room for the number as well as the text, because the record is put together
  // in place.
  if (length < 0 || static_cast<std::size_t>(length) > kMaxMemoTextLength ||
      text.size() < static_cast<std::size_t>(length) + kMemoNumberLength)
    return Refuse();
  const auto n = static_cast<std::size_t>(length);
  std::array<std::uint8_t, kMemoNumberLength> saved{};
  // Moving the text up overwrites the bytes just behind it. With a four-byte number and 80 bytes
  // of text, bytes 80 to 83 are saved here and put back at the end, so the caller's buffer comes
  // out as it went in.
  std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(n), kMemoNumberLength, saved.begin());
  std::memmove(text.data() + kMemoNumberLength, text.data(), n);
  PutNumber(number, text);
  const bool ok = write(text.first(n + kMemoNumberLength));
  // Runs whether or not the write succeeded, so a refused update still leaves the user's text in
  // place.
  std::memmove(text.data(), text.data() + kMemoNumberLength, n);
  std::copy(saved.begin(), saved.end(), text.begin() + static_cast<std::ptrdiff_t>(n));
  return Track(ok);
}

}  // namespace

// Names are cut or blank-padded to 12 characters before the comparison, so "QDTX.000" equals the
// default. The same name keeps the unit and the stored position; a different one resets and drops
// the unit, and the next call makes a new one.
void SetMemoTextFileName(std::string_view name) {
  std::string padded(name.substr(0, std::min(name.size(), kFileNameLength)));
  padded.resize(kFileNameLength, ' ');
  if (padded == state.fileName) return;
  if (state.unit) state.unit->Reset();
  state.unit.reset();
  state.fileName = padded;
  state.storedPosition = 0;
}

std::string_view MemoTextFileName() { return state.fileName; }

void SetMemoTextKey(std::int32_t& number) {
  // The memo number is the search value of key 0 only; under another key number the call does
  // nothing.
  if (Unit().KeyNumber() != 0) return;
  std::array<std::uint8_t, kMemoNumberLength> key{};
  PutNumber(number, key);
  Unit().SetKey(key);
}

bool OpenMemoTextFile() { return Track(Unit().OpenFile()); }

void CloseMemoTextFile() {
  Unit().CloseFile();
  // The close gives no result to the caller, but its status can be asked for afterwards.
  Track(true);
}

// Reads by operation code and, on success, hands back number, length and bare text. The buffer
// must hold a full record even for a short text. Its first bytes are overwritten by the search
// number before the read, so a failed read does not leave the buffer untouched.
bool GetMemoTextRecord(std::int16_t op, std::int32_t& number, std::int16_t& length,
                       std::span<std::uint8_t> text) {
  if (text.size() < kMemoRecordBuffer) return Refuse();
  std::span<std::uint8_t> record = text.first(kMemoRecordBuffer);
  PutNumber(number, record);  // the search value of the key-order gets
  if (!Track(Unit().GetRecord(op, record))) return false;
  TakeRecord(record, number, length);
  // Moving the text down leaves a second copy of its last bytes behind it; blanks replace them.
  std::fill_n(record.begin() + length, kMemoNumberLength, std::uint8_t{' '});
  return true;
}

// Reads by record position, so no search number is put in first. Bytes behind length keep what the
// move left there, and only length tells where the text ends.
bool GetMemoTextDirect(std::int32_t position, std::int32_t& number, std::int16_t& length,
                       std::span<std::uint8_t> text) {
  if (text.size() < kMemoRecordBuffer) return Refuse();
  std::span<std::uint8_t> record = text.first(kMemoRecordBuffer);
  if (!Track(Unit().GetDirect(position, record))) return false;
  TakeRecord(record, number, length);
  return true;
}

// Asks the unit and remembers the answer; StoredMemoTextPosition returns that copy without a new
// call, so it does not follow later reads.
std::int32_t GetMemoTextPosition() {
  state.storedPosition = Unit().GetPosition();
  Track(true);
  return state.storedPosition;
}

std::int32_t StoredMemoTextPosition() { return state.storedPosition; }

bool InsertMemoTextRecord(std::int32_t number, std::int16_t length, std::span<std::uint8_t> text) {
  return WriteRecord(number, length, text, [](std::span<std::uint8_t> rec) { return Unit().InsertRecord(rec); });
}

bool UpdateMemoTextRecord(std::int32_t number, std::int16_t length, std::span<std::uint8_t> text) {
  return WriteRecord(number, length, text, [](std::span<std::uint8_t> rec) { return Unit().UpdateRecord(rec); });
}

bool DeleteMemoTextRecord() {
  // The remembered position is given up before the delete, even when the delete then fails.
  state.storedPosition = 0;
  return Track(Unit().DeleteCurrentRecord());
}

void ClearMemoTextRecord(std::int32_t& number) { number = 0; }

RecordStatus LastMemoTextStatus() { return state.lastStatus; }

// Back to the state at program start: the unit is reset and dropped, and the default file name
// holds again.
void ResetMemoTextModule() {
  if (state.unit) state.unit->Reset();
  state.unit.reset();
  state.fileName = kDefaultFileName;
  state.storedPosition = 0;
  state.lastStatus = kStatusOk;
}

}  // namespace records
