/*
 * Loads the sender lines from the parameter file and puts them into a template line, tied together
 * by array position: sender[i] fills kSenderPlaceholders[i].
 */
#include "shared/texttools/sender_data.h"

#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"

namespace texttools {

namespace {

// The parameter of each sender line: the bank (507) comes before its code (506).
constexpr std::array<int, kSenderLineCount> kSenderParameterOffsets = {0, 1, 2, 3, 4, 5, 7, 6};

}  // namespace

SenderData ReadSenderData() {
  // The loop is bounded by kSenderLineCount, so a differing parameter count stops the build.
  static_assert(kSenderLineCount == params::kSenderDataCount);
  SenderData sender;
  for (std::size_t i = 0; i < kSenderLineCount; ++i) {
    // Clearing drops whatever a failed read may have left in the string.
    if (!params::ReadParameter(params::kMainParameterFile,
                               params::SenderDataParameters + kSenderParameterOffsets[i], sender[i]))
      sender[i].clear();
  }
  return sender;
}

void FillSenderPlaceholders(const SenderData& sender, PlaceholderLine& line) {
  for (std::size_t i = 0; i < kSenderLineCount; ++i) ReplacePlaceholder(kSenderPlaceholders[i], sender[i], line);
}

}  // namespace texttools
