/*
 * Turns a free-form base text into a numbered file name: the text is filtered and cut to a stem,
 * the directory is scanned for the highest number behind that stem, and the next one is appended.
 * Nothing is created on disk, so the same name comes back until the caller writes the file.
 * Numbers freed below the highest one are not used again.
 */
#include "shared/texttools/document_name.h"

#include <algorithm>
#include <system_error>

#include "platform/cp437/cp437.h"

namespace texttools {

namespace fs = std::filesystem;

namespace {

bool DroppedFromStem(unsigned char c, DocumentCommas commas) {
  if (c == ',') return commas == DocumentCommas::kDropped;
  return c == ' ' || c == '/' || c == '\\' || c < 0x20 || c == 0x7F;
}

// The number an extension of digits only reads as; -1 for any other
// extension, and above 999 for more digits than the three places hold.
int ExtensionNumber(std::string_view ext) {
  if (ext.empty() || ext.size() > 9) return ext.empty() ? -1 : kHighestDocumentNumber + 1;
  int n = 0;
  for (char c : ext) {
    if (c < '0' || c > '9') return -1;
    // At most nine digits get here, so n stays within 999999999 and fits a 32-bit int.
    n = n * 10 + (c - '0');
  }
  return n;
}

// The highest number behind "stem." among the ordinary files of dir.
int HighestNumber(const std::string& foldedPrefix, const fs::path& dir) {
  int highest = 0;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    const std::string name = platform::cp437::FoldCase(platform::cp437::FromUtf8(it->path().filename().string()));
    if (name.size() <= foldedPrefix.size() || name.compare(0, foldedPrefix.size(), foldedPrefix) != 0) continue;
    // The -1 of an extension that is no number never beats the starting 0.
    highest = std::max(highest, ExtensionNumber(std::string_view(name).substr(foldedPrefix.size())));
  }
  return highest;
}

}  // namespace

std::string DocumentStem(std::string_view base, DocumentCommas commas) {
  std::string stem;
  for (char c : base)
    if (!DroppedFromStem(static_cast<unsigned char>(c), commas)) stem += c;
  // Points go before the cut, so they use up none of the 8 places; a stem of points alone gives
  // npos here and becomes empty.
  stem.erase(0, stem.find_first_not_of('.'));
  if (stem.size() > kDocumentStemLength) stem.resize(kDocumentStemLength);
  return stem;
}

DocumentName NextFreeFileName(std::string_view base, const fs::path& dir, DocumentCommas commas) {
  const std::string stem = DocumentStem(base, commas);
  if (stem.empty()) return {DocumentNameStatus::kNoName, {}};
  // The point belongs to the prefix, so the stem Meier does not count MeierHan.004.
  const int next = HighestNumber(platform::cp437::FoldCase(stem + "."), dir) + 1;
  if (next > kHighestDocumentNumber) return {DocumentNameStatus::kAllTaken, {}};
  const std::string digits = std::to_string(next);
  // With next = 7 two zeros go in front, giving 007; the check against 999 keeps 3 - digits.size()
  // from wrapping.
  return {DocumentNameStatus::kOk, stem + "." + std::string(3 - digits.size(), '0') + digits};
}

}  // namespace texttools
