// Starting another program of the suite from a running one (the cash book's
// Alt-K, the article program's Alt-L ...): the clock stops, the screen is
// saved, the file the other program keeps is closed while it runs and opened
// again afterwards, and the screen and the clock come back. A program that
// is not installed is reported on the bottom row; a file that does not open
// again is named in message mask 6, so that its later failures have a cause
// the user saw.
//
//   program::StartChildProgram(kProgram, {"QDMODKU", records::OpenFileOf<records::CustomerUnit>});
#pragma once

#include <string_view>

#include "shared/program/program.h"

namespace program {

struct ChildProgram {
  std::string_view name;      // without ".EXE"
  bool (*keptFile)() = nullptr;  // open function of the file it keeps (in the program's table), or none
};

// Runs the child in the current directory with an empty command line and
// waits for it. When it ends with kLetterExit and has left its letter's
// batch file, the batch file runs with the terminal in its normal mode, is
// deleted, and the child starts again (it comes back on the address), as
// the start script qdstart does. False when the kept file could not be
// opened again.
bool StartChildProgram(const ProgramDescription& program, const ChildProgram& child);

// The batch file a program leaves for its letter ("TVKU.BAT" for QDMODKU,
// "TVLI.BAT" for QDMODLI), empty for the others.
std::string_view LetterBatchFileName(std::string_view program);

}  // namespace program
