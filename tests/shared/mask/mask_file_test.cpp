/*
 * Builds small mask files in memory, damages some of them byte by byte, and checks the result of
 * opening them and which masks can then be selected. Opening sets the module up afresh, reads the
 * header and follows the chain of directory blocks; lookups by mask number then work on the
 * entries found. The search tests place files with different mask numbers in different
 * directories, so the number that can be selected tells which file was opened.
 */
#include <cstdlib>
#include <functional>

#include "mask_fixture.h"

namespace masktest {
namespace {

maskc::MaskFileModel Masks(int count) {
  maskc::MaskFileModel model;
  for (int i = 1; i <= count; ++i) model.masks.push_back(Window(static_cast<std::int16_t>(i), 2, 2, 4, 10));
  return model;
}

class MaskFileTest : public MaskTest {};

TEST_F(MaskFileTest, OpensAndLooksUpMasksByNumber) {
  maskc::MaskFileModel model = Masks(3);
  model.masks[1].kind = fmt::kPageMask;
  model.masks[2].fields = {Field(1, 3, 3, 4), Field(2, 4, 3, 4)};
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  // Opening selects nothing: the current entry has number 0 until SelectMaskEntry succeeds.
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 0);
  EXPECT_EQ(mask::GetMaskKind(2), fmt::kPageMask);
  EXPECT_EQ(mask::GetMaskKind(1), fmt::kPlainMask);
  ASSERT_TRUE(mask::SelectMaskEntry(3));
  EXPECT_EQ(mask::GetFieldCount(), 2);
  // A number not in the file: kind 0, and selecting it keeps the current mask.
  EXPECT_EQ(mask::GetMaskKind(9), 0);
  EXPECT_FALSE(mask::SelectMaskEntry(9));
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 3);
}

// Both entries carry number 5 and differ in kind, so the kind returned shows which one was found.
TEST_F(MaskFileTest, FirstOfTwoEntriesWithOneNumberWins) {
  maskc::MaskFileModel model = Masks(2);
  model.masks[0].number = 5;
  model.masks[1].number = 5;
  model.masks[1].kind = fmt::kEntryMask;
  ASSERT_EQ(Open(model), mask::kMaskFileOpened);
  EXPECT_EQ(mask::GetMaskKind(5), fmt::kPlainMask);
}

TEST_F(MaskFileTest, SetUpIsDoneOnEveryOpeningEvenForAnEmptyName) {
  ASSERT_EQ(Open(Masks(1)), mask::kMaskFileOpened);
  ASSERT_TRUE(mask::SelectMaskEntry(1));
  mask::KeyHook() = [](mask::KeyCode& key) { key = 0; };
  // The current mask, the hook and this limit are all moved off their defaults first. The opening
  // fails, yet they must be back at 0, PassKeyUnchanged and 20.
  mask::MaxSavedScreens() = 25;
  EXPECT_EQ(mask::OpenMaskFile(""), mask::kMaskFileNotFound);
  EXPECT_EQ(mask::CurrentMaskEntry().maskNumber, 0);
  EXPECT_EQ(mask::KeyHook(), &mask::PassKeyUnchanged);
  EXPECT_EQ(mask::MaxSavedScreens(), 20);
}

TEST_F(MaskFileTest, TenMasksNeverFollowTheDirectoryLinkElevenFollowItOnce) {
  // One directory block holds ten entries. With exactly ten masks the link to the next block is
  // not needed, so even a link to block 99 does no harm; the eleventh mask lies in the second
  // block and needs the link.
  std::vector<std::uint8_t> ten = maskc::BuildMaskFile(Masks(10));
  SetWord(ten, 2, fmt::kBlockNextOffset, 99);  // would be broken if followed
  EXPECT_EQ(Open(ten), mask::kMaskFileOpened);
  EXPECT_EQ(mask::GetMaskKind(10), 0);
  EXPECT_TRUE(mask::SelectMaskEntry(10));

  EXPECT_EQ(Open(Masks(11)), mask::kMaskFileOpened);
  EXPECT_TRUE(mask::SelectMaskEntry(11));
}

struct DamageCase {
  const char* name;
  int maskCount;
  std::function<void(std::vector<std::uint8_t>&)> damage;
  std::int16_t result;
};

// gtest finds this by the argument's type and prints the case name in its messages.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class MaskFileDamage : public MaskTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(MaskFileDamage, GivesItsResultAndLeavesNoMaskFile) {
  const DamageCase& c = GetParam();
  std::vector<std::uint8_t> file = maskc::BuildMaskFile(Masks(c.maskCount));
  c.damage(file);
  EXPECT_EQ(Open(file), c.result);
  // Mask 1 was in the file before the damage, so this shows that a failed opening leaves no
  // entries to select.
  EXPECT_FALSE(mask::SelectMaskEntry(1));
}

using Bytes = std::vector<std::uint8_t>;

