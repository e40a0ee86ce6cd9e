// What the closing-text program keeps while it runs: the output of the
// printed list, the record buffer of its list and entry screen, and the
// number as the entry screen edits it.
#pragma once

#include <cstdint>
#include <string>

#include "shared/records/closing_text_file.h"

namespace programs::smallmasters {

struct ClosingTextState {
  std::string listOutputName = "LPT1";
  records::ClosingTextRecord record;  // the list's and the entry screen's buffer
  std::int32_t number = 0;            // the entry screen's number field
};

ClosingTextState& ClosingTexts();
void ResetClosingTextState();

}  // namespace programs::smallmasters
