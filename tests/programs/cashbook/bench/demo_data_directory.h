// The data directory of the cash book's benchmarks, made once per run: the
// demo company with the given number of cash-book entries in dir/data, the
// program's mask file compiled beside them, and dir/data the current
// directory (with no sibling programs to start).
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "support/data_directory.h"
#include "support/temp_dir.h"
#include "tools/setup/data_directory.h"

namespace cashbookbench {

inline bool MakeDemoDataDirectory(testsupport::TempDir& dir, std::size_t entries) {
  platform::console::UseHeadless();
  setup::SetupOptions options;
  options.target = dir / "data";
  options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
  options.demo = true;
  options.demoEntries = entries;
  std::ostringstream report, errors;
  const auto start = std::chrono::steady_clock::now();
  if (!setup::SetUpDataDirectory(options, report, errors)) {
    std::fprintf(stderr, "set-up failed: %s\n", errors.str().c_str());
    return false;
  }
  std::fprintf(stderr, "set-up of %zu entries: %.1f s\n", entries,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (const ::testing::AssertionResult compiled = testsupport::CompileProgramMasks(dir / "data", "QDMODKB"); !compiled) {
    std::fprintf(stderr, "mask: %s\n", compiled.message());
    return false;
  }
  std::filesystem::current_path(dir / "data");
  platform::dos::SetProgramDirectory(dir / "bin");  // no sibling programs
  return true;
}

}  // namespace cashbookbench
