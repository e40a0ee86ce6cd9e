// Makes a data directory for the suite's programs: every record file empty
// with its keys, the parameter files compiled from their sources, and the
// help text, form files and templates of a new installation.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace setup {

struct SetupOptions {
  std::filesystem::path target;      // the data directory; made when missing
  std::filesystem::path dataSource;  // the folder with QD.PRM.src, TV.PRM.src ...
  bool force = false;                // replace files that exist already
  bool demo = false;                 // the example company
  std::size_t demoEntries = 0;       // with demo: this many cash-book entries in place of one year's
  bool newCostTypes = true;          // without demo: the cost types QD.PRM proposes (else all files empty)
};

// The data folder of the build: beside the executable (<bin>/data,
// <bin>/../share/data), else the source tree's data/; empty when none holds
// the parameter sources.
std::filesystem::path FindDataSource(const std::filesystem::path& executable);

// Does the set-up, writing one line per step to report and each problem to
// errors. Without force nothing is changed when any file to be made exists.
// True when everything was made.
bool SetUpDataDirectory(const SetupOptions& options, std::ostream& report, std::ostream& errors);

}  // namespace setup
