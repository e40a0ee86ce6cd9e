// Turns a mask file's model back into the source form, so that compiling
// the dump gives the same bytes again.
#pragma once

#include <string>

#include "tools/maskc/mask_writer.h"

namespace maskc {

// The source text (UTF-8, LF line ends); heading becomes a comment line.
std::string DumpMaskFile(const MaskFileModel& model, const std::string& heading);

}  // namespace maskc
