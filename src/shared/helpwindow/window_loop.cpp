/*
 * Runs the framed editor window for its callers, which prepare it in a fixed order: InitEditor,
 * loading the text, an OpenWindow object, DrawFrame and then RunWindow. The editor returns a
 * result code whenever it needs something from outside, Handle carries that out with the actions
 * of the WindowTarget, and the loop ends when Handle gives kRunLeave. One shared state record
 * notes whether a window is open and which memo it shows, so that other entry points can refuse or
 * use its text.
 */
#include "shared/helpwindow/window_loop.h"

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/editor/editor.h"
#include "shared/mask/keys.h"
#include "shared/mask/message_line.h"
#include "shared/mask/screen.h"
#include "shared/mask/settings.h"
#include "shared/tools/list_output.h"

namespace helpwindow::internal {

namespace editor = platform::editor;

namespace {

constexpr std::uint8_t kTextAttr = 0x5F;
constexpr std::int16_t kQuestionIndent = 6;
constexpr char kHelpProgram[] = "TXSHOW.EXE";

constexpr char kSaveQuestion[] = " Speichern (J/N) ? $ ";
// The byte 8E is the capital A umlaut in CP437; the hex escape ends there because "n" is no hex
// digit.
constexpr char kDiscardQuestion[] = " Sollen die \x8Enderungen verloren gehen (J/N) ?  $ ";
constexpr char kNotSavedMessage[] = " Der Text wurde nicht gespeichert! (Taste) ";

// The frame's box-drawing bytes (CP437).
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9,
                       kHorizontal = 0xC4, kVertical = 0xB3;

// A loop result that only goes on editing.
constexpr int kGoOn = -1;

// memoFile and memoNumber count only while memoShown is set; closing the window leaves their old
// values behind.
struct WindowState {
  bool open = false;
  std::string memoFile;
  std::int32_t memoNumber = 0;
  bool memoShown = false;
};

WindowState state;

// The width includes both corners, so a width of 78 gives 76 fill bytes between them.
std::string Line(std::uint8_t first, std::uint8_t fill, std::uint8_t last, std::int16_t width) {
  std::string line(1, static_cast<char>(first));
  line += mask::FillString(fill, static_cast<std::int16_t>(width - 2));
  line += static_cast<char>(last);
  return line;
}

// Takes J, N or Esc; the callers treat Esc as going back to the text.
std::uint8_t Ask(const Frame& frame, std::uint8_t defaultAnswer, std::string_view question) {
  return mask::ShowMessageLine(frame.BottomRow(), static_cast<std::int16_t>(frame.left + kQuestionIndent),
                               kWindowAttr, defaultAnswer, mask::CharSetOf("\x1BJN"), question);
}

// Saves; a failed save says so and the window goes on with the text.
bool SaveOrSay(const Frame& frame, const WindowTarget& target) {
  // A target without a save function is handled like a failed save.
  if (target.save && target.save()) return true;
  mask::Beep(0);
  ShowWindowMessage(frame, kNotSavedMessage);
  return false;
}

// Leaving with the save question (results 0 and 2); the loop result.
int AskToSave(const Frame& frame, const WindowTarget& target, int result) {
  // An unchanged text leaves at once, without a question.
  if (!editor::Modified()) return editor::kRunLeave;
  switch (Ask(frame, 'J', kSaveQuestion)) {
    case 'J':
      return SaveOrSay(frame, target) ? editor::kRunLeave : kGoOn;
    case 'N':
      return result;
    default:
      return kGoOn;
  }
}

int AskToDiscard(const Frame& frame) {
  if (!editor::Modified()) return editor::kRunLeave;
  // N is the default, so changes are dropped only on J; any other answer returns to the editor.
  return Ask(frame, 'N', kDiscardQuestion) == 'J' ? editor::kRunLeave : kGoOn;
}

void RunCommandHelp() {
  // The screen is saved before the other program can draw on it, and popped afterwards only if
  // that save worked.
  const bool saved = SaveScreen();
  platform::console::HandScreenToChild();
  platform::dos::RunSiblingProgram(kHelpProgram);
  if (saved) RestoreScreen();
}

// What the window does with one result of the edit loop; kRunLeave ends it.
int Handle(const Frame& frame, const WindowTarget& target, int result) {
  switch (result) {
    case editor::kRunLeave:
    case editor::kRunLeaveSaved:
      return AskToSave(frame, target, result);
    case editor::kRunLeaveNoSave:
      return AskToDiscard(frame);
    case editor::kRunHelp:
      RunCommandHelp();
      return kGoOn;
    case editor::kRunSave:
      if (!target.readOnly) SaveOrSay(frame, target);
      return kGoOn;
    case editor::kRunSaveAndLeave:
      if (target.readOnly) return editor::kRunLeave;
      return SaveOrSay(frame, target) ? editor::kRunLeave : kGoOn;
    case editor::kRunPrint:
      if (target.print) target.print();
      return kGoOn;
    case editor::kRunInsertToggle:
      // Changes just the shared setting; ShowInsertMode passes it to the cursor and the editor at
      // the start of the next round.
      mask::InsertMode() = !mask::InsertMode();
      return kGoOn;
    default:
      return kGoOn;
  }
}

void ShowInsertMode() {
  const bool insert = mask::InsertMode();
  if (insert) {
    mask::SetInsertCursor();
  } else {
    mask::SetNormalCursor();
  }
  editor::SetInsertMode(insert);
}

}  // namespace

// The editor gets the inside of the frame as first and last row and column: top 2, left 1, height
// 22 and width 78 give rows 3-22 and columns 2-77.
int InitEditor(const Frame& frame, std::size_t capacity) {
  return editor::Init(capacity, frame.top + 1, frame.left + 1, frame.top + frame.height - 2,
                      frame.left + frame.width - 2, kTextAttr);
}

void DrawFrame(const Frame& frame) {
  mask::WriteText(frame.top, frame.left, kWindowAttr, Line(kTopLeft, kHorizontal, kTopRight, frame.width));
  for (std::int16_t row = frame.top + 1; row < frame.BottomRow(); ++row) {
    mask::WriteText(row, frame.left, kWindowAttr, std::string(1, static_cast<char>(kVertical)));
    mask::WriteText(row, static_cast<std::int16_t>(frame.left + frame.width - 1), kWindowAttr,
                    std::string(1, static_cast<char>(kVertical)));
  }
  mask::WriteText(frame.BottomRow(), frame.left, kWindowAttr,
                  Line(kBottomLeft, kHorizontal, kBottomRight, frame.width));
}

void RunWindow(const Frame& frame, const WindowTarget& target) {
  // This is the setting shared with the field editors, so a caller that wants the old value back
  // must keep it beforehand, as EditMemo does.
  mask::InsertMode() = true;
  int result = kGoOn;
  while (result != editor::kRunLeave) {
    ShowInsertMode();
    result = editor::Run();
    // Has to come before Handle: with the change mark gone, both leave questions are skipped and
    // the changes are dropped.
    if (target.readOnly) editor::ClearModified();
    result = Handle(frame, target, result);
  }
}

void ShowWindowMessage(const Frame& frame, std::string_view text) {
  mask::ShowMessageLine(frame.BottomRow(), static_cast<std::int16_t>(frame.left + kQuestionIndent), kWindowAttr,
                        ' ', mask::CharSet{}, text);
}

// Success is read from the count of saved screens, which grows only if the push worked. Call
// RestoreScreen only after a true result, or it pops a screen that belongs to another caller.
bool SaveScreen() {
  const std::int16_t before = mask::SavedScreenCount();
  mask::PushScreen();
  return mask::SavedScreenCount() > before;
}

void RestoreScreen() { mask::PopScreen(); }

// The mark is not counted: a second object would clear it for the first one too, so callers ask
// IsWindowOpen beforehand. The destructor clears it on every way out of the caller.
OpenWindow::OpenWindow() { state.open = true; }
OpenWindow::~OpenWindow() {
  state.open = false;
  state.memoShown = false;
}

bool IsWindowOpen() { return state.open; }

void SetShownMemo(std::string_view fileName, std::int32_t number) {
  state.memoFile = fileName;
  state.memoNumber = number;
  state.memoShown = true;
}

// File names are compared byte for byte, so a different case or path for the same file does not
// match.
bool ShowsMemo(std::string_view fileName, std::int32_t number) {
  return state.open && state.memoShown && state.memoFile == fileName && state.memoNumber == number;
}


// Forgets the window without touching the editor, which ResetHelpWindowModule releases itself.
void ResetWindowState() { state = WindowState{}; }

}  // namespace helpwindow::internal
