/*
 * Keeps a single directory path in module state, where an empty path means nothing is stored; a
 * second save replaces the first, so saves do not nest.
 */
#include "shared/tools/current_dir.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tools {

namespace {

constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;

struct CurrentDirState {
  std::filesystem::path saved;
};
CurrentDirState state;

}  // namespace

void SaveCurrentDir() {
  std::error_code error;
  state.saved = std::filesystem::current_path(error);
  // After a failed save, a restore reports 3 and does not return to an older directory.
  if (error) state.saved.clear();
}

int RestoreCurrentDir() {
  if (state.saved.empty()) return kPathNotFound;
  std::error_code error;
  std::filesystem::current_path(state.saved, error);
  if (!error) return 0;
  return error == std::errc::permission_denied ? kAccessDenied : kPathNotFound;
}

void ResetCurrentDir() { state.saved.clear(); }

}  // namespace tools
