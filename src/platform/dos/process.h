// Starting another program of the suite: the sibling executable of that name
// in the running program's directory, run directly (no shell), waited for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dos {

// The directory of the running executable (where its siblings are).
std::filesystem::path ProgramDirectory();
// Tests point the look-up elsewhere; an empty path goes back to the real one.
void SetProgramDirectory(const std::filesystem::path& dir);

// "QDMODKU.EXE" -> the file QDMODKU in the program directory.
std::filesystem::path SiblingPath(std::string_view programName);

inline constexpr int kProgramNotStarted = -1;

// Runs the sibling program with the given arguments in the current directory
// and waits for it. Returns its exit code, or kProgramNotStarted when it is not
// there or could not be started (it then never runs).
int RunSiblingProgram(std::string_view programName, const std::vector<std::string>& args = {});

// Runs a script with /bin/sh in the current directory and waits for it: its
// exit code, or kProgramNotStarted.
int RunShellScript(const std::filesystem::path& script);

}  // namespace platform::dos
