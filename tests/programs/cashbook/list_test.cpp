// The cash-book list: start-up, rows in the three layouts, net and gross,
// moving, layouts and orders, and the start of partner programs.
#include <filesystem>
#include <string>
#include <vector>

#include "cashbook_fixture.h"
#include "programs/cashbook/cashbook_list.h"
#include "support/record_file_damage.h"

namespace programs::cashbook::test {
namespace {

// Layout 1 columns: number 11, date 21, payment 37, income 44, expense 57.
constexpr int kIncomeColumn = 44;
constexpr int kExpenseColumn = 57;
constexpr int kFirstRow = 6;  // screen row of list row 1

TEST(AmountListText, TwoDecimalsAtLeastTenCharactersCutToTen) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {100, "    100.00"},        {116, "    116.00"},       {12345678.90, "12345678.9"},
      {-1234567, "-1234567.0"},   {2.345, "      2.35"},       {0, "      0.00"},
      {-12.5, "    -12.50"},      {9999999.99, "9999999.99"},
  };
  for (const Case& c : cases) {
    char text[10];
    AmountListText(platform::real48::Real48::FromDouble(c.value), text);
    EXPECT_EQ(std::string(text, 10), c.text) << c.value;
  }
}

class CashBookListTest : public CashBookTest {};

// A damaged entry (cut short on disk) neither hides the cash book nor ends
// the list without a word: the status box once, then the entries the list
// could read. The newest one damaged: the list comes from the oldest end.
TEST_F(CashBookListTest, ADamagedEntryIsShownOnceAndTheListKeepsWhatItCouldRead) {
  const struct {
    int damaged;  // of 20, stored in number order
    const char* firstRow;
    const char* lastRow;  // row 15
  } cases[] = {{20, "     15", "      1"}, {10, "     20", "       "}};
  for (const auto& c : cases) {
    testsupport::ResetAllModules();
    for (const auto& file : std::filesystem::directory_iterator(dir_.path())) std::filesystem::remove_all(file);
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {"QDMODKB"}));
    std::vector<testsupport::CashBookEntry> entries;
    for (std::int32_t n = 1; n <= 20; ++n) entries.push_back({n, "20240105", "E ", 10.0 * n});
    AddEntries(entries);
    ASSERT_TRUE(testsupport::CutStoredRecord(dir_.path() / "QDKB.000", c.damaged, 3));
    EXPECT_FALSE(Run("")) << c.damaged;
    EXPECT_NE(Line(24).find("QDKB.000"), std::string::npos) << Line(24);
    EXPECT_FALSE(Run("Space")) << c.damaged;
    EXPECT_FALSE(testsupport::ScreenContains("keine Buchungen")) << c.damaged;
    EXPECT_EQ(Cells(kFirstRow, 11, 7), c.firstRow) << c.damaged;
    EXPECT_EQ(Cells(kFirstRow + 14, 11, 7), c.lastRow) << c.damaged;
    EXPECT_EQ(Line(24).find("QDKB.000"), std::string::npos) << "one box a fill: " << Line(24);
  }
}

TEST_F(CashBookListTest, NetAndGrossAmountsInLayoutsOneAndTwo) {
  AddCostType("8400", "Erl\x94se 16%");
  AddEntries({{1, "20240105", "E ", 50, 16, 0, "8400"}, {2, "20240106", "A ", 12345678.90, 0}});
  EXPECT_FALSE(Run(""));
  // Newest first: entry 2 in row 1.
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      2");
  EXPECT_EQ(Cells(kFirstRow, 21, 10), "06.01.2024");
  EXPECT_EQ(Cells(kFirstRow, kExpenseColumn, 10), "12345678.9");
  EXPECT_EQ(Cells(kFirstRow, kIncomeColumn, 10), "          ");
  EXPECT_EQ(Cells(kFirstRow + 1, kIncomeColumn, 10), "     50.00");
  EXPECT_EQ(Cells(kFirstRow + 1, kExpenseColumn, 10), "          ");
  EXPECT_EQ(Cells(4, 51, 10), "«Netto»   ");

  EXPECT_FALSE(Run("Ctrl-B"));
  EXPECT_EQ(Cells(kFirstRow + 1, kIncomeColumn, 10), "     58.00");
  EXPECT_EQ(Cells(4, 51, 10), "«Brutto»  ");

  // Layout 2: rate, VAT amount and amount (gross, then net again), each in
  // its own column.
  EXPECT_FALSE(Run("Ctrl-B F10"));
  EXPECT_EQ(Cells(kFirstRow + 1, 20, 4), "8400");
  EXPECT_EQ(Cells(kFirstRow + 1, 25, 10), "Erlöse 16%");
  EXPECT_EQ(Cells(kFirstRow + 1, 51, 4), "16.0");
  EXPECT_EQ(Cells(kFirstRow + 1, 57, 8), "    8.00");
  EXPECT_EQ(Cells(kFirstRow + 1, 67, 10), "     58.00");
  EXPECT_EQ(Cells(3, 67, 10), "    Brutto");
  EXPECT_FALSE(Run("F10"));
  EXPECT_EQ(Cells(kFirstRow + 1, 67, 10), "     50.00");
  EXPECT_EQ(Cells(3, 67, 10), "     Netto");
}

