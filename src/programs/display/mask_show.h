// MSKSHW: shows one mask of a mask file, as the mask run time draws it, and
// leaves it on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace programs::display {

// What the command line asks for.
struct MaskShowRequest {
  std::int16_t maskNumber = 0;
  std::string fileName;  // upper case, ".MSK" added when it has no "."
};

// The mask number is the first parameter that reads as a whole number above
// 0, else the value of the last parameter (0 when it is no number); the
// file is named by the last "M:" parameter, "MSKSHW.MSK" without one.
MaskShowRequest ParseMaskShowArguments(const std::vector<std::string>& args);

// The program on the console chosen beforehand; the exit code (always 0).
int RunMaskShow(const std::vector<std::string>& args);

}  // namespace programs::display
