/*
 * Loads a whole text file into memory, opened as binary so that line ends arrive unchanged and the
 * CR is removed here.
 */
#include "shared/texttools/text_lines.h"

#include <fstream>

#include "platform/dos/files.h"

namespace texttools {

std::optional<std::vector<std::string>> ReadTextLines(std::string_view name) {
  std::ifstream in(platform::dos::NameToPath(name), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Cutting after the CR is gone keeps a line of exactly 255 characters whole.
    if (line.size() > kMaxTextLine) line.resize(kMaxTextLine);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace texttools
