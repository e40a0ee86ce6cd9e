/*
 * Small building blocks for report programs: they edit the selection mask, prepare dates and
 * texts, and run a report's print function on an opened list output. The dates are handled as
 * eight characters, year first, which the cutting by position relies on.
 */
#include "shared/reports/report_helpers.h"

#include <algorithm>
#include <array>

#include "shared/mask/fields.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/tools/date_time.h"
#include "shared/tools/list_output.h"
#include "shared/tools/numbers.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/text.h"

namespace reports {

std::string AmountText(double value, int width) { return tools::RealToText(value, width, 2); }

std::string Trimmed(std::string text) {
  tools::TrimText(text);
  return text;
}

std::string TrimmedCompanyName() { return Trimmed(std::string(tools::CompanyName())); }

bool EditFieldsUntil(mask::KeyCode endKey) {
  std::int16_t field = 1;
  for (;;) {
    const mask::KeyCode key = mask::EditFields(field);
    // Runs before the key is tested, so the fields are read even when Esc ends the editing. Any
    // key other than Esc and endKey goes round again.
    mask::ReadFields(0);
    if (key == mask::key::kEsc) return false;
    if (key == endKey) return true;
  }
}

std::string TodayText() {
  std::array<char, 8> today{};
  tools::CompactDateText(today);
  return std::string(today.begin(), today.end());
}

std::string YearStartText() { return TodayText().substr(0, 4) + "0101"; }

void DefaultDate(std::span<char, 8> date, std::string_view value) {
  // Only eight zeros count as not entered; blanks or a partial date stay. A value shorter than
  // eight characters replaces just the leading ones.
  if (std::string_view(date.data(), date.size()) != "00000000") return;
  std::copy_n(value.begin(), std::min<std::size_t>(value.size(), 8), date.begin());
}

std::string LongDate(std::string_view yyyymmdd) { return mask::FormatDate8(yyyymmdd); }
std::string ShortDate(std::string_view yyyymmdd) {
  // Drops the century: 20240315 becomes 240315. Shorter text is passed on whole, as substr would
  // throw on fewer than two characters.
  return mask::FormatDate6(yyyymmdd.size() >= 8 ? yyyymmdd.substr(2, 6) : yyyymmdd);
}

void PrintToListOutput(std::string& outputName, std::int16_t pageLines,
                       const std::function<void(tools::PrintPage&)>& write, int defaultParameter) {
  tools::ListOutput output;
  if (tools::OpenListOutput(outputName, output, mask::kOutputPromptMask, mask::kOutputErrorMask, defaultParameter) !=
      tools::kListOutputOpen)
    return;
  tools::PrintPage page(output, outputName, pageLines);
  page.Write(tools::PrinterInitString());
  write(page);
}

std::string AccountParameter(int number) {
  std::string text;
  // A failed read gives four blanks, so callers can rely on the width of four.
  if (!params::ReadParameter(params::kMainParameterFile, number, text)) text.clear();
  text.resize(4, ' ');
  return text.substr(0, 4);
}

}  // namespace reports
