/*
 * Compiles parameter sources into a file of fixed-size records indexed by parameter number.
 * CompileLines goes through the sources in order and fills one shared map through Define and
 * SetValue, so a later source can change values that an earlier one defined. References are
 * followed only when the map is complete, and FileBytes then writes it out. Errors in the lines
 * are collected rather than ending the run, and a single one keeps the bytes from being built.
 */
#include "tools/paramc/param_compiler.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_record.h"
#include "shared/params/parameter_value.h"
#include "tools/paramc/source_line.h"

namespace paramc {
namespace {

// Points to the source's name without owning it, so the ParameterSource must outlive every Where
// and stay in place. Message needs the pointer to be set.
struct Where {
  const std::string* source = nullptr;
  int line = 0;
};

std::string Message(const Where& where, const std::string& text) {
  return *where.source + ":" + std::to_string(where.line) + ": " + text;
}

// The two places differ once a value line has replaced the value: a duplicate is reported with
// definedAt, a bad reference at valueAt, which may lie in another source.
struct Defined {
  params::ParameterRecord record;
  Where definedAt;
  Where valueAt;  // the line that gave the value last
};

using Parameters = std::map<int, Defined>;

// The first definition stands; a second one only adds an error that names both places. The caller
// has already checked the value against the type.
void Define(const SourceLine& line, const Where& where, Parameters& parameters, std::vector<std::string>& errors) {
  if (auto it = parameters.find(line.number); it != parameters.end()) {
    errors.push_back(Message(where, "parameter " + std::to_string(line.number) + " is already defined at " +
                                        *it->second.definedAt.source + ":" + std::to_string(it->second.definedAt.line)));
    return;
  }
  Defined defined{params::EmptyParameterRecord(line.number), where, where};
  defined.record.ValueType = line.type;
  defined.record.Listed = line.listed;
  params::SetParameterText(defined.record.Description, line.description);
  params::SetParameterText(defined.record.Value, line.value);
  parameters.emplace(line.number, defined);
}

void SetValue(const SourceLine& line, const Where& where, Parameters& parameters, std::vector<std::string>& errors) {
  auto it = parameters.find(line.number);
  if (it == parameters.end()) {
    errors.push_back(Message(where, "parameter " + std::to_string(line.number) + " is not defined before"));
    return;
  }
  std::string error;
  // The type comes from the stored definition, not from this line. A refused value leaves the
  // earlier one and its place unchanged.
  if (!CheckValue(it->second.record.ValueType, line.value, error)) {
    errors.push_back(Message(where, error));
    return;
  }
  params::SetParameterText(it->second.record.Value, line.value);
  it->second.valueAt = where;
}

void CompileLines(const ParameterSource& source, Parameters& parameters, std::vector<std::string>& errors) {
  std::string_view text = source.text;
  // Drops a UTF-8 byte order mark, which would otherwise be taken as part of the first line.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Where where{&source.name, 0};
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view rawLine = text.substr(0, end);
    // The last line may lack a line end: find then gives npos, substr takes the rest and all of
    // the text is removed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!rawLine.empty() && rawLine.back() == '\r') rawLine.remove_suffix(1);
    ++where.line;
    SourceLine line;
    std::string error;
    // A bad line is reported and skipped, so one run shows the errors of all lines. A definition
    // refused here is not stored, and later value lines for its number are then reported as not
    // defined.
    if (!ParseSourceLine(rawLine, line, error)) {
      errors.push_back(Message(where, error));
    } else if (line.kind == SourceLine::Kind::kDefinition) {
      if (!CheckValue(line.type, line.value, error)) errors.push_back(Message(where, error));
      else Define(line, where, parameters, errors);
    } else if (line.kind == SourceLine::Kind::kValue) {
      SetValue(line, where, parameters, errors);
    }
  }
}

// Follows a reference the way the reader does; empty when it ends on a
// defined parameter that is no reference, else what is wrong.
std::string CheckReference(int number, const Parameters& parameters) {
  // Starting with the number itself catches a parameter that refers to itself. For 5 -> 7 -> 5, 7
  // is inserted, then 5 is found already present and the loop is reported.
  std::set<int> seen{number};
  // Round 0 looks at the start and round n at the parameter n references on, so the <= allows a
  // chain of exactly kMaxReferenceSteps references.
  for (int step = 0; step <= params::kMaxReferenceSteps; ++step) {
    // at() finds its key: the first number comes from the map, and each target is looked up before
    // the walk moves on to it.
    const Defined& at = parameters.at(number);
    std::optional<int> target = params::ReferencedParameter(at.record.Value);
    if (!target) return std::string();
    if (*target <= 0) return "the reference names no parameter number";
    if (!parameters.count(*target)) return "the reference names parameter " + std::to_string(*target) + ", which is not defined";
    if (!seen.insert(*target).second) return "the reference leads round in a loop";
    number = *target;
  }
  return "the reference chain is longer than " + std::to_string(params::kMaxReferenceSteps) + " steps";
}

std::vector<std::uint8_t> FileBytes(const Parameters& parameters) {
  // The map is sorted, so its last key is the highest number. Gaps become empty records to keep
  // each record at its number's position: parameters 1 and 3 give four records, with 0 and 2
  // empty. No parameters at all still give record 0.
  int last = parameters.empty() ? 0 : parameters.rbegin()->first;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(last + 1) * params::kParameterRecordSize);
  for (int k = 0; k <= last; ++k) {
    auto it = parameters.find(k);
    params::ParameterRecordBytes record =
        params::EncodeParameterRecord(it != parameters.end() ? it->second.record : params::EmptyParameterRecord(k));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> CompileParameterSources(const std::vector<ParameterSource>& sources,
                                                  std::vector<std::string>& errors) {
  // The caller's list may already hold messages, so failure is judged by whether it grew, not by
  // whether it is empty.
  std::size_t errorsBefore = errors.size();
  Parameters parameters;
  for (const ParameterSource& source : sources) CompileLines(source, parameters, errors);
  // Runs after all sources, since a target may be defined later than the reference to it and a
  // later value may replace the reference.
  for (const auto& [number, defined] : parameters) {
    std::string problem = CheckReference(number, parameters);
    if (!problem.empty()) errors.push_back(Message(defined.valueAt, problem));
  }
  if (errors.size() != errorsBefore) return {};
  return FileBytes(parameters);
}

std::vector<std::uint8_t> CompileParameterSource(std::string_view text, std::vector<std::string>& errors) {
  return CompileParameterSources({ParameterSource{"source", std::string(text)}}, errors);
}

// An unreadable source ends the run at once. The output is opened, and so truncated, only after
// everything compiled, so errors in the sources leave an existing file untouched.
bool CompileParameterFiles(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& output,
                           std::vector<std::string>& errors) {
  std::vector<ParameterSource> texts;
  for (const std::filesystem::path& path : sources) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      errors.push_back(path.string() + ": cannot be read");
      return false;
    }
    texts.push_back({path.string(), std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())});
  }
  std::size_t errorsBefore = errors.size();
  std::vector<std::uint8_t> bytes = CompileParameterSources(texts, errors);
  if (errors.size() != errorsBefore) return false;
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first brings errors of the final flush into the test below.
  out.close();
  if (!out) {
    errors.push_back(output.string() + ": cannot be written");
    return false;
  }
  return true;
}

}  // namespace paramc
