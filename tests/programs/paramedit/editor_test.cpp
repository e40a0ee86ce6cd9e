// The parameter editor as a user meets it: start, name prompt, list,
// navigation and the edit dialog.
#include "editor_fixture.h"

#include <filesystem>

#include "support/scoped_env.h"
#include "support/sealed_file.h"

#include "programs/paramedit/edit_dialog.h"

namespace programs::paramedit::test {
namespace {

class ListTest : public EditorTest {
 protected:
  // Listed records 1..25 with unlisted ones at 5, 6 and 26-28.
  void WriteListFile() {
    std::vector<params::ParameterRecord> records;
    int number = 1;
    for (int listed = 1; listed <= 25; ++listed, ++number) {
      if (number == 5) {
        records.push_back(Typed(5, params::kTypeString, 'N'));
        records.push_back(Typed(6, params::kTypeString, ' '));
        number = 7;
      }
      records.push_back(Typed(number));
    }
    for (int k = 0; k < 3; ++k) records.push_back(Typed(number + k, params::kTypeString, 'N'));
    dir_.Write("LISTE.PRM", FileOf(records, number + 3));
  }
  // The numbers of the 11 lines.
  static std::vector<int> Numbers() {
    std::vector<int> out;
    for (int k = 1; k <= kListLines; ++k) out.push_back(NumberAt(k));
    return out;
  }
  // The numbers of listed records from..from + 10: WriteListFile's listed
  // record k is number k, or k + 2 from 5 on.
  static std::vector<int> Lines(int from) {
    std::vector<int> out;
    for (int k = from; k < from + kListLines; ++k) out.push_back(k < 5 ? k : k + 2);
    return out;
  }
};

TEST_F(ListTest, PagesAndEndsPassOverUnlistedRecords) {
  WriteListFile();
  const struct {
    const char* keys;
    std::vector<int> numbers;
    int line;
  } cases[] = {
      {"", Lines(1), 1},
      {"PgDn", Lines(11), 1},
      {"PgDn PgDn", Lines(15), 1},
      {"PgDn PgDn PgDn", Lines(15), 11},
      {"PgDn PgDn PgUp", Lines(5), 1},
      {"Up", Lines(1), 1},
      {"Ctrl-End", Lines(15), 11},
      {"Ctrl-End Ctrl-Home", Lines(1), 1},
      {"Down Down Ctrl-PgDn", Lines(1), 11},
      {"Ctrl-PgDn Down", Lines(2), 11},
      {"Ctrl-PgDn Down Ctrl-PgUp Up", Lines(1), 1},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Run({"LISTE"}, c.keys)) << c.keys;
    EXPECT_EQ(Numbers(), c.numbers) << c.keys;
    EXPECT_EQ(HighlightedLine(), c.line) << c.keys;
  }
}

TEST_F(ListTest, AShortListBlanksItsFreeLines) {
  dir_.Write("KURZ.PRM", FileOf({Typed(2), Typed(4), Typed(9)}, 10));
  EXPECT_FALSE(Run({"kurz.prm"}, "Down Down Down"));
  EXPECT_EQ(Numbers(), (std::vector<int>{2, 4, 9, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(HighlightedLine(), 3);
  EXPECT_EQ(Cells(9, 1, 78), std::string(78, ' '));
  EXPECT_FALSE(Run({"kurz.prm"}, "PgDn"));
  EXPECT_EQ(HighlightedLine(), 3);
}

TEST_F(EditorTest, EnterChangesTheValueAndTheLineShowsIt) {
  const std::string before = FileOf({Typed(1), Typed(2)}, 3);
  dir_.Write("A.PRM", before);
  EXPECT_FALSE(Run({"A"}, "Down Enter Home Ctrl-E \"Neuer Wert\" Enter"));
  EXPECT_EQ(Cells(7, 49, 30), "Neuer Wert                    ");
  params::ParameterRecord changed = Typed(2, params::kTypeString, 'J', "Neuer Wert");
  EXPECT_EQ(dir_.Read("A.PRM"), FileOf({Typed(1), changed}, 3));
  // Esc in the dialog stores nothing.
  EXPECT_FALSE(Run({"A"}, "Enter \"xyz\" Esc"));
  EXPECT_EQ(Cells(6, 49, 30), "Wert 1                        ");
  EXPECT_EQ(dir_.Read("A.PRM"), FileOf({Typed(1), changed}, 3));
}

TEST_F(EditorTest, TheValueIsTypedByTheRecordsType) {
  const struct {
    std::int16_t type;
    const char* keys;
    const char* stored;
  } cases[] = {
      {params::kTypeInteger2, "\"1a2.&b 3\" Enter", "12& 3"},
      {params::kTypeReal, "\"1a2.5\" Enter", "12.5"},
      {params::kTypeReal, "\"16,5\" Enter", "16.5"},  // the comma is the decimal point
      {params::kTypeReal8, "\"0,07\" Enter", "0.07"},
      {params::kTypeString, "\"1,5\" Enter", "1,5"},   // text keeps it
      {params::kTypeDate6, "\"31.12x99\" Enter", "311299"},
      {params::kTypeStringUpper, "\"gro\xC3\xA4\" Enter", "GRO\x8E"},
      {params::kTypeStringLower, "\"KLEIN\" Enter", "klein"},
      {5, "\"frei.x\" Enter", "frei.x"},  // a code outside the table: the mask's rule, the code kept
  };
  for (const auto& c : cases) {
    dir_.Write("T.PRM", FileOf({Typed(1, c.type)}, 2));
    EXPECT_FALSE(Run({"T"}, std::string("Enter Home Ctrl-E ") + c.keys)) << c.keys;
    EXPECT_EQ(dir_.Read("T.PRM"), FileOf({Typed(1, c.type, 'J', c.stored)}, 2)) << c.keys;
  }
}

TEST_F(EditorTest, F2StoresFromTheDescriptionAndEnterThereMovesOn) {
  dir_.Write("A.PRM", FileOf({Typed(1)}, 2));
  EXPECT_FALSE(Run({"A"}, "Enter Up Home Ctrl-E \"Text\" F2"));
  params::ParameterRecord rec = Typed(1);
  params::SetParameterText(rec.Description, "Text");
  EXPECT_EQ(dir_.Read("A.PRM"), FileOf({rec}, 2));
  EXPECT_EQ(Cells(6, 18, 4), "Text");
  // Up from the description does not reach the number.
  EXPECT_FALSE(Run({"A"}, "Enter Up Up Up Enter Home Ctrl-E \"9\" Enter"));
  params::SetParameterText(rec.Value, "9");
  EXPECT_EQ(dir_.Read("A.PRM"), FileOf({rec}, 2));
}

// A write the file refuses (for root too) is not taken as stored: the
// dialog stays with the entries as typed, the file and, after Esc, the list
// line are as they were.
TEST_F(EditorTest, AFailedWriteKeepsTheDialogAndStoresNothing) {
  const std::string bytes = FileOf({Typed(1), Typed(2)}, 3);
  testsupport::SealedFile file(dir_ / "A.PRM", bytes);
  ASSERT_TRUE(file.Made());
  const std::string edit = "Down Enter Home Ctrl-E \"Neuer Wert\" Enter ";
  EXPECT_FALSE(Run({"A"}, edit));
  EXPECT_TRUE(ScreenShows("Parameter \xC3\xA4ndern")) << "the dialog stays open";
  EXPECT_EQ(Cells(13, 31, 30), "Neuer Wert                    ");
  EXPECT_EQ(file.Bytes(), bytes);
  EXPECT_FALSE(Run({"A"}, edit + "Esc"));
  EXPECT_FALSE(ScreenShows("Parameter \xC3\xA4ndern"));
  EXPECT_EQ(Cells(7, 49, 30), "Wert 2                        ");
  EXPECT_EQ(file.Bytes(), bytes);
}

TEST_F(EditorTest, AFailedReadOpensNoDialog) {
  dir_.Write("A.PRM", FileOf({Typed(1)}, 3));
  ASSERT_TRUE(Editor().file.Open("A.PRM"));
  mask::InitMaskRunTime(mask::kParameterEditorRunTime);
  ASSERT_EQ(mask::OpenMaskFile("QVCHGDTA.MSK"), mask::kMaskFileOpened);
  const auto screen = headless::ScreenLines();
  std::int32_t number = 2;  // an empty slot
  headless::ClearTones();
  EditParameter(number, 1);
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_EQ(headless::ScreenLines(), screen);
}

TEST_F(EditorTest, WithoutANameItOffersQvdtaAndCreatesIt) {
  EXPECT_FALSE(Run({}, ""));
  EXPECT_EQ(Cells(2, 10, 9), "QVDTA.PRM");
  EXPECT_FALSE(std::filesystem::exists("QVDTA.PRM"));
  headless::ClearTones();
  EXPECT_FALSE(Run({}, "Enter"));  // empty: the message until a key
  EXPECT_TRUE(ScreenShows("enth\xC3\xA4lt keine Parameter"));
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_TRUE(Run({}, "Enter \"x\""));
  EXPECT_EQ(std::filesystem::file_size("QVDTA.PRM"), 0u);
  EXPECT_EQ(Line(0), std::string(80, ' '));  // the end clears the screen
  EXPECT_TRUE(Run({}, "Esc"));
}

TEST_F(EditorTest, NamesFromTheCommandLine) {
  dir_.Write("TV.PRM", FileOf({Typed(1)}, 2));
  EXPECT_FALSE(Run({"tv"}, ""));  // ".PRM" added, found regardless of case
  EXPECT_EQ(NumberAt(1), 1);
  EXPECT_EQ(StartFileName({"A.B"}), "A.B");
  EXPECT_EQ(StartFileName({"klein"}), "klein.PRM");
  EXPECT_TRUE(Run({"neu"}, "\"x\""));  // created, empty: message and end
  EXPECT_TRUE(std::filesystem::exists("neu.PRM"));
}

TEST_F(EditorTest, AFileThatIsNoParameterFileIsLeftAsItIs) {
  // A record file of the cash book and a text: both refused with mask 8,
  // then the name is asked for; neither is ever written.
  const std::string sqlite = "SQLite format 3" + std::string(1, '\0') + std::string(68 * 241 - 16, 'x');
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"QDKB.000", sqlite}, {"NOTIZ.TXT", "Eine Notiz\r\n"}};
  for (const auto& c : cases) {
    dir_.Write(c.name, c.bytes);
    EXPECT_FALSE(Run({c.name}, "")) << c.name;
    EXPECT_TRUE(ScreenShows("weder ge\xC3\xB6""ffnet noch angelegt")) << c.name;
    EXPECT_TRUE(Run({c.name}, "Enter Esc")) << c.name;
    EXPECT_EQ(dir_.Read(c.name), c.bytes) << c.name;
  }
  // The prompt after mask 8 takes another name.
  dir_.Write("A.PRM", FileOf({Typed(1)}, 2));
  EXPECT_FALSE(Run({"NOTIZ.TXT"}, "Enter Home Ctrl-E \"A.PRM\" Enter"));
  EXPECT_EQ(NumberAt(1), 1);
}

TEST_F(EditorTest, WithoutItsMaskFileItSaysSoAndEnds) {
  std::filesystem::remove("QVCHGDTA.MSK");
  testsupport::ScopedEnv path("PATH", "");
  EXPECT_TRUE(Run({"A"}, ""));
  EXPECT_TRUE(ScreenShows("Maskendatei nicht gefunden"));
  EXPECT_FALSE(std::filesystem::exists("A.PRM"));
}

}  // namespace
}  // namespace programs::paramedit::test
