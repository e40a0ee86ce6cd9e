// qdsetup [--force] [--demo | --demo-entries N] DIR: makes DIR a data directory of
// the suite; --demo-entries N gives the example company N cash-book entries.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/setup/data_directory.h"

namespace {

// Exit code 2 stands for a wrong command line; failures after that return 1.
int Usage() {
  std::cerr << "usage: qdsetup [--force] [--demo | --demo-entries N] DIR\n";
  return 2;
}

// The whole text must be a number above zero: "0", "-5" and "10x" are all refused.
bool ParseCount(std::string_view text, std::size_t& count) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  return ec == std::errc() && end == text.data() + text.size() && count > 0;
}

}  // namespace

int main(int argc, char** argv) {
  setup::SetupOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--force") options.force = true;
    else if (arg == "--demo") options.demo = true;
    else if (arg == "--demo-entries" && i + 1 < argc) {
      if (!ParseCount(argv[++i], options.demoEntries)) return Usage();
      options.demo = true;
    }
    else if (arg.starts_with("-") || !options.target.empty()) return Usage();
    else options.target = arg;
  }
  if (options.target.empty()) return Usage();
  std::error_code ec;
  // On Linux this link names the running program, so the search does not depend on the current
  // directory. With ec given, a failed read yields an empty path instead of an exception.
  options.dataSource = setup::FindDataSource(std::filesystem::read_symlink("/proc/self/exe", ec));
  if (options.dataSource.empty()) {
    std::cerr << "qdsetup: the data folder (QD.PRM.src ...) is not found beside the program\n";
    return 1;
  }
  return setup::SetUpDataDirectory(options, std::cout, std::cerr) ? 0 : 1;
}
