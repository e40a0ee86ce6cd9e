/*
 * Checks the exit code and the text of mask::IoErrorStop in a child process through EXPECT_EXIT,
 * and uses a throwing handler to watch a stop without leaving the test program.
 */
#include "shared/mask/io_stop.h"

#include <gtest/gtest.h>

#include "platform/console/console.h"

namespace {

struct Stopped {
  int code;
};

void ThrowStop(int ioError) { throw Stopped{ioError}; }

TEST(IoErrorStop, EndsTheProgramWithTheErrorNumber) {
  platform::console::UseHeadless();
  EXPECT_EXIT(mask::IoErrorStop(104), ::testing::ExitedWithCode(104), "");
}

TEST(IoErrorStop, HandlerCanBeReplacedAndPutBack) {
  mask::SetIoStopHandler(ThrowStop);
  try {
    mask::IoErrorStop(100);
    ADD_FAILURE() << "no stop";
  } catch (const Stopped& s) {
    EXPECT_EQ(s.code, 100);
  }
  // A null handler brings back the stop that ends the process, so ThrowStop does not stay in force
  // for later tests.
  mask::SetIoStopHandler(nullptr);
  EXPECT_EXIT(mask::IoErrorStop(103), ::testing::ExitedWithCode(103), "");
}

// The reason goes on the restored terminal (standard error), in UTF-8.
TEST(IoErrorStop, WritesTheReasonInGerman) {
  platform::console::UseHeadless();
  EXPECT_EXIT(mask::IoErrorStop(101, "Fehler beim Schreiben - Datentr\x84ger voll."), ::testing::ExitedWithCode(101),
              "Fehler beim Schreiben - Datentr\xC3\xA4ger voll.");
}

}  // namespace
