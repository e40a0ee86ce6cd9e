// Runs a shell command for a test (tmux, stty ...) and returns what it wrote
// on its standard output; REQUIRE_TMUX() for the tests on a real terminal.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

inline bool HasTmux() { return !Shell("command -v tmux").empty(); }

// CI sets CI; there every tool the tests need must be installed.
inline bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::string(ci) != "false";
}

}  // namespace testsupport

// In a terminal test's SetUp or body: without tmux the test is skipped on a
// developer's machine and fails in CI, where a skip would hide that the
// terminal was never tested.
#define REQUIRE_TMUX()                                                            \
  do {                                                                            \
    if (!testsupport::HasTmux()) {                                                \
      if (testsupport::RunningInCi()) FAIL() << "tmux is not installed in CI";    \
      GTEST_SKIP() << "tmux is not installed";                                    \
    }                                                                             \
  } while (false)
