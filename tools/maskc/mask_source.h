// The mask compiler's front: reads a mask source (the language described in
// masks/README.md), checks it and turns it into the model the writer lays out.
#pragma once

#include <string>

#include "tools/maskc/mask_writer.h"

namespace maskc {

// Compiles the source at path with its includes. On failure returns false
// with one message "file:line: text" in error; model is then unspecified.
bool CompileMaskSource(const std::string& path, MaskFileModel& model, std::string& error);

// As CompileMaskSource for a text held in memory; name stands for its path
// (messages, includes).
bool CompileMaskText(const std::string& name, const std::string& text, MaskFileModel& model, std::string& error);

}  // namespace maskc
