// The letter of both programs: Alt-T in the list and in the entry screen,
// the document with every placeholder filled (golden files), the batch
// file, the restart values, exit code 1, and the return to the address.
#include <string>

#include "address_fixture.h"
#include "platform/dos/clock.h"
#include "shared/records/record_operations.h"
#include "shared/records/text_template_file.h"
#include "support/record_calls.h"

namespace programs::addresses::test {
namespace {

namespace fs = std::filesystem;
using records::TextTemplateRecord;

// Every placeholder in its three forms, a comment line and one that only
// looks like one.
constexpr char kTemplateText[] =
    ".* Vorlage zum Test\r\n"
    "&&ABSNAME1                     & &&ABSORT /&\r\n"
    "&&ANREDE          &|&&NAME1\xAE&|&&NAME2\xAE&|\r\n"
    "&&STRASSE             /&|&&POSTFACH\xAE&|&&ORT\xAE&\r\n"
    "Nr. &&KUNR&/&&KNR& &&KULINU\xAE& &&LIKUNU\xAE& Tel. &&TELEFON\xAE& Fax &&TELEFAX\xAE&\r\n"
    "&&BFANREDE\xAE&\r\n"
    "  .* bleibt stehen\r\n"
    "&&DATUM__& &&DATUM& &&ABSBANK\xAE& &&ABSBLZ\xAE& &&ABSKONTO\xAE& &&ABSTELEFON\xAE& &&ABSSTRASSE\xAE& &&ABSNAME2\xAE&\r\n";

constexpr char kFaxField[] = "&&FAXNR               &";

class LetterTest : public AddressTest {
 protected:
  void SetUp() override {
    AddressTest::SetUp();
    platform::dos::SetFixedTime({2026, 12, 27, 9, 5, 3, 0, 0});
    dir_.Write("VORLAGEN/BRIEF.TXT", kTemplateText);
    fs::create_directories(dir_ / "BRIEFE");
    AddTemplate(1, "VORLAGEN\\BRIEF.TXT", std::string("record &&DATEI\xAE& ") + kFaxField);
    SetParameter(500, "Sender GmbH");
    SetParameter(503, "34117 Kassel");
    SetParameter(506, "999 123 45");
    SetParameter(507, "Musterbank");
    AddressRecord rec;
    ClearAddressRecord(Kind(), rec);
    rec.Set(AddressRecord::kNumber, 4711);
    rec.SetText(AddressRecord::kSalutation, "Firma");
    rec.SetText(AddressRecord::kShortName, Cp437("Müller, Hans"));
    rec.SetText(AddressRecord::kName1, Cp437("Müller & Söhne"));
    rec.SetText(AddressRecord::kStreet, Cp437("Hauptstraße 1"));
    rec.SetText(AddressRecord::kPostcode, "53111   ");
    rec.SetText(AddressRecord::kTown, "Bonn");
    rec.SetText(AddressRecord::kTelefax, "0228 / 12 34");
    rec.SetText(Kind().placeholderValue, "K-99");
    rec.SetText(Kind().letterSalutation, "Sehr geehrte Damen und Herren,");
    testsupport::StoreRecords(Unit(), std::vector<AddressRecord>{rec});
  }
  void TearDown() override {
    platform::dos::ClearFixedTime();
    AddressTest::TearDown();
  }
  static void AddTemplate(std::int32_t number, const char* file, const std::string& command) {
    TextTemplateRecord t;
    t.Clear();
    t.Set(TextTemplateRecord::kNumber, number);
    t.SetText(TextTemplateRecord::kTemplateFile, file);
    t.SetText(TextTemplateRecord::kDescription, "Brief");
    t.SetText(TextTemplateRecord::kDocumentDirectory, "BRIEFE");
    t.SetText(TextTemplateRecord::kCommand, command);
    t.SetText(TextTemplateRecord::kOutput, "&&TV&");
    testsupport::StoreRecord(records::TextTemplateUnit(), t);
  }
  std::string Batch() const { return dir_.Read(std::string(Kind().batchFileName)); }
  // The n-th document of "Müller, Hans": the supplier program keeps the comma.
  static std::string Document(int n) {
    return std::string(IsCustomers() ? "BRIEFE/MüllerHa.00" : "BRIEFE/Müller,H.00") + std::to_string(n);
  }
  static std::string RestartMode() {
    std::string mode;
    EXPECT_TRUE(params::ReadParameter(params::kLetterRestartFile, Kind().restartModeParameter, mode));
    return mode;
  }
};

TEST_P(LetterTest, AltTInTheListWritesTheDocumentAndTheBatchFileAndEndsWithOne) {
  int code = 0;
  EXPECT_TRUE(Run("Alt-T", &code));
  EXPECT_EQ(code, 1);
  const fs::path document = dir_ / Document(1);
  ASSERT_TRUE(fs::exists(document));
  ExpectGolden(IsCustomers() ? "customer_letter.txt" : "supplier_letter.txt", dir_.Read(Document(1)));
  const std::string documents = (dir_ / "BRIEFE").string();
  const std::string command = IsCustomers() ? "'record' '" + document.string() + "' '0228 / 12 34'"
                                            : "'record' '&&DATEI\xC2\xAB&' '" + std::string(kFaxField) + "' '" +
                                                  document.string() + "'";
  EXPECT_EQ(Batch(), "cd '" + documents + "'\n" + command + "\ncd '" + dir_.path().string() + "'\n");
  EXPECT_EQ(RestartMode(), "TAB");
  // The next start stands on the address in the list; the next letter
  // takes the next number.
  EXPECT_FALSE(Run(""));
  EXPECT_EQ(RowNumber(HighlightedRow()), "4711");
  EXPECT_TRUE(Run("Alt-T"));
  EXPECT_TRUE(fs::exists(dir_ / Document(2)));
}

TEST_P(LetterTest, AltTInTheEntryScreenTakesTheValuesOnScreenAndComesBackThere) {
  int code = 0;
  EXPECT_TRUE(Run("Enter Down Down Ctrl-E \"Neu\" Alt-T", &code));
  EXPECT_EQ(code, 1);
  EXPECT_NE(dir_.Read(Document(1)).find("|Neu|"), std::string::npos);
  EXPECT_EQ(Trimmed(Stored()[0].Text(AddressRecord::kName1)), Cp437("Müller & Söhne"));  // not saved
  EXPECT_EQ(RestartMode(), "EDIT");
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Line(6).find("4711"), std::string::npos);  // the entry screen again
}

TEST_P(LetterTest, WithTwoTemplatesTheUserChoosesAndEscWritesNothing) {
  AddTemplate(2, "VORLAGEN\\BRIEF.TXT", "record");
  EXPECT_FALSE(Run("Alt-T"));
  EXPECT_NE(ScreenText().find("Text-Vorlagen"), std::string::npos);
  int code = -1;
  EXPECT_TRUE(Run("Alt-T Esc Esc", &code));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(fs::exists(dir_ / std::string(Kind().batchFileName)));
  EXPECT_TRUE(fs::is_empty(dir_ / "BRIEFE"));
}

TEST_P(LetterTest, AMissingTemplateTextOrADocumentDirectoryOutsideWritesNothing) {
  fs::remove(dir_ / "VORLAGEN/BRIEF.TXT");
  EXPECT_FALSE(Run("Alt-T"));
  EXPECT_NE(ScreenText().find("Textvorlage"), std::string::npos);
  int code = -1;
  EXPECT_TRUE(Run("Alt-T Enter Esc", &code));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(fs::is_empty(dir_ / "BRIEFE"));
  EXPECT_FALSE(fs::exists(dir_ / std::string(Kind().batchFileName)));
}

// An output field that names the template itself (in another spelling) or
// a file the programs read: the error box, and the template, the document
// directory and the batch file stay as they were.
TEST_P(LetterTest, AnOutputThatNamesATemplateWritesNothing) {
  dir_.Write("BRIEFKU.TXT", kTemplateText);
  for (const char* output : {"vorlagen/brief.txt", "BRIEFKU.TXT"}) {
    testsupport::ResetAllModules();
    ASSERT_TRUE(records::TextTemplateUnit().OpenFile());
    TextTemplateRecord t;
    ASSERT_TRUE(records::TextTemplateUnit().GetRecord(records::kGetFirst, t));
    t.SetText(TextTemplateRecord::kOutput, output);
    ASSERT_TRUE(records::TextTemplateUnit().UpdateRecord(t));
    testsupport::ResetAllModules();
    int code = -1;
    EXPECT_TRUE(Run("Alt-T Enter Esc", &code)) << output;
    EXPECT_EQ(code, 0) << output;
    EXPECT_EQ(dir_.Read("VORLAGEN/BRIEF.TXT"), kTemplateText) << output;
    EXPECT_EQ(dir_.Read("BRIEFKU.TXT"), kTemplateText) << output;
    EXPECT_FALSE(fs::exists(dir_ / std::string(Kind().batchFileName))) << output;
  }
}

TEST_P(LetterTest, ARowWhoseAddressHasGoneStartsNoLetter) {
  testsupport::RecordCallWatch calls;
  calls.FailCall(3, 43, 23);  // after the two reads of the start-up: the one of Alt-T
  EXPECT_FALSE(Run("Alt-T"));
  EXPECT_NE(Line(24).find(records::TrimmedFileName(Unit().File())), std::string::npos) << Line(24);
  EXPECT_TRUE(fs::is_empty(dir_ / "BRIEFE"));
}

INSTANTIATE_TEST_SUITE_P(AddressPrograms, LetterTest, ::testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace programs::addresses::test
