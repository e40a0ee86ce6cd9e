/*
 * Opens or creates one parameter file, then runs a list from which single records are edited or
 * the file is printed. The state is the shared object returned by Editor(): its file, its name,
 * the current record, the rows and the list window. RunParameterEditor prepares that object and
 * the mask, OpenFile settles the name, and RunList handles keys until Esc or until no row is left
 * to show.
 */
#include "programs/paramedit/parameter_editor.h"


#include "programs/paramedit/edit_dialog.h"
#include "programs/paramedit/parameter_list.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/mask.h"
#include "shared/program/program.h"

namespace programs::paramedit {
namespace {

namespace key = mask::key;

constexpr std::int16_t kNameField = 1;
constexpr std::int16_t kListHelpMask = 2;
constexpr std::int16_t kNoListedRecordMask = 7;
constexpr std::int16_t kFileFailedMask = 8;
constexpr std::int16_t kNameHelpMask = 13;
constexpr int kClockRow = 2;
constexpr int kClockColumn = 60;

// The editor reads no parameters and opens no record file; of the frame
// it uses only the opening of its mask file.
constexpr program::ProgramDescription kProgram{
    .maskFile = "QVCHGDTA.MSK", .files = {}, .exitKeys = {}, .clock = {kClockRow, kClockColumn}};

void CloseParameterEditor() {
  Editor().file.Close();
  screenclock::StopClock();
  mask::ShowMask(0);
  mask::PopScreen();
}

// The name prompt; false on Esc.
bool AskFileName() {
  for (;;) {
    std::int16_t field = kNameField;
    const mask::KeyCode k = mask::EditFields(field);
    if (k == key::kF1) mask::ShowMask(kNameHelpMask);
    if (k == key::kEsc) return false;
    if (k == key::kEnter) return true;
  }
}

// Opens the named file, or creates it when there is none. A name from the
// command line that fails is asked for again.
bool OpenFile(bool fromCommandLine) {
  ParameterEditor& e = Editor();
  bool ask = !fromCommandLine;
  for (;;) {
    // A name from the command line is tried once without the prompt; after a failure ask is set,
    // so each further round prompts and Esc is the way out.
    if (ask && !AskFileName()) return false;
    mask::ReadFields(kNameField);
    // Create is reached only when Open has failed. The name comes from the bound field, which
    // ReadFields has just copied into e.fileName.
    if (e.file.Open(e.fileName) || e.file.Create(e.fileName)) return true;
    mask::ShowMask(kFileFailedMask);
    ask = true;
  }
}

// No listed record: the name in mask 7 until a key, then the end.
void ShowEmptyFile() {
  ParameterEditor& e = Editor();
  mask::PushScreen();
  mask::Beep(0);
  mask::ShowMask(kNoListedRecordMask);
  // Centres the name: a field of 40 and a name of 10 give 15 leading blanks. A name as long as the
  // field or longer gets none. The blanks go into e.fileName itself, which is no longer used to
  // open a file, since the program ends after this screen.
  const int blanks = (mask::GetFieldLength(kNameField) - static_cast<int>(e.fileName.size())) / 2;
  if (blanks > 0) e.fileName.insert(0, static_cast<std::size_t>(blanks), ' ');
  mask::BindStringField(kNameField, e.fileName);
  mask::DisplayFields(0);
  mask::GetKey();
  mask::PopScreen();
}

void EditLine() {
  ParameterEditor& e = Editor();
  // The cursor row counts from 1, the rows array from 0.
  const int line = e.window.CursorRow();
  ParameterListRow& row = e.rows[static_cast<std::size_t>(line - 1)];
  mask::PushScreen();
  // The number is passed by reference, and the line lets the dialog refill this row after a store.
  EditParameter(row.Number, line);
  mask::PopScreen();
  if (row.Number == 0) {
    ClearPrmRecord(e.current);
    e.window.ScrollList(listwindow::kFromStart);
    e.window.SetCursorRow(1);
  }
}

void RunList() {
  ParameterEditor& e = Editor();
  e.window.ScrollList(listwindow::kFromStart);
  e.window.SetCursorRow(1);
  for (;;) {
    e.window.DisplayRows();
    // Tested after every redraw, so a list that has become empty also ends here.
    if (e.window.RowCount() <= 0) {
      ShowEmptyFile();
      return;
    }
    const mask::KeyCode k = e.window.SelectRow();
    // The window gets each key first; only keys it does not use for moving reach the switch.
    if (e.window.Navigate(k)) continue;
    switch (k) {
      case key::kEnter: EditLine(); break;
      case key::kF1: mask::ShowMask(kListHelpMask); break;
      case key::kF5:
        mask::PushScreen();
        PrintParameterList();
        mask::PopScreen();
        break;
      case key::kEsc: return;
      default: break;
    }
  }
}

}  // namespace

// "KUNDE" becomes "KUNDE.PRM", while "KUNDE.DTA" stays as it is.
std::string StartFileName(const std::vector<std::string>& args) {
  if (args.empty()) return "QVDTA.PRM";
  const std::string& name = args.front();
  return name.find('.') == std::string::npos ? name + ".PRM" : name;
}

int RunParameterEditor(const std::vector<std::string>& args) {
  mask::InitMaskRunTime(mask::kParameterEditorRunTime);
  screenclock::InstallClockExit();
  ParameterEditor& e = Editor();
  ClearPrmRecord(e.current);
  e.window.ClearList();
  e.fileName = StartFileName(args);
  if (!program::OpenProgramMaskFile(kProgram)) return 0;
  // Needs the open mask file, as it shows the list mask; the name field bound below belongs to
  // that mask.
  BindParameterList();
  screenclock::StartClock(kProgram.clock.row, kProgram.clock.column);
  mask::BindStringField(kNameField, e.fileName);
  mask::DisplayFields(kNameField);
  mask::SetFieldInput(kNameField, 1);
  if (OpenFile(!args.empty())) {
    // The name is locked once the file is open, so the list cannot show a name other than the open
    // file's.
    mask::SetFieldInput(kNameField, 0);
    RunList();
  }
  CloseParameterEditor();
  return 0;
}

}  // namespace programs::paramedit
