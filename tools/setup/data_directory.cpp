// The data-directory set-up.
#include "tools/setup/data_directory.h"

#include <unistd.h>

#include <fstream>
#include <string>
#include <system_error>

#include "platform/dos/files.h"
#include "platform/recordengine/recordengine.h"
#include "shared/records/record_files.h"
#include "tools/paramc/param_compiler.h"
#include "tools/setup/demo_data.h"

namespace setup {

namespace fs = std::filesystem;

namespace {

// Its presence also marks a folder as a usable data source, in FindDataSource and
// SetUpDataDirectory.
constexpr const char* kParameterSource = "QD.PRM.src";
// The reorganisation run's default file list: every record file.
constexpr const char* kReorganisationList = "DATREB.REO";
// The cost types a new company starts with (without --demo).
constexpr const char* kNewCostTypes = "kostenarten.src";

// One parameter file to compile: its name in the target and its sources relative to the data
// folder.
struct ParameterFile {
  const char* name;
  const char* source;
  const char* demoSource;  // compiled after source with --demo; nullptr for none
};

constexpr ParameterFile kParameterFiles[] = {
    {"QD.PRM", "QD.PRM.src", "demo/QD.PRM.src"},
    {"TV.PRM", "TV.PRM.src", nullptr},
};

// Files of the data folder that are not copied as they are.
bool IsCopied(const fs::directory_entry& entry) {
  // Subfolders such as demo are left out, and the folder is not searched deeper.
  if (!entry.is_regular_file()) return false;
  const std::string name = entry.path().filename().string();
  // The .src files are compiler input, so their compiled or imported results reach the target
  // instead.
  return !name.ends_with(".src") && name != "README.md" && name != "CMakeLists.txt";
}

// Names everything the set-up will write: record files, parameter files, the reorganisation list
// and the copied files. A step that makes another file must add its name here, or the check for
// existing files will miss it.
std::vector<std::string> FilesToMake(const SetupOptions& options) {
  std::vector<std::string> names;
  for (const records::RecordFileDescription& file : records::AllRecordFiles())
    names.push_back(records::TrimmedFileName(file));
  for (const ParameterFile& file : kParameterFiles) names.push_back(file.name);
  names.push_back(kReorganisationList);
  std::error_code ec;
  // With an error code an unreadable folder yields an empty loop instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(options.dataSource, ec))
    if (IsCopied(entry)) names.push_back(entry.path().filename().string());
  return names;
}

// The existing files (in any case) that the set-up would replace.
std::vector<fs::path> ExistingFiles(const SetupOptions& options) {
  std::vector<fs::path> found;
  // The lookup returns the path as it is spelt on disk, so a file whose name differs in case is
  // found and removed under its real name.
  for (const std::string& name : FilesToMake(options))
    if (std::optional<fs::path> path = platform::dos::FindFile(options.target, name)) found.push_back(*path);
  return found;
}

bool RemoveExisting(const std::vector<fs::path>& files, std::ostream& report, std::ostream& errors) {
  for (const fs::path& path : files) {
    std::error_code ec;
    // Removing a path that is already gone is no error, so a name listed twice does no harm. Files
    // removed before a failure stay removed.
    fs::remove(path, ec);
    if (ec) {
      errors << path.string() << ": cannot be replaced: " << ec.message() << "\n";
      return false;
    }
    report << "replacing " << path.filename().string() << "\n";
  }
  return true;
}

// Record files are made in the current directory, as the programs open them.
bool MakeRecordFiles(std::ostream& report, std::ostream& errors) {
  for (const records::RecordFileDescription& file : records::AllRecordFiles()) {
    const std::string name = records::TrimmedFileName(file);
    // The name has no folder, so this must run inside InDirectory with the target as current
    // directory; status 0 means success.
    std::int16_t status = platform::recordengine::CreateRecordFile(name, records::DefinitionText(file));
    if (status != 0) {
      errors << name << ": cannot be created (status " << status << ")\n";
      return false;
    }
    report << "created " << name << " (" << records::DefinitionText(file) << ")\n";
  }
  return true;
}

bool WriteReorganisationList(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  std::string text;
  for (const records::RecordFileDescription& file : records::AllRecordFiles())
    text += records::TrimmedFileName(file) + "\r\n";
  // Binary mode keeps the "\r\n" line ends as written on every platform.
  std::ofstream out(options.target / kReorganisationList, std::ios::binary);
  out << text;
  // Closing before the test flushes the buffer, so a full disk is noticed here and not lost in the
  // destructor.
  out.close();
  if (!out) {
    errors << kReorganisationList << ": cannot be written\n";
    return false;
  }
  report << "wrote " << kReorganisationList << "\n";
  return true;
}

bool MakeParameterFiles(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  for (const ParameterFile& file : kParameterFiles) {
    std::vector<fs::path> sources = {options.dataSource / file.source};
    // The demo source must come second because it sets values of parameters that the plain source
    // defines.
    if (options.demo && file.demoSource) sources.push_back(options.dataSource / file.demoSource);
    std::vector<std::string> messages;
    // A failed compile writes no output for this file, but parameter files finished earlier in the
    // loop remain.
    if (!paramc::CompileParameterFiles(sources, options.target / file.name, messages)) {
      for (const std::string& message : messages) errors << message << "\n";
      return false;
    }
    report << "wrote " << file.name << " from";
    // Sources are reported relative to the data folder, for example "QD.PRM.src demo/QD.PRM.src".
    for (const fs::path& source : sources) report << " " << source.lexically_relative(options.dataSource).string();
    report << "\n";
  }
  return true;
}

bool CopyDataFiles(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(options.dataSource, ec)) {
    if (!IsCopied(entry)) continue;
    std::error_code copyError;
    // Without an overwrite option an existing target file is an error, so RemoveExisting has to
    // run first.
    fs::copy_file(entry.path(), options.target / entry.path().filename(), copyError);
    if (copyError) {
      errors << entry.path().string() << ": cannot be copied: " << copyError.message() << "\n";
      return false;
    }
    report << "copied " << entry.path().filename().string() << "\n";
  }
  return true;
}

// The example company's records, in the record files of the current directory.
bool FillDemoRecords(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  const DemoOptions demo{DefaultDemoLastDay(), options.demoEntries};
  DemoCounts counts;
  // The record files must exist already and the current directory must be the target; the data
  // folder is reached by its absolute path.
  if (!FillDemoData(options.dataSource / "demo", demo, counts, errors)) return false;
  report << "demo records: " << counts.costTypes << " cost types, " << counts.bookingTexts << " booking texts, "
         << counts.closingTexts << " closing texts, "
         << counts.customers << " customers, " << counts.suppliers << " suppliers, " << counts.articles
         << " articles, " << counts.cashBookEntries << " cash-book entries of the twelve months up to today, "
         << counts.incomingInvoices << " incoming invoices, " << counts.invoices << " invoices, " << counts.memos
         << " memos, " << counts.textTemplates << " letter templates\n";
  return true;
}

// A new company's cost types: those its QD.PRM proposes.
bool FillNewCostTypes(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  std::size_t count = 0;
  // Works on the current directory like the demo fill, and is its alternative: SetUpDataDirectory
  // runs at most one of the two.
  if (!FillCostTypes(options.dataSource / kNewCostTypes, count, errors)) return false;
  report << "cost types of a new company: " << count << "\n";
  return true;
}

// Runs body with the target as the current directory.
template <typename Body>
bool InDirectory(const fs::path& dir, std::ostream& errors, Body body) {
  std::error_code ec;
  fs::path previous = fs::current_path(ec);
  fs::current_path(dir, ec);
  if (ec) {
    errors << dir.string() << ": cannot be entered: " << ec.message() << "\n";
    return false;
  }
  // Relative paths used by body resolve against dir, so paths from outside must be made absolute
  // beforehand. The previous directory is restored whether body reports success or failure.
  bool done = body();
  fs::current_path(previous, ec);
  return done;
}

}  // namespace

