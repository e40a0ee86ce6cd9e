#include "shared/program/child_program.h"

#include <string>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "shared/clock/screen_clock.h"
#include "shared/mask/screen.h"
#include "shared/tools/notice.h"

namespace program {

bool StartChildProgram(const ProgramDescription& program, const ChildProgram& child) {
  const ProgramFile* file = child.keptFile ? FindProgramFile(program, child.keptFile) : nullptr;
  screenclock::StopClock();
  mask::PushScreen();
  if (file) file->close();
  platform::console::HandScreenToChild();
  const int code = platform::dos::RunSiblingProgram(std::string(child.name) + ".EXE");
  const bool reopened = !file || file->open();
  mask::PopScreen();
  if (code == platform::dos::kProgramNotStarted)
    tools::ShowNotice(" Programm " + std::string(child.name) + " nicht gefunden - bitte eine Taste dr\x81" "cken ");
  if (!reopened) ReportFileNotOpened(*file);
  screenclock::StartClock(program.clock.row, program.clock.column);
  return reopened;
}

}  // namespace program
