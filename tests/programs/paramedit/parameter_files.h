// Parameter files for the editor's tests, built slot by slot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/params/parameter_record.h"

namespace programs::paramedit::test {

inline params::ParameterRecord Typed(std::int32_t number, std::int16_t type = params::kTypeString,
                                     char listed = 'J', const std::string& value = "") {
  params::ParameterRecord rec = params::EmptyParameterRecord(number);
  rec.ValueType = type;
  rec.Listed = listed;
  params::SetParameterText(rec.Description, "Parameter " + std::to_string(number));
  params::SetParameterText(rec.Value, value.empty() ? "Wert " + std::to_string(number) : value);
  return rec;
}

// count slots; those not given are empty.
inline std::string FileOf(const std::vector<params::ParameterRecord>& records, std::int32_t count) {
  std::string bytes;
  for (std::int32_t k = 0; k < count; ++k) {
    params::ParameterRecord rec = params::EmptyParameterRecord(k);
    for (const params::ParameterRecord& r : records)
      if (r.Number == k) rec = r;
    const params::ParameterRecordBytes b = params::EncodeParameterRecord(rec);
    bytes.append(b.begin(), b.end());
  }
  return bytes;
}

// Records 1..n, all of one type and listed.
inline std::vector<params::ParameterRecord> Numbered(int n, std::int16_t type = params::kTypeString) {
  std::vector<params::ParameterRecord> out;
  for (int k = 1; k <= n; ++k) out.push_back(Typed(k, type));
  return out;
}

}  // namespace programs::paramedit::test
