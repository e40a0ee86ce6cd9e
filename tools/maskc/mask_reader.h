// Reads the bytes of a mask file back into the writer's model, following the
// directory, screen and field chains. Used by the dumper.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tools/maskc/mask_writer.h"

namespace maskc {

// False with a message when the bytes are not a whole mask file: no magic,
// a block number out of range or not matching its place, a chain that ends
// before its window rows or fields are read, a window off the screen.
bool ReadMaskFile(std::span<const std::uint8_t> bytes, MaskFileModel& model, std::string& error);

}  // namespace maskc
