// Filling and moving the 15 rows of a list over booking-text files of
// several sizes, in both directions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "listwindow_fixture.h"
#include "shared/mask/keys.h"

namespace listwindowtest {
namespace {

namespace key = mask::key;
using listwindow::kAscending;
using listwindow::kFromCurrent;
using listwindow::kFromStart;
using listwindow::kNewestFirst;
using listwindow::KeyOrder;
using listwindow::ListWindow;

class ListScrollTest : public ListWindowTest {
 protected:
  // The list over the booking texts, its rows showing the key.
  std::unique_ptr<ListWindow<TestRow>> MakeList(KeyOrder order) {
    return std::make_unique<ListWindow<TestRow>>(records::BookingTextUnit(), record_.bytes, order, [this](TestRow& row) {
      std::memcpy(row.key, record_.bytes.data(), sizeof row.key);
      std::memcpy(row.text, record_.bytes.data() + 2, sizeof row.text);
    });
  }
  // The key values of the rows in use (2 × the text's number).
  static std::vector<int> Shown(ListWindow<TestRow>& list) {
    std::vector<int> keys;
    for (int i = 1; i <= list.RowCount(); ++i) keys.push_back(std::stoi(std::string(list.RowAt(i).key, 2)));
    return keys;
  }
  // Texts from..to as key values, in that order (from > to counts down).
  static std::vector<int> Texts(int from, int to) {
    std::vector<int> keys;
    for (int i = from;; i += from <= to ? 1 : -1) {
      keys.push_back(2 * i);
      if (i == to) break;
    }
    return keys;
  }

  records::BookingTextRecord record_;
};

// What the user sees of a list of n records: the record numbers of the
// rows and the highlighted row, moved by the rules the programs rely on.
struct ListModel {
  int n;
  bool newestFirst;
  int top = 0;
  int cursor = 0;
  int Count() const { return std::min(n, 15); }
  std::vector<int> Rows() const {
    std::vector<int> keys;
    for (int j = top; j < top + Count(); ++j) keys.push_back(2 * (newestFirst ? n - j : j + 1));
    return keys;
  }
  void Press(mask::KeyCode k) {
    const int last = Count() - 1;
    switch (k) {
      case key::kDown: if (cursor < last) ++cursor; else if (top + Count() < n) ++top; break;
      case key::kUp: if (cursor > 0) --cursor; else if (top > 0) --top; break;
      case key::kPgDn: { int m = std::min(14, n - top - Count()); if (m > 0) top += m; else cursor = last; break; }
      case key::kPgUp: { int m = std::min(14, top); if (m > 0) top -= m; else cursor = 0; break; }
      case key::kCtrlHome: top = 0; cursor = 0; break;
      case key::kCtrlEnd: top = n - Count(); cursor = last; break;
      case key::kCtrlPgUp: cursor = 0; break;
      case key::kCtrlPgDn: cursor = last; break;
      default: break;
    }
  }
};

struct SizeAndOrder {
  int n;
  bool newestFirst;
};

class ListNavigationTest : public ListScrollTest, public ::testing::WithParamInterface<SizeAndOrder> {};

TEST_P(ListNavigationTest, KeysMoveRowsAndHighlightAsTheUserExpects) {
  const SizeAndOrder p = GetParam();
  FillBookingTexts(p.n);
  auto list = MakeList(p.newestFirst ? kNewestFirst : kAscending);
  list->ScrollList(kFromStart);
  ListModel model{p.n, p.newestFirst};
  ASSERT_EQ(Shown(*list), model.Rows());
  const std::vector<mask::KeyCode> keys = {
      key::kPgUp,  key::kUp,   key::kPgDn,   key::kPgDn,    key::kPgDn,     key::kPgDn,  key::kDown,
      key::kDown,  key::kPgUp, key::kCtrlPgDn, key::kDown,  key::kDown,     key::kDown,  key::kCtrlEnd,
      key::kDown,  key::kPgDn, key::kUp,     key::kCtrlPgUp, key::kUp,      key::kUp,    key::kPgUp,
      key::kPgUp,  key::kPgUp, key::kUp,     key::kCtrlEnd, key::kCtrlHome, key::kTab,   key::kBlank,
      key::kShiftTab, key::kBackspace};
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      list->Window().Navigate(keys[i]);
      model.Press(keys[i] == key::kTab || keys[i] == key::kBlank ? key::kDown
                  : keys[i] == key::kShiftTab || keys[i] == key::kBackspace ? key::kUp
                                                                            : keys[i]);
      ASSERT_EQ(Shown(*list), model.Rows()) << "key " << i << " round " << round;
      ASSERT_EQ(list->CursorRow(), model.cursor + 1) << "key " << i << " round " << round;
    }
    // The second round walks down row by row first.
    for (int i = 0; i < 20; ++i) {
      list->Window().Navigate(key::kDown);
      model.Press(key::kDown);
    }
    ASSERT_EQ(Shown(*list), model.Rows());
  }
  for (int i = list->RowCount() + 1; i <= 15; ++i) EXPECT_EQ(list->RowAt(i).position, 0) << i;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ListNavigationTest,
                         ::testing::Values(SizeAndOrder{1, false}, SizeAndOrder{3, false}, SizeAndOrder{7, false},
                                           SizeAndOrder{8, false}, SizeAndOrder{9, false}, SizeAndOrder{15, false},
                                           SizeAndOrder{16, false}, SizeAndOrder{40, false}, SizeAndOrder{1, true},
                                           SizeAndOrder{3, true}, SizeAndOrder{7, true}, SizeAndOrder{8, true},
                                           SizeAndOrder{9, true}, SizeAndOrder{15, true}, SizeAndOrder{16, true},
                                           SizeAndOrder{40, true}));