fs::path FindDataSource(const fs::path& executable) {
  const fs::path bin = executable.parent_path();
  // The order is the priority: the first folder that holds the parameter source wins, and the
  // compiled-in folder, if defined, comes last.
  std::vector<fs::path> candidates = {bin / "data", bin / ".." / "share" / "data"};
#ifdef SUITE_DATA_DIR
  candidates.emplace_back(SUITE_DATA_DIR);
#endif
  for (const fs::path& candidate : candidates) {
    std::error_code ec;
    // The error code turns a missing or unreadable candidate into a plain "no". Normalising makes
    // "/opt/suite/bin/../share/data" into "/opt/suite/share/data".
    if (fs::is_regular_file(candidate / kParameterSource, ec)) return candidate.lexically_normal();
  }
  return fs::path();
}

bool SetUpDataDirectory(const SetupOptions& options, std::ostream& report, std::ostream& errors) {
  std::error_code ec;
  if (!fs::is_regular_file(options.dataSource / kParameterSource, ec)) {
    errors << "no parameter sources in " << options.dataSource.string() << "\n";
    return false;
  }
  // The call returns false without an error when the directory exists already, so failure is read
  // from ec and not from the result.
  if (fs::create_directories(options.target, ec)) report << "made directory " << options.target.string() << "\n";
  if (ec) {
    errors << options.target.string() << ": cannot be made: " << ec.message() << "\n";
    return false;
  }
  // Both paths are made absolute before InDirectory changes the current directory; a relative data
  // folder would otherwise be looked up below the target.
  SetupOptions absolute = options;
  absolute.target = fs::absolute(options.target, ec);
  absolute.dataSource = fs::absolute(options.dataSource, ec);
  std::vector<fs::path> existing = ExistingFiles(absolute);
  // All conflicts are listed before giving up, and the test stands ahead of every removal and
  // write so that a refused run leaves the existing files alone.
  if (!existing.empty() && !options.force) {
    for (const fs::path& path : existing) errors << path.string() << ": exists already (--force replaces it)\n";
    return false;
  }
  if (!RemoveExisting(existing, report, errors)) return false;
  // The chain stops at the first step that fails, and files made up to then stay. Only the record
  // files need the target as current directory; the other steps build full paths.
  bool done = InDirectory(absolute.target, errors, [&] { return MakeRecordFiles(report, errors); }) &&
              MakeParameterFiles(absolute, report, errors) && WriteReorganisationList(absolute, report, errors) &&
              CopyDataFiles(absolute, report, errors);
  // Filling needs the record files created above. The demo wins over newCostTypes, which is true
  // by default.
  if (done && options.demo)
    done = InDirectory(absolute.target, errors, [&] { return FillDemoRecords(absolute, report, errors); });
  else if (done && options.newCostTypes)
    done = InDirectory(absolute.target, errors, [&] { return FillNewCostTypes(absolute, report, errors); });
  // Reached after success and after a failed step alike, so the engine's state does not outlast
  // this run.
  platform::recordengine::ResetRecordEngine();
  return done;
}

}  // namespace setup
