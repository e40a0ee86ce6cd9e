// Pick lists: their rows, where they start, the keys, the letter search,
// the key number and the screen given back on every way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listwindow_fixture.h"
#include "shared/listwindow/pick_list.h"
#include "shared/mask/settings.h"
#include "tools/paramc/param_compiler.h"

namespace listwindowtest {
namespace {

using listwindow::ShowCustomerPickList;

constexpr int kFirstPickRow = 8;  // screen row of pick row 1
constexpr int kPickColumn = 20;

std::vector<std::string> pickScreen;
// Runs as the idle handler while the list is still open, at the Idle in a key script. By the time
// the pick list returns, the caller's screen is back, so this copy is the only view of the rows a
// test has.
void CapturePick() { pickScreen = headless::ScreenLines(); }

// Each test puts records on file, loads a key script and opens a list, which takes its keys from
// that script. What the list showed is checked through pickScreen, what it chose through the
// record, and what it left behind through the key number and the count of saved screens.
class PickListTest : public ListWindowTest {
 protected:
  // The base SetUp comes first, since it resets the units and creates the record files that are
  // opened here. Clearing pickScreen keeps a test without an Idle in its script from reading the
  // screen of an earlier test.
  void SetUp() override {
    ListWindowTest::SetUp();
    OpenMasks();
    ASSERT_TRUE(records::CustomerUnit().OpenFile());
    ASSERT_TRUE(records::CostTypeUnit().OpenFile());
    ASSERT_TRUE(records::SupplierUnit().OpenFile());
    platform::console::SetIdleHandler(CapturePick, 1000);
    pickScreen.clear();
  }