TEST_F(ListScrollTest, PagesKeepOneRowAndReportWhetherTheyMoved) {
  FillBookingTexts(40);
  auto list = MakeList(kAscending);
  EXPECT_TRUE(list->ScrollList(kFromStart));
  EXPECT_TRUE(list->ScrollList(14));
  EXPECT_EQ(Shown(*list), Texts(15, 29));
  EXPECT_TRUE(list->ScrollList(14));  // only 11 followed
  EXPECT_EQ(Shown(*list), Texts(26, 40));
  EXPECT_FALSE(list->ScrollList(14));
  EXPECT_TRUE(list->ScrollList(-14));
  EXPECT_EQ(Shown(*list), Texts(12, 26));
}

TEST_F(ListScrollTest, ShortFillsShowEveryRecordAndReturnFalse) {
  FillBookingTexts(3);
  for (KeyOrder order : {kAscending, kNewestFirst}) {
    auto list = MakeList(order);
    EXPECT_FALSE(list->ScrollList(kFromStart));
    EXPECT_EQ(Shown(*list), order.startOp == kAscending.startOp ? Texts(1, 3) : Texts(3, 1));
    for (int i = 4; i <= 15; ++i) EXPECT_EQ(list->RowAt(i).position, 0);
  }
}

TEST_F(ListScrollTest, EmptyFileLeavesNoRows) {
  auto list = MakeList(kAscending);
  EXPECT_FALSE(list->ScrollList(kFromStart));
  EXPECT_EQ(list->RowCount(), 0);
  EXPECT_FALSE(list->ScrollList(1));
  EXPECT_EQ(list->RowCount(), 0);
}

// After an insert the file stands on the new record: the fill from there
// puts it in row 1, or near the end fills from before so 15 rows show,
// with the highlight on it.
TEST_F(ListScrollTest, FillFromTheInsertedRecord) {
  FillBookingTexts(40);
  struct Case {
    KeyOrder order;
    const char* key;
    int cursorRow;
    int firstRow;  // key value in row 1
  };
  for (const Case& c : {Case{kAscending, "41", 1, 41}, Case{kAscending, "79", 14, 54},
                        Case{kNewestFirst, "79", 1, 79}, Case{kNewestFirst, "03", 14, 28}}) {
    auto list = MakeList(c.order);
    list->ScrollList(kFromStart);
    InsertBookingText(c.key, "neu");
    list->ScrollList(kFromCurrent);
    ASSERT_EQ(list->RowCount(), 15) << c.key;
    EXPECT_EQ(Shown(*list).front(), c.firstRow) << c.key;
    EXPECT_EQ(std::string(list->RowAt(list->CursorRow()).key, 2), c.key);
    EXPECT_EQ(list->CursorRow(), c.cursorRow) << c.key;
    records::BookingTextRecord rec;
    rec.SetText(records::BookingTextRecord::kLetter, c.key);
    ASSERT_TRUE(records::BookingTextUnit().GetRecord(5, rec));
    ASSERT_TRUE(records::BookingTextUnit().DeleteRecord(records::BookingTextUnit().GetPosition()));
  }
}

TEST_F(ListScrollTest, ShortListMovesOverARecordAddedBehindItWithoutGrowing) {
  FillBookingTexts(5);
  auto list = MakeList(kAscending);
  list->ScrollList(kFromStart);
  InsertBookingText(KeyOf(6), "Text 6");
  list->SetCursorRow(5);
  list->Window().Navigate(key::kDown);
  EXPECT_EQ(Shown(*list), Texts(2, 6));
  EXPECT_EQ(list->CursorRow(), 5);
}

// Another program deletes the record a move starts from: the status box
// shows, the rows stay and the move counts as done.
TEST_F(ListScrollTest, AnchorDeletedByAnotherPositionBlock) {
  FillBookingTexts(40);
  records::RecordFileUnit other(records::kBookingTextFile);
  ASSERT_TRUE(other.OpenFile());
  for (int anchorRow : {15, 1}) {
    auto list = MakeList(kAscending);
    list->ScrollList(kFromStart);
    list->ScrollList(anchorRow == 1 ? 14 : 0);
    const std::vector<int> before = Shown(*list);
    ASSERT_TRUE(other.DeleteRecord(list->RowAt(anchorRow).position));
    headless::SetScript("Esc");  // the key that closes the status box
    const std::size_t tones = ToneCount();
    EXPECT_TRUE(list->ScrollList(anchorRow == 1 ? -1 : 1));
    EXPECT_EQ(Shown(*list), before);
    EXPECT_EQ(ToneCount(), tones + 1);
    EXPECT_EQ(headless::KeysLeft(), 0u);
    list->ScrollList(kFromStart);
    EXPECT_EQ(list->RowCount(), 15);
  }
}

