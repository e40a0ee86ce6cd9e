// The closing-text program QDMODAT: the list of the closing texts of
// QDAT.000 in kind and number order, the entry screen with new texts and
// copies, the printed list, the start-up and the shut-down.
#pragma once

#include <cstdint>
#include <string>

#include "shared/records/closing_text_file.h"

namespace programs::smallmasters {

// The main routine; returns the exit code (always 0).
int RunClosingTextProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetClosingTextProgram();

// What the program keeps while it runs: the output of the printed list, the
// record buffer of its list and entry screen, and the number as the entry
// screen edits it.
struct ClosingTextState {
  std::string listOutputName = "LPT1";
  records::ClosingTextRecord record;
  std::int32_t number = 0;
};
ClosingTextState& ClosingTexts();

// F5 of the list.
void PrintClosingTextList();

}  // namespace programs::smallmasters
