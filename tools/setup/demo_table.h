// The text tables of the example company (data/demo/*.txt): one row a line,
// cells separated by '|', blanks at both ends of a cell removed; empty lines
// and lines starting with '#' carry nothing. The texts are UTF-8 and become
// CP437 when they go into a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace setup {

struct DemoRow {
  std::string where;               // "kunden.txt:12", for messages
  std::vector<std::string> cells;  // UTF-8, trimmed
};

// Reads the rows of a table whose rows have exactly `columns` cells. False,
// with a message naming the file and line, when the file does not open or a
// row has another number of cells.
bool ReadDemoTable(const std::filesystem::path& file, std::size_t columns, std::vector<DemoRow>& rows,
                   std::ostream& errors);

// The cell in CP437, at most width bytes. False with a message when it holds
// a character the code page lacks or is longer than the field.
bool Cp437Cell(const DemoRow& row, std::size_t column, std::size_t width, std::string& out, std::ostream& errors);

// A decimal integer; false with a message when the cell is none.
bool IntegerCell(const DemoRow& row, std::size_t column, std::int32_t& out, std::ostream& errors);

// A decimal amount with up to two decimals ("12", "4.5", "1650.00") in
// cents; false with a message when the cell is none.
bool CentsCell(const DemoRow& row, std::size_t column, std::int64_t& out, std::ostream& errors);

}  // namespace setup
