#include "shared/params/parameter_file.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <system_error>

#include "shared/params/parameter_record_file.h"
#include "shared/params/parameter_value.h"
#include "platform/dos/files.h"

namespace params {
namespace fs = std::filesystem;

namespace {

constexpr int kIoAccessDenied = 5;
constexpr int kIoDiskWriteError = 101;

struct ParameterFileState {
  int ioStatus = platform::dos::kIoOk;
  ParameterRecord lastRecord = EmptyParameterRecord(0);
};

ParameterFileState& State() {
  static ParameterFileState state;
  return state;
}

// One parameter file, open for the length of one call; every operation
// leaves its I/O status for LastParameterIoStatus.
class OpenParameterFile {
 public:
  // Opens read-only for a read, read-write for a write.
  bool Open(std::string_view fileName, bool forWrite) {
    std::optional<fs::path> path = FindParameterFile(fileName);
    if (!path) return Status(platform::dos::kIoFileNotFound);
    if (!file_.Open(*path, forWrite)) return Status(errno == EACCES ? kIoAccessDenied : platform::dos::kIoFileNotFound);
    return Status(platform::dos::kIoOk);
  }

  bool Read(int index, ParameterRecord& record) {
    return Status(file_.Read(index, record) ? platform::dos::kIoOk : platform::dos::kIoReadPastEnd);
  }

  bool Write(int index, const ParameterRecord& record) {
    return Status(file_.Write(index, record) ? platform::dos::kIoOk : kIoDiskWriteError);
  }

 private:
  static bool Status(int status) {
    State().ioStatus = status;
    return status == platform::dos::kIoOk;
  }

