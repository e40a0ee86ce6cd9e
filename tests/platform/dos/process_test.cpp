/*
 * Puts a shell script in the program directory and starts it by its DOS name, which loses its
 * extension and is put in upper case before the lookup.
 */
#include "platform/dos/process.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace dos = platform::dos;
using testsupport::TempDir;

TEST(RunSiblingProgram, RunsTheNamedSiblingAndReturnsItsExitCode) {
  TempDir bin, work;
  bin.Write("QDMODKU", "#!/bin/sh\npwd > started.txt\nexit 3\n");
  std::filesystem::permissions(bin / "QDMODKU", std::filesystem::perms::owner_all);
  work.Enter();
  dos::SetProgramDirectory(bin.path());
  EXPECT_EQ(dos::RunSiblingProgram("QDMODKU.EXE"), 3);
  EXPECT_EQ(dos::RunSiblingProgram("qdmodku.exe"), 3);
  EXPECT_FALSE(work.Read("started.txt").empty()) << "runs in the caller's directory";
  EXPECT_EQ(dos::RunSiblingProgram("QDMODLI.EXE"), dos::kProgramNotStarted);
  EXPECT_EQ(dos::RunSiblingProgram(""), dos::kProgramNotStarted);
  EXPECT_EQ(dos::SiblingPath("..\\..\\x.exe"), bin / "X") << "never leaves the program directory";
  // The program directory outlives the test, so it is cleared before the temporary one is gone.
  dos::SetProgramDirectory({});
}
