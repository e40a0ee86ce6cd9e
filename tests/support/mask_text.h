// A test's own mask file: a mask text compiled as if it stood in
// masks/<source> (its includes resolve from there) and written into the
// test's directory. Needs the mask_source library.
//
//   ASSERT_TRUE(testsupport::WriteMaskFile(dir_, "TEST.mask", "include common/popups.inc\n", "TEST.MSK"));
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"
#include "tools/maskc/mask_source.h"

namespace testsupport {

inline ::testing::AssertionResult WriteMaskFile(const TempDir& dir, std::string_view source, const std::string& text,
                                                std::string_view file) {
  maskc::MaskFileModel model;
  std::string error;
  if (!maskc::CompileMaskText(std::string(SUITE_SOURCE_DIR) + "/masks/" + std::string(source), text, model, error))
    return ::testing::AssertionFailure() << error;
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
  dir.Write(file, std::string(bytes.begin(), bytes.end()));
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
