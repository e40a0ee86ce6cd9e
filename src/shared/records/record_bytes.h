// Records as the files hold them: a fixed number of bytes, read and written
// through named fields (offset and width) with little-endian integers,
// 6-byte reals and blank-padded CP437 texts. No alignment, no padding.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/real48/real48.h"
#include "shared/records/little_endian.h"
#include "shared/tools/text.h"

namespace records {

struct TextField {
  std::size_t offset;
  std::size_t width;
};
struct Int16Field {
  std::size_t offset;
};
struct Int32Field {
  std::size_t offset;
};
struct RealField {
  std::size_t offset;
};

template <std::size_t Length>
struct RecordBytes {
  static constexpr std::size_t kLength = Length;
  std::array<std::uint8_t, Length> bytes{};

  // The field's bytes as they stand (for binding to a mask field).
  std::span<std::uint8_t> Area(TextField f) { return std::span(bytes).subspan(f.offset, f.width); }
  std::span<const std::uint8_t> Area(TextField f) const {
    return std::span(bytes).subspan(f.offset, f.width);
  }
  std::string Text(TextField f) const {
    auto area = Area(f);
    return std::string(area.begin(), area.end());
  }
  // Cut to the field's width, blank-padded.
  void SetText(TextField f, std::string_view text) { tools::CopyPadded(Area(f), text); }

  std::int16_t Get(Int16Field f) const { return LoadInt16(std::span(bytes).subspan(f.offset, 2)); }
  void Set(Int16Field f, std::int16_t value) { StoreInt16(std::span(bytes).subspan(f.offset, 2), value); }
  std::int32_t Get(Int32Field f) const { return LoadInt32(std::span(bytes).subspan(f.offset, 4)); }
  void Set(Int32Field f, std::int32_t value) { StoreInt32(std::span(bytes).subspan(f.offset, 4), value); }

  platform::real48::Real48 Get(RealField f) const {
    return platform::real48::Real48::Load(std::span(bytes).subspan(f.offset).template first<6>());
  }
  void Set(RealField f, const platform::real48::Real48& value) {
    value.Store(std::span(bytes).subspan(f.offset).template first<6>());
  }
  double Value(RealField f) const { return Get(f).ToDouble(); }
  void SetValue(RealField f, double value) { Set(f, platform::real48::Real48::FromDouble(value)); }

  void FillBlanks() { bytes.fill(' '); }
};

}  // namespace records
