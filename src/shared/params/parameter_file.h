// Reading and writing single numbered values of parameter files ("QD.PRM",
// "TV.PRM"). Files are found in the directory named by QVPATH (the current
// directory when QVPATH is unset, empty or no directory), their names matched
// without regard to case. Every call opens the file, handles one record and
// closes it again; nothing stays open between calls.
//
// A record whose value is '&' and a number refers to that parameter; reads
// and writes go to the end of such a chain. The record's ValueType decides
// the conversion; a value that does not fit the caller's variable is
// converted where that is lossless and refused (false) otherwise, and the
// variable is changed only by a successful read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shared/params/parameter_record.h"
#include "platform/real48/real48.h"

namespace params {

// References followed before a chain counts as broken (a loop ends here).
inline constexpr int kMaxReferenceSteps = 16;

// The module's start-up step; also resets its state for tests.
void InitParameterFileUnit();

// The directory parameter files are looked up in ("" = the current directory).
std::filesystem::path ParameterDirectory();
// The path of a parameter file, nullopt when it is not there.
std::optional<std::filesystem::path> FindParameterFile(std::string_view fileName);

// Reads parameter `number` into the variable. False (and the variable
// unchanged) when the file, the record or its type is missing, a reference
// leads nowhere, or the value cannot be converted to the variable's type.
// Type 22 and unknown codes give true and leave the variable unchanged.
//  - string: text types give the trimmed text; numbers their text form;
//    dates and times their characters in the caller's order (JJMMTT ...).
//  - field: as the string, blank-padded and cut to the field; a date or
//    time needs a field of at least its length.
//  - int16/int32: integer types; text types whose text is an integer that fits.
//  - double, Real48: the real type, integer types, and text types holding a
//    number (for Real48 one within its range).
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, std::string& value);
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, std::span<char> field);
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, std::int16_t& value);
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, std::int32_t& value);
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, double& value);
[[nodiscard]] bool ReadParameter(std::string_view fileName, int number, platform::real48::Real48& value);

// Stores the value as the text of an existing parameter, converted by its
// ValueType (only Value changes; a text is cut to 30 characters). False when
// the record is missing, the value does not fit the type (see
// StoredTextFromString and its siblings) or the write fails; the file is
// then unchanged. Dates and times are given in the caller's order.
[[nodiscard]] bool WriteParameter(std::string_view fileName, int number, std::string_view value);
[[nodiscard]] bool WriteParameter(std::string_view fileName, int number, std::int32_t value);
[[nodiscard]] bool WriteParameter(std::string_view fileName, int number, double value);
[[nodiscard]] bool WriteParameter(std::string_view fileName, int number, const platform::real48::Real48& value);

// The I/O status of the module's last file operation (0 = ok).
int LastParameterIoStatus();
// The record read last (the end of a reference chain).
const ParameterRecord& LastParameterRecord();

}  // namespace params