  // Writes the same key number under parameters 400 (customers) and 401 (suppliers). Call it
  // before the list is opened; a second call replaces the file, as the letter search test does for
  // each case.
  void WriteListKeys(int listKey) {
    std::vector<std::string> errors;
    std::vector<std::uint8_t> file = paramc::CompileParameterSource(
        "400 | Integer 2B | J | Kunden Auswahl | " + std::to_string(listKey) + "\n" +
            "401 | Integer 2B | J | Lieferanten Auswahl | " + std::to_string(listKey) + "\n",
        errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    dir_.Write("QD.PRM", std::string(file.begin(), file.end()));
  }

  // Customers 1..n, Kurzname "K" + two digits, Name1 "Kunde n".
  static void FillCustomers(int n) {
    // The zero keeps the short names in the order of the numbers: K02 sorts before K12, where a
    // plain K2 would follow it. This holds up to 99.
    for (int i = 1; i <= n; ++i) InsertCustomer(i, "K" + std::string(i < 10 ? "0" : "") + std::to_string(i), "Kunde " + std::to_string(i));
  }
  static void InsertCustomer(int number, const std::string& shortName, const std::string& name) {
    records::CustomerRecord rec;
    rec.Clear();
    rec.Set(records::CustomerRecord::kNumber, number);
    rec.SetText(records::CustomerRecord::kShortName, shortName);
    rec.SetText(records::CustomerRecord::kName1, name);
    ASSERT_TRUE(records::CustomerUnit().InsertRecord(rec));
  }
  // A record with nothing but its number, used as the starting point of a list. Number 0 is on
  // file in no test and so stands for no start record.
  static records::CustomerRecord Customer(int number) {
    records::CustomerRecord rec;
    rec.Clear();
    rec.Set(records::CustomerRecord::kNumber, number);
    return rec;
  }

  // Row i of the pick list as captured (its 40 cells; the frame character
  // before them takes three bytes).
  static std::string PickText(int i) {
    // The lines are UTF-8, so bytes and cells differ: 19 cells of one byte and the frame character
    // of three put column 20 at byte 22, hence the + 2. An umlaut inside the row would make the 40
    // bytes fewer than 40 cells.
    return pickScreen.at(static_cast<std::size_t>(kFirstPickRow + i - 1)).substr(kPickColumn + 2, 40);
  }
};

// Cuts as well as pads: a text longer than width loses its end.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Calls the row formatters directly, without a window. The supplier case is given customer bytes,
// so it also relies on number and name lying at the same place in both records. In the customer
// row the number takes six cells and a blank one, which leaves 33 of the 40 x.
TEST_F(PickListTest, RowTextsOfTheSharedFiles) {
  records::BookingTextRecord text;
  text.Clear();
  text.SetText(records::BookingTextRecord::kLetter, "M");
  text.SetText(records::BookingTextRecord::kText, "Miete B\x81ro");
  records::CostTypeRecord cost;
  cost.Clear();
  cost.SetText(records::CostTypeRecord::kNumber, "4900");
  cost.SetText(records::CostTypeRecord::kName, "Porto");
  records::CustomerRecord customer = Customer(123);
  customer.SetText(records::CustomerRecord::kName1, std::string(40, 'x'));
  struct Case {
    const listwindow::PickListKind* kind;
    std::span<const std::uint8_t> record;
    std::string expected;
  };
  for (const Case& c : {Case{&listwindow::kBookingTextPickList, text.bytes, Padded("Alt-M Miete B\x81ro", 66)},
                        Case{&listwindow::kCostTypePickList, cost.bytes, Padded("4900 Porto", 35)},
                        Case{&listwindow::kCustomerPickList, customer.bytes, "   123 " + std::string(33, 'x')},
                        Case{&listwindow::kSupplierPickList, customer.bytes, "   123 " + std::string(33, 'x')}}) {
    // The row is longer than any textWidth, and the formatter gets only the front part. Comparing
    // all 80 characters therefore also shows that nothing was written behind the width.
    std::string row(80, ' ');
    c.kind->formatRow(c.record, std::span(row).first(c.kind->textWidth));
    EXPECT_EQ(row, Padded(c.expected, 80)) << c.kind->title;
  }
}

TEST_F(PickListTest, FewRecordsShowAllAndTheBottomKeysStay) {
  for (const char* number : {"1000", "2000", "3000"}) {
    records::CostTypeRecord rec;
    rec.Clear();
    rec.SetText(records::CostTypeRecord::kNumber, number);
    rec.SetText(records::CostTypeRecord::kName, std::string("Art ") + number);
    ASSERT_TRUE(records::CostTypeUnit().InsertRecord(rec));
  }
  records::CostTypeRecord chosen;
  chosen.Clear();
  // Two Down reach the third and last record; the third Down, PgDn and the next Down must leave
  // the cursor there. Esc closes the help page that F1 opened. If it reached the list instead, the
  // call would return false.
  headless::SetScript("Down Down Down PgDn Down F1 Esc Idle Enter");  // the help page in between
  EXPECT_TRUE(listwindow::ShowCostTypePickList(25, 26, chosen));
  EXPECT_EQ(chosen.Text(records::CostTypeRecord::kNumber), "3000");
  EXPECT_EQ(pickScreen.at(7).substr(kPickColumn + 2, 11), "Kostenarten");
  EXPECT_EQ(PickText(1).substr(0, 13), "1000 Art 1000");
  // Three records fill rows 1 to 3 of the eight; the rest must be blank, with no leftovers from
  // the help page.
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(PickText(i), std::string(40, ' ')) << i;
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

// Where the list starts and how far the keys move it, over 20 customers.
TEST_F(PickListTest, StartRecordPagesAndEnds) {
  FillCustomers(20);
  struct Case {
    int start;            // customer asked for, 0 = none on file
    const char* keys;
    int picked;           // customer Enter returns
    int firstShown;       // customer in row 1 before Enter
  };
  // The window has eight rows and a page moves seven, so one record stays in view. From 14 only
  // seven records are left, so the list opens at 13; PgUp then goes to 6, and the next one stops
  // at 1 because seven back would pass the first record.
  for (const Case& c : {Case{19, "Idle Enter", 19, 13},  // filled backwards, cursor on 19 (row 7)
                        Case{99, "Idle Enter", 1, 1},     // not on file: from the first
                        Case{0, "Ctrl-End Idle Enter", 20, 13},
                        Case{5, "PgDn Idle Enter", 12, 12},  // 5-12, then 12-19
                        Case{1, "PgDn PgDn Idle Enter", 13, 13},  // 8-15, then only 5 more: 13-20
                        Case{1, "PgDn PgDn PgDn Idle Ctrl-PgUp Ctrl-PgDn Enter", 20, 13},
                        Case{14, "PgUp PgUp PgUp Idle Enter", 1, 1},  // 13-20, 6-13, 1-8, stays
                        Case{3, "Up Up Up Ctrl-Home Down Idle Enter", 2, 1}}) {
    records::CustomerRecord rec = Customer(c.start);
    headless::SetScript(c.keys);
    ASSERT_TRUE(ShowCustomerPickList(25, 26, rec)) << c.keys;
    EXPECT_EQ(rec.Get(records::CustomerRecord::kNumber), c.picked) << c.start << " " << c.keys;
    // The number is right-aligned in the first six cells, and stoi skips the blanks before it.
    EXPECT_EQ(std::stoi(PickText(1).substr(0, 6)), c.firstShown) << c.start << " " << c.keys;
    EXPECT_EQ(PickText(1).substr(6, 7), " Kunde ") << c.keys;
  }
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

int activeRow = 0;
// Finds the highlighted row by its colour attribute. activeRow stays 0, which is no valid row, if
// none of the eight has it.
void CaptureActiveRow() {
  for (int i = 1; i <= 8; ++i)
    if (headless::AttributeAt(kFirstPickRow + i - 1, kPickColumn) == 0x1F) activeRow = i;
}

TEST_F(PickListTest, HighlightStandsOnTheStartRecord) {
  FillCustomers(20);
  records::CustomerRecord rec = Customer(19);
  // Replaces the handler set in SetUp, so pickScreen stays empty in this test.
  platform::console::SetIdleHandler(CaptureActiveRow, 1000);
  headless::SetScript("Idle Esc");
  EXPECT_FALSE(ShowCustomerPickList(25, 26, rec));
  // The last eight of 20 customers are 13 to 20, which puts 19 in row 19 - 13 + 1 = 7.
  EXPECT_EQ(activeRow, 7);
  EXPECT_EQ(rec.Get(records::CustomerRecord::kNumber), 19);  // Esc leaves rec
}

// Letters search by Kurzname only while the list runs on that key, and the
// module's key number is back afterwards.
TEST_F(PickListTest, LetterSearchOnTheShortNameKey) {
  FillCustomers(12);
  InsertCustomer(30, "Meier", "Meier KG");
  InsertCustomer(31, "\x9A" "bel", "\x9A" "bel & Co");
  InsertCustomer(32, "Zander", "Zander");
  struct Case {
    int listKey;
    const char* keys;
    int picked;
  };
  // With key 1, a small letter finds a capitalised name, and y, which begins no short name, goes
  // on to Zander. The digit 7 does not search, so Enter takes the first record. Keys 0 and 7 both
  // ignore the m and leave the cursor on customer 1.
  for (const Case& c : {Case{1, "m Enter", 30}, Case{1, "\"ü\" Enter", 31}, Case{1, "y Enter", 32},
                        Case{1, "7 Enter", 1}, Case{0, "m Enter", 1}, Case{7, "m Enter", 1}}) {
    WriteListKeys(c.listKey);
    // 2 differs from every listKey in the table, so a list that left its own key number behind
    // would be noticed.
    records::CustomerUnit().SetKeyNumber(2);
    records::CustomerRecord rec = Customer(0);
    headless::SetScript(c.keys);
    ASSERT_TRUE(ShowCustomerPickList(25, 26, rec)) << c.keys;
    EXPECT_EQ(rec.Get(records::CustomerRecord::kNumber), c.picked) << c.listKey << " " << c.keys;
    EXPECT_EQ(records::CustomerUnit().KeyNumber(), 2) << c.keys;
  }
  // The same check for the way out by Esc. The parameter file still holds 7 from the last case.
  records::CustomerRecord rec = Customer(0);
  headless::SetScript("m Esc");
  EXPECT_FALSE(ShowCustomerPickList(25, 26, rec));
  EXPECT_EQ(records::CustomerUnit().KeyNumber(), 2);
}

// The record of the row is deleted by another program while the list
// shows it: Enter shows the status box and returns false, rec keeps what
// it held.
records::RecordFileUnit* otherProgram = nullptr;
std::int32_t doomedPosition = 0;
// Deletes by the position noted before the list opened, through the second unit, so the list's own
// unit learns nothing of it.
void DeleteDoomed() { EXPECT_TRUE(otherProgram->DeleteRecord(doomedPosition)); }

// A second unit on the customer file plays the other program. The list runs on the short name,
// which is blank in rec, so it opens at customer 1 although rec carries number 4. Down then moves
// to customer 2, the doomed one.
TEST_F(PickListTest, EnterOnARecordThatIsGoneReturnsFalse) {
  FillCustomers(5);
  WriteListKeys(1);
  records::RecordFileUnit other(records::kCustomerFile);
  ASSERT_TRUE(other.OpenFile());
  records::CustomerRecord doomed = Customer(2);
  ASSERT_TRUE(other.GetRecord(5, doomed.bytes));
  otherProgram = &other;
  // Taken right after the read, while customer 2 is the current record of this unit.
  doomedPosition = other.GetPosition();
  platform::console::SetIdleHandler(DeleteDoomed, 1000);
  records::CustomerUnit().SetKeyNumber(2);
  records::CustomerRecord rec = Customer(4);
  // No record on file has this name, so any copy from the file into rec would show in the byte
  // comparison.
  rec.SetText(records::CustomerRecord::kName1, "vorher");
  const records::CustomerRecord before = rec;
  headless::ClearTones();
  // Idle deletes the record after the list has drawn it and before Enter reads it again. Without
  // the status box the final Esc would be left over, which the KeysLeft check below would report.
  headless::SetScript("Down Idle Enter Esc");  // the status box takes Esc
  EXPECT_FALSE(ShowCustomerPickList(25, 26, rec));
  EXPECT_EQ(rec.bytes, before.bytes);
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(headless::KeysLeft(), 0u);
  EXPECT_EQ(records::CustomerUnit().KeyNumber(), 2);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

TEST_F(PickListTest, EmptyFileShowsTheMessageOverTheCallersScreen) {
  WriteListKeys(1);
  records::SupplierUnit().SetKeyNumber(3);
  // The caller's mask must be up before the snapshot is taken, since the test compares the screen
  // during the message and after it with this state.
  mask::ShowMask(1);
  const std::vector<std::string> before = headless::ScreenLines();
  records::SupplierRecord rec;
  rec.Clear();
  headless::ClearTones();
  // Idle captures the message, and A is the key that closes it.
  headless::SetScript("Idle A");
  EXPECT_FALSE(listwindow::ShowSupplierPickList(25, 26, rec));
  EXPECT_EQ(headless::Tones().size(), 1u);
  ASSERT_FALSE(pickScreen.empty());
  EXPECT_NE(pickScreen.at(11).find("Keine Eintr"), std::string::npos);
  EXPECT_EQ(pickScreen.at(7), before.at(7));  // the caller's screen, not the pick window, under it
  EXPECT_EQ(headless::ScreenLines(), before);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
  EXPECT_EQ(records::SupplierUnit().KeyNumber(), 3);
}

// A list without a title field (the article list's form): rows from field 1.
TEST_F(PickListTest, ListWithoutTitleUsesFieldsFromOne) {
  FillBookingTexts(3);
  // A copy, so that emptying the title does not touch the shared description other tests use.
  listwindow::PickListKind kind = listwindow::kBookingTextPickList;
  kind.title = {};
  records::BookingTextRecord rec;
  rec.Clear();
  headless::SetScript("Idle Down Enter");
  EXPECT_TRUE(listwindow::ShowPickList(records::BookingTextUnit(), kind, 27, 0, rec.bytes));
  EXPECT_EQ(rec.Text(records::BookingTextRecord::kLetter), "04");
  // The keys on file are 02, 04 and 06, but the row shows only the first character of the key,
  // hence Alt-0. The screen was captured before Down, while the returned key 04 comes after it.
  EXPECT_EQ(PickText(1).substr(0, 12), "Alt-0 Text 1");
  EXPECT_EQ(pickScreen.at(7).substr(kPickColumn + 2, 10), std::string(10, ' '));
}

}  // namespace
}  // namespace listwindowtest
