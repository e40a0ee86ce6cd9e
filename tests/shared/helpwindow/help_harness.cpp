// Test harness for the help window in a real terminal: a screen that waits
// for keys with HelpHotKey installed. Alt-H shows the help text, Alt-E the
// memo of customer 17 (when QDTXKU.000 is in the current directory), Esc
// ends. TXSHOW is started from the directory given as the first argument.
#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/records/memo_text.h"

namespace {

constexpr mask::KeyCode kAltE = 0xA2;

void DrawScreen() {
  for (std::int16_t row = 0; row < 25; ++row) mask::WriteText(row, 0, 0x17, mask::FillString(0xB0, 80));
  mask::WriteText(0, 0, 0x1E, " Testprogramm des Hilfefensters: Alt-H Hilfe  Alt-E Notiz 17  Esc Ende      ");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) platform::dos::SetProgramDirectory(argv[1]);
  if (!platform::console::UseTerminal()) return 1;
  mask::ResetMaskModule();
  mask::KeyHook() = &helpwindow::HelpHotKey;
  DrawScreen();
  std::string outputName = "LPT1";
  for (;;) {
    const mask::KeyCode key = mask::GetKey();
    if (key == mask::key::kEsc) break;
    if (key == kAltE) {
      mask::PushScreen();
      helpwindow::EditMemo(records::kCustomerMemoFileName, 17, 3, 5, 15, 60, outputName);
      mask::PopScreen();
    }
  }
  platform::console::RestoreTerminal();
  return 0;
}
