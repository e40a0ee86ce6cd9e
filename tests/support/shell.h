// Runs a shell command for a test (tmux, stty ...) and returns what it wrote
// on its standard output.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  ::pclose(pipe);
  return out;
}

}  // namespace testsupport
