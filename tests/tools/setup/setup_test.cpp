// The data-directory set-up: the qdsetup command on a temporary directory,
// and the set-up routine on a small data folder of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/recordengine/recordengine.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "shared/records/record_file_unit.h"
#include "support/temp_dir.h"
#include "tools/paramc/param_compiler.h"
#include "tools/setup/data_directory.h"

namespace {

namespace fs = std::filesystem;

// Runs qdsetup with the arguments; its output lands in out.
int RunSetup(const std::string& arguments, const fs::path& out) {
  // Standard error follows standard output into the same file, so a test finds reports and error
  // messages in one log.
  const std::string command =
      std::string(SUITE_BIN_DIR) + "/qdsetup " + arguments + " >" + out.string() + " 2>&1";
  const int rc = std::system(command.c_str());
  // Gives -1 when the program did not end by itself, which no expected exit code equals.
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps every byte, CR LF included. A file that cannot be opened gives an empty
  // string and no failure here.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Makes the expected parameter file from the sources with the compiler's own routine, so the tests
// compare bytes without a stored result. The output is read into the returned string before the
// temporary directory goes.
std::string Compiled(std::vector<fs::path> sources) {
  testsupport::TempDir dir;
  std::vector<std::string> errors;
  EXPECT_TRUE(paramc::CompileParameterFiles(sources, dir / "OUT", errors));
  return dir.Read("OUT");
}

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::recordengine::ResetRecordEngine();
    original_ = fs::current_path();
  }
  void TearDown() override {
    // CashBookUnit() gives one unit that all tests share, so it is reset after each test, before
    // the engine and while the data directory is still the current one.
    records::CashBookUnit().Reset();
    platform::recordengine::ResetRecordEngine();
    fs::current_path(original_);
  }
  // Neither "data" nor "firma" exists at the start, so the set-up has to make the parent directory
  // too.
  fs::path Target() const { return dir_ / "data" / "firma"; }
  // Lies outside the target, because the shell creates the log before the program starts.
  fs::path Log() const { return dir_ / "log.txt"; }

  testsupport::TempDir dir_;
  fs::path original_;
};

TEST_F(SetupTest, MakesADirectoryThatEveryUnitOpens) {
  ASSERT_EQ(RunSetup(Target().string(), Log()), 0) << dir_.Read("log.txt");
  EXPECT_NE(dir_.Read("log.txt").find("created QDKB.000"), std::string::npos);

  const fs::path data = fs::path(SUITE_SOURCE_DIR) / "data";
  EXPECT_EQ(ReadFile(Target() / "QD.PRM"), Compiled({data / "QD.PRM.src"}));
  EXPECT_EQ(ReadFile(Target() / "TV.PRM"), Compiled({data / "TV.PRM.src"}));
  fs::current_path(Target());
  for (const records::RecordFileDescription& file : records::AllRecordFiles()) {
    records::RecordFileUnit unit(file);
    EXPECT_TRUE(unit.OpenFile()) << file.fileName << " status " << unit.LastStatus();
    // A new company starts with the cost types its QD.PRM proposes.
    if (records::TrimmedFileName(file) != records::TrimmedFileName(records::kCostTypeFile)) {
      EXPECT_EQ(unit.CountRecords(), 0) << file.fileName;
    }
    unit.Reset();
  }
  // The loop used units of its own; this opens the cash book through the shared unit, as the
  // programs' code does.
  EXPECT_TRUE(records::CashBookUnit().OpenFile());
}

// The expense and income defaults and the VAT accounts of QD.PRM are on
// file, so the first booking of a new company finds its cost type.
TEST_F(SetupTest, ANewCompanyHoldsTheCostTypesItsParametersPropose) {
  ASSERT_EQ(RunSetup(Target().string(), Log()), 0) << dir_.Read("log.txt");
  fs::current_path(Target());
  params::InitParameterFileUnit();
  ASSERT_TRUE(records::CostTypeUnit().OpenFile());
  // The four parameters below are all found among the records, so with a count of 4 there is
  // nothing on file beyond what they name.
  EXPECT_EQ(records::CostTypeUnit().CountRecords(), 4);
  for (const int parameter : {34, 35, 113, 114}) {
    std::string number;
    ASSERT_TRUE(params::ReadParameter(params::kMainParameterFile, parameter, number)) << parameter;
    records::CostTypeRecord costType;
    // Cleared first, so that the record holds nothing undefined when the key is set and the search
    // is made.
    costType.Clear();
    // The key takes the first four characters of the parameter's text.
    costType.SetText(records::CostTypeRecord::kNumber, number.substr(0, 4));
    EXPECT_TRUE(records::CostTypeUnit().GetRecord(records::kGetEqual, costType)) << parameter << " " << number;
    // The name field is 30 characters wide; all blanks would mean a cost type with a number but no
    // name.
    EXPECT_NE(costType.Text(records::CostTypeRecord::kName), std::string(30, ' ')) << parameter;
  }
  records::CostTypeUnit().Reset();
}

