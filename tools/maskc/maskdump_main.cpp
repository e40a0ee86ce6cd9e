// maskdump NAME.MSK [-o SOURCE.mask]: turns a mask file back into its source.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/maskc/mask_dump.h"
#include "tools/maskc/mask_reader.h"

// Exits with 2 for wrong usage, 1 when reading, decoding or writing fails and 0 otherwise. Only
// the input name is required; without -o the source text goes to standard output.
int main(int argc, char** argv) {
  std::string input, output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (input.empty()) {
      input = arg;
    } else {
      // A second input name empties the first, so the usage is printed.
      input.clear();
      break;
    }
  }
  if (input.empty()) {
    std::fprintf(stderr, "usage: maskdump NAME.MSK [-o SOURCE.mask]\n");
    return 2;
  }
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read the file\n", input.c_str());
    return 1;
  }
  // The stream buffer iterators take every byte as it is, white space included. The extra
  // parentheses keep the line from being read as a function declaration.
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  maskc::MaskFileModel model;
  std::string error;
  if (!maskc::ReadMaskFile(bytes, model, error)) {
    std::fprintf(stderr, "%s: %s\n", input.c_str(), error.c_str());
    return 1;
  }
  const std::string text = maskc::DumpMaskFile(model, "dumped from " + input);
  if (output.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
  }
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out << text;
  // Close before testing, so that an error in the final flush is noticed.
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write the source\n", output.c_str());
    return 1;
  }
  return 0;
}
