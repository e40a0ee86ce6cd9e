// The pieces every program's reports and printed lists share: the one state
// of a report module, the dialogs' field loop, today and the date texts,
// amounts and trimmed texts, and the opening of the list output with a page
// on it. A long walk's stop question is tools::WalkProgress.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "shared/mask/mask_types.h"
#include "shared/tools/print_page.h"

namespace reports {

// The one state of a report module, made on first use. Each module names
// its own state type (in its anonymous namespace), so each has its own.
template <typename State>
State& ReportState() {
  static State state;
  return state;
}

// An amount with two decimals, right-aligned in width characters.
std::string AmountText(double value, int width);
// The text without its leading and trailing blanks.
std::string Trimmed(std::string text);
// The company name of the print settings without its blanks around it.
std::string TrimmedCompanyName();

// Edits the fields of the shown mask from field 1, reading them back after
// every key, until Esc (false) or endKey (true).
bool EditFieldsUntil(mask::KeyCode endKey);

// Today as JJJJMMTT, and 1 January of today's year.
std::string TodayText();
std::string YearStartText();
// "00000000" becomes the given default.
void DefaultDate(std::span<char, 8> date, std::string_view value);
// TT.MM.JJJJ and TT.MM.JJ of a JJJJMMTT date.
std::string LongDate(std::string_view yyyymmdd);
std::string ShortDate(std::string_view yyyymmdd);

// The list output named outputName opened through the output prompt, a
// page of pageLines on it begun with the printer initialisation, and write
// run on it; nothing when the output could not be opened. With
// defaultParameter above 0, Ctrl-F2 in the prompt writes the name into that
// parameter of QD.PRM (tools::OpenListOutput).
void PrintToListOutput(std::string& outputName, std::int16_t pageLines,
                       const std::function<void(tools::PrintPage&)>& write, int defaultParameter = 0);

// The first four characters of a text parameter of QD.PRM; four blanks
// when it cannot be read.
std::string AccountParameter(int number);

}  // namespace reports
