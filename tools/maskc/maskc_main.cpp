// maskc SOURCE.mask -o NAME.MSK: compiles a mask source into a mask file.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/maskc/mask_source.h"
#include "tools/maskc/mask_writer.h"

// Exits with 2 for wrong usage, 1 when compiling or writing fails and 0 on success. The output is
// opened only after the source has compiled, so an error in the source leaves an existing mask
// file as it was.
int main(int argc, char** argv) {
  std::string source, output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (source.empty()) {
      source = arg;
    } else {
      // A second source name clears the first, which makes the check below print the usage.
      source.clear();
      break;
    }
  }
  if (source.empty() || output.empty()) {
    std::fprintf(stderr, "usage: maskc SOURCE.mask -o NAME.MSK\n");
    return 2;
  }
  maskc::MaskFileModel model;
  std::string error;
  if (!maskc::CompileMaskSource(source, model, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a late write error still shows in the test that follows.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write the mask file\n", output.c_str());
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
