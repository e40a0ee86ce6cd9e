// The frame of a working program: start-up, shut-down and the mask-file
// failure lines, run from a table that describes the program.
//
// A program describes itself once and hands its own steps to RunProgram:
//
//   constexpr program::ProgramFile kFiles[] = {
//       {records::OpenFileOf<records::CashBookUnit>, records::CloseFileOf<records::CashBookUnit>, " Kassenbuch "}, ...};
//   constexpr mask::KeyCode kExitKeys[] = {2, 14};
//   constexpr program::ProgramDescription kProgram{
//       .maskFile = "QDMODKB.MSK", .parameterBase = 20, .files = kFiles, .exitKeys = kExitKeys};
//   int RunCashBookProgram() {
//     return program::RunProgram(kProgram, {.prepare = ReadMyParameters, .showList = BindMyList,
//                                           .run = RunMyList});
//   }
//
// RunProgram starts the shared modules, runs `prepare`, opens the mask file
// (a failure is one line on standard output and the end), installs the help
// key, shows the frame mask, binds the list (`showList`), starts the clock,
// shows the company name, opens the record files in table order (the first
// that fails is named in message mask 6 and the program shuts down), adds
// the exit keys and runs the program's loop (`run`). The shut-down closes
// the same files, stops the clock and clears the screen. Programs with a
// start-up of their own use the pieces (OpenProgramMaskFile,
// OpenProgramFiles, ShutDownProgram) directly.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "shared/mask/settings.h"

namespace program {

inline constexpr int kNormalExit = 0;
// A letter waits in its batch file for the start script (qdstart).
inline constexpr int kLetterExit = 1;

// One record file of a program. An empty title means the file's own open
// shows its message when it fails.
struct ProgramFile {
  bool (*open)();
  void (*close)();
  std::string_view title;  // 12 characters for message mask 6
};

struct ScreenPlace {
  int row;
  int column;
};

// The lines for OpenMaskFile results 1 to 4. Most programs write the first
// set; the invoicing, article and incoming-invoice programs spell the third
// line with "Torvan".
using MaskFileTexts = std::array<std::string_view, 4>;
inline constexpr MaskFileTexts kMaskFileTexts = {
    "ungen\x81gend HSP-Reserven", "Maskendatei nicht gefunden", "Maskendatei ist keine TORVAN-Datei",
    "Maskendatei fehlerhaft"};
inline constexpr MaskFileTexts kMaskFileTextsMixedCase = {
    "ungen\x81gend HSP-Reserven", "Maskendatei nicht gefunden", "Maskendatei ist keine Torvan-Datei",
    "Maskendatei fehlerhaft"};

struct ProgramDescription {
  std::string_view maskFile;  // "QDMODKB.MSK"
  int parameterBase = 0;      // the program's block of QD.PRM numbers
  std::span<const ProgramFile> files{};  // opened in this order, closed at the shut-down
  std::span<const mask::KeyCode> exitKeys{};  // added to ExitKeys once the files are open
  ScreenPlace clock{1, 60};
  ScreenPlace companyName{0, 25};
  std::int16_t frameMask = 11;
  bool listAfterClock = false;  // showList after the clock and the company name
  const MaskFileTexts* maskFileTexts = &kMaskFileTexts;
};

// What each program does itself; every step may be left out.
struct ProgramSteps {
  std::function<void()> prepare{};   // clear the buffers and the list, read the own parameters
  std::function<void()> showList{};  // bind the list over the frame mask
  std::function<int()> run{};        // the main loop; returns the exit code
};

// The whole program: start-up, the program's loop, shut-down. Returns the
// exit code (kNormalExit unless `run` returns another).
int RunProgram(const ProgramDescription& program, const ProgramSteps& steps);

// The number of a parameter of the program's block: base + offset.
constexpr int ProgramParameter(const ProgramDescription& program, int offset) {
  return program.parameterBase + offset;
}

// Opens the mask file; on failure writes the result's line to standard
// output and returns false.
bool OpenProgramMaskFile(const ProgramDescription& program);

// Opens the files in order; the first that fails is shown in message mask 6
// with its title, and the result is false (files opened before stay open).
bool OpenProgramFiles(std::span<const ProgramFile> files);
void CloseProgramFiles(std::span<const ProgramFile> files);

// The program's entry for a file by its open function (nullptr when the
// table does not hold it).
const ProgramFile* FindProgramFile(const ProgramDescription& program, bool (*open)());

// Message mask 6 with the file's title (nothing when its open reports itself).
void ReportFileNotOpened(const ProgramFile& file);

// Closes the program's files, stops the clock, clears the screen, gives the
// screen saved at start back and closes the mask file.
void ShutDownProgram(const ProgramDescription& program);

}  // namespace program
