/*
 * Drives a program from a constant description and a set of optional callbacks: RunProgram brings
 * up screen and files, hands control to the run callback and tears everything down again. The file
 * table is walked in the same direction for opening and for closing, and a failed open takes the
 * same shut-down path as a normal end. The functions keep no state of their own; key hook, exit
 * keys, clock and masks belong to the shared modules.
 */
#include "shared/program/program.h"

#include <string>

#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/tools/console_text.h"
#include "shared/tools/print_settings.h"
#include "shared/tools/question_box.h"

namespace program {

namespace {

constexpr std::int16_t kFileMessageMask = 6;
constexpr std::int16_t kClearScreenMask = 0;

// The start-up steps of the shared modules that read settings or register
// an exit procedure.
void StartSharedModules() {
  tools::ReadPrintSettings();
  screenclock::InstallClockExit();
}

void ShowFrame(const ProgramDescription& program, const ProgramSteps& steps) {
  mask::KeyHook() = helpwindow::HelpHotKey;
  mask::ShowMask(program.frameMask);
  if (!program.listAfterClock && steps.showList) steps.showList();
  screenclock::StartClock(program.clock.row, program.clock.column);
  tools::ShowCompanyName(static_cast<std::int16_t>(program.companyName.row),
                         static_cast<std::int16_t>(program.companyName.column));
  if (program.listAfterClock && steps.showList) steps.showList();
}

}  // namespace

bool OpenProgramMaskFile(const ProgramDescription& program) {
  const std::int16_t opened = mask::OpenMaskFile(program.maskFile);
  if (opened == mask::kMaskFileOpened) return true;
  const MaskFileTexts& texts = *program.maskFileTexts;
  // Result 1 picks texts[0] and 4 picks texts[3]; other results fail the bounds check and write no
  // line, 0 because it wraps to a huge unsigned index.
  const auto index = static_cast<std::size_t>(opened - 1);
  if (index < texts.size()) tools::WriteConsoleText(std::string(texts[index]) + "\r\n");
  return false;
}

void ReportFileNotOpened(const ProgramFile& file) {
  if (!file.title.empty()) tools::ShowMessageMask(kFileMessageMask, file.title);
}

bool OpenProgramFiles(std::span<const ProgramFile> files) {
  for (const ProgramFile& file : files) {
    if (file.open()) continue;
    ReportFileNotOpened(file);
    return false;
  }
  return true;
}

void CloseProgramFiles(std::span<const ProgramFile> files) {
  for (const ProgramFile& file : files) file.close();
}

const ProgramFile* FindProgramFile(const ProgramDescription& program, bool (*open)()) {
  for (const ProgramFile& file : program.files)
    if (file.open == open) return &file;
  return nullptr;
}

void ShutDownProgram(const ProgramDescription& program) {
  // After a failed start this also calls close on files that were never opened, so each close
  // function in a table has to accept that.
  CloseProgramFiles(program.files);
  screenclock::StopClock();
  mask::ShowMask(kClearScreenMask);
  mask::PopScreen();
  mask::CloseMaskFile();
}

int RunProgram(const ProgramDescription& program, const ProgramSteps& steps) {
  StartSharedModules();
  if (steps.prepare) steps.prepare();
  // Clock, frame mask and record files are not up yet, so this exit skips ShutDownProgram; the
  // caller gets the same code as after a normal end.
  if (!OpenProgramMaskFile(program)) return kNormalExit;
  ShowFrame(program, steps);
  if (!OpenProgramFiles(program.files)) {
    ShutDownProgram(program);
    return kNormalExit;
  }
  for (const mask::KeyCode k : program.exitKeys) mask::ExitKeys().set(k);
  const int code = steps.run ? steps.run() : kNormalExit;
  ShutDownProgram(program);
  return code;
}

}  // namespace program
