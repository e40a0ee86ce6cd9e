// paramc SOURCE... -o FILE: compiles parameter-file sources into FILE.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/paramc/param_compiler.h"

// Sources are compiled in the order given, which matters because a value line needs its definition
// before it. -o may stand anywhere, and the last one counts. Exits with 2 for wrong usage, 1 on
// errors, else 0.
int main(int argc, char** argv) {
  std::vector<std::filesystem::path> sources;
  std::filesystem::path output;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) output = argv[++i];
    else sources.emplace_back(arg);
  }
  if (sources.empty() || output.empty()) {
    std::fprintf(stderr, "usage: paramc SOURCE... -o FILE\n");
    return 2;
  }
  std::vector<std::string> errors;
  bool done = paramc::CompileParameterFiles(sources, output, errors);
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  return done ? 0 : 1;
}
