// The list loop on the screen: rows shown and blanked, the highlight, the
// empty-list prompt and the hand-over of rows to the entry screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "listwindow_fixture.h"
#include "shared/mask/keys.h"
#include "shared/mask/settings.h"

namespace listwindowtest {
namespace {

namespace key = mask::key;
using listwindow::kAscending;
using listwindow::kFromStart;
using listwindow::ListProgram;
using listwindow::ListWindow;

constexpr int kFirstListRow = 5;  // screen row of list row 1
constexpr std::uint8_t kHighlight = 0x70;

std::vector<std::string> captured;
std::vector<std::uint8_t> capturedAttrs;  // column 2 of the 15 list rows
// Runs as the idle handler when a script reaches Idle. Each run replaces the snapshot before it,
// so a test sees the screen of its last Idle.
void Capture() {
  captured = headless::ScreenLines();
  capturedAttrs.clear();
  for (int i = 0; i < 15; ++i) capturedAttrs.push_back(headless::AttributeAt(kFirstListRow + i, 2));
}

class ListLoopTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    OpenMasks();
    platform::console::SetIdleHandler(Capture, 1000);
    // The snapshot outlives a single test. Emptied here, it makes CapturedText throw through at()
    // when no Idle came, instead of showing an earlier test's rows.
    captured.clear();
    list_.BindList({.mask = 1, .fieldsPerRow = 2, .bindRow = [](TestRow& row, std::int16_t field) {
                      mask::BindField(field, std::span(row.key));
                      mask::BindField(static_cast<std::int16_t>(field + 1), std::span(row.text));
                    }});
  }

  // The text of list row i as captured (columns 8-27; the frame character
  // before them takes three bytes).
  static std::string CapturedText(int i) { return captured.at(static_cast<std::size_t>(kFirstListRow + i - 1)).substr(10, 20); }
  // Returns the highlighted row from 1 to 15, 0 for none and -1 for more than one: with rows 2 and
  // 4 highlighted, row goes from 0 to 2 to -1 and stays there.
  static int HighlightedRow() {
    int row = 0;
    for (int i = 0; i < 15; ++i)
      if (capturedAttrs[static_cast<std::size_t>(i)] == kHighlight) row = row == 0 ? i + 1 : -1;
    return row;
  }

  // Finds the text by its letters and deletes it by the position found, through the unit given. A
  // failed assertion leaves only this function; the calling test goes on.
  static void DeleteText(records::RecordFileUnit& unit, int i) {
    records::BookingTextRecord rec;
    rec.SetText(records::BookingTextRecord::kLetter, KeyOf(i));
    ASSERT_TRUE(unit.GetRecord(5, rec.bytes));
    ASSERT_TRUE(unit.DeleteRecord(unit.GetPosition()));
  }

  void Fill(TestRow& row) {
    std::memcpy(row.key, record_.bytes.data(), sizeof row.key);
    std::memcpy(row.text, record_.bytes.data() + 2, sizeof row.text);
  }

  // Must stay declared before list_, whose initializer takes the bytes of this record; members are
  // initialized in the order of declaration.
  records::BookingTextRecord record_;
  ListWindow<TestRow> list_{records::BookingTextUnit(), record_.bytes, kAscending, [this](TestRow& row) { Fill(row); }};
};

TEST_F(ListLoopTest, RowsOfAShrunkListAreBlankedAndTheHighlightFollowsTheCursor) {
  FillBookingTexts(20);
  list_.ScrollList(kFromStart);
  // A second unit on the same file has a position of its own, so its deletions reach the list only
  // when the list reads again.
  records::RecordFileUnit other(records::kBookingTextFile);
  ASSERT_TRUE(other.OpenFile());
  ListProgram program{.programKey = [&](mask::KeyCode k) {
    if (k == key::kF5)  // another program deletes texts 4 to 20
      for (int i = 4; i <= 20; ++i) DeleteText(other, i);
    return true;
  }};
  // Down goes to row 2. After F5 has deleted the texts, Ctrl-Home reads the list again with 3 rows
  // and the cursor on row 1; three times Down gives 2, 3 and 3, and the second Idle captures that.
  headless::SetScript("Down Idle F5 Ctrl-Home Down Down Down Idle Esc");
  list_.Run(program);
  EXPECT_EQ(headless::KeysLeft(), 0u);
  // The text is padded to the 20 columns that CapturedText cuts out: 6 characters and 14 blanks.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(CapturedText(i), ("Text " + std::to_string(i)).append(14, ' ')) << i;
  for (int i = 4; i <= 15; ++i) EXPECT_EQ(CapturedText(i), std::string(20, ' ')) << i;
  EXPECT_EQ(HighlightedRow(), 3);  // Down on the last of 3 rows stays
}

