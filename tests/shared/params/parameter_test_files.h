// Builds parameter files byte by byte for the tests.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shared/params/parameter_record.h"

namespace paramtest {

struct Entry {
  std::int16_t type;
  std::string_view value;
  std::int32_t numberField = -1;  // -1: the record's own index
};

// A file whose record k is entries[k]; missing indexes are empty slots.
inline std::string ParameterFileBytes(const std::map<int, Entry>& entries) {
  int last = entries.empty() ? 0 : entries.rbegin()->first;
  std::string bytes;
  for (int k = 0; k <= last; ++k) {
    params::ParameterRecord record = params::EmptyParameterRecord(k);
    if (auto it = entries.find(k); it != entries.end()) {
      record.ValueType = it->second.type;
      if (it->second.numberField >= 0) record.Number = it->second.numberField;
      params::SetParameterText(record.Description, "Test");
      params::SetParameterText(record.Value, it->second.value);
      record.Listed = 'J';
    }
    params::ParameterRecordBytes encoded = params::EncodeParameterRecord(record);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
  }
  return bytes;
}

// The 30 value characters of record k of a file's bytes.
inline std::string StoredValue(const std::string& bytes, int k) {
  return bytes.substr(static_cast<std::size_t>(k) * params::kParameterRecordSize + 36, 30);
}

}  // namespace paramtest