  ParameterRecordFile file_;
};

// Reads record `number`, following references. On true, `index` is where the
// delivered record lies (the end of the chain) and its type is above 0.
bool ReadParameterRecord(OpenParameterFile& file, int number, ParameterRecord& record, int& index) {
  for (int step = 0; step <= kMaxReferenceSteps; ++step) {
    if (number <= 0) return false;
    if (!file.Read(number, record)) return false;
    State().lastRecord = record;
    std::optional<int> target = ReferencedParameter(record.Value);
    if (!target) {
      index = number;
      return record.ValueType > 0;
    }
    number = *target;
  }
  return false;
}

// The converted value of parameter `number`, nullopt when it cannot be read.
std::optional<ParameterValue> ReadValue(std::string_view fileName, int number) {
  if (number <= 0) return std::nullopt;
  OpenParameterFile file;
  if (!file.Open(fileName, false)) return std::nullopt;
  ParameterRecord record;
  int index = 0;
  if (!ReadParameterRecord(file, number, record, index)) return std::nullopt;
  return ConvertStoredValue(record.ValueType, record.Value);
}

// The value in the form a string variable takes.
std::string AsText(const ParameterValue& value) {
  switch (value.kind) {
    case ParameterValue::Kind::kInteger: return std::to_string(value.integer);
    case ParameterValue::Kind::kReal: return FormatParameterReal(value.real);
    default: return value.text;
  }
}

// The value as an integer within [low, high]; nullopt when it is none.
std::optional<std::int32_t> AsInteger(const ParameterValue& value, std::int64_t low, std::int64_t high) {
  std::optional<std::int64_t> number;
  if (value.kind == ParameterValue::Kind::kInteger) number = value.integer;
  if (value.kind == ParameterValue::Kind::kText) number = ParseParameterInteger(value.text);
  if (!number || *number < low || *number > high) return std::nullopt;
  return static_cast<std::int32_t>(*number);
}

template <typename Int>
bool ReadInteger(std::string_view fileName, int number, Int& value) {
  std::optional<ParameterValue> read = ReadValue(fileName, number);
  if (!read) return false;
  if (read->kind == ParameterValue::Kind::kNone) return true;
  std::optional<std::int32_t> converted =
      AsInteger(*read, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
  if (!converted) return false;
  value = static_cast<Int>(*converted);
  return true;
}

enum class RealRead { kFailed, kUnconverted, kValue };

// A real number from parameter `number`: kUnconverted for the types without
// conversion, kFailed when it cannot be read or holds no number.
RealRead ReadReal(std::string_view fileName, int number, double& out) {
  std::optional<ParameterValue> read = ReadValue(fileName, number);
  if (!read) return RealRead::kFailed;
  switch (read->kind) {
    case ParameterValue::Kind::kNone: return RealRead::kUnconverted;
    case ParameterValue::Kind::kReal: out = read->real; return RealRead::kValue;
    case ParameterValue::Kind::kInteger: out = read->integer; return RealRead::kValue;
    case ParameterValue::Kind::kText:
      if (std::optional<double> number = ParseParameterReal(read->text)) {
        out = *number;
        return RealRead::kValue;
      }
      return RealRead::kFailed;
    case ParameterValue::Kind::kChars: return RealRead::kFailed;
  }
  return RealRead::kFailed;
}

// Writes `text` (made from the caller's value by the record's type) into
// parameter `number`, at the end of its reference chain.
template <typename MakeText>
bool WriteValue(std::string_view fileName, int number, MakeText makeText) {
  if (number <= 0) return false;
  OpenParameterFile file;
  if (!file.Open(fileName, true)) return false;
  ParameterRecord record;
  int index = 0;
  if (!ReadParameterRecord(file, number, record, index)) return false;
  std::optional<std::string> text = makeText(record.ValueType);
  if (!text) return false;
  SetParameterText(record.Value, *text);
  return file.Write(index, record);
}

}  // namespace

void InitParameterFileUnit() { State() = ParameterFileState(); }

fs::path ParameterDirectory() {
  std::string value = platform::dos::Environment("QVPATH");
  if (value.empty()) return fs::path();
  fs::path dir = platform::dos::EnvironmentPath(value);
  std::error_code ec;
  return fs::is_directory(dir, ec) ? dir : fs::path();
}

std::optional<fs::path> FindParameterFile(std::string_view fileName) {
  return platform::dos::FindFile(ParameterDirectory(), fileName);
}

bool ReadParameter(std::string_view fileName, int number, std::string& value) {
  std::optional<ParameterValue> read = ReadValue(fileName, number);
  if (!read) return false;
  if (read->kind != ParameterValue::Kind::kNone) value = AsText(*read);
  return true;
}

bool ReadParameter(std::string_view fileName, int number, std::span<char> field) {
  std::optional<ParameterValue> read = ReadValue(fileName, number);
  if (!read) return false;
  if (read->kind == ParameterValue::Kind::kNone) return true;
  std::string text = AsText(*read);
  if (read->kind == ParameterValue::Kind::kChars && field.size() < text.size()) return false;
  SetParameterText(field, text);
  return true;
}

bool ReadParameter(std::string_view fileName, int number, std::int16_t& value) {
  return ReadInteger(fileName, number, value);
}

bool ReadParameter(std::string_view fileName, int number, std::int32_t& value) {
  return ReadInteger(fileName, number, value);
}

bool ReadParameter(std::string_view fileName, int number, double& value) {
  double read = 0.0;
  RealRead result = ReadReal(fileName, number, read);
  if (result == RealRead::kValue) value = read;
  return result != RealRead::kFailed;
}

bool ReadParameter(std::string_view fileName, int number, platform::real48::Real48& value) {
  double read = 0.0;
  RealRead result = ReadReal(fileName, number, read);
  if (result != RealRead::kValue) return result != RealRead::kFailed;
  platform::real48::ConvertStatus status = platform::real48::ConvertStatus::kOk;
  platform::real48::Real48 converted = platform::real48::Real48::FromDouble(read, &status);
  if (status == platform::real48::ConvertStatus::kOverflow) return false;
  value = converted;
  return true;
}

bool WriteParameter(std::string_view fileName, int number, std::string_view value) {
  return WriteValue(fileName, number, [value](std::int16_t type) { return StoredTextFromString(type, value); });
}

bool WriteParameter(std::string_view fileName, int number, std::int32_t value) {
  return WriteValue(fileName, number, [value](std::int16_t type) { return StoredTextFromInteger(type, value); });
}

bool WriteParameter(std::string_view fileName, int number, double value) {
  return WriteValue(fileName, number, [value](std::int16_t type) { return StoredTextFromReal(type, value); });
}

bool WriteParameter(std::string_view fileName, int number, const platform::real48::Real48& value) {
  return WriteParameter(fileName, number, value.ToDouble());
}

int LastParameterIoStatus() { return State().ioStatus; }

const ParameterRecord& LastParameterRecord() { return State().lastRecord; }

}  // namespace params