// The result tells how far the opening came: a bad or short header gives NotTorvan, a first
// directory block that is absent, cut short or wrongly numbered gives NotFound, and bad contents
// or a bad chain give Damaged. The chain cases need 11 masks, since ten fit in one block. Two
// blocks have room for 20 entries, so a count of 21 runs past the chain. The windows span rows 2
// to 4, so a top of 5 lies below the bottom.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskFileDamage,
    ::testing::Values(
        DamageCase{"MagicInCapitals", 1, [](Bytes& f) { std::copy_n("TORVAN", 6, f.begin() + 28); },
                   mask::kMaskFileNotTorvan},
        DamageCase{"OtherWord", 1, [](Bytes& f) { std::copy_n("Maskes", 6, f.begin() + 28); },
                   mask::kMaskFileNotTorvan},
        DamageCase{"ShorterThanTheHeader", 1, [](Bytes& f) { f.resize(500); }, mask::kMaskFileNotTorvan},
        DamageCase{"EmptyFile", 1, [](Bytes& f) { f.clear(); }, mask::kMaskFileNotTorvan},
        DamageCase{"NoDirectoryBlock", 1, [](Bytes& f) { f.resize(1024); }, mask::kMaskFileNotFound},
        DamageCase{"DirectoryBlockCutShort", 1, [](Bytes& f) { f.resize(1500); }, mask::kMaskFileNotFound},
        DamageCase{"Block2NotNumbered2", 1, [](Bytes& f) { SetWord(f, 2, 0, 5); }, mask::kMaskFileNotFound},
        DamageCase{"MaskCountZero", 1, [](Bytes& f) { SetWord(f, 1, 26, 0); }, mask::kMaskFileDamaged},
        DamageCase{"MaskCountNegative", 1, [](Bytes& f) { SetWord(f, 1, 26, -3); }, mask::kMaskFileDamaged},
        DamageCase{"ChainEndsEarly", 11, [](Bytes& f) { SetWord(f, 2, 2, 0); }, mask::kMaskFileDamaged},
        DamageCase{"ChainPointsPastTheEnd", 11, [](Bytes& f) { SetWord(f, 2, 2, 400); }, mask::kMaskFileDamaged},
        DamageCase{"LaterBlockWronglyNumbered", 11, [](Bytes& f) { SetWord(f, 3, 0, 7); }, mask::kMaskFileDamaged},
        DamageCase{"CountBeyondTheChain", 11, [](Bytes& f) { SetWord(f, 1, 26, 21); }, mask::kMaskFileDamaged},
        DamageCase{"FieldCountAbove128", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryFieldCount, 129); },
                   mask::kMaskFileDamaged},
        DamageCase{"FieldCountNegative", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryFieldCount, -1); },
                   mask::kMaskFileDamaged},
        DamageCase{"WindowBelowRow24", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryBottom, 25); },
                   mask::kMaskFileDamaged},
        DamageCase{"WindowPastColumn79", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryRight, 80); },
                   mask::kMaskFileDamaged},
        DamageCase{"WindowLeftOfColumn0", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryLeft, -1); },
                   mask::kMaskFileDamaged},
        DamageCase{"WindowUpsideDown", 1, [](Bytes& f) { SetEntryWord(f, 0, kEntryTop, 5); },
                   mask::kMaskFileDamaged}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST_F(MaskFileTest, MissingFileIsNotFound) { EXPECT_EQ(mask::OpenMaskFile("NONE.MSK"), mask::kMaskFileNotFound); }

// PATH as the mask file search sees it, restored after the test.
class MaskFileSearch : public MaskTest {
 protected:
  void SetUp() override {
    MaskTest::SetUp();
    const char* path = std::getenv("PATH");
    // Copied into a string, because the pointer from getenv may not survive a later setenv. PATH
    // belongs to the whole process, so TearDown must put it back.
    savedPath_ = path ? path : "";
  }
  void TearDown() override {
    ::setenv("PATH", savedPath_.c_str(), 1);
    MaskTest::TearDown();
  }
  std::string savedPath_;
};

TEST_F(MaskFileSearch, FindsTheFileInTheSecondPathDirectoryAndPrefersTheCurrentOne) {
  maskc::MaskFileModel inSecond = Masks(1);
  inSecond.masks[0].number = 2;
  maskc::MaskFileModel inCurrent = Masks(1);
  inCurrent.masks[0].number = 3;
  Install(maskc::BuildMaskFile(inSecond), "b/PROG.MSK");
  // Directory "a" exists but holds no mask file, so the search has to go on to "b". The lower-case
  // name must still find PROG.MSK.
  std::filesystem::create_directories(dir_ / "a");
  ::setenv("PATH", ((dir_ / "a").string() + ":" + (dir_ / "b").string()).c_str(), 1);

  ASSERT_EQ(mask::OpenMaskFile("prog.msk"), mask::kMaskFileOpened);
  EXPECT_TRUE(mask::SelectMaskEntry(2));

  // Now both places hold a PROG.MSK; mask 3 exists only in the one outside the PATH directories.
  Install(maskc::BuildMaskFile(inCurrent), "PROG.MSK");
  ASSERT_EQ(mask::OpenMaskFile("PROG.MSK"), mask::kMaskFileOpened);
  EXPECT_TRUE(mask::SelectMaskEntry(3));
  // The new opening replaces the old directory, so mask 2 from "b" can no longer be selected.
  EXPECT_FALSE(mask::SelectMaskEntry(2));
}

}  // namespace
}  // namespace masktest
