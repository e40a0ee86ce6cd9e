// The data directory of a scenario: what `qdsetup` makes (every record
// file, QD.PRM and the other files of data/) in a temporary directory, with
// the compiled mask files of the programs named. The record files are all
// empty (not even the cost types of a new company).
//
//   ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODKB"}));
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

namespace testsupport {

// masks/<NAME>.mask is compiled into <NAME>.MSK in dir.
::testing::AssertionResult PrepareDataDirectory(const std::filesystem::path& dir,
                                                std::initializer_list<std::string_view> programs);

// Only the mask file of one program.
::testing::AssertionResult CompileProgramMasks(const std::filesystem::path& dir, std::string_view program);

}  // namespace testsupport
