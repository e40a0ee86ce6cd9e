// The hardcopy of a screen area, as the entry screens print it on F5.
#include <algorithm>

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "shared/mask/keys.h"
#include "shared/mask/screen.h"
#include "shared/tools/discard.h"
#include "shared/tools/list_output.h"
#include "shared/tools/output_prompt.h"
#include "shared/tools/text.h"

namespace tools {

namespace {

namespace console = platform::console;

constexpr std::uint16_t kMonochromeSegment = 0xB000;
constexpr std::uint16_t kColourSegment = 0xB800;
constexpr int kMonochromeMode = 7;
constexpr char kLineEnd[] = "\r\n";
constexpr char kFormFeed[] = "\x0C";

// The segment chosen by the last SetVideoSegment call, colour until then and again after a reset.
// RowText does not depend on it, as it reads through console::Screen.
struct HardcopyState {
  std::uint16_t videoSegment = kColourSegment;
};
HardcopyState state;

// The characters of one screen row from col1 to col2 (inside the screen).
std::string RowText(int row, int col1, int col2) {
  const auto screen = console::Screen();
  std::string text;
  for (int col = col1; col <= col2; ++col)
    text.push_back(static_cast<char>(screen[static_cast<std::size_t>(row * console::kColumns + col) * 2]));
  return text;
}

void ShowHardcopyError(std::int16_t errMask) {
  mask::Beep(0);
  if (errMask <= 0) return;
  const mask::SavedScreen saved;
  internal::WaitOnErrorMask(errMask);
}

// A printer is asked for readiness before the output is opened; a file name skips that step. Names
// that Open refuses come back as false too, so the caller shows one error for all these cases.
bool OpenHardcopy(ListOutput& output, const std::string& name) {
  if (platform::dos::IsPrinterName(name) && !PrinterReady()) return false;
  return output.Open(name) == platform::dos::kIoOk;
}

}  // namespace

void HardcopyScreenArea(std::int16_t blankLines, std::int16_t leftMargin, std::int16_t row1,
                        std::int16_t row2, std::int16_t col1, std::int16_t col2, std::int16_t askMask,
                        std::int16_t errMask, std::string& name, std::string_view header,
                        std::string_view trailer) {
  internal::PopupShadowSwitch shadow;
  if (askMask > 0) {
    bool named = false;
    {
      // The block ends the life of saved before the rows are read further down, since RowText
      // takes whatever the screen holds at that moment.
      const mask::SavedScreen saved;
      named = internal::AskOutputName(name, askMask, true);
    }
    if (!named) return;
  }
  ListOutput output;
  if (!OpenHardcopy(output, name)) {
    ShowHardcopyError(errMask);
    return;
  }
  // The header goes through the calls that end the program on a write error, and the flush brings
  // such an error out here. From the rows on, results are dropped, so a later failure does not
  // stop the program.
  output.WriteLine(header);
  for (int i = 0; i < blankLines; ++i) output.WriteLine();
  output.Flush();
  DiscardFlag(SetVideoSegment());
  const std::string margin = FillText(' ', leftMargin);
  // Corners beyond the screen are clamped: on 80 columns, -2 to 99 becomes 0 to 79. If the first
  // row lies below the last, no row is printed.
  const int firstCol = std::max<int>(col1, 0), lastCol = std::min<int>(col2, console::kColumns - 1);
  const int lastRow = std::min<int>(row2, console::kRows - 1);
  for (int row = std::max<int>(row1, 0); row <= lastRow; ++row)
    DiscardResult(output.TryWrite(margin + RowText(row, firstCol, lastCol) + kLineEnd));
  DiscardResult(output.TryWrite(trailer));
  // A trailer that is only a form feed gets no line end, which would otherwise stand at the top of
  // the next page.
  if (trailer != kFormFeed) DiscardResult(output.TryWrite(kLineEnd));
  DiscardResult(output.TryClose());
}

bool MonochromeScreen() { return console::VideoMode() == kMonochromeMode; }

bool SetVideoSegment() {
  const bool mono = MonochromeScreen();
  state.videoSegment = mono ? kMonochromeSegment : kColourSegment;
  return mono;
}

std::uint16_t VideoSegment() { return state.videoSegment; }

void ResetListOutputModule() { state = HardcopyState{}; }

}  // namespace tools
