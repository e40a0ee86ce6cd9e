// The printed parameter list against its golden files (CP437, CR LF, form
// feeds), and the outputs it refuses.
#include <algorithm>
#include <filesystem>

#include "editor_fixture.h"
#include "programs/paramedit/edit_dialog.h"
#include "support/golden.h"

namespace programs::paramedit::test {
namespace {

class PrintTest : public EditorTest {
 protected:
  // Prints the file into OUT.TXT through the output prompt and returns it.
  std::string Print(const std::string& file) {
    dir_.Write("P.PRM", file);
    ParameterEditor& e = Editor();
    EXPECT_TRUE(e.file.Open("P.PRM"));
    e.fileName = "P.PRM" + std::string(25, ' ');  // as read back from the name field
    mask::InitMaskRunTime(mask::kParameterEditorRunTime);
    EXPECT_EQ(mask::OpenMaskFile("QVCHGDTA.MSK"), mask::kMaskFileOpened);
    headless::SetScript("Home Ctrl-E \"OUT.TXT\" Enter");
    PrintParameterList();
    return dir_.Read("OUT.TXT");
  }

  static void ExpectGolden(const std::string& name, const std::string& actual) {
    testsupport::ExpectGolden("programs/paramedit/golden/" + name, actual);
  }
};

TEST_F(PrintTest, EveryTypedRecordListedOrNot) {
  ExpectGolden("small.txt",
               Print(FileOf({Typed(1), Typed(3, params::kTypeInteger2, 'N', "42"), Typed(12, params::kTypeReal),
                             Typed(500, 7)},
                            501)));
}

TEST_F(PrintTest, SixtyRecordsOverTwoPages) { ExpectGolden("sixty.txt", Print(FileOf(Numbered(60), 61))); }

TEST_F(PrintTest, FiftyFiveRecordsFillOnePage) {
  const std::string out = Print(FileOf(Numbered(55), 56));
  EXPECT_EQ(out.find("Seite  2"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 3), "\x0C\r\n");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 61);  // 4 + 55 + rule + form feed
}

TEST_F(PrintTest, AFileWithoutTypedRecords) { ExpectGolden("empty.txt", Print(FileOf({}, 4))); }

TEST_F(EditorTest, TheEditedFileAndTheSuitesFilesAreNoOutput) {
  const std::string file = FileOf({Typed(1)}, 2);
  for (const char* output : {"a.prm", "QD.PRM", "ANDERS.DAT"}) {
    dir_.Write("ANDERS.DAT", file);
    dir_.Write("QD.PRM", file);
    dir_.Write("A.PRM", file);
    const std::string edited = std::string(output) == "ANDERS.DAT" ? "ANDERS.DAT" : "A";
    EXPECT_FALSE(Run({edited}, std::string("F5 Home Ctrl-E \"") + output + "\" Enter")) << output;
    EXPECT_TRUE(ScreenShows("Drucker nicht bereit")) << output;
    EXPECT_EQ(dir_.Read("A.PRM"), file);
    EXPECT_EQ(dir_.Read("QD.PRM"), file);
    EXPECT_EQ(dir_.Read("ANDERS.DAT"), file);
  }
  // Esc in the prompt prints nothing; a blank name beeps and asks again.
  headless::ClearTones();
  EXPECT_FALSE(Run({"A"}, "F5 Home Ctrl-E Enter Esc"));
  EXPECT_EQ(headless::Tones().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists("LPT1"));
}

// The output prompt takes a name as long as the other programs' prompts
// (30 characters), in the same place on screen.
TEST_F(EditorTest, TheOutputPromptTakesANameOfThirtyCharacters) {
  dir_.Write("A.PRM", FileOf({Typed(1)}, 2));
  const std::string name = "parameterliste-vom-maerz.txt";  // 28 characters
  EXPECT_FALSE(Run({"A"}, "F5 Home Ctrl-E \"" + name + "\""));
  EXPECT_TRUE(ScreenShows("Ausgabe auf: " + name));
  EXPECT_FALSE(Run({"A"}, "F5 Home Ctrl-E \"" + name + "\" Enter"));
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_NE(dir_.Read(name).find("Parameter"), std::string::npos);
}

}  // namespace
}  // namespace programs::paramedit::test
