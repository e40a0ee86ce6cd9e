// The two command-line tools as the build runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so bytes are compared unchanged. A file that cannot be opened reads as an
// empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The command goes through the shell, which makes redirections such as 2> work. std::system
// returns a wait status, not the exit code, so it is unpacked here; a tool ended by a signal gives
// -1.
int RunTool(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class MaskTools : public testing::Test {
 protected:
  std::string Tool(const char* name) const { return (fs::path(SUITE_BIN_DIR) / name).string(); }
  testsupport::TempDir temp_;
  // This reference is bound to the path held by temp_, so temp_ must stay declared before it:
  // members are initialised in the order of declaration.
  const fs::path& dir_ = temp_.path();
};

TEST_F(MaskTools, CompileDumpCompileGivesTheSameFile) {
  std::ofstream(dir_ / "A.mask") << "mask 1 entry\n  window 0 0 0 4\n  screen\n  |Ä####|\n  end\n"
                                    "  field 1 row 0 col 1 len 4 type int16 attr 1E 70 flags input\nend\n";
  ASSERT_EQ(RunTool(Tool("maskc") + " " + (dir_ / "A.mask").string() + " -o " + (dir_ / "A.MSK").string()), 0);
  ASSERT_EQ(RunTool(Tool("maskdump") + " " + (dir_ / "A.MSK").string() + " -o " + (dir_ / "B.mask").string()), 0);
  ASSERT_EQ(RunTool(Tool("maskc") + " " + (dir_ / "B.mask").string() + " -o " + (dir_ / "B.MSK").string()), 0);
  // The four blocks are the header, the directory, one block of cells and one of fields.
  EXPECT_EQ(fs::file_size(dir_ / "A.MSK"), 4u * 1024);
  EXPECT_EQ(Slurp(dir_ / "A.MSK"), Slurp(dir_ / "B.MSK"));
  // Ä is stored as a single byte in the mask file, so finding it here shows that the dump turned
  // it back into UTF-8.
  EXPECT_NE(Slurp(dir_ / "B.mask").find("|Ä####|"), std::string::npos);
}

TEST_F(MaskTools, ErrorNamesTheLineAndWritesNoFile) {
  std::ofstream(dir_ / "bad.mask") << "mask 1 plain\n  window 0 0 0 4\n"
                                      "  field 1 row 0 col 0 len 4 type TTMMJJ attr 07 07\nend\n";
  const std::string err = (dir_ / "err.txt").string();
  // Standard error goes to a file so that the message can be checked along with the exit status,
  // which is 1 for a source that does not compile.
  EXPECT_EQ(
      RunTool(Tool("maskc") + " " + (dir_ / "bad.mask").string() + " -o " + (dir_ / "bad.MSK").string() + " 2>" + err),
      1);
  EXPECT_NE(Slurp(err).find("bad.mask:3: field 1: type TTMMJJ is shown in 8 cells, not 4"), std::string::npos)
      << Slurp(err);
  EXPECT_FALSE(fs::exists(dir_ / "bad.MSK"));
  // A call without arguments ends with 2, distinct from the 1 for bad input. The dump tool ends
  // with 1 when it is given a source text instead of a compiled mask file.
  EXPECT_EQ(RunTool(Tool("maskc") + " 2>/dev/null"), 2);
  EXPECT_EQ(RunTool(Tool("maskdump") + " " + (dir_ / "bad.mask").string() + " 2>/dev/null"), 1);
}

}  // namespace
