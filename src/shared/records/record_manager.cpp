// The call and the operations built on it.
#include "shared/records/record_manager.h"

#include <array>
#include <cstring>

#include "shared/records/little_endian.h"

namespace records {

namespace engine = platform::recordengine;

namespace {

struct CallState {
  RecordCallObserver observer = nullptr;
};
CallState callState;

constexpr std::int16_t kStatLength = 418;
constexpr std::size_t kStatKeyLength = 64;
constexpr std::size_t kStatCountOffset = 6;

std::int32_t ReadInt32(const std::uint8_t* bytes) {
  return LoadInt32(std::span(bytes, 4));
}

// Operations without a file: one small area stands for every buffer.
RecordStatus CallWithoutFile(RecordOperation op) {
  PositionBlock block{};
  std::array<std::uint8_t, 4> area{};
  std::int16_t length = 0;
  return RecordManagerCall(op, block, area, length, area, 0);
}

}  // namespace

RecordStatus RecordManagerCall(RecordOperation op, PositionBlock& posBlock, std::span<std::uint8_t> data,
                               std::int16_t& dataLength, std::span<std::uint8_t> keyBuffer,
                               std::int16_t keyNumber) {
  if (callState.observer != nullptr) {
    // The observer sees the operation first. A status other than kStatusOk from it becomes the
    // result and the engine is not called, so the buffers, dataLength and the position block stay
    // as they were.
    const RecordStatus forced = callState.observer(op);
    if (forced != kStatusOk) return forced;
  }
  return engine::Call(op, posBlock, data, dataLength, keyBuffer, keyNumber);
}

void SetRecordCallObserver(RecordCallObserver observer) { callState.observer = observer; }

RecordStatus ChangeKeyPath(PositionBlock& posBlock, std::span<std::uint8_t> data, std::int16_t dataLength,
                           std::span<std::uint8_t> keyBuffer, std::int16_t keyNumber) {
  std::int16_t length = dataLength;
  std::array<std::uint8_t, 4> position{};
  // Asks where the current record lies, so that the direct get below can read the same record
  // under the new key and later gets continue in that key's order.
  RecordStatus status = RecordManagerCall(engine::kOpGetPosition, posBlock, position, length, keyBuffer, keyNumber);
  // The call above may have changed length through its reference.
  length = dataLength;
  if (status == kStatusOk && data.size() >= position.size()) {
    // The direct get takes the position from the front of data and puts the record in its place.
    std::memcpy(data.data(), position.data(), position.size());
    return RecordManagerCall(engine::kOpGetDirect, posBlock, data, length, keyBuffer, keyNumber);
  }
  // Without a current record, or with data shorter than 4 bytes, the path starts at the new key's
  // first record, and the status of this get is the result.
  return RecordManagerCall(engine::kOpGetFirst, posBlock, data, length, keyBuffer, keyNumber);
}

std::int32_t RecordCount(PositionBlock& posBlock) {
  std::array<std::uint8_t, kStatLength> data{};
  std::array<std::uint8_t, kStatKeyLength> key{};
  std::int16_t length = kStatLength;
  RecordStatus status = RecordManagerCall(engine::kOpStat, posBlock, data, length, key, 0);
  // The status is not passed on: a failed call gives 0, the same as an empty file.
  if (status != kStatusOk) return 0;
  return ReadInt32(data.data() + kStatCountOffset);
}

// These three go through RecordManagerCall too, so an observer can make a begin or an end fail.
RecordStatus BeginTransaction() { return CallWithoutFile(engine::kOpBeginTransaction); }
RecordStatus EndTransaction() { return CallWithoutFile(engine::kOpEndTransaction); }
RecordStatus AbortTransaction() { return CallWithoutFile(engine::kOpAbortTransaction); }

}  // namespace records
