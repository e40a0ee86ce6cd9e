// The name of the next document file for an address: its short name made
// safe and cut to 8 characters, a point and the next free number of three
// digits (MeierHan.001, MeierHan.002 ...). Names are CP437 text; on disk
// they are UTF-8, as every file name of the suite (platform::dos::NameToPath).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace texttools {

inline constexpr std::size_t kDocumentStemLength = 8;
inline constexpr int kHighestDocumentNumber = 999;

enum class DocumentNameStatus {
  kOk,
  kNoName,    // nothing of the base name is left for a file name
  kAllTaken,  // number 999 is taken: no further document under this name
};

// Whether the commas of the base name stay in the stem (the supplier
// program's documents) or are dropped with the blanks (the customer
// program's). A comma is an ordinary character of a file name here.
enum class DocumentCommas { kDropped, kKept };

struct DocumentName {
  DocumentNameStatus status = DocumentNameStatus::kNoName;
  std::string name;  // the free name when status is kOk
};

// The base name without blanks, commas (unless kept), path separators and
// control characters, without leading points, cut to 8 characters.
std::string DocumentStem(std::string_view base, DocumentCommas commas = DocumentCommas::kDropped);

// Looks at the ordinary files of dir whose names are the stem, a point and
// a number (case does not count) and gives the stem with the highest number
// + 1. A directory that cannot be read counts as empty.
DocumentName NextFreeFileName(std::string_view base, const std::filesystem::path& dir,
                              DocumentCommas commas = DocumentCommas::kDropped);

}  // namespace texttools
