/*
 * Runs the DOS-style file lookup and the block reader against real files in temporary directories.
 * FindFile resolves a name below one directory, SearchFile tries the current directory and then a
 * path list, and BlockFile reads 1024-byte blocks counted from one. Lookups that find nothing give
 * an empty result, while block reads answer with an I/O code.
 */
#include "platform/dos/files.h"

#include <gtest/gtest.h>

#include <array>

#include "support/temp_dir.h"

namespace dos = platform::dos;
using testsupport::TempDir;

TEST(FindFile, MatchesNamesIgnoringCaseAndPrefersExact) {
  TempDir dir;
  dir.Write("QD.PRM", "a");
  dir.Write("Sub/TV.PRM", "b");
  dir.Write("x.txt", "lower");
  dir.Write("X.TXT", "upper");
  EXPECT_EQ(dos::FindFile(dir.path(), "qd.prm"), dir / "QD.PRM");
  // The backslash separates directories, and each part is matched without regard to case.
  EXPECT_EQ(dos::FindFile(dir.path(), "sub\\tv.prm"), dir.path() / "Sub" / "TV.PRM");
  EXPECT_EQ(dos::FindFile(dir.path(), "X.TXT"), dir / "X.TXT");
  EXPECT_EQ(dos::FindFile(dir.path(), "x.txt"), dir / "x.txt");
  EXPECT_FALSE(dos::FindFile(dir.path(), "missing"));
  EXPECT_FALSE(dos::FindFile(dir.path(), ""));
  EXPECT_FALSE(dos::FindFile(dir.path(), "sub")) << "a directory is no file";
}

TEST(SearchFile, CurrentDirectoryFirstThenEachPathDirectory) {
  TempDir here, first, second;
  second.Write("ONLY.MSK", "2");
  second.Write("BOTH.MSK", "2");
  here.Write("BOTH.MSK", "here");
  here.Enter();
  std::string path = first.path().string() + ";" + second.path().string();
  EXPECT_EQ(dos::SearchFile("only.msk", path), second / "ONLY.MSK");
  // The hit in the current directory comes back as a bare relative name and hides the copy in the
  // second directory.
  EXPECT_EQ(dos::SearchFile("both.msk", path), std::filesystem::path("BOTH.MSK"));
  std::string colonPath = first.path().string() + ":" + second.path().string();
  EXPECT_EQ(dos::SearchFile("ONLY.MSK", colonPath), second / "ONLY.MSK");
  EXPECT_FALSE(dos::SearchFile("", path));
  EXPECT_FALSE(dos::SearchFile("none.msk", path));
}

TEST(BlockFile, ReadsWholeBlocksOnly) {
  TempDir dir;
  // 2049 bytes: block 1 is all a, block 2 all b, and block 3 would have a single byte.
  dir.Write("f", std::string(1024, 'a') + std::string(1024, 'b') + "c");
  dos::BlockFile file;
  std::array<std::uint8_t, 1024> block{};
  EXPECT_EQ(file.ReadBlock(1, block), dos::kIoFileNotOpen);
  ASSERT_TRUE(file.Open(dir / "f"));
  EXPECT_EQ(file.ReadBlock(2, block), dos::kIoOk);
  EXPECT_EQ(block[0], 'b');
  EXPECT_EQ(file.ReadBlock(3, block), dos::kIoReadPastEnd) << "a partial block";
  EXPECT_EQ(file.ReadBlock(0, block), dos::kIoReadPastEnd);
  EXPECT_EQ(file.ReadBlock(-4, block), dos::kIoReadPastEnd);
}
