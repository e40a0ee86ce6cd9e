// The address list of both programs: start-up with its parameters and the
// return after a letter, the views, the search, the sort order, the empty
// file and the memo of a row.
#include <string>

#include "address_fixture.h"

namespace programs::addresses::test {
namespace {

class AddressListTest : public AddressTest {
 protected:
  // Five addresses whose orders differ: by number, Kurzname, PLZ and Ort.
  static void AddFive() {
    AddAddresses({{101, "Meier", "Bonn", "Meier", "53111"},
                  {102, "Albrecht", "Aachen", "Albrecht", "52062"},
                  {103, "Zander", "Zwickau", "Zander", "08056"},
                  {104, "Nolte", "Minden", "Nolte", "32423"},
                  {105, "Kurz", "Kiel", "Kurz", "24103"}});
  }
  static std::string RowNumbers(int rows) {
    std::string out;
    for (int n = 1; n <= rows; ++n) out += (n > 1 ? " " : "") + RowNumber(n);
    return out;
  }
  static void SetRestart(const std::string& mode, std::int32_t number) {
    ASSERT_TRUE(params::WriteParameter(params::kLetterRestartFile, Kind().restartModeParameter, mode));
    ASSERT_TRUE(params::WriteParameter(params::kLetterRestartFile, Kind().restartNumberParameter, number));
  }
  static void ExpectRestartReset() {
    std::string mode = "x";
    std::int32_t number = -1;
    EXPECT_TRUE(params::ReadParameter(params::kLetterRestartFile, Kind().restartModeParameter, mode));
    EXPECT_TRUE(params::ReadParameter(params::kLetterRestartFile, Kind().restartNumberParameter, number));
    EXPECT_EQ(mode, "");
    EXPECT_EQ(number, 0);
  }
};

TEST_P(AddressListTest, StartsInTheOrderAndViewOfItsParametersOutOfRangeValuesCountAsDefaults) {
  AddFive();
  const int base = Kind().frame.parameterBase;
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(RowNumbers(5), "101 102 103 104 105");
  EXPECT_EQ(Cells(6, 11, 6), "Meier ");
  EXPECT_EQ(Cells(6, 61, 4), "Bonn");
  EXPECT_EQ(Cells(3, 61, 3), "Ort");
  EXPECT_EQ(HighlightedRow(), 1);

  SetParameter(base + 1, "2");
  SetParameter(base + 2, "3");
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(RowNumbers(5), "102 101 105 104 103");  // Ort order
  EXPECT_EQ(Cells(3, 34, 15), "Ansprechpartner");

  SetParameter(base + 1, "7");
  SetParameter(base + 2, "9");
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(RowNumbers(5), "101 102 103 104 105");
  EXPECT_EQ(Cells(3, 61, 3), "Ort");
}

TEST_P(AddressListTest, F10SwitchesTheViewsKeepingTheRow) {
  AddFive();
  EXPECT_FALSE(Run("Down Down F10"));
  EXPECT_EQ(Cells(3, 34, 15), "Ansprechpartner");
  EXPECT_EQ(HighlightedRow(), 3);
  EXPECT_FALSE(Run("Down Down F10 F10"));
  EXPECT_EQ(Cells(3, 61, 3), "Ort");
  EXPECT_EQ(HighlightedRow(), 3);
}

TEST_P(AddressListTest, F7ChoosesTheOrderAndEscKeepsIt) {
  AddFive();
  EXPECT_FALSE(Run("F7 Down Enter"));
  EXPECT_EQ(RowNumbers(5), "102 105 101 104 103");  // Kurzname
  EXPECT_FALSE(Run("F7 Down Down Down Enter F7 Up Esc"));
  EXPECT_EQ(RowNumbers(5), "102 101 105 104 103");  // still Ort
}

TEST_P(AddressListTest, ALetterOpensTheSearchOnTheFieldOfTheOrderWithItAsTheWholeText) {
  AddFive();
  SetParameter(Kind().frame.parameterBase + 2, "3");
  EXPECT_FALSE(Run("\"m\""));
  EXPECT_EQ(Cells(13, 11, 1), "»");
  EXPECT_EQ(Cells(13, 24, 3), "m  ");
  // The first Ort from "m" on is Minden, which the list now starts with
  // (the order ends after it, so the rows above are filled too).
  EXPECT_FALSE(Run("\"m\" Enter"));
  EXPECT_EQ(RowNumbers(5), "102 101 105 104 103");
  EXPECT_EQ(HighlightedRow(), 4);
}

TEST_P(AddressListTest, DigitsOpenTheSearchFromOneForCustomersAndFromZeroForSuppliers) {
  AddFive();
  EXPECT_FALSE(Run("\"0\""));
  EXPECT_EQ(Line(8).find("Suchen") != std::string::npos, !IsCustomers());
  EXPECT_FALSE(Run("\"1\""));
  EXPECT_NE(Line(8).find("Suchen"), std::string::npos);
}

TEST_P(AddressListTest, ASearchOnPlzKeepsThatOrderAndAFailedOneBeepsOnTheFirstRecord) {
  AddFive();
  EXPECT_FALSE(Run("Alt-S Down Down \"3\" Enter"));
  EXPECT_EQ(RowNumbers(5), "103 105 104 102 101");  // PLZ order, from 32423 on
  EXPECT_EQ(HighlightedRow(), 3);
  EXPECT_FALSE(Run("Alt-S Down Down \"3\" Enter F7"));
  EXPECT_EQ(Cells(12, 33, 14), " Postleitzahl ");
  EXPECT_EQ(headless::AttributeAt(12, 33), 0x1F);  // the choice stands on PLZ

  headless::ClearTones();
  EXPECT_FALSE(Run("Alt-S Down \"zz\" Enter"));
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(RowNumbers(5), "102 105 101 104 103");
  EXPECT_EQ(HighlightedRow(), 1);
  // The dialog shows what was found last: the first Kurzname.
  EXPECT_FALSE(Run("Alt-S Down \"zz\" Enter Alt-S"));
  EXPECT_EQ(Cells(11, 24, 8), "Albrecht");
}

TEST_P(AddressListTest, AnEmptyFileOffersOnlyANewAddress) {
  int code = -1;
  EXPECT_TRUE(Run("Esc", &code));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Run("F3"));
  EXPECT_NE(ScreenText().find("Nummer     : "), std::string::npos);
}

TEST_P(AddressListTest, AnAddressFileThatDoesNotOpenIsNamed) {
  std::filesystem::remove(records::TrimmedFileName(Unit().File()));
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Line(11).find(std::string(Kind().frame.files[0].title)), std::string::npos) << Line(11);
  EXPECT_TRUE(Run("Enter"));
}

