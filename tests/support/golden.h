// Printed lists and written files compared byte for byte with a golden file
// kept beside the test (tests/<folder>/golden/<name>). On a difference the
// actual bytes are kept in the build's tests/golden-actual/<name> for a
// look; with QD_UPDATE_GOLDEN=1 in the environment the golden file is
// written instead (check the diff before committing it).
//
//   testsupport::ExpectGolden("programs/cashbook/golden/hardcopy.txt", dir_.Read("HC.TXT"));
#pragma once

#include <string>
#include <string_view>

namespace testsupport {

// The golden file's path under tests/.
std::string GoldenPath(std::string_view relative);

// Compares; a difference (or a missing golden file) is a test failure.
void ExpectGolden(std::string_view relative, std::string_view actual);

}  // namespace testsupport
