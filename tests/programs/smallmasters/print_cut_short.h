// The printed list of a small master whose walk fails: one check for the
// booking-text and the closing-text list.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "shared/records/record_operations.h"
#include "support/record_calls.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::smallmasters::test {

// A read that fails during the print (not the end of the file) is shown and
// ends the list where it stands, without the foot of a complete list: the
// first record is printed, the second is not. One that fails at the first
// record is no empty list. `run` runs the program with a key script; the
// list goes to LISTE.TXT in `dir`.
template <typename Run>
void ExpectPrintCutShort(Run run, const testsupport::TempDir& dir, const char* first, const char* second) {
  {
    testsupport::RecordCallWatch calls;
    calls.FailNextInWalk(1, 2, 2);  // the print, not the list at the start
    std::remove("LISTE.TXT");
    EXPECT_FALSE(run("F5 Enter x"));
    EXPECT_TRUE(testsupport::StatusBoxSounded());
    const std::string printed = dir.Read("LISTE.TXT");
    EXPECT_NE(printed.find(first), std::string::npos);
    EXPECT_EQ(printed.find(second), std::string::npos);
    EXPECT_EQ(printed.find('\x0C'), std::string::npos);
  }
  testsupport::RecordCallWatch firstRead;
  firstRead.FailCall(2, 2, records::kGetFirst);  // the print's, after the list's
  std::remove("LISTE.TXT");
  EXPECT_FALSE(run("F5 Enter x"));
  EXPECT_EQ(dir.Read("LISTE.TXT").find("Keine"), std::string::npos);
}

}  // namespace programs::smallmasters::test
