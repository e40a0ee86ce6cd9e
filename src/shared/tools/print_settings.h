// The settings every printed list and every main screen use, read once at
// program start from QD.PRM: the company name, the left margin of printed
// lines, the printer's start and page-end strings, and the switch for
// numbers typed without a decimal point. The alarm sound lives here too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tools {

inline constexpr std::size_t kCompanyNameLength = 30;

// Reads the settings (parameters 19, 18, 15, 13, 14 of QD.PRM); a missing
// parameter leaves its setting at the start value. Every call starts from
// the start values, so reading twice gives the same settings.
void ReadPrintSettings();
// Back to the start values: no company name, margin 2, no printer
// initialisation, a form feed at each page end.
void ResetPrintSettings();

// 30 characters: the name centred ((30 - length) / 2 blanks in front), the
// rest blank; 30 blanks when it is not set.
std::string_view CompanyName();
std::int16_t LeftMargin();
// LeftMargin blanks (empty for a margin outside 0..255).
const std::string& LeftMarginText();
// Bytes written before a list, and at each page end (EndPage).
const std::string& PrinterInitString();
const std::string& PageEndString();

// The company name (trimmed, its first 26 characters) with a blank on each
// side, centred in the 30 cells from row, col, keeping the attributes of the
// cells (the frame mask's colours); the cells around it and an empty name
// leave the frame as drawn.
void ShowCompanyName(std::int16_t row, std::int16_t col);

// The suite's alarm: 220, 440 and 880 Hz one after the other, each for the
// beep duration.
void TripleBeep();

}  // namespace tools
