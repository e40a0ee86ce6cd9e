// Reading the example company's text tables.
#include "tools/setup/demo_table.h"

#include <charconv>
#include <fstream>

#include "tools/paramc/source_line.h"

namespace setup {

namespace {

// The carriage return is cut at the end only, so the last cell of a line with CRLF ending compares
// like any other.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::string();
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// Gives one cell more than there are bars. Empty cells are kept, "a||b" making three, so that
// later cells keep their column.
std::vector<std::string> SplitCells(std::string_view line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (std::size_t bar = line.find('|'); bar != std::string_view::npos; bar = line.find('|', start)) {
    cells.push_back(Trimmed(line.substr(start, bar - start)));
    start = bar + 1;
  }
  cells.push_back(Trimmed(line.substr(start)));
  return cells;
}

// Always returns false, so a caller can report and fail in one statement. Columns count from 1 in
// the message: index 3 is reported as column 4.
bool Refuse(const DemoRow& row, std::size_t column, std::string_view why, std::ostream& errors) {
  errors << row.where << ": column " << column + 1 << " \"" << row.cells[column] << "\": " << why << "\n";
  return false;
}

}  // namespace

bool ReadDemoTable(const std::filesystem::path& file, std::size_t columns, std::vector<DemoRow>& rows,
                   std::ostream& errors) {
  std::ifstream in(file);
  if (!in) {
    errors << file.string() << ": cannot be read\n";
    return false;
  }
  const std::string name = file.filename().string();
  std::string line;
  // Skipped lines are counted too, so the number in a message is the one an editor shows. Rows are
  // appended, and those before a faulty one stay in the vector.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    DemoRow row{name + ":" + std::to_string(number), SplitCells(line)};
    if (row.cells.size() != columns) {
      errors << row.where << ": " << columns << " columns expected, " << row.cells.size() << " found\n";
      return false;
    }
    rows.push_back(std::move(row));
  }
  return true;
}

// The width is checked after the conversion because a CP437 character is one byte, while "ü" takes
// two in UTF-8. A text that is too long has already been written to out when it is refused.
bool Cp437Cell(const DemoRow& row, std::size_t column, std::size_t width, std::string& out, std::ostream& errors) {
  if (!paramc::Utf8ToCp437(row.cells[column], out)) return Refuse(row, column, "not in code page 437", errors);
  if (out.size() > width) return Refuse(row, column, "longer than " + std::to_string(width) + " characters", errors);
  return true;
}

bool IntegerCell(const DemoRow& row, std::size_t column, std::int32_t& out, std::ostream& errors) {
  const std::string& cell = row.cells[column];
  // Comparing end with the end of the cell refuses "12a", where the parse stops early. A value
  // beyond 32 bits, such as 3000000000, comes back as an error in ec. A minus sign is accepted.
  auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), out);
  if (cell.empty() || ec != std::errc() || end != cell.data() + cell.size())
    return Refuse(row, column, "no integer", errors);
  return true;
}

bool CentsCell(const DemoRow& row, std::size_t column, std::int64_t& out, std::ostream& errors) {
  const std::string& cell = row.cells[column];
  const std::size_t point = cell.find('.');
  const std::string whole = cell.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : cell.substr(point + 1);
  // Only digits pass, so no sign is possible, and ".5" fails for want of a whole part. Twelve
  // digits at most keep both stoll and the multiplication by 100 within 64 bits.
  if (whole.empty() || fraction.size() > 2 || whole.find_first_not_of("0123456789") != std::string::npos ||
      fraction.find_first_not_of("0123456789") != std::string::npos || whole.size() > 12)
    return Refuse(row, column, "no amount", errors);
  // Padding on the right gives the decimals their place value: "4.5" becomes 4 and "50", so 450,
  // while "4.05" gives 405.
  fraction.resize(2, '0');
  out = std::stoll(whole) * 100 + std::stoll(fraction);
  return true;
}

}  // namespace setup