TEST_F(ListLoopTest, EntryScreenDeletingItsRecordRestartsTheListAndKeepsTheKey) {
  FillBookingTexts(20);
  list_.ScrollList(kFromStart);
  std::int16_t seenRow = 0;
  std::int16_t stackInEntry = 0;
  ListProgram program{.entryScreen = [&](std::int32_t& position, std::int16_t row) {
    seenRow = row;
    stackInEntry = mask::SavedScreenCount();
    // The list reads in the order of key 0, so the loop has to put the key number back after the
    // entry screen.
    records::BookingTextUnit().SetKeyNumber(1);  // the entry screen looks something up by text
    ASSERT_TRUE(records::BookingTextUnit().DeleteRecord(position));
    // Position 0 reports that the row's record is gone, upon which the list starts over at its
    // first record.
    position = 0;
  }};
  // Only 5 of the 20 texts lie below the first 15, so PgDn shows texts 6 to 20 with the cursor
  // still on row 1. Two times Down leads to row 3, text 8, which Enter hands over.
  headless::SetScript("PgDn Down Down Enter Idle Esc");
  list_.Run(program);
  EXPECT_EQ(seenRow, 3);
  // The list's screen is saved while the entry screen runs and taken off the stack afterwards.
  EXPECT_EQ(stackInEntry, 1);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(records::BookingTextUnit().KeyNumber(), 0);
  EXPECT_EQ(HighlightedRow(), 1);
  EXPECT_EQ(CapturedText(1).substr(0, 6), "Text 1");
}

TEST_F(ListLoopTest, EmptyListPromptLeadsToANewRecordOrEndsTheLoop) {
  int entries = 0;
  ListProgram program{.programKey = [&](mask::KeyCode k) {
    // Other keys are left alone; at the prompt of an empty list they end the loop.
    if (k != key::kF3) return true;
    listwindow::NewRecordEntry(list_.Window(), [&](std::int32_t& position, std::int16_t row) {
      // With no rows there is no row to hand over, so the entry screen gets 0.
      EXPECT_EQ(row, 0);
      if (++entries == 1) return;  // Esc in the entry screen: nothing stored
      InsertBookingText("11", "neu");
      position = records::BookingTextUnit().GetPosition();
    }, false);
    return true;
  }};
  list_.ScrollList(kFromStart);
  // Cleared right before the run, so that the tones counted below are those of the loop alone.
  headless::ClearTones();
  // The first F3 stores nothing, so the prompt comes back; the second stores a record, and the
  // next Idle captures the list with its one row.
  headless::SetScript("Idle F3 F3 Idle Esc");
  list_.Run(program);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(headless::Tones().size(), 2u);  // the prompt twice
  EXPECT_EQ(CapturedText(1).substr(0, 3), "neu");
  EXPECT_EQ(HighlightedRow(), 1);
  EXPECT_EQ(mask::SavedScreenCount(), 0);

  // Emptied again, any key but F3 ends the loop.
  ASSERT_TRUE(records::BookingTextUnit().DeleteRecord(list_.RowAt(1).position));
  list_.ScrollList(kFromStart);
  headless::SetScript("A");
  list_.Run(program);
  EXPECT_EQ(headless::KeysLeft(), 0u);
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

// The cursor fields follow the heading and the 15 rows' data fields: the
// field numbers of the programs' list masks.
TEST_F(ListLoopTest, CursorFieldsFollowTheRowsFields) {
  struct Case {
    std::int16_t fieldsPerRow;
    bool heading;
    std::int16_t firstCursorField;
  };
  // The first cursor field is 15 times the fields per row, plus 1, plus 1 more with a heading: 5
  // fields with a heading give 75 + 1 + 1 = 77, 7 without one give 105 + 1 = 106.
  for (const Case& c : {Case{5, true, 77}, Case{7, true, 107}, Case{7, false, 106}, Case{4, false, 61},
                        Case{6, false, 91}, Case{6, true, 92}, Case{5, false, 76}, Case{2, false, 31}}) {
    // On row 1 the row cursor equals the first cursor field, which the last check of the loop
    // relies on.
    list_.SetCursorRow(1);
    list_.BindList({.mask = 1, .fieldsPerRow = c.fieldsPerRow, .heading = c.heading});
    EXPECT_EQ(list_.FirstCursorField(), c.firstCursorField) << c.fieldsPerRow << c.heading;
    // Each of the 15 rows has one cursor field, so the last lies 14 after the first.
    EXPECT_EQ(list_.LastCursorField(), c.firstCursorField + 14);
    EXPECT_EQ(list_.RowCursor(), c.firstCursorField);
  }
}

TEST_F(ListLoopTest, EmptyListPromptShowsMask5OverTheList) {
  headless::SetScript("Idle Esc");
  EXPECT_EQ(listwindow::EmptyListPrompt(5), key::kEsc);
  bool shown = false;
  // The snapshot was taken while the prompt waited for its key; any screen line may hold the text.
  for (const std::string& line : captured) shown = shown || line.find("Keine Eintr") != std::string::npos;
  EXPECT_TRUE(shown);
  EXPECT_EQ(headless::ScreenLine(1).substr(5, 13), "Buchungstexte");
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

}  // namespace
}  // namespace listwindowtest
