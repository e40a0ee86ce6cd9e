// Runs a shell command for a test (tmux, stty ...) and returns what it wrote
// on its standard output; REQUIRE_PROGRAM() for a test that needs an outside
// program, REQUIRE_TMUX() for the tests on a real terminal.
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

inline bool HasProgram(const std::string& program) { return !Shell("command -v " + program).empty(); }
inline bool HasTmux() { return HasProgram("tmux"); }

// CI sets CI; there every tool the tests need must be installed.
inline bool RunningInCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::string(ci) != "false";
}

}  // namespace testsupport

// In a test's SetUp or body: without the program the test is skipped on a
// developer's machine and fails in CI, where a skip would hide that the
// program was never tried. `what` names it for the message.
#define REQUIRE_PROGRAM(program, what)                                             \
  do {                                                                             \
    if (!testsupport::HasProgram(program)) {                                       \
      if (testsupport::RunningInCi()) FAIL() << what << " is not installed in CI"; \
      GTEST_SKIP() << what << " is not installed";                                 \
    }                                                                              \
  } while (false)

// The terminal tests run in tmux.
#define REQUIRE_TMUX() REQUIRE_PROGRAM("tmux", "tmux")
