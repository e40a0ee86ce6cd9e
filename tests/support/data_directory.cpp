/*
 * Builds a scenario's directory by calling the set-up and the mask compiler as functions, without
 * starting either program. PrepareDataDirectory makes the data files first and then one mask file
 * per program named. The first failure ends the work and goes back with its message as the
 * AssertionResult, so the caller has to check it.
 */
#include "support/data_directory.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/maskc/mask_source.h"
#include "tools/setup/data_directory.h"

namespace testsupport {

::testing::AssertionResult CompileProgramMasks(const std::filesystem::path& dir, std::string_view program) {
  const std::string source = std::string(SUITE_SOURCE_DIR) + "/masks/" + std::string(program) + ".mask";
  maskc::MaskFileModel model;
  std::string error;
  if (!maskc::CompileMaskSource(source, model, error)) return ::testing::AssertionFailure() << source << ": " << error;
  const std::vector<std::uint8_t> file = maskc::BuildMaskFile(model);
  std::ofstream out(dir / (std::string(program) + ".MSK"), std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Catches a file that could not be opened too, since writing to such a stream leaves it failed.
  if (!out) return ::testing::AssertionFailure() << "cannot write " << program << ".MSK";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PrepareDataDirectory(const std::filesystem::path& dir,
                                                std::initializer_list<std::string_view> programs) {
  setup::SetupOptions options;
  options.target = dir;
  options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
  options.newCostTypes = false;  // a scenario adds the records it needs to empty files
  std::ostringstream report, errors;
  if (!setup::SetUpDataDirectory(options, report, errors))
    return ::testing::AssertionFailure() << "set-up failed: " << errors.str();
  // A mask that does not compile ends the loop; the files made before it stay in dir.
  for (std::string_view program : programs)
    if (auto compiled = CompileProgramMasks(dir, program); !compiled) return compiled;
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
