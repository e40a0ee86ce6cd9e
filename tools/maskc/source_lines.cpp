/*
 * Flattens a source and its includes into one list, depth first, so that an included file's lines
 * stand where its include line stood. Both public readers end in Expand, which calls itself for
 * each include and appends to the same list. The first error stops the whole walk, and lines then
 * holds what was gathered up to that point.
 */
#include "tools/maskc/source_lines.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace maskc {

namespace {

// The top text has depth 0, so a file at depth 16 is still expanded but may not include another.
// This is also what ends an include cycle.
constexpr int kMaxIncludeDepth = 16;

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// The file name of an "include" line, or empty when the line is not one.
std::string IncludedName(const std::string& line) {
  std::istringstream words(line);
  std::string first, name, rest;
  words >> first;
  if (first != "include") return {};
  words >> name;
  // A line end can mark an invalid line because a word read with >> never contains white space.
  // "include a ; note" gives "a", "include a b" gives the mark.
  if (words >> rest && rest[0] != ';') return "\n";  // more than one name: marked invalid
  return name.empty() ? "\n" : name;
}

bool Expand(const std::string& name, const std::string& text, int depth, std::vector<SourceLine>& lines,
            std::string& error) {
  std::size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Without a final line end this is one past the size, which ends the loop. "a\nb\n" gives two
    // lines, not a third empty one.
    start = end + 1;
    const Location where{name, ++number};

    const std::string included = IncludedName(line);
    if (included.empty()) {
      lines.push_back({where, line});
      continue;
    }
    if (included == "\n") {
      error = Message(where, "include needs exactly one file name");
      return false;
    }
    if (depth >= kMaxIncludeDepth) {
      error = Message(where, "includes nested too deeply (an include cycle?)");
      return false;
    }
    // "masks/a.mask" including "b.inc" gives "masks/b.inc"; an absolute name replaces the folder.
    // The result also serves as the name for messages and for includes further down.
    const std::string path = (std::filesystem::path(name).parent_path() / included).string();
    std::string body;
    if (!ReadFile(path, body)) {
      error = Message(where, "cannot read include file " + path);
      return false;
    }
    if (!Expand(path, body, depth + 1, lines, error)) return false;
  }
  return true;
}

}  // namespace

std::string Message(const Location& where, const std::string& text) {
  return where.file + ":" + std::to_string(where.line) + ": " + text;
}

bool ReadSourceLines(const std::string& path, std::vector<SourceLine>& lines, std::string& error) {
  std::string text;
  if (!ReadFile(path, text)) {
    error = path + ": cannot read the file";
    return false;
  }
  return ReadSourceText(path, text, lines, error);
}

bool ReadSourceText(const std::string& name, const std::string& text, std::vector<SourceLine>& lines,
                    std::string& error) {
  lines.clear();
  return Expand(name, text, 0, lines, error);
}

}  // namespace maskc
