// The edit dialog of one parameter, and the printed list of the file.
#pragma once

#include <cstdint>
#include <span>

namespace programs::paramedit {

// The dialog on mask 3 for the record `number`: description and value are
// edited, the value by the input rule of the record's type; F2 (or Enter in
// the value field) stores. After a store list line `line` (above 0) shows
// the record. A record that cannot be read opens no dialog (a beep).
void EditParameter(std::int32_t& number, std::int32_t line);

// Asks for the output (mask 5) and prints every typed record of the file.
void PrintParameterList();

// Today as JJMMTT and the time of day as HHMMSS.
void DateTimeTexts(std::span<char, 6> date, std::span<char, 6> time);

}  // namespace programs::paramedit