TEST_F(SetupTest, RefusesToOverwriteUnlessForced) {
  ASSERT_EQ(RunSetup(Target().string(), Log()), 0);
  fs::current_path(Target());
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  records::CashBookRecord entry;
  records::CashBookUnit().ClearRecord(entry);
  // This one record is the witness: it must still be there after the refused run, count 1, and be
  // gone after the forced one, count 0.
  entry.Set(records::CashBookRecord::kNumber, 1);
  ASSERT_TRUE(records::CashBookUnit().InsertRecord(entry));
  // The file is closed and the engine reset before qdsetup, a process of its own, works on the
  // same directory.
  records::CashBookUnit().CloseFile();
  platform::recordengine::ResetRecordEngine();
  fs::rename(Target() / "QDKA.000", Target() / "qdka.000");  // a name in another case counts

  // Exit code 1 is a refused set-up, in contrast to 2 for a faulty command line.
  EXPECT_EQ(RunSetup(Target().string(), Log()), 1);
  const std::string refused = dir_.Read("log.txt");
  EXPECT_NE(refused.find("QDKB.000: exists already"), std::string::npos) << refused;
  EXPECT_NE(refused.find("qdka.000: exists already"), std::string::npos) << refused;
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 1);
  records::CashBookUnit().CloseFile();
  platform::recordengine::ResetRecordEngine();

  EXPECT_EQ(RunSetup("--force " + Target().string(), Log()), 0) << dir_.Read("log.txt");
  // The forced run must remove the name in the other case as well, or the directory would keep two
  // files that differ only in case.
  EXPECT_FALSE(fs::exists(Target() / "qdka.000"));
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 0);
}

TEST_F(SetupTest, CommandLineErrors) {
  // No directory, an unknown option and two directories each end with code 2, and nothing may have
  // been created by then.
  EXPECT_EQ(RunSetup("", Log()), 2);
  EXPECT_EQ(RunSetup("--nonsense " + Target().string(), Log()), 2);
  EXPECT_EQ(RunSetup("a b", Log()), 2);
  EXPECT_FALSE(fs::exists(Target()));
}

TEST_F(SetupTest, CopiesTheInstallationFilesAndCompilesTheDemoCompany) {
  const fs::path data = fs::path(SUITE_SOURCE_DIR) / "data";
  testsupport::TempDir source;
  // A copy of the data folder, so that files can be added to it without touching the source tree.
  fs::copy(data, source.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  source.Write("QDHB.TXT", "Hilfe\r\n");
  source.Write("RECHNUNG.FRM", "&&KUNAME1&\r\n");
  // Calls the routine in this process and not through qdsetup, because the test needs a data
  // source of its own.
  setup::SetupOptions options;
  options.target = Target();
  options.dataSource = source.path();
  options.demo = true;
  std::ostringstream report, errors;
  ASSERT_TRUE(setup::SetUpDataDirectory(options, report, errors)) << errors.str();
  EXPECT_EQ(source.Read("QDHB.TXT"), dir_.Read("data/firma/QDHB.TXT"));
  EXPECT_EQ(source.Read("RECHNUNG.FRM"), dir_.Read("data/firma/RECHNUNG.FRM"));
  // The data folder also holds files that are only for building or reading; those must not reach
  // the company's directory.
  EXPECT_FALSE(fs::exists(Target() / "README.md"));
  EXPECT_FALSE(fs::exists(Target() / "QD.PRM.src"));
  // The demo company's parameters come from two sources, the general one first and its own after
  // it, and the expected file is compiled in the same order.
  EXPECT_EQ(dir_.Read("data/firma/QD.PRM"), Compiled({data / "QD.PRM.src", data / "demo" / "QD.PRM.src"}));
  // The reorganisation list names every record file, one a line.
  const std::string list = dir_.Read("data/firma/DATREB.REO");
  // Ten characters are the eight of the name plus CR LF, so this checks the first line together
  // with its end.
  EXPECT_EQ(list.substr(0, 10), "QDKB.000\r\n");
  for (const records::RecordFileDescription& file : records::AllRecordFiles())
    EXPECT_NE(list.find(records::TrimmedFileName(file) + "\r\n"), std::string::npos) << records::TrimmedFileName(file);

  std::ostringstream again, refused;
  // The same options again without force: the installation files count as existing too, not only
  // the record files.
  EXPECT_FALSE(setup::SetUpDataDirectory(options, again, refused));
  EXPECT_NE(refused.str().find("QDHB.TXT: exists already"), std::string::npos);
}

TEST_F(SetupTest, FindsTheDataFolderBesideTheProgramFirst) {
  testsupport::TempDir install;
  // An empty QD.PRM.src is enough for the search to take the folder as a data folder.
  install.Write("bin/data/QD.PRM.src", "");
  EXPECT_EQ(setup::FindDataSource(install / "bin" / "qdsetup"), (install / "bin" / "data").lexically_normal());
  // No data folder lies beside this program path, so the search falls back to the one in the
  // source tree. Both expected paths are normalised because they are compared as written.
  EXPECT_EQ(setup::FindDataSource(dir_ / "qdsetup"), (fs::path(SUITE_SOURCE_DIR) / "data").lexically_normal());
}

}  // namespace
