/*
 * Runs another program of the suite and puts the caller's surroundings back afterwards. Clock,
 * screen and kept file are given up in that order and restored in reverse. In between, the child
 * is started again for as long as it ends with the letter exit and a batch file is there to run.
 */
#include "shared/program/child_program.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/console/console.h"
#include "platform/dos/files.h"
#include "platform/dos/process.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/screen.h"
#include "shared/tools/notice.h"

namespace program {

namespace {

namespace fs = std::filesystem;

// The batch file that an address program leaves for its letter.
std::optional<fs::path> LetterBatchOf(std::string_view child) {
  const std::string_view batch = LetterBatchFileName(child);
  if (batch.empty()) return std::nullopt;
  std::error_code ec;
  return platform::dos::FindFile(fs::current_path(ec), batch);
}

// Runs the letter's batch file with the terminal in its normal mode and
// deletes it. False when the child left none.
bool RunLetterBatch(std::string_view child) {
  const std::optional<fs::path> batch = LetterBatchOf(child);
  if (!batch) return false;
  const bool onTerminal = platform::console::UsesTerminal();
  if (onTerminal) platform::console::RestoreTerminal();
  platform::dos::RunShellScript(*batch);
  std::error_code ec;
  // Deleted after its run, so that the next round does not take it for a new letter.
  fs::remove(*batch, ec);
  if (onTerminal) platform::console::UseTerminal();
  return true;
}

}  // namespace

std::string_view LetterBatchFileName(std::string_view program) {
  if (program == "QDMODKU") return "TVKU.BAT";
  if (program == "QDMODLI") return "TVLI.BAT";
  return {};
}

bool StartChildProgram(const ProgramDescription& program, const ChildProgram& child) {
  const ProgramFile* file = child.keptFile ? FindProgramFile(program, child.keptFile) : nullptr;
  screenclock::StopClock();
  mask::PushScreen();
  if (file) file->close();
  int code = 0;
  do {
    platform::console::HandScreenToChild();
    // The exit code is tested first, so a batch file is looked for only after a letter exit.
    code = platform::dos::RunSiblingProgram(std::string(child.name) + ".EXE");
  } while (code == kLetterExit && RunLetterBatch(child.name));
  // Without a kept file there is nothing to reopen, and that counts as success.
  const bool reopened = !file || file->open();
  mask::PopScreen();
  // Messages come after PopScreen, which would otherwise overwrite them. The literal is split
  // after \x81 because the following c is a hexadecimal digit and would join the escape.
  if (code == platform::dos::kProgramNotStarted)
    tools::ShowNotice(" Programm " + std::string(child.name) + " nicht gefunden - bitte eine Taste dr\x81" "cken ");
  if (!reopened) ReportFileNotOpened(*file);
  screenclock::StartClock(program.clock.row, program.clock.column);
  return reopened;
}

}  // namespace program
