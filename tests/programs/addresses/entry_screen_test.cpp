// The entry screen of both programs: new addresses, copies, saving and its
// number check, deleting with the memo, the hardcopy, the turnover, and
// what happens when another program changes the file meanwhile.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>

#include "address_fixture.h"
#include "support/record_calls.h"
#include "support/scoped_env.h"

namespace programs::addresses::test {
namespace {

constexpr char kOtherProgramVariable[] = "ADDRESS_TEST_OTHER_PROGRAM";

// This binary as another program: "QDKU.000 11" inserts address 11 into
// that file of the current directory and ends, with 0 when it got in.
int InsertAsAnotherProgram(const std::string& action) {
  const std::string fileName = action.substr(0, action.find(' '));
  const std::int32_t number = std::atoi(action.c_str() + action.rfind(' ') + 1);
  for (const records::RecordFileDescription& file : records::AllRecordFiles()) {
    if (records::TrimmedFileName(file) != fileName) continue;
    try {
      records::RecordFileUnit unit(file);
      if (!unit.OpenFileQuietly()) return 2;
      AddressRecord rec;
      rec.FillBlanks();
      rec.Set(AddressRecord::kNumber, number);
      rec.SetText(AddressRecord::kName1, "Andere");
      return unit.InsertRecord(rec.bytes) ? 0 : 3;
    } catch (...) {
      return 3;  // the status box found no key to wait for
    }
  }
  return 2;
}

const bool kOtherProgram = [] {
  if (const char* action = std::getenv(kOtherProgramVariable)) std::_Exit(InsertAsAnotherProgram(action));
  return false;
}();

// Runs this binary as the other program; its end code.
int RunOtherProgram() {
  const pid_t pid = fork();
  if (pid == 0) {
    execl("/proc/self/exe", "other", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr std::int16_t kOpGetLast = 13;
constexpr std::int16_t kOpGetDirect = 23;
constexpr std::int16_t kOpUpdate = 3;
constexpr std::int16_t kOpDelete = 4;
// The start-up reads two records by position (the list order set on the
// current record, and the top row of a list shorter than the window); the
// entry screen's reads come after those.
constexpr int kListFillReads = 2;

class AddressEntryTest : public AddressTest {
 protected:
  // Another program at work on the same file: before this program's n-th
  // call from now on of one of ops, another unit on the file does `act` to it.
  void Interfere(std::vector<records::RecordOperation> ops, int n, std::function<void(records::RecordFileUnit&)> act) {
    calls_.OtherProgramActs(Unit().File(), std::move(ops), n, std::move(act));
  }
  static void DeleteNumber(records::RecordFileUnit& unit, std::int32_t number) {
    AddressRecord rec;
    rec.Set(AddressRecord::kNumber, number);
    ASSERT_TRUE(unit.GetRecord(5, rec.bytes));
    ASSERT_TRUE(unit.DeleteRecord(unit.GetPosition()));
  }
  static void InsertNumber(records::RecordFileUnit& unit, std::int32_t number, const char* name) {
    AddressRecord rec;
    ClearAddressRecord(Kind(), rec);
    rec.Set(AddressRecord::kNumber, number);
    rec.SetText(AddressRecord::kName1, name);
    ASSERT_TRUE(unit.InsertRecord(rec.bytes));
  }
  static std::string Name1Of(std::int32_t number) {
    for (const AddressRecord& rec : Stored())
      if (rec.Get(AddressRecord::kNumber) == number) return Trimmed(rec.Text(AddressRecord::kName1));
    return "(none)";
  }
  static void AddMemo(std::int32_t number, const std::string& text) {
    records::SetMemoTextFileName(Kind().memoFileName);
    ASSERT_TRUE(records::OpenMemoTextFile());
    std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
    std::copy(text.begin(), text.end(), buffer.begin());
    ASSERT_TRUE(records::InsertMemoTextRecord(number, static_cast<std::int16_t>(text.size()), buffer));
    records::ResetMemoTextModule();
  }
  static bool HasMemo(std::int32_t number) {
    ResetAllModules();
    records::SetMemoTextFileName(Kind().memoFileName);
    EXPECT_TRUE(records::OpenMemoTextFile());
    std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
    std::int16_t length = 0;
    const bool found = records::GetMemoTextRecord(5, number, length, buffer);
    records::ResetMemoTextModule();
    return found;
  }
  static void RenameNumber(records::RecordFileUnit& unit, std::int32_t number, const char* name) {
    AddressRecord rec;
    rec.Set(AddressRecord::kNumber, number);
    ASSERT_TRUE(unit.GetRecord(5, rec.bytes));
    rec.SetText(AddressRecord::kName1, name);
    ASSERT_TRUE(unit.UpdateRecord(rec.bytes));
  }
  testsupport::RecordCallWatch calls_;
};

TEST_P(AddressEntryTest, ANewAddressGetsTheHighestNumberPlusOneWhateverTheOrder) {
  AddAddresses({{1041, "Zeller", "Aachen"}, {7, "Abel", "Zwickau"}});
  SetParameter(Kind().frame.parameterBase + 2, "3");  // Ort order
  EXPECT_FALSE(Run("F3"));
  EXPECT_NE(Line(6).find("1042"), std::string::npos) << Line(6);
  EXPECT_FALSE(Run("F3 Down Down \"Neu GmbH\" F2"));
  EXPECT_EQ(Name1Of(1042), "Neu GmbH");
  // The list stands on the new address.
  EXPECT_EQ(RowNumber(HighlightedRow()), "1042");
}

TEST_P(AddressEntryTest, ACopyIsMarkedTakesTheNextNumberAndLeavesItsSourceAlone) {
  AddAddresses({{5, "Quelle", "Bonn", "QUELLE", "53111", "Zweig"}});
  EXPECT_FALSE(Run("F4"));
  EXPECT_EQ(Cells(5, 68, 9), " Kopiert ");
  EXPECT_NE(Line(6).find("6"), std::string::npos);
  EXPECT_FALSE(Run("F4 F2"));
  const std::vector<AddressRecord> stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[1].Get(AddressRecord::kNumber), 6);
  for (const AddressRecord& rec : stored) {
    EXPECT_EQ(Trimmed(rec.Text(AddressRecord::kName1)), "Quelle");
    EXPECT_EQ(Trimmed(rec.Text(AddressRecord::kName2)), "Zweig");
    EXPECT_EQ(Trimmed(rec.Text(AddressRecord::kPostcode)), "53111");
  }
}

TEST_P(AddressEntryTest, EnterInTheLastFieldSavesAndTheListRowShowsTheChange) {
  AddAddresses({{5, "Alt", "Bonn"}});
  EXPECT_FALSE(Run("Enter Down Down Ctrl-E \"Neu\" PgDn Enter"));
  EXPECT_EQ(Name1Of(5), "Neu");
  EXPECT_EQ(Cells(6, 11, 3), "Neu");
}

TEST_P(AddressEntryTest, ANumberBelowOneIsRefusedWithTheMessageAndABeep) {
  EXPECT_FALSE(Run("F3"));  // empty file: the number 0 is proposed
  EXPECT_NE(Line(6).find(" 0 "), std::string::npos) << Line(6);
  headless::ClearTones();
  EXPECT_FALSE(Run("F3 Down \"Herrn\" F2"));  // the empty list's beep, then the message's
  const std::string expected = IsCustomers() ? "Kundennummer muß größer 0 sein" : "Lieferantennummer muß größer 0 sein";
  EXPECT_NE(Line(21).find(expected), std::string::npos) << Line(21);
  EXPECT_EQ(headless::AttributeAt(21, 40), 0x9F);
  EXPECT_EQ(headless::Tones().size(), 2u);
  EXPECT_TRUE(Stored().empty());
  // The cursor is back on the number: typing a number saves.
  EXPECT_FALSE(Run("F3 F2 \"77\" F2"));
  EXPECT_EQ(StoredNumbers(), std::vector<std::int32_t>{77});
}

TEST_P(AddressEntryTest, F8AndAltEDoNothingForAnAddressNotYetStored) {
  AddAddresses({{5, "Alt", "Bonn"}});
  EXPECT_FALSE(Run("F3 F8 Alt-E"));
  EXPECT_NE(Line(6).find("6"), std::string::npos);
  EXPECT_EQ(Line(10).find("Datensatz"), std::string::npos);
}

TEST_P(AddressEntryTest, F8DeletesTheAddressAndThenItsMemo) {
  AddAddresses({{5, "Alt", "Bonn"}, {6, "Bleibt", "Kiel"}});
  AddMemo(5, "weg damit");
  AddMemo(6, "bleibt");
  EXPECT_FALSE(Run("Enter F8 Enter"));
  EXPECT_EQ(StoredNumbers(), std::vector<std::int32_t>{6});
  EXPECT_FALSE(HasMemo(5));
  EXPECT_TRUE(HasMemo(6));
}

TEST_P(AddressEntryTest, AnAddressDeletedByAnotherProgramOpensNoScreen) {
  // The row's read by position at Enter finds nothing: the status box,
  // then the list from its start, without the address.
  AddAddresses({{5, "Alt", "Bonn"}, {6, "Zweite", "Kiel"}});
  Interfere({kOpGetDirect}, kListFillReads + 1, [](records::RecordFileUnit& u) { DeleteNumber(u, 5); });
  EXPECT_FALSE(Run("Enter"));
  EXPECT_NE(Line(24).find(records::TrimmedFileName(Unit().File())), std::string::npos) << Line(24);
  AddAddresses({{5, "Alt", "Bonn"}});
  Interfere({kOpGetDirect}, kListFillReads + 1, [](records::RecordFileUnit& u) { DeleteNumber(u, 5); });
  EXPECT_FALSE(Run("Enter Enter"));
  EXPECT_EQ(ScreenText().find("Nummer     :"), std::string::npos) << ScreenText();
  EXPECT_EQ(RowNumber(1), "6");
  EXPECT_EQ(RowNumber(2), "");
}

TEST_P(AddressEntryTest, AnAddressGoneBeforeTheSaveOrTheDeleteIsNeitherWrittenNorItsMemoDeleted) {
  AddAddresses({{5, "Alt", "Bonn"}, {6, "Zweite", "Kiel"}});
  AddMemo(5, "Notiz");
  // Gone between opening and F2: the status box, then the list from its
  // start; no other address is changed.
  Interfere({kOpGetDirect, kOpUpdate}, kListFillReads + 2, [](records::RecordFileUnit& u) { DeleteNumber(u, 5); });
  EXPECT_FALSE(Run("Enter Down Down Ctrl-E \"Neu\" F2 Enter"));
  EXPECT_EQ(ScreenText().find("Nummer     :"), std::string::npos) << ScreenText();
  EXPECT_EQ(RowNumber(1), "6");
  EXPECT_EQ(StoredNumbers(), std::vector<std::int32_t>{6});
  EXPECT_EQ(Name1Of(6), "Zweite");

  // Gone before F8 takes it: the memo of the number stays.
  ResetAllModules();
  AddAddresses({{5, "Alt", "Bonn"}});
  Interfere({kOpGetDirect, kOpDelete}, kListFillReads + 2, [](records::RecordFileUnit& u) { DeleteNumber(u, 5); });
  EXPECT_FALSE(Run("Enter F8 Enter Enter"));
  EXPECT_NE(Line(8).find("Alt"), std::string::npos);
  EXPECT_TRUE(HasMemo(5));
}

// Changed by another program between opening and F2: "(80) Conflict", the
// other program's change stays and so does the screen with the input.
TEST_P(AddressEntryTest, AnAddressChangedByAnotherProgramIsNotOverwritten) {
  AddAddresses({{5, "Alt", "Bonn"}});
  Interfere({kOpGetDirect, kOpUpdate}, kListFillReads + 2, [](records::RecordFileUnit& u) { RenameNumber(u, 5, "Andere"); });
  EXPECT_FALSE(Run("Enter Down Down Ctrl-E \"Neu\" F2"));
  EXPECT_NE(Line(24).find("(80) Conflict " + records::TrimmedFileName(Unit().File())), std::string::npos) << Line(24);
  EXPECT_EQ(Name1Of(5), "Andere");
  Interfere({kOpGetDirect, kOpUpdate}, kListFillReads + 2, [](records::RecordFileUnit& u) { RenameNumber(u, 5, "Dritte"); });
  EXPECT_FALSE(Run("Enter Down Down Ctrl-E \"Neu\" F2 Enter"));
  EXPECT_NE(Line(8).find("Neu"), std::string::npos) << "still the entry screen";
  EXPECT_EQ(Name1Of(5), "Dritte");
}

// Changed by another program before F8 takes it: "(80) Conflict", the
// address and its memo stay, and a save after it is a conflict too.
TEST_P(AddressEntryTest, AnAddressChangedByAnotherProgramIsNotDeletedNorOverwrittenAfterF8) {
  AddAddresses({{5, "Alt", "Bonn"}});
  AddMemo(5, "Notiz");
  const std::string conflict = "(80) Conflict " + records::TrimmedFileName(Unit().File());
  Interfere({kOpGetDirect, kOpUpdate, kOpDelete}, kListFillReads + 2, [](records::RecordFileUnit& u) { RenameNumber(u, 5, "Andere"); });
  EXPECT_FALSE(Run("Enter F8 Enter"));
  EXPECT_NE(Line(24).find(conflict), std::string::npos) << Line(24);
  EXPECT_EQ(Name1Of(5), "Andere");
  EXPECT_TRUE(HasMemo(5));
  Interfere({kOpGetDirect, kOpUpdate, kOpDelete}, kListFillReads + 2, [](records::RecordFileUnit& u) { RenameNumber(u, 5, "Dritte"); });
  EXPECT_FALSE(Run("Enter F8 Enter Space Down Down Ctrl-E \"Neu\" F2"));
  EXPECT_NE(Line(24).find(conflict), std::string::npos) << Line(24);
  EXPECT_EQ(Name1Of(5), "Dritte");
}

TEST_P(AddressEntryTest, AProposedNumberTakenMeanwhileIsProposedAgainAtTheInsert) {
  AddAddresses({{10, "Erste", "Bonn"}});
  // Another program stores number 11 while this one shows it as proposed.
  Interfere({kOpGetLast}, 2, [](records::RecordFileUnit& u) { InsertNumber(u, 11, "Andere"); });
  EXPECT_FALSE(Run("F3 Down Down \"Meine\" F2"));
  EXPECT_EQ(Name1Of(11), "Andere");
  EXPECT_EQ(Name1Of(12), "Meine");
  // A number the user typed is taken as it is.
  EXPECT_FALSE(Run("F3 Ctrl-E \"40\" Down Down \"Getippt\" F2"));
  EXPECT_EQ(Name1Of(40), "Getippt");
}

// Another program stores the next number while this one saves its new
// address, after the number was read again: the read and the insert are
// one transaction, so the other program's insert does not come between (it
// waits, and here, with this program waiting for it, gives up) and the new
// address is stored under its number without a duplicate's status box.
TEST_P(AddressEntryTest, ANewAddressesNumberIsReadInsideItsInsertsTransaction) {
  AddAddresses({{10, "Erste", "Bonn"}});
  testsupport::ScopedEnv other(kOtherProgramVariable, records::TrimmedFileName(Unit().File()) + " 11");
  int otherProgram = -1;
  calls_.OnCall([&](records::RecordOperation op) {
    if (op == platform::recordengine::kOpInsert && otherProgram < 0) otherProgram = RunOtherProgram();
    return records::kStatusOk;
  });
  headless::ClearTones();
  EXPECT_FALSE(Run("F3 Down Down \"Meine\" F2"));
  EXPECT_NE(otherProgram, 0) << "the other program inserted between the number's read and the insert";
  EXPECT_FALSE(testsupport::StatusBoxSounded());
  EXPECT_EQ(Name1Of(11), "Meine");
}

// The last address cannot be read (a lock of another program, a damaged
// record): no screen with number 0 as if the file were empty, and a save
// whose number cannot be taken again stores nothing and stays.
TEST_P(AddressEntryTest, ALastNumberThatCannotBeReadIsShownNotTakenAsAnEmptyFile) {
  AddAddresses({{10, "Erste", "Bonn"}});
  for (const char* opening : {"F3", "F4"}) {
    calls_.FailCall(1, platform::recordengine::kStatusFileInUse, kOpGetLast);
    EXPECT_FALSE(Run(opening)) << opening;
    EXPECT_NE(Line(24).find("(85) File in Use " + records::TrimmedFileName(Unit().File())), std::string::npos)
        << Line(24);
    calls_.FailCall(1, platform::recordengine::kStatusIoError, kOpGetLast);
    EXPECT_FALSE(Run(std::string(opening) + " Space")) << opening;
    EXPECT_EQ(ScreenText().find("Nummer     :"), std::string::npos) << opening;
  }
  calls_.FailCall(2, platform::recordengine::kStatusFileInUse, kOpGetLast);
  EXPECT_FALSE(Run("F3 Down Down \"Meine\" F2 Space"));
  EXPECT_NE(Line(8).find("Meine"), std::string::npos) << "the screen stays";
  EXPECT_EQ(StoredNumbers(), std::vector<std::int32_t>{10});
}

// Down runs the fields in their numbers' order: on screen top to bottom,
// left to right.
TEST_P(AddressEntryTest, DownRunsTheFieldsTopToBottomLeftToRight) {
  AddAddresses({{5, "Alt", "Bonn"}});
  int lastRow = -1, lastColumn = -1;
  std::string keys = "Enter";
  for (int field = 1; field <= 21; ++field, keys += " Down") {
    EXPECT_FALSE(Run(keys));
    int row = 0, column = 0;
    platform::console::GetCursorPosition(row, column);
    EXPECT_TRUE(row > lastRow || (row == lastRow && column > lastColumn))
        << "field " << field << " at " << row << "," << column << " after " << lastRow << "," << lastColumn;
    lastRow = row;
    lastColumn = column;
  }
}

// While the status box of a refused save shows, nothing else stands in its row.
TEST_P(AddressEntryTest, ARefusedSaveShowsItsStatusAloneInTheBottomRow) {
  AddAddresses({{5, "Alt", "Bonn"}, {6, "Neu", "Köln"}});
  EXPECT_FALSE(Run("Enter Ctrl-E \"6\" F2"));
  // The line is cut at 42 characters: the file name's first four remain.
  const std::string expected = "(5) Doppelter Schlüssel nicht erlaubt " + records::TrimmedFileName(Unit().File()).substr(0, 4);
  EXPECT_EQ(Line(24).substr(0, expected.size()), expected);
  EXPECT_EQ(Line(24).find_first_not_of(' ', expected.size()), std::string::npos) << Line(24);
}

// The memo's print offers the program's list output name and keeps the
// name chosen there for the program's next print.
TEST_P(AddressEntryTest, TheMemoPrintOffersAndKeepsTheProgramsOutputName) {
  SetParameter(Kind().frame.parameterBase + params::ListOutputParameter, "LISTE.TXT");
  AddAddresses({{5, "Alt", "Bonn"}});
  EXPECT_FALSE(Run("Alt-E F5"));
  EXPECT_TRUE(testsupport::ScreenContains("LISTE.TXT"));
  EXPECT_FALSE(Run("Alt-E F5 Ctrl-E \"NOTIZ.TXT\" Enter Esc F5"));
  EXPECT_TRUE(testsupport::ScreenContains("NOTIZ.TXT"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "NOTIZ.TXT"));
}

TEST_P(AddressEntryTest, F5PrintsTheScreenRowsOfTheProgram) {
  AddAddresses({{4711, "Müller & Söhne", "Köln", "MÜLLER", "50667", "Großhandel"}});
  EXPECT_FALSE(Run("Enter F5 Ctrl-E \"HC.TXT\" Enter"));
  ExpectGolden(IsCustomers() ? "customer_hardcopy.txt" : "supplier_hardcopy.txt", dir_.Read("HC.TXT"));
}

TEST_P(AddressEntryTest, TheTurnoverCountsTheEntriesOfTheAddressInTheRangeAndKeepsTheDates) {
  AddAddresses({{5, "Kunde", "Bonn"}});
  using cashbookentry::EntryKind;
  const EntryKind own = IsCustomers() ? EntryKind::kIncome : EntryKind::kExpense;
  const EntryKind other = IsCustomers() ? EntryKind::kExpense : EntryKind::kIncome;
  AddEntries({{"20240105", own, 5, 100.00},
              {"20240210", own, 5, 50.25},
              {"20240211", other, 5, 999},  // the other kind
              {"20240212", own, 6, 999},    // another address
              {"20240301", own, 5, 10},     // after the range
              {"20231231", own, 5, 999}});  // before it
  EXPECT_FALSE(Run("Enter F6 \"01012024\" Enter \"29022024\" Enter"));
  EXPECT_NE(ScreenText().find("150.25   (2)"), std::string::npos) << ScreenText();
  EXPECT_NE(ScreenText().find("-Auswertung beendet-"), std::string::npos);
  EXPECT_FALSE(Run("Enter F6 \"01012024\" Enter \"29022024\" Enter Enter F6"));
  EXPECT_NE(ScreenText().find("vom         : 01.01.2024     bis : 29.02.2024"), std::string::npos) << ScreenText();
}

INSTANTIATE_TEST_SUITE_P(AddressPrograms, AddressEntryTest, ::testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace programs::addresses::test
