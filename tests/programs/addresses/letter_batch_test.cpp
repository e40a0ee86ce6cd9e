// The batch file of a letter: every word of the command line arrives as
// one literal argument, whatever the address, the template or the document
// directory hold; a recording stand-in for the word processor checks the
// argument vector.
#include "programs/addresses/letter_batch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace programs::addresses {
namespace {

namespace fs = std::filesystem;

// Values a user or a template could hold, each able to become shell syntax
// if it were not quoted.
const char* const kHostile[] = {"it's",   "$(touch made-by-dollar)", "`touch made-by-backtick`",
                                "a; touch made-by-semicolon", "x && touch made-by-and",
                                "back\\slash", "new\nline", "../up", "\"quoted\""};

class LetterBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    fs::create_directories(dir_ / "bin");
    dir_.Write("bin/record",
               "#!/bin/sh\nrm -rf \"$RECORD_DIR\"; mkdir \"$RECORD_DIR\"; i=0\n"
               "for a in \"$@\"; do i=$((i+1)); printf '%s' \"$a\" > \"$RECORD_DIR/$i\"; done\n");
    fs::permissions(dir_ / "bin/record", fs::perms::owner_all);
  }
  // Runs the batch file as the start script does; the arguments the stand-in got.
  std::vector<std::string> RunBatch(const AddressKind& kind) {
    const std::string command = "cd '" + dir_.path().string() + "' && RECORD_DIR='" + (dir_ / "args").string() +
                                "' PATH='" + (dir_ / "bin").string() + "':\"$PATH\" sh ./" +
                                std::string(kind.batchFileName) + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> args;
    for (int i = 1; fs::exists(dir_ / "args" / std::to_string(i)); ++i) {
      std::ifstream in(dir_ / "args" / std::to_string(i), std::ios::binary);
      args.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return args;
  }
  // Every file below the directory, but the stand-in and what it wrote.
  std::vector<std::string> MadeFiles() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir_.path()))
      if (e.is_regular_file() && e.path().filename() != "record" && e.path().parent_path().filename() != "args")
        files.push_back(e.path().lexically_relative(dir_.path()).string());
    return files;
  }
  testsupport::TempDir dir_;
};

TEST_F(LetterBatchTest, HostileValuesArriveAsLiteralArguments) {
  for (const char* value : kHostile) {
    const std::string hostile = value;
    // The document directory is named by the value where a name can be.
    const fs::path documents = hostile.find('/') == std::string::npos ? dir_ / "BRIEFE" / hostile : dir_ / "BRIEFE";
    fs::create_directories(documents);
    const LetterCommand letter{.documentDirectory = documents,
                               .dataDirectory = dir_.path(),
                               .command = "record -o &&DATEI\xAE& &&FAXNR              & " + hostile,
                               .documentPath = documents / "Meier.001",
                               .telefax = (hostile + std::string(20, ' ')).substr(0, 20)};
    ASSERT_TRUE(WriteLetterBatch(kCustomerProgram, letter)) << hostile;
    std::string fax = hostile.substr(0, 20);
    fax.erase(fax.find_last_not_of(' ') + 1);
    std::vector<std::string> expected = {"-o", (documents / "Meier.001").string(), fax};
    std::istringstream tail(hostile);
    for (std::string word; std::getline(tail, word, ' ');)
      if (!word.empty()) expected.push_back(word);
    EXPECT_EQ(RunBatch(kCustomerProgram), expected) << hostile;

    const LetterCommand supplier{.documentDirectory = documents,
                                 .dataDirectory = dir_.path(),
                                 .command = "record",
                                 .documentPath = documents / hostile.substr(0, hostile.find('/')),
                                 .telefax = letter.telefax};
    ASSERT_TRUE(WriteLetterBatch(kSupplierProgram, supplier)) << hostile;
    EXPECT_EQ(RunBatch(kSupplierProgram), std::vector<std::string>{supplier.documentPath.string()}) << hostile;
  }
  EXPECT_EQ(MadeFiles(), (std::vector<std::string>{"TVKU.BAT", "TVLI.BAT"}));
}

TEST_F(LetterBatchTest, ThreeLinesEveryWordQuoted) {
  const LetterCommand letter{.documentDirectory = "/d/BRIEFE",
                             .dataDirectory = "/d",
                             .command = "lowriter",
                             .documentPath = "/d/BRIEFE/M\xC3\xBCller.001",
                             .telefax = ""};
  EXPECT_EQ(LetterBatchText(kCustomerProgram, letter), "cd '/d/BRIEFE'\n'lowriter'\ncd '/d'\n");
  EXPECT_EQ(LetterBatchText(kSupplierProgram, letter), "cd '/d/BRIEFE'\n'lowriter' '/d/BRIEFE/Müller.001'\ncd '/d'\n");
  EXPECT_EQ(ShellQuoted("it's"), "'it'\\''s'");
}

TEST_F(LetterBatchTest, AFailedWriteLeavesNoBatchFile) {
  dir_.Write("TVKU.BAT", "old");
  fs::create_directories(dir_ / "TVKU.BAT.tmp");  // the temporary file cannot be made
  const LetterCommand letter{.documentDirectory = "/d", .dataDirectory = "/d", .command = "x", .documentPath = "/d/a",
                             .telefax = ""};
  EXPECT_FALSE(WriteLetterBatch(kCustomerProgram, letter));
  EXPECT_FALSE(fs::exists(dir_ / "TVKU.BAT"));
}

}  // namespace
}  // namespace programs::addresses
