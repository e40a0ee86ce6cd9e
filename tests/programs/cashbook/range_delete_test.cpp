// The range delete of the list (F8): by number and by date, stopping with
// Esc, orders that have no range, and the range kept for the next time.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cashbook_fixture.h"

namespace programs::cashbook::test {
namespace {

std::vector<Entry> TwentyEntries() {
  static std::vector<std::string> dates;
  dates.clear();
  for (int i = 1; i <= 20; ++i) dates.push_back("202401" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  std::vector<Entry> entries;
  for (int i = 1; i <= 20; ++i) entries.push_back({i, dates[static_cast<std::size_t>(i - 1)].c_str(), "E ", 1.0 * i});
  return entries;
}

std::vector<std::int32_t> Numbers(const std::vector<CashBookRecord>& entries) {
  std::vector<std::int32_t> out;
  for (const CashBookRecord& rec : entries) out.push_back(rec.Get(CashBookRecord::kNumber));
  return out;
}

const std::string kNumberRange = "F8 Enter Ctrl-E \"10\" Enter Ctrl-E \"12\" Enter ";

class RangeDeleteTest : public CashBookTest {};

TEST_F(RangeDeleteTest, ByNumberDeletesTheRangeAndCountsIt) {
  AddEntries(TwentyEntries());
  EXPECT_FALSE(Run(kNumberRange));
  EXPECT_EQ(Cells(12, 45, 6), "     3");
  // Waiting for the last key, the mask says the walk is done.
  EXPECT_NE(Line(14).find("L\u00f6schen beendet"), std::string::npos) << Line(14);
  EXPECT_EQ(Line(14).find("Enter"), std::string::npos) << Line(14);
  ASSERT_TRUE(Run(kNumberRange + "x Esc"));
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 20; ++i)
    if (i < 10 || i > 12) expected.push_back(i);
  EXPECT_EQ(Numbers(StoredEntries()), expected);
}

TEST_F(RangeDeleteTest, ByDateEndsAtTheFirstEntryAfterTheRange) {
  AddEntries({{1, "20221231", "E ", 1}, {2, "20230101", "E ", 2}, {3, "20230615", "A ", 3},
              {4, "20231231", "E ", 4}, {5, "20240101", "E ", 5}, {6, "20230301", "E ", 6}});
  SetParameter(22, "1");
  ASSERT_TRUE(Run("F8 Enter \"01012023\" Enter \"31122023\" Enter x Esc"));
  EXPECT_EQ(Numbers(StoredEntries()), (std::vector<std::int32_t>{1, 5}));
}

TEST_F(RangeDeleteTest, NothingWhenFromIsAboveToOrEscapedOrTheOrderHasNoRange) {
  AddEntries(TwentyEntries());
  ASSERT_TRUE(Run("F8 Enter Ctrl-E \"12\" Enter Ctrl-E \"10\" Enter x Esc"));
  ASSERT_TRUE(Run("F8 Esc Esc"));                            // the warning
  ASSERT_TRUE(Run("F8 Enter Ctrl-E \"1\" Enter Esc Esc"));    // the range mask
  SetParameter(22, "2");
  EXPECT_FALSE(Run("F8 Enter"));
  EXPECT_NE(Line(24).find("nur nach Nummer oder Datum"), std::string::npos);
  ASSERT_TRUE(Run("F8 Enter x Esc"));
  EXPECT_EQ(StoredEntries().size(), 20u);
}

TEST_F(RangeDeleteTest, EscDuringTheWalkAsksWhetherToStop) {
  AddEntries(TwentyEntries());
  // "Nein": the walk goes on to the end of the range.
  ASSERT_TRUE(Run("F8 Enter Ctrl-E \"1\" Enter Ctrl-E \"5\" Enter ahead:Esc Right Enter x Esc"));
  EXPECT_EQ(StoredEntries().size(), 15u);
  // "Ja": it ends after the entry deleted before the question.
  ASSERT_TRUE(Run("F8 Enter Ctrl-E \"6\" Enter Ctrl-E \"20\" Enter ahead:Esc Enter Esc"));
  EXPECT_EQ(Numbers(StoredEntries()), (std::vector<std::int32_t>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST_F(RangeDeleteTest, TheNextDeleteOffersTheLastRange) {
  AddEntries(TwentyEntries());
  EXPECT_FALSE(Run(kNumberRange + "x F8 Enter"));
  EXPECT_EQ(Cells(9, 45, 7), "10     ");  // being edited: at the left edge
  EXPECT_EQ(Cells(10, 45, 7), "     12");
  EXPECT_EQ(Cells(12, 45, 6), "     0");
}

// Another program deletes entry 11 just before the walk reads it: the walk
// reports it, counts only the entries it deleted itself, and goes on.
std::int32_t gVanishing = 0;
int gDirectReads = 0;

records::RecordStatus DeleteBehindTheWalk(records::RecordOperation op) {
  if (op != 23 || ++gDirectReads != 2) return records::kStatusOk;
  namespace engine = platform::recordengine;
  engine::PositionBlock block{};
  std::array<std::uint8_t, 96> data{};
  std::array<std::uint8_t, 12> name{};
  std::string_view file = "QDKB.000    ";
  std::copy(file.begin(), file.end(), name.begin());
  std::int16_t length = 96;
  if (engine::Call(engine::kOpOpen, block, data, length, name, 0) != 0) return records::kStatusOk;
  std::array<std::uint8_t, 4> key{};
  for (int i = 0; i < 4; ++i) key[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(gVanishing >> (8 * i));
  length = 96;
  if (engine::Call(engine::kOpGetEqual, block, data, length, key, 0) == 0) engine::Call(engine::kOpDelete, block, data, length, key, 0);
  engine::Call(engine::kOpClose, block, data, length, name, 0);
  return records::kStatusOk;
}

TEST_F(RangeDeleteTest, AnEntryGoneDuringTheWalkIsReportedAndNotCounted) {
  AddEntries(TwentyEntries());
  gVanishing = 11;
  gDirectReads = 0;
  records::SetRecordCallObserver(DeleteBehindTheWalk);
  const bool ended = Run(kNumberRange + "x");
  records::SetRecordCallObserver(nullptr);
  EXPECT_FALSE(ended);  // waits for the last key, after the status box, shown once the batch is committed
  EXPECT_EQ(Cells(12, 45, 6), "     2");
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 20; ++i)
    if (i < 10 || i > 12) expected.push_back(i);
  EXPECT_EQ(Numbers(StoredEntries()), expected);
}

}  // namespace
}  // namespace programs::cashbook::test