// The cash book's layout switch: the same rows again from row 1's record,
// or from the start when another program has deleted it meanwhile.
TEST_F(ListScrollTest, RefillFromRowOnesRecord) {
  FillBookingTexts(40);
  records::RecordFileUnit other(records::kBookingTextFile);
  ASSERT_TRUE(other.OpenFile());
  auto list = MakeList(kNewestFirst);
  list->ScrollList(kFromStart);
  list->ScrollList(14);
  list->SetCursorRow(9);
  list->RefillFrom(list->RowAt(1).position);
  EXPECT_EQ(Shown(*list), Texts(26, 12));
  EXPECT_EQ(list->CursorRow(), 1);
  ASSERT_TRUE(other.DeleteRecord(list->RowAt(1).position));
  headless::SetScript("Esc");
  list->RefillFrom(list->RowAt(1).position);
  std::vector<int> withoutText26 = Texts(40, 27);
  withoutText26.push_back(2 * 25);
  EXPECT_EQ(Shown(*list), withoutText26);
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

std::vector<records::RecordOperation> sentOps;
records::RecordStatus RecordOp(records::RecordOperation op) {
  sentOps.push_back(op);
  return records::kStatusOk;
}

// One row more costs the anchor's read by position, one get in key order
// and the new row's position, not a refill of 15 rows.
TEST_F(ListScrollTest, OneRowMoveReadsOneRecordBeyondItsAnchor) {
  FillBookingTexts(40);
  auto list = MakeList(kAscending);
  list->ScrollList(kFromStart);
  list->SetCursorRow(15);
  records::SetRecordCallObserver(RecordOp);
  sentOps.clear();
  list->Window().Navigate(key::kDown);
  EXPECT_EQ(sentOps, (std::vector<records::RecordOperation>{23, 6, 22}));
  list->SetCursorRow(1);
  sentOps.clear();
  list->Window().Navigate(key::kUp);
  EXPECT_EQ(sentOps, (std::vector<records::RecordOperation>{23, 7, 22}));
  sentOps.clear();
  list->Window().Navigate(key::kPgDn);
  EXPECT_EQ(sentOps.size(), 1u + 2 * 14);
  EXPECT_EQ(Shown(*list), Texts(15, 29));
}

// Reads that fail other than at the end of the order (a damaged record, a
// lock of another program): the status box once a fill or move, and the
// rows keep what could be read.
records::RecordStatus gFailingStatus = 0;
std::vector<records::RecordOperation> gFailingOps;
records::RecordStatus FailChosenOps(records::RecordOperation op) {
  return std::ranges::find(gFailingOps, op) != gFailingOps.end() ? gFailingStatus : 0;
}

TEST_F(ListScrollTest, AReadFailureOtherThanTheEndIsShownOnceAndTheRowsKeepWhatWasRead) {
  constexpr std::int16_t kGetNext = 6, kGetPrevious = 7, kGetFirst = 12, kGetLast = 13;
  FillBookingTexts(40);
  records::SetRecordCallObserver(FailChosenOps);
  gFailingStatus = 2;
  const struct {
    KeyOrder order;
    std::vector<records::RecordOperation> failing;
    std::vector<int> shown;
  } cases[] = {
      {kAscending, {kGetNext}, Texts(1, 1)},                  // stops after its first row
      {kNewestFirst, {kGetLast}, Texts(15, 1)},               // from the other end, as Ctrl-End
      {kNewestFirst, {kGetLast, kGetFirst}, {}},              // nothing readable: one box
      {kAscending, {kGetFirst, kGetPrevious}, Texts(40, 40)}, // the other end, and no way back
  };
  for (const auto& c : cases) {
    auto list = MakeList(c.order);
    gFailingOps = c.failing;
    headless::ClearTones();
    headless::SetScript("Space Space");
    list->ScrollList(kFromStart);
    EXPECT_EQ(Shown(*list), c.shown);
    EXPECT_EQ(headless::KeysLeft(), 1u) << "one box";
  }
  // A move that meets the failure keeps its rows, with one box.
  gFailingOps = {};
  auto list = MakeList(kAscending);
  ASSERT_TRUE(list->ScrollList(kFromStart));
  gFailingOps = {kGetNext};
  headless::SetScript("Space Space");
  EXPECT_FALSE(list->ScrollList(14));
  EXPECT_EQ(Shown(*list), Texts(1, 15));
  EXPECT_EQ(headless::KeysLeft(), 1u);
  gFailingOps = {};
}

}  // namespace
}  // namespace listwindowtest
