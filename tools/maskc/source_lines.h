// Reads a mask source into its lines, with every "include NAME" line replaced
// by the lines of the named file (relative to the including file's folder).
// Each line keeps the file and line number it came from, for messages.
#pragma once

#include <string>
#include <vector>

namespace maskc {

struct Location {
  std::string file;
  int line = 0;
};

// "file:line: message"
std::string Message(const Location& where, const std::string& text);

struct SourceLine {
  Location where;
  std::string text;  // without the line end (LF or CR LF)
};

// Reads the file at path and its includes. On failure returns false with the
// message in error (a missing include names the include line).
bool ReadSourceLines(const std::string& path, std::vector<SourceLine>& lines, std::string& error);

// As ReadSourceLines for a text held in memory; name stands for its path.
bool ReadSourceText(const std::string& name, const std::string& text, std::vector<SourceLine>& lines,
                    std::string& error);

}  // namespace maskc
