/*
 * Compares a test's output with its golden file as raw bytes; both sides use binary streams, so
 * line ends are never translated.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace {

// Only the exact value "1" switches to writing; unset, empty or "0" still compares.
bool UpdateWanted() {
  const char* update = std::getenv("QD_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string GoldenPath(std::string_view relative) {
  return (std::filesystem::path(SUITE_SOURCE_DIR) / "tests" / relative).string();
}

void ExpectGolden(std::string_view relative, std::string_view actual) {
  const std::filesystem::path golden = GoldenPath(relative);
  if (UpdateWanted()) {
    // Nothing is compared in this mode, so the test passes whatever the bytes are.
    WriteFile(golden, actual);
    return;
  }
  std::ifstream in(golden, std::ios::binary);
  std::stringstream expected;
  expected << in.rdbuf();
  // The open check matters for empty output: a missing file also reads as "" and would otherwise
  // match.
  if (in.is_open() && expected.str() == actual) return;
  const std::filesystem::path keep =
      std::filesystem::path(SUITE_BIN_DIR).parent_path() / "tests" / "golden-actual" / relative;
  WriteFile(keep, actual);
  ADD_FAILURE() << (in.is_open() ? "differs from " : "missing: ") << golden.string() << "; actual bytes in " << keep.string();
}

}  // namespace testsupport