TEST_F(CashBookListTest, MissingPartnerAndCostTypeInLayoutsThreeAndTwo) {
  AddCustomer(7, "  M\x81ller GmbH", "Hamburg");
  AddEntries({{1, "20240105", "E ", 10, 0, 7, "4711"}, {2, "20240106", "A ", 20, 0, 0, "4711"}});
  SetParameter(21, "3");
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(kFirstRow, 21, 34), " - " + std::string(31, ' '));
  EXPECT_EQ(Cells(kFirstRow + 1, 21, 34), "Müller GmbH - Hamburg             ");
  EXPECT_FALSE(Run("F10 F10"));  // layout 3 -> 1 -> 2
  EXPECT_EQ(Cells(kFirstRow, 25, 25), "?" + std::string(24, ' '));
}

// Entry i dated so that the date order is the reverse of the number order.
std::vector<Entry> FortyEntries() {
  static std::vector<std::string> dates;
  dates.clear();
  for (int i = 1; i <= 40; ++i) {
    const int k = 41 - i;
    const int month = 1 + (k - 1) / 20, day = 1 + (k - 1) % 20;
    char date[9];
    std::snprintf(date, sizeof date, "2024%02d%02d", month, day);
    dates.emplace_back(date);
  }
  std::vector<Entry> entries;
  for (int i = 1; i <= 40; ++i) entries.push_back({i, dates[static_cast<std::size_t>(i - 1)].c_str(), "E ", 1.0 * i});
  return entries;
}

TEST_F(CashBookListTest, CtrlEndShowsTheOldestAndCtrlHomeTheNewest) {
  AddEntries(FortyEntries());
  SetParameter(22, "1");  // by date: number 40 is the oldest
  EXPECT_FALSE(Run("Ctrl-End"));
  EXPECT_EQ(Cells(kFirstRow + 14, 11, 7), "     40");
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "     26");
  EXPECT_EQ(HighlightedListRow(10), 15);
  EXPECT_FALSE(Run("Ctrl-End Ctrl-Home"));
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      1");
  EXPECT_EQ(Cells(kFirstRow + 14, 11, 7), "     15");
  EXPECT_EQ(HighlightedListRow(10), 1);
}

TEST_F(CashBookListTest, NextLayoutKeepsTheHighlightedRow) {
  AddEntries(FortyEntries());
  SetParameter(21, "2");
  EXPECT_FALSE(Run("Down Down Down Down Down Down"));
  EXPECT_EQ(HighlightedListRow(2), 7);
  EXPECT_FALSE(Run("Down Down Down Down Down Down F10"));
  EXPECT_NE(Line(3).find("Kunde / Lieferant"), std::string::npos);
  EXPECT_EQ(HighlightedListRow(2), 7);
  EXPECT_EQ(Cells(kFirstRow + 6, 2, 6), "    34");
  // Gross and back keep it too.
  EXPECT_FALSE(Run("Down Down Down Ctrl-B Ctrl-N"));
  EXPECT_EQ(HighlightedListRow(2), 4);
}

TEST_F(CashBookListTest, ParametersOutsideTheirRangeAndNetTexts) {
  AddEntries({{1, "20240105", "E ", 100, 16}, {2, "20240101", "E ", 50, 0}});
  SetParameter(21, "5");  // layout 1, and F10 goes on to 2
  SetParameter(22, "7");  // number order
  SetParameter(31, "netto");  // only "NETTO" is net
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(Cells(4, 51, 10), "«Brutto»  ");
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      2");
  EXPECT_FALSE(Run("F10"));
  EXPECT_EQ(Cells(3, 67, 10), "    Brutto");
}

TEST_F(CashBookListTest, SortOrderChoice) {
  AddEntries({{1, "20240301", "E ", 1}, {2, "20240101", "E ", 2}, {3, "20240201", "E ", 3}});
  EXPECT_FALSE(Run("F7"));
  EXPECT_NE(Line(10).find("   Nummer     "), std::string::npos);
  EXPECT_FALSE(Run("F7 Down Enter"));  // by date: newest date first
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      1");
  EXPECT_EQ(Cells(kFirstRow + 1, 11, 7), "      3");
  EXPECT_FALSE(Run("F7 Down Esc"));  // Esc keeps the order
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      3");
}

TEST_F(CashBookListTest, MissingMaskFileIsReportedOnTheConsole) {
  std::filesystem::remove(dir_ / "QDMODKB.MSK");
  EXPECT_TRUE(Run(""));
  EXPECT_EQ(Line(0).substr(0, 26), "Maskendatei nicht gefunden");
}

TEST_F(CashBookListTest, RecordFileThatDoesNotOpenIsNamedAndEndsTheProgram) {
  std::filesystem::remove(dir_ / "QDKU.000");
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Line(11).find("   Kunden   "), std::string::npos);
  EXPECT_TRUE(Run("Enter"));
}

TEST_F(CashBookListTest, EmptyListPromptAndNewEntryFromIt) {
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Line(11).find("keine Buchungen"), std::string::npos);
  EXPECT_NE(Line(13).find("F3 = neue Buchung"), std::string::npos);
  EXPECT_FALSE(Run("F3 Esc"));  // nothing stored: the prompt again
  EXPECT_NE(Line(11).find("keine Buchungen"), std::string::npos);
  EXPECT_TRUE(Run("x"));
}

TEST_F(CashBookListTest, PartnerProgramThatIsNotThereIsReported) {
  AddEntries({{1, "20240105", "E ", 100}});
  EXPECT_FALSE(Run("Alt-K"));
  EXPECT_NE(Line(24).find("Programm QDMODKU nicht gefunden"), std::string::npos);
  EXPECT_FALSE(Run("Alt-L Enter"));
  EXPECT_EQ(Line(24).find("nicht gefunden"), std::string::npos);
  EXPECT_EQ(Cells(kFirstRow, 11, 7), "      1");
  EXPECT_TRUE(Run("Alt-L Enter Esc"));
}

}  // namespace
}  // namespace programs::cashbook::test
