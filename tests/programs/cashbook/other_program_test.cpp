// Another program changing the cash book while this one runs: the customer
// program's place is taken by this test binary, which, started with
// CASHBOOK_TEST_CHILD set, inserts, changes or deletes one entry and ends.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cashbook_fixture.h"
#include "support/record_calls.h"

namespace programs::cashbook::test {
namespace {

constexpr char kChildVariable[] = "CASHBOOK_TEST_CHILD";

// "insert N", "change N" (its amount one more) or "delete N" on QDKB.000
// in the current directory.
int RunChildAction(const std::string& action) {
  const std::int32_t number = std::atoi(action.c_str() + action.find(' ') + 1);
  if (!records::CashBookUnit().OpenFile()) return 2;
  CashBookRecord rec;
  rec.Clear();
  rec.Set(CashBookRecord::kNumber, number);
  bool done = false;
  if (action.rfind("insert", 0) == 0) {
    rec.SetText(CashBookRecord::kDate, "20240201");
    rec.SetText(CashBookRecord::kKind, "E ");
    rec.SetValue(CashBookRecord::kAmount, 1);
    rec.SetText(CashBookRecord::kPaymentKind, "K");
    done = records::CashBookUnit().InsertRecord(rec);
  } else if (action.rfind("change", 0) == 0) {
    if (records::CashBookUnit().GetRecord(5, rec)) {
      rec.SetValue(CashBookRecord::kAmount, rec.Value(CashBookRecord::kAmount) + 1);
      done = records::CashBookUnit().UpdateRecord(rec);
    }
  } else if (records::CashBookUnit().GetRecord(5, rec)) {
    done = records::CashBookUnit().DeleteRecord(records::CashBookUnit().GetPosition());
  }
  records::CashBookUnit().CloseFile();
  return done ? 0 : 3;
}

// Runs before the tests when this binary is the stand-in program.
const bool kStandIn = [] {
  if (const char* action = std::getenv(kChildVariable)) std::_Exit(RunChildAction(action));
  return false;
}();

class OtherProgramTest : public CashBookTest {
 protected:
  void SetUp() override {
    CashBookTest::SetUp();
    std::filesystem::create_directories(dir_ / "bin");
    std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"), dir_ / "bin" / "QDMODKU");
    AddEntries({{1, "20240105", "E ", 10, 16}, {2, "20240106", "E ", 20, 16}});
  }
  void Child(const char* action) { child_.emplace(kChildVariable, action); }
  std::optional<testsupport::ScopedEnv> child_;
};

// The number of a new entry is taken again when it is stored.
TEST_F(OtherProgramTest, NewEntryTakesTheNumberAgainAtTheInsert) {
  Child("insert 3");
  EXPECT_FALSE(Run("F3"));
  EXPECT_EQ(Cells(5, 21, 7), "      3");
  ASSERT_TRUE(Run("F3 Alt-K Down Down Down Down Ctrl-E \"5\" F2 Esc"));
  const auto entries = StoredEntries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_DOUBLE_EQ(StoredEntry(3)->Value(CashBookRecord::kAmount), 1);
  EXPECT_DOUBLE_EQ(StoredEntry(4)->Value(CashBookRecord::kAmount), 5);
}

// Another program inserts the next number while this one stores its new
// entry, after the number was read: the read and the insert are one
// transaction, so the other program's insert does not get in between (it
// waits, and here, with this program waiting for it, gives up) and the new
// entry is stored under its number without a duplicate's status box.
TEST_F(OtherProgramTest, ANewEntrysNumberIsReadInsideItsInsertsTransaction) {
  Child("insert 3");
  int otherProgram = -1;
  testsupport::RecordCallWatch calls;
  calls.OnCall([&](records::RecordOperation op) {
    if (op == platform::recordengine::kOpInsert && otherProgram < 0)
      otherProgram = platform::dos::RunSiblingProgram("QDMODKU");
    return records::kStatusOk;
  });
  headless::ClearTones();
  EXPECT_FALSE(Run("F3 Down Down Down Down Ctrl-E \"5\" F2"));
  EXPECT_NE(otherProgram, 0) << "the other program inserted between the number's read and the insert";
  EXPECT_FALSE(testsupport::StatusBoxSounded());
  ASSERT_TRUE(StoredEntry(3).has_value());
  EXPECT_DOUBLE_EQ(StoredEntry(3)->Value(CashBookRecord::kAmount), 5);
}

// An entry deleted since the list was filled: the status box, no entry
// screen, and the list starts again.
TEST_F(OtherProgramTest, EntryGoneBeforeEnterEndsWithTheStatusBox) {
  Child("delete 2");
  EXPECT_FALSE(Run("Alt-K Enter"));
  EXPECT_NE(Line(24).find("QDKB.000"), std::string::npos);
  AddEntries({{2, "20240106", "E ", 20, 16}});
  EXPECT_FALSE(Run("Alt-K Enter x"));
  EXPECT_EQ(Line(5).find("Buchungsnummer"), std::string::npos);
  EXPECT_EQ(Cells(6, 11, 7), "      1");
}

// Gone while the entry screen is open: a save updates nothing else and
// ends with the status box; a delete is reported and the screen stays.
TEST_F(OtherProgramTest, EntryGoneWhileOpenIsNeitherUpdatedNorTakenAsDeleted) {
  Child("delete 2");
  ASSERT_TRUE(Run("Enter Alt-K Down Down Down Down Ctrl-E \"99\" F2 x x Esc"));
  const auto entries = StoredEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_DOUBLE_EQ(entries[0].Value(CashBookRecord::kAmount), 10);

  AddEntries({{2, "20240106", "E ", 20, 16}});
  EXPECT_FALSE(Run("Enter Alt-K F8 Enter x x"));
  EXPECT_NE(Line(5).find("Buchungsnummer"), std::string::npos);
}

// Changed by another program while the screen is open: F8 deletes nothing
// (the conflict's status box), and a save after it is refused as well.
TEST_F(OtherProgramTest, EntryChangedWhileOpenIsNeitherDeletedNorOverwritten) {
  Child("change 2");
  EXPECT_FALSE(Run("Enter Alt-K F8 Enter"));
  EXPECT_NE(Line(24).find("(80)"), std::string::npos) << Line(24);
  ASSERT_TRUE(StoredEntry(2).has_value());
  EXPECT_DOUBLE_EQ(StoredEntry(2)->Value(CashBookRecord::kAmount), 21);

  EXPECT_FALSE(Run("Enter Alt-K F8 Enter x Down Down Down Down Ctrl-E \"5\" F2"));
  EXPECT_NE(Line(24).find("(80)"), std::string::npos) << Line(24);
  EXPECT_DOUBLE_EQ(StoredEntry(2)->Value(CashBookRecord::kAmount), 22);
}

}  // namespace
}  // namespace programs::cashbook::test
