/*
 * Runs a dialog in which Enter works through a text file of file names and has the record manager
 * open and close each one. One Reorganisation object is passed to the helpers and holds the list
 * name, the visible result lines, the status, the log and the error count. Its strings are bound
 * to the mask fields, so a helper changes a string and then calls Show to bring it to the screen.
 * Result lines go to the log as well, which is opened at program start and closed after each run.
 */
#include "programs/maintenance/reorganisation.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>

#include "platform/dos/files.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/joblog/job_log.h"
#include "shared/mask/mask.h"
#include "shared/program/program.h"
#include "shared/records/record_manager.h"
#include "shared/records/record_operations.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"
#include "shared/tools/text.h"

namespace programs::maintenance {
namespace {

namespace key = mask::key;

constexpr std::int16_t kMainMask = 1, kHelpMask = 2, kStopQuestionMask = 3, kListMissingMask = 4;
// Field 1 is the list name, fields 2 to 14 are the 13 result lines and field 15 is the status.
constexpr std::int16_t kListNameField = 1, kFirstResultField = 2, kStatusField = 15;
constexpr int kResultLines = 13;
constexpr mask::KeyCode kCtrlF = 6;
constexpr int kIoAccessDenied = 5;
constexpr program::ProgramDescription kProgram{
    .maskFile = "DATREB.MSK"};

// Buffers of one record manager call on a listed file.
struct FileCall {
  records::PositionBlock block{};
  std::array<std::uint8_t, 4096> data{};
  std::array<std::uint8_t, 256> key{};
  std::int16_t dataLength = 0;
};

// The mask fields are bound to listName, results and status, so the object must stay in place
// while the dialog runs.
struct Reorganisation {
  std::string listName;
  std::array<std::string, kResultLines> results;
  std::string status;
  joblog::JobLog log;
  int errors = 0;
  int lineIndex = 1;  // the result line written last, 1 = none yet
};

std::string Blank() { return std::string(255, ' '); }

void Show() { mask::DisplayFields(0); }

void SetStatus(Reorganisation& r, const std::string& text) {
  r.status = text;
  Show();
}

void LogLine(Reorganisation& r, const std::string& text) {
  r.log.AddText(text);
  r.log.WriteLine();
}

// The next result line: top down, then the lines move up.
void AddResult(Reorganisation& r, const std::string& text) {
  // lineIndex is one ahead of the line count: the first result makes it 2 and lands in results[0],
  // the 13th makes it 14 and lands in results[12]. From the 14th on it stays at 14, the lines move
  // up and the new text takes results[12] again.
  if (r.lineIndex <= kResultLines) {
    ++r.lineIndex;
  } else {
    for (int i = 0; i + 1 < kResultLines; ++i) r.results[static_cast<std::size_t>(i)] = r.results[static_cast<std::size_t>(i + 1)];
  }
  r.results[static_cast<std::size_t>(r.lineIndex - 2)] = text;
  LogLine(r, text);
}

// The open and the close of one listed file.
void ReorganiseFile(Reorganisation& r, const std::string& name) {
  FileCall call;
  tools::CopyPadded(call.key, name);
  // The length goes in as the full buffer size, 4096.
  call.dataLength = static_cast<std::int16_t>(call.data.size());
  const records::RecordStatus opened =
      records::RecordManagerCall(records::kOpenFile, call.block, call.data, call.dataLength, call.key, 0);
  // Stays ok when the open failed, since no close is tried then.
  records::RecordStatus closed = records::kStatusOk;
  if (opened == records::kStatusOk)
    closed = records::RecordManagerCall(records::kCloseFile, call.block, call.data, call.dataLength,
                                        call.key, 0);
  if (opened == records::kStatusOk) {
    // The literal is split because a hex escape takes in every hex digit that follows; unsplit,
    // the "ff" would become part of \x94.
    AddResult(r, name + "  Erfolgreich ge\x94""ffnet");
  } else {
    AddResult(r, name + "  Fehler beim \x99""ffnen: " + ReorganisationStatusText(opened));
    ++r.errors;
  }
  Show();
  // A file that opens but does not close gets two result lines and adds one error.
  if (opened == records::kStatusOk && closed != records::kStatusOk) {
    AddResult(r, name + "  Fehler beim Schlie\xE1""en: " + ReorganisationStatusText(closed));
    ++r.errors;
  }
  // A running count, shown after each file; Run replaces it with the final text.
  SetStatus(r, std::to_string(r.errors) + " Fehler aufgetreten!");
}

enum class KeyAction { kGoOn, kStop };

// A key pressed during the run: F1 help, Esc the question to stop, any
// other key a pause.
KeyAction HandleRunKey(Reorganisation& r) {
  mask::KeyCode k = 0;
  // Only polls, so the run goes on at once when no key is waiting.
  if (!mask::PollKey(k)) return KeyAction::kGoOn;
  if (k == key::kF1) {
    mask::ShowMask(kHelpMask);
  } else if (k == key::kEsc) {
    // Any answer but yes resumes the run with the next file.
    if (!tools::AskYesNo(kStopQuestionMask, 'J')) return KeyAction::kGoOn;
    r.log.WriteLine();
    r.status = "Reorganisation vom Benutzer abgebrochen!";
    LogLine(r, r.status);
    Show();
    return KeyAction::kStop;
  } else {
    SetStatus(r, "Reorganisation vom Benutzer angehalten! Weiter mit beliebiger Taste!");
    mask::GetKey();
    SetStatus(r, "");
  }
  return KeyAction::kGoOn;
}

// One pass over the list. The error count and status are reset here, but the result lines are
// blanked by StartRun before the call. A missing list, a read error and a stop by the user each
// return early, without the closing summary.
void Run(Reorganisation& r) {
  r.status.clear();
  r.errors = 0;
  tools::TrimText(r.listName);
  r.log.AddTime();
  r.log.AddText("Reorganisation \x81""ber Dateiliste");
  r.log.AddText(r.listName);
  r.log.AddText("gestartet");
  r.log.WriteLine();
  r.log.WriteLine();
  const std::optional<std::filesystem::path> path = platform::dos::FindFile({}, r.listName);
  std::ifstream list;
  if (path) list.open(*path, std::ios::binary);
  if (!list.is_open()) {
    mask::Beep(0);
    mask::ShowMask(kListMissingMask);
    char io[4];
    // A list that was found but did not open is reported as 5, one that was not found as
    // kIoFileNotFound. Three digits and the end mark fill the four characters.
    std::snprintf(io, sizeof io, "%3d", path ? kIoAccessDenied : platform::dos::kIoFileNotFound);
    r.log.AddText("Dateiliste");
    r.log.AddText(r.listName);
    r.log.AddText(std::string("kann nicht ge\x94""ffnet werden! IOResult:") + io);
    r.log.WriteLine();
    return;
  }
  r.lineIndex = 1;
  std::string name;
  while (list.peek() != std::char_traits<char>::eof()) {
    // Asked before each name is read, so a stop falls between two files and never between an open
    // and its close.
    if (HandleRunKey(r) == KeyAction::kStop) return;
    // A last line without a line end sets eof but still delivers its name; only a failure without
    // eof is a read error.
    if (!std::getline(list, name) && !list.eof()) {
      mask::Beep(0);
      r.status = "Lesefehler in der Dateienliste";
      LogLine(r, r.status + " " + r.listName);
      Show();
      return;
    }
    // The list is read in binary, so the CR of a CR LF line end is still on the name.
    if (!name.empty() && name.back() == '\r') name.pop_back();
    tools::TrimText(name);
    ReorganiseFile(r, name);
  }
  r.log.WriteLine();
  r.status = r.errors == 0 ? "Keine Fehler aufgetreten!" : std::to_string(r.errors) + " Fehler aufgetreten!";
  LogLine(r, r.status);
  Show();
}

// F3: the list in the editor window, but never a file of the suite that
// saving as text would destroy.
bool IsEditableList(const std::string& name) {
  if (tools::IsProtectedFileName(name)) return false;
  const std::optional<std::filesystem::path> path = platform::dos::FindFile({}, name);
  // A name with no file behind it may be edited, as there is nothing to destroy.
  if (!path) return true;
  std::ifstream in(*path, std::ios::binary);
  std::array<char, 16> head{};
  in.read(head.data(), head.size());
  // A database file starts with these 16 bytes, the closing zero included, which is why the length
  // is given. A shorter file yields a shorter view and so never matches.
  return std::string_view(head.data(), static_cast<std::size_t>(in.gcount())) != std::string_view("SQLite format 3\0", 16);
}

void EditInWindow(const std::string& name) {
  mask::PushScreen();
  helpwindow::EditTextFile(name, 8, 2, 16, 76);
  mask::PopScreen();
}

void StartRun(Reorganisation& r) {
  // Brings the typed name into listName before Run uses it.
  mask::ReadFields(0);
  r.results.fill(Blank());
  for (std::int16_t i = kFirstResultField; i <= kStatusField; ++i) mask::ClearFields(i);
  // The first run normally finds the log still open from program start; later runs open it again,
  // because each run ends by closing it.
  if (!r.log.IsOpen()) r.log.Open();
  Run(r);
  // The log starts with append off; from here on a further run adds to it instead of replacing the
  // earlier run's lines.
  r.log.settings.append = true;
  r.log.Close();
}

void ShutDown(Reorganisation& r) {
  r.log.Close();
  screenclock::StopClock();
  mask::ShowMask(0);
  mask::PopScreen();
}

}  // namespace

// "LISTE" becomes "LISTE.REO", while "LISTE.TXT" stays as it is.
std::string StartListName(const std::vector<std::string>& args) {
  if (args.empty()) return "DATREB.REO";
  const std::string& name = args.front();
  return name.find('.') == std::string::npos ? name + ".REO" : name;
}

// The program's own texts must be tested first, since every other status falls through to the
// shared table.
std::string ReorganisationStatusText(std::int16_t status) {
  if (status == 0) return "Ok";
  if (status == 20) return "(20) Satzverwaltung nicht geladen";
  if (status == 99) return "(99) Demo Error";
  return records::RecordStatusText(status);
}

int RunReorganisation(const std::vector<std::string>& args) {
  tools::ReadPrintSettings();
  screenclock::InstallClockExit();
  Reorganisation r;
  r.results.fill(Blank());
  r.status = Blank();
  r.listName = StartListName(args);
  // Without the mask file there is no screen to work on, so the program ends before the clock and
  // the log are started.
  if (!program::OpenProgramMaskFile(kProgram)) return program::kNormalExit;
  mask::ShowMask(kMainMask);
  screenclock::StartClock(kProgram.clock.row, kProgram.clock.column);
  mask::BindStringField(kListNameField, r.listName);
  for (int i = 0; i < kResultLines; ++i)
    mask::BindStringField(static_cast<std::int16_t>(kFirstResultField + i), r.results[static_cast<std::size_t>(i)]);
  mask::BindStringField(kStatusField, r.status);
  mask::DisplayFields(0);
  r.log.settings.programName = "DATREB.EXE";
  r.log.settings.append = false;
  r.log.settings.fileName = "DATREB.JBL";
  // A log that cannot be opened is only reported; the dialog goes on, and StartRun tries the open
  // again.
  if (!r.log.Open()) SetStatus(r, "Joblog-System nicht bereit!");
  mask::ExitKeys() = mask::CharSetOf(std::string(1, static_cast<char>(kCtrlF)));
  for (;;) {
    std::int16_t field = kListNameField;
    const mask::KeyCode k = mask::EditFields(field);
    switch (k) {
      case key::kF1: mask::ShowMask(kHelpMask); break;
      case key::kEnter: StartRun(r); break;
      case key::kF2: EditInWindow(r.log.settings.fileName); break;
      case key::kF3:
        mask::ReadFields(kListNameField);
        tools::TrimText(r.listName);
        if (IsEditableList(r.listName))
          EditInWindow(r.listName);
        else
          mask::Beep(0);
        break;
      case key::kEsc: ShutDown(r); return program::kNormalExit;
      default: break;
    }
  }
}

}  // namespace programs::maintenance