TEST_P(AddressListTest, AltEShowsTheMemoOfTheRow) {
  AddFive();
  records::SetMemoTextFileName(Kind().memoFileName);
  ASSERT_TRUE(records::OpenMemoTextFile());
  std::string text = "Nur vormittags anrufen";
  std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
  std::copy(text.begin(), text.end(), buffer.begin());
  ASSERT_TRUE(records::InsertMemoTextRecord(102, static_cast<std::int16_t>(text.size()), buffer));
  ResetAllModules();
  EXPECT_FALSE(Run("Down Alt-E"));
  EXPECT_NE(ScreenText().find(text), std::string::npos);
}

TEST_P(AddressListTest, AfterALetterTheProgramReturnsToTheAddressOnce) {
  AddFive();
  // From the entry screen: it opens on the address.
  SetRestart("EDIT", 104);
  EXPECT_FALSE(Run(""));
  EXPECT_NE(ScreenText().find("Nolte"), std::string::npos);
  EXPECT_NE(Line(6).find("104"), std::string::npos);
  ExpectRestartReset();
  EXPECT_FALSE(Run(""));  // only once
  EXPECT_EQ(RowNumbers(2), "101 102");

  // Back in the list from there: on that address.
  SetRestart("EDIT", 104);
  EXPECT_FALSE(Run("Esc"));
  EXPECT_EQ(RowNumber(HighlightedRow()), "104");

  // From the list: the list starts there, in the saved order.
  SetParameter(Kind().frame.parameterBase + 2, "1");
  SetRestart("TAB", 104);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(HighlightedRow(), 4);
  EXPECT_EQ(RowNumbers(5), "102 105 101 104 103");
  ExpectRestartReset();
}

TEST_P(AddressListTest, ARestartOnAnAddressThatIsGoneShowsTheListFromItsStart) {
  AddFive();
  SetRestart("EDIT", 999);
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(RowNumbers(2), "101 102");
  EXPECT_EQ(HighlightedRow(), 1);
  ExpectRestartReset();

  SetRestart("EDIT", 103);
  EXPECT_FALSE(Run("F8 Enter"));  // deleted in the entry screen
  EXPECT_EQ(RowNumbers(4), "101 102 104 105");
  EXPECT_EQ(HighlightedRow(), 1);
}

INSTANTIATE_TEST_SUITE_P(AddressPrograms, AddressListTest, ::testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace programs::addresses::test
