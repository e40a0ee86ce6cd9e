/*
 * Checks how a file name for a document is made from a free text such as a customer's name.
 * DocumentStem reduces the text to at most eight characters, and NextFreeFileName adds a
 * three-digit number one above the highest found for that stem in the directory. The fixture puts
 * real files into a temporary directory, since the number depends on what lies there.
 */
#include "shared/texttools/document_name.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>

#include "support/temp_dir.h"

namespace texttools {
namespace {

namespace fs = std::filesystem;

TEST(DocumentStem, OnlyWhatIsSafeInAFileName) {
  struct Case {
    std::string_view base;
    std::string expected;
  };
  // Characters are dropped first and the rest is cut to eight afterwards: "Meier, Hans" becomes
  // MeierHans, then MeierHan. Points go at the front but stay inside, as in Dr.Kurz. A text with
  // nothing left gives an empty stem.
  const Case cases[] = {
      {"Meier, Hans", "MeierHan"},
      {"M\x81ller & S\x94hne", "M\x81ller&S"},  // umlauts are characters of their own
      {"../../etc/passwd", "etcpassw"},
      {"..\\..\\x", "x"},
      {"...versteckt", "versteck"},
      {"a\nb\tc\x7F" "d", "abcd"},
      {"Dr. Kurz", "Dr.Kurz"},
      {"  ,  ", ""},
      {"..", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DocumentStem(c.base), c.expected) << c.base;
  // The supplier program keeps the commas, nothing else.
  EXPECT_EQ(DocumentStem("Meier, Hans", DocumentCommas::kKept), "Meier,Ha");
  EXPECT_EQ(DocumentStem("  ,  ", DocumentCommas::kKept), ",");
  EXPECT_EQ(DocumentStem("../a,b", DocumentCommas::kKept), "a,b");
}

class NextFreeFileNameTest : public ::testing::Test {
 protected:
  void Files(std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) dir_.Write(n, "x");
  }
  DocumentName Next(std::string_view base) { return NextFreeFileName(base, dir_.path()); }
  testsupport::TempDir dir_;
};

TEST_F(NextFreeFileNameTest, CountsOnFromTheHighestNumber) {
  EXPECT_EQ(Next("Meier, Hans").name, "MeierHan.001");
  // Only the first of these counts: case is ignored, but TXT and 007x are no numbers and Other is
  // another stem. So 002 follows.
  Files({"MEIERHAN.001", "MEIERHAN.TXT", "meierhan.007x", "Other.005"});
  fs::create_directory(dir_ / "MeierHan.050");  // a directory is not seen
  const DocumentName next = Next("Meier, Hans");
  EXPECT_EQ(next.status, DocumentNameStatus::kOk);
  EXPECT_EQ(next.name, "MeierHan.002");
  // Numbers missing in between are not used: after 041 comes 042, though 003 is free.
  Files({"MeierHan.041"});
  EXPECT_EQ(Next("Meier, Hans").name, "MeierHan.042");
}

TEST_F(NextFreeFileNameTest, PointsInTheStemAndUmlautsOnDisk) {
  Files({"Dr.Kurz.003"});
  EXPECT_EQ(Next("Dr. Kurz").name, "Dr.Kurz.004");
  // The name on disk is UTF-8; the stem is CP437 and its case folds with it.
  Files({"M\xC3\x9CLLER.002"});  // MÜLLER.002
  EXPECT_EQ(Next("M\x81ller").name, "M\x81ller.003");
}

TEST_F(NextFreeFileNameTest, RefusesAnEmptyNameAndAFullSet) {
  EXPECT_EQ(Next(" , ").status, DocumentNameStatus::kNoName);
  // 999 is the last number, and a longer one such as 1234 also counts as a full set. The name
  // stays empty then, so the status must be looked at first.
  Files({"Voll.999"});
  EXPECT_EQ(Next("Voll").status, DocumentNameStatus::kAllTaken);
  EXPECT_TRUE(Next("Voll").name.empty());
  Files({"Lang.1234"});
  EXPECT_EQ(Next("Lang").status, DocumentNameStatus::kAllTaken);
  Files({"Fast.998"});
  EXPECT_EQ(Next("Fast").name, "Fast.999");
}

TEST(NextFreeFileName, ADirectoryThatIsNotThereCountsAsEmpty) {
  EXPECT_EQ(NextFreeFileName("Meier", "/nonexistent/dir/for/letters").name, "Meier.001");
}

}  // namespace
}  // namespace texttools
