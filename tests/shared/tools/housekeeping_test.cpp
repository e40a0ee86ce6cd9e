/*
 * Checks clock texts, in-place shifting of an array and the saving and restoring of the working
 * directory, by comparing exact results. The fixed time and the saved directory are shared by the
 * whole process, so the tests that set them also clear them before they end. The shift tests work
 * on local arrays and need no such cleanup.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/dos/clock.h"
#include "shared/tools/current_dir.h"
#include "shared/tools/date_time.h"
#include "shared/tools/discard.h"
#include "shared/tools/shift_array.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

TEST(CompactDateTime, DigitsWithLeadingZeros) {
  platform::dos::DateTime fixed;
  fixed.year = 2024;
  fixed.month = 3;
  fixed.day = 7;
  fixed.hour = 9;
  fixed.minute = 5;
  fixed.second = 3;
  platform::dos::SetFixedTime(fixed);
  std::array<char, 8> date{};
  std::array<char, 6> time{};
  CompactDateText(date);
  CompactTimeText(time);
  platform::dos::ClearFixedTime();
  EXPECT_EQ(std::string(date.data(), date.size()), "20240307");
  EXPECT_EQ(std::string(time.data(), time.size()), "090503");
}

TEST(ShiftArray, MovesWholeElements) {
  struct Case {
    int count;
    std::array<int, 5> expected;
  };
  const Case cases[] = {
      {2, {2, 3, 4, 3, 4}},   // towards the front; the tail keeps its contents
      {-2, {0, 1, 0, 1, 2}},  // overlapping move up; the head keeps its contents
      {1, {1, 2, 3, 4, 4}},
      {-4, {0, 1, 2, 3, 0}},
      {0, {0, 1, 2, 3, 4}},
      {5, {0, 1, 2, 3, 4}},
      {-7, {0, 1, 2, 3, 4}},
  };
  for (const auto& c : cases) {
    std::array<int, 5> rows = {0, 1, 2, 3, 4};
    // A positive count moves element i + count to i: with 2, three of the five elements move and
    // the last two stay. A count as large as the array or larger moves nothing and still reports
    // success.
    EXPECT_TRUE(ShiftArray(std::span(rows), c.count));
    EXPECT_EQ(rows, c.expected) << c.count;
  }
}

TEST(ShiftArray, RefusesSizesBeyondTheBuffer) {
  std::array<std::byte, 12> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::byte(i);
  const auto before = bytes;
  EXPECT_FALSE(ShiftArray(bytes, 1, 4, 4));   // 16 bytes do not fit 12
  EXPECT_FALSE(ShiftArray(bytes, 1, -1, 4));
  EXPECT_FALSE(ShiftArray(bytes, 1, 2, -4));
  // A refused call must leave every byte as it was.
  EXPECT_EQ(bytes, before);
  // Only the n elements named move, not the whole buffer.
  EXPECT_TRUE(ShiftArray(bytes, 1, 2, 4));
  // Bytes 4 to 7 land on 0 to 3. The third element lies outside n, so its 8 does not reach byte 4.
  EXPECT_EQ(bytes[0], std::byte(4));
  EXPECT_EQ(bytes[4], std::byte(4));
  EXPECT_EQ(bytes[8], std::byte(8));
}

TEST(CurrentDir, RestoresTheSavedDirectory) {
  const fs::path start = fs::current_path();
  // The process id keeps parallel runs apart.
  const fs::path base = fs::temp_directory_path() / ("tools_dir_" + std::to_string(::getpid()));
  fs::create_directories(base / "a");
  fs::create_directories(base / "b");

  ResetCurrentDir();
  EXPECT_EQ(RestoreCurrentDir(), 3);  // nothing stored

  fs::current_path(base / "a");
  SaveCurrentDir();
  fs::current_path(base / "b");
  EXPECT_EQ(RestoreCurrentDir(), 0);
  // The temporary directory may be reached through a link, while the current path comes back
  // resolved.
  EXPECT_EQ(fs::current_path(), fs::canonical(base / "a"));

  fs::current_path(base / "b");
  // With the saved directory gone, the restore reports 3 and the process stays where it is.
  fs::remove(base / "a");
  EXPECT_EQ(RestoreCurrentDir(), 3);
  EXPECT_EQ(fs::current_path(), fs::canonical(base / "b"));

  // Leave the tree before deleting it, or the process would be left in a directory that no longer
  // exists.
  fs::current_path(start);
  fs::remove_all(base);
  ResetCurrentDir();
  DiscardResult(RestoreCurrentDir());
  DiscardFlag(true);
}

}  // namespace
}  // namespace tools
