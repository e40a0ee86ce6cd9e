/*
 * Keeps the print settings in one module-wide state, filled from the parameter file and handed out
 * by the accessors. Reading starts from the defaults and then overlays each parameter. The
 * fixed-point entry switch is the exception: it lives in the mask settings, and a reset here does
 * not touch it.
 */
#include "shared/tools/print_settings.h"

#include <algorithm>

#include "shared/mask/keys.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/tools/discard.h"
#include "shared/tools/list_output.h"
#include "shared/tools/text.h"

namespace tools {

namespace {

constexpr std::int16_t kDefaultLeftMargin = 2;
constexpr char kFormFeed[] = "\x0C";
constexpr std::size_t kShownCompanyLength = 26;
constexpr std::int16_t kAlarmTones[] = {220, 440, 880};

struct PrintSettingsState {
  std::string companyName = std::string(kCompanyNameLength, ' ');
  std::int16_t leftMargin = kDefaultLeftMargin;
  // Derived from leftMargin, so the two must change together.
  std::string leftMarginText = FillText(' ', kDefaultLeftMargin);
  std::string printerInit;
  std::string pageEnd = kFormFeed;
};
PrintSettingsState state;

void ReadCompanyName() {
  std::string name;
  if (!params::ReadParameter(params::kMainParameterFile, params::CompanyNameParameter, name)) return;
  TrimText(name);
  // Cutting first keeps the unsigned subtraction below from wrapping.
  name.resize(std::min(name.size(), kCompanyNameLength));
  const std::size_t lead = (kCompanyNameLength - name.size()) / 2;
  // Overwrites as many blanks as the name has characters, so the field keeps its length. A name 11
  // shorter than the field gets 5 blanks before it and 6 behind.
  state.companyName.replace(lead, name.size(), name);
}

void ReadFixedPointEntry() {
  std::string text;
  // Only a capital J at the start turns it on; when the parameter cannot be read, the switch stays
  // as it was.
  if (params::ReadParameter(params::kMainParameterFile, params::FixedPointEntryParameter, text))
    mask::FixedPointEntry() = !text.empty() && text.front() == 'J';
}

// A printer string: read as it stands, then turned into bytes.
void ReadControlString(int number, std::string& value) {
  DiscardFlag(params::ReadParameter(params::kMainParameterFile, number, value));
  value = ParseControlCodes(value);
}

}  // namespace

void ResetPrintSettings() { state = PrintSettingsState{}; }

void ReadPrintSettings() {
  // The reset must come first: the company name is written over the middle of the field, and the
  // ends of a longer earlier name would otherwise remain around it.
  ResetPrintSettings();
  ReadCompanyName();
  ReadFixedPointEntry();
  DiscardFlag(
      params::ReadParameter(params::kMainParameterFile, params::LeftMarginParameter, state.leftMargin));
  // Rebuilt here because the margin may just have changed.
  state.leftMarginText = FillText(' ', state.leftMargin);
  ReadControlString(params::PrinterInitParameter, state.printerInit);
  ReadControlString(params::PageEndParameter, state.pageEnd);
}

// The view points into the state, so it must not be kept across a reset or a new read.
std::string_view CompanyName() { return state.companyName; }
std::int16_t LeftMargin() { return state.leftMargin; }
const std::string& LeftMarginText() { return state.leftMarginText; }
const std::string& PrinterInitString() { return state.printerInit; }
const std::string& PageEndString() { return state.pageEnd; }

void ShowCompanyName(std::int16_t row, std::int16_t col) {
  std::string name(CompanyName());
  // Removes the padding that centred the stored name, so that the shortened name can be centred
  // anew.
  TrimText(name);
  if (name.empty()) return;
  name.resize(std::min(name.size(), kShownCompanyLength));
  // The 2 stands for the blank written on each side of the name.
  const auto start = static_cast<std::int16_t>(col + (kCompanyNameLength - name.size() - 2) / 2);
  mask::WriteText(row, start, 0, " " + name + " ");
}

void TripleBeep() {
  for (std::int16_t frequency : kAlarmTones) mask::Beep(frequency);
}

}  // namespace tools
