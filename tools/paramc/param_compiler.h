// Compiles parameter-file sources (format in data/README.md) into the bytes
// of a parameter file: record k is parameter k, gaps and record 0 are empty
// slots. Used by the paramc command and the data-directory set-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace paramc {

struct ParameterSource {
  std::string name;  // for messages: "name:line: ..."
  std::string text;  // UTF-8
};

// Compiles the sources in order: a later one may set the values of
// parameters defined before (a demo company over the plain defaults). On any
// error the result is empty and errors holds one "name:line: message" each.
std::vector<std::uint8_t> CompileParameterSources(const std::vector<ParameterSource>& sources,
                                                  std::vector<std::string>& errors);

// One source, named "source" in messages.
std::vector<std::uint8_t> CompileParameterSource(std::string_view text, std::vector<std::string>& errors);

// Reads the source files, compiles them and writes the output file; false
// (and no output written) on any error.
bool CompileParameterFiles(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& output,
                           std::vector<std::string>& errors);

}  // namespace paramc
