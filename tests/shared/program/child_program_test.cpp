// Starting another program: the kept file closed around the start, the
// notice when the program is missing, the message when the file does not
// open again.
#include <filesystem>
#include <string>
#include <vector>

#include "frame_fixture.h"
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

}  // namespace
}  // namespace program::test
