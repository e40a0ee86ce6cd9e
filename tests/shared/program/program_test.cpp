// The frame's start-up and shut-down, run from a table of fake files.
#include <string>
#include <vector>

#include "frame_fixture.h"

namespace program::test {
namespace {

using Lines = std::vector<std::string>;

int RunFake(const ProgramSteps& steps) { return RunProgram(kFakeProgram, steps); }

// The steps write down what they find already done, so the expected list checks the order of the
// start-up too. Mask 11 comes from the mask file, so "prepare" is written only while that file is
// still unread.
ProgramSteps RecordingSteps() {
  return {.prepare = [] { Steps().push_back(mask::GetMaskKind(11) == 0 ? "prepare" : "after the mask file"); },
          .showList = [] { Steps().push_back(screenclock::ClockRunning() ? "list after clock" : "list"); },
          .run = [] {
            // Keys 2 and 14 are the exit keys of kFakeProgram; a plain "run" proves that they were
            // set before the loop got control.
            Steps().push_back(mask::ExitKeys().test(2) && mask::ExitKeys().test(14) ? "run" : "run without keys");
            return 7;
          }};
}

TEST_F(FrameTest, StartsInOrderRunsAndShutsDownThroughTheSameTable) {
  EXPECT_EQ(RunFake(RecordingSteps()), 7);
  // The files are closed in table order, 0 to 2, and not in reverse.
  EXPECT_EQ(Steps(), (Lines{"prepare", "list", "open 0", "open 1", "open 2", "run", "close 0", "close 1",
                            "close 2"}));
  EXPECT_FALSE(screenclock::ClockRunning());
  EXPECT_EQ(headless::ScreenLine(0), std::string(80, ' '));
}

TEST_F(FrameTest, ShowsTheFrameTheClockAndTheCompanyNameBeforeTheFiles) {
  Failing()[0] = true;
  headless::SetScript("");
  // The first file fails, and the empty script has no key for its message. The exception therefore
  // leaves the program half-way, with the frame still on the screen and the clock still running.
  EXPECT_THROW(RunFake({}), console::ScriptExhausted);
  const Lines screen = headless::ScreenLines();
  EXPECT_NE(screen[1].find("FRAME  Test"), std::string::npos);
  EXPECT_TRUE(screenclock::ClockRunning());
}

TEST_F(FrameTest, ListCanFollowTheClock) {
  ProgramDescription late = kFakeProgram;
  // With the flag off the list comes before the clock starts and writes "list", as in the first
  // test.
  late.listAfterClock = true;
  EXPECT_EQ(RunProgram(late, RecordingSteps()), 7);
  EXPECT_EQ(Steps()[1], "list after clock");
}

// The first file that does not open is named in message mask 6; the
// program's loop does not run and every file is closed.
TEST_F(FrameTest, FileThatDoesNotOpenIsNamedAndEndsTheProgram) {
  Failing()[1] = true;
  headless::SetScript("");
  EXPECT_THROW(RunFake(RecordingSteps()), console::ScriptExhausted);
  bool named = false;
  for (const std::string& line : headless::ScreenLines()) named = named || line.find("Second file") != std::string::npos;
  EXPECT_TRUE(named);

  // The run that was broken off leaves steps and modules behind. The reset clears Failing() as
  // well, so the failure has to be set again after it.
  ResetModules();
  Failing()[1] = true;
  headless::SetScript("x");
  EXPECT_EQ(RunFake(RecordingSteps()), kNormalExit);
  // File 2 is closed although it was never opened, so a close function has to bear that. "run" is
  // not in the list.
  EXPECT_EQ(Steps(), (Lines{"prepare", "list", "open 0", "open 1", "close 0", "close 1", "close 2"}));
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

// A mask file that does not open: one line on standard output, no file
// opened, no shut-down.
TEST_F(FrameTest, MaskFileFailureIsOneLineAndTheEnd) {
  struct Case {
    const char* content;  // nullptr: no file
    const MaskFileTexts* texts;
    std::string line;
  };
  const Case cases[] = {
      {nullptr, &kMaskFileTexts, "Maskendatei nicht gefunden"},
      {"not a mask file at all, but long enough to be read as one", &kMaskFileTexts,
       "Maskendatei ist keine TORVAN-Datei"},
      {"not a mask file at all, but long enough to be read as one", &kMaskFileTextsMixedCase,
       "Maskendatei ist keine Torvan-Datei"},
  };
  for (const Case& c : cases) {
    ResetModules();
    console::UseHeadless();
    // SetUp wrote a good FRAME.MSK, which would otherwise serve the case with no content.
    std::filesystem::remove("FRAME.MSK");
    if (c.content) dir_.Write("FRAME.MSK", c.content);
    ProgramDescription described = kFakeProgram;
    described.maskFileTexts = c.texts;
    EXPECT_EQ(RunProgram(described, RecordingSteps()), kNormalExit);
    EXPECT_EQ(headless::ScreenLine(0).substr(0, c.line.size()), c.line);
    EXPECT_EQ(headless::ScreenLine(1), std::string(80, ' ')) << c.line;
    // Neither the list nor a single open or close is reached.
    EXPECT_EQ(Steps(), Lines{"prepare"}) << c.line;
  }
}

TEST_F(FrameTest, ParameterNumbersAreCountedFromTheBase) {
  // The base is 20, so parameter 3 of the program is number 20 + 3 = 23.
  static_assert(ProgramParameter(kFakeProgram, 3) == 23);
  // A file is looked up by its open function, and the result points into the table itself.
  EXPECT_EQ(FindProgramFile(kFakeProgram, OpenFake<1>), &kFakeFiles[1]);
  EXPECT_EQ(FindProgramFile(kFakeProgram, nullptr), nullptr);
}

}  // namespace
}  // namespace program::test
