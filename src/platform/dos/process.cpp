/*
 * Turns a DOS-style program name into a path beside the running executable, starts that program as
 * a child process and blocks until it ends. RunSiblingProgram and RunShellScript both pass through
 * SpawnAndWait, which folds exit codes, signals and failures into one int. The override directory
 * in state decides where siblings are sought.
 */
#include "platform/dos/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

extern char** environ;

namespace platform::dos {
namespace fs = std::filesystem;

namespace {

struct ProcessState {
  fs::path overrideDir;
};
ProcessState state;

std::string StripExtension(std::string_view name) {
  std::string s(name);
  // The directory part goes first, so a dot in it is not taken for the extension: bin.old/play
  // gives PLAY, not BIN.
  std::size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s = s.substr(slash + 1);
  std::size_t dot = s.rfind('.');
  if (dot != std::string::npos) s.resize(dot);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

}  // namespace

fs::path ProgramDirectory() {
  if (!state.overrideDir.empty()) return state.overrideDir;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec) : exe.parent_path();
}

void SetProgramDirectory(const fs::path& dir) { state.overrideDir = dir; }

fs::path SiblingPath(std::string_view programName) {
  return ProgramDirectory() / StripExtension(programName);
}

namespace {

// Starts exe with the arguments (argStrings[0] is its name) and waits.
int SpawnAndWait(const fs::path& exe, std::vector<std::string> argStrings) {
  std::vector<char*> argv;
  // The pointers lead into argStrings, which must stay unchanged until the spawn call has
  // returned.
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return kProgramNotStarted;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return kProgramNotStarted;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child killed by signal 9 gives 137, the shell's convention.
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int RunSiblingProgram(std::string_view programName, const std::vector<std::string>& args) {
  fs::path exe = SiblingPath(programName);
  // An empty name would leave the directory itself, which can pass the X_OK test.
  if (StripExtension(programName).empty() || ::access(exe.c_str(), X_OK) != 0) return kProgramNotStarted;
  std::vector<std::string> argStrings;
  argStrings.push_back(exe.filename().string());
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  return SpawnAndWait(exe, std::move(argStrings));
}

int RunShellScript(const fs::path& script) {
  return SpawnAndWait("/bin/sh", {"sh", script.string()});
}

}  // namespace platform::dos
