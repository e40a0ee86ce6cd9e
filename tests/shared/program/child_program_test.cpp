// Starting another program: the kept file closed around the start, the
// notice when the program is missing, the message when the file does not
// open again.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "support/temp_dir.h"
#include "platform/dos/process.h"
#include "shared/program/child_program.h"

namespace program::test {
namespace {

using Lines = std::vector<std::string>;

class ChildProgramTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_EQ(mask::OpenMaskFile("FRAME.MSK"), mask::kMaskFileOpened);
    mask::ShowMask(11);
    mask::WriteText(10, 5, 0x1E, "the program's own screen");
    screenclock::StartClock(1, 60);
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    FrameTest::TearDown();
  }
  // A child that leaves a mark in the current directory.
  void InstallChild(const char* name) {
    dir_.Write(std::string("bin/") + name, "#!/bin/sh\necho ran > child-ran\n");
    std::filesystem::permissions(dir_ / "bin" / name, std::filesystem::perms::owner_all);
  }
};

TEST_F(ChildProgramTest, ClosesTheKeptFileWhileTheChildRunsAndOpensItAgain) {
  InstallChild("CHILD");
  const Lines before = headless::ScreenLines();
  EXPECT_TRUE(StartChildProgram(kFakeProgram, {"CHILD", OpenFake<1>}));
  EXPECT_EQ(Steps(), (Lines{"close 1", "open 1"}));
  EXPECT_EQ(dir_.Read("child-ran"), "ran\n");
  const Lines after = headless::ScreenLines();
  EXPECT_EQ(after[10], before[10]);
  EXPECT_EQ(after[24], before[24]);
  EXPECT_TRUE(screenclock::ClockRunning());
}

TEST_F(ChildProgramTest, ChildWithoutAFileTouchesNone) {
  InstallChild("CHILD");
  EXPECT_TRUE(StartChildProgram(kFakeProgram, {"CHILD"}));
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(dir_.Read("child-ran"), "ran\n");
}

TEST_F(ChildProgramTest, MissingProgramIsReportedOnTheBottomRowUntilAKey) {
  headless::SetScript("");
  EXPECT_THROW(StartChildProgram(kFakeProgram, {"QDMODKU", OpenFake<0>}), console::ScriptExhausted);
  EXPECT_NE(headless::ScreenLine(24).find("Programm QDMODKU nicht gefunden - bitte eine Taste dr\u00fccken"),
            std::string::npos);

  ResetModules();
  SetUp();
  const std::string bottom = headless::ScreenLine(24);
  headless::SetScript("x");
  EXPECT_TRUE(StartChildProgram(kFakeProgram, {"QDMODKU", OpenFake<0>}));
  EXPECT_EQ(headless::ScreenLine(24), bottom);
  EXPECT_EQ(Steps(), (Lines{"close 0", "open 0"}));
}

// The kept file does not open again: message mask 6 names it, and the
// result tells the program so.
TEST_F(ChildProgramTest, KeptFileThatDoesNotOpenAgainIsNamed) {
  InstallChild("CHILD");
  Failing()[2] = true;
  headless::SetScript("");
  EXPECT_THROW(StartChildProgram(kFakeProgram, {"CHILD", OpenFake<2>}), console::ScriptExhausted);
  bool named = false;
  for (const std::string& line : headless::ScreenLines()) named = named || line.find("Third file") != std::string::npos;
  EXPECT_TRUE(named);

  headless::SetScript("x");
  Steps().clear();
  EXPECT_FALSE(StartChildProgram(kFakeProgram, {"CHILD", OpenFake<2>}));
  EXPECT_EQ(Steps(), (Lines{"close 2", "open 2"}));
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

// An address program that ends for a letter: its batch file runs, is
// deleted, and the program starts again; the kept file stays closed until
// the program ends for good.
TEST_F(ChildProgramTest, ALetterRunsItsBatchFileAndTheProgramStartsAgain) {
  dir_.Write("bin/QDMODKU",
             "#!/bin/sh\n"
             "echo start >> starts\n"
             "[ -f letter-done ] && exit 0\n"
             "printf 'echo batch >> starts; : > letter-done\\n' > TVKU.BAT\n"
             "exit 1\n");
  std::filesystem::permissions(dir_ / "bin" / "QDMODKU", std::filesystem::perms::owner_all);
  EXPECT_TRUE(StartChildProgram(kFakeProgram, {"QDMODKU", OpenFake<1>}));
  EXPECT_EQ(dir_.Read("starts"), "start\nbatch\nstart\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TVKU.BAT"));
  EXPECT_EQ(Steps(), (Lines{"close 1", "open 1"}));
}

// Exit code 1 without a batch file (or from a program that writes none)
// starts nothing more.
TEST_F(ChildProgramTest, ExitCodeOneWithoutABatchFileEndsTheStart) {
  dir_.Write("bin/QDMODLI", "#!/bin/sh\necho start >> starts\nexit 1\n");
  dir_.Write("bin/CHILD", "#!/bin/sh\necho start >> starts\nexit 1\n");
  dir_.Write("TVKU.BAT", "echo batch >> starts\n");  // not the supplier program's
  for (const char* name : {"QDMODLI", "CHILD"}) {
    std::filesystem::permissions(dir_ / "bin" / name, std::filesystem::perms::owner_all);
    EXPECT_TRUE(StartChildProgram(kFakeProgram, {name}));
  }
  EXPECT_EQ(dir_.Read("starts"), "start\nstart\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ / "TVKU.BAT"));
}

// qdstart does the same for the program it starts.
TEST(StartScript, RunsTheBatchFileAndStartsTheProgramAgain) {
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir / "bin");
  std::filesystem::copy_file(std::filesystem::path(SUITE_BIN_DIR) / "qdstart", dir / "bin" / "qdstart");
  dir.Write("bin/QDMODLI",
            "#!/bin/sh\n"
            "echo start >> starts\n"
            "[ -f letter-done ] && exit 3\n"
            "printf 'echo batch >> starts; : > letter-done\\n' > TVLI.BAT\n"
            "exit 1\n");
  std::filesystem::permissions(dir / "bin" / "QDMODLI", std::filesystem::perms::owner_all);
  const std::string run = "cd '" + dir.path().string() + "' && sh bin/qdstart QDMODLI";
  const int status = std::system(run.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 3);  // the program's own exit code
  EXPECT_EQ(dir.Read("starts"), "start\nbatch\nstart\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "TVLI.BAT"));

  const std::string bad = "cd '" + dir.path().string() + "' && sh bin/qdstart '../x' 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
}

}  // namespace
}  // namespace program::test
