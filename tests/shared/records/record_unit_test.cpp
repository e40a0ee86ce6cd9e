// The record-file units over real engine files in a temporary directory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records_fixture.h"
#include "shared/records/record_file_unit.h"

namespace {

namespace headless = platform::console::headless;
using records::CashBookRecord;
using records::CustomerRecord;

// Starts from a cleared record, so the fields the caller leaves out hold the blanks and zeros of
// the clear rules instead of stack bytes. Clearing needs no open file. The result serves both as a
// record to insert and as the search record of a read, which takes its key from it.
CashBookRecord Entry(std::int32_t number, const char* date, const char* kind = "E ", std::int32_t partner = 0,
                     const char* costType = "8400") {
  CashBookRecord rec;
  records::CashBookUnit().ClearRecord(rec);
  rec.Set(CashBookRecord::kNumber, number);
  rec.SetText(CashBookRecord::kDate, date);
  rec.SetText(CashBookRecord::kKind, kind);
  rec.Set(CashBookRecord::kPartner, partner);
  rec.SetText(CashBookRecord::kCostType, costType);
  return rec;
}

CustomerRecord Customer(std::int32_t number, const char* shortName) {
  CustomerRecord rec;
  records::CustomerUnit().ClearRecord(rec);
  rec.Set(CustomerRecord::kNumber, number);
  rec.SetText(CustomerRecord::kShortName, shortName);
  return rec;
}

// The entry numbers of a walk in key order from the first record.
std::vector<std::int32_t> WalkCashBook() {
  std::vector<std::int32_t> numbers;
  CashBookRecord rec;
  // Read 12 positions on the first record of the current key and read 6 steps to the next. The
  // loop stops at the first false, whether that is the end or an error, so a failing read gives a
  // shorter list and not a message.
  for (bool found = records::CashBookUnit().GetRecord(12, rec); found; found = records::CashBookUnit().GetRecord(6, rec))
    numbers.push_back(rec.Get(CashBookRecord::kNumber));
  return numbers;
}

class UnitTest : public recordstest::RecordsTest {
 protected:
  // The base set-up must run first: it resets the engine and enters the temporary directory in
  // which CreateAllFiles then puts the files.
  void SetUp() override {
    RecordsTest::SetUp();
    CreateAllFiles();
  }
  // Leaves the unit open with three entries whose insert order is also their number order, 1, 2,
  // 3, while the dates order them 2, 3, 1. A walk therefore shows which key is in use. A failing
  // ASSERT_TRUE returns from this helper only, and the calling test runs on.
  void FillCashBook() {
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
    for (CashBookRecord rec : {Entry(1, "20260301", "E ", 7), Entry(2, "20260105", "A ", 3),
                               Entry(3, "20260210", "E ", 2)})
      ASSERT_TRUE(records::CashBookUnit().InsertRecord(rec));
  }
};

TEST_F(UnitTest, OpenOfAMissingFileFailsQuietlyWithTheStatusForTheCaller) {
  std::filesystem::remove(dir_ / "QDKU.000");
  EXPECT_FALSE(records::CustomerUnit().OpenFile());
  // A failed open leaves its status in the unit and opens no box, so no key has to be scripted
  // here. The last check shows that other units still open after it.
  EXPECT_EQ(records::CustomerUnit().LastStatus(), 12);
  EXPECT_EQ(ToneCount(), 0u);
  EXPECT_TRUE(records::CashBookUnit().OpenFile());
}

TEST_F(UnitTest, InsertGetUpdateDeleteInKeyOrder) {
  FillCashBook();
  EXPECT_EQ(WalkCashBook(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_TRUE(records::CashBookUnit().IsAtEnd());

  // The date is left blank on purpose: only the number is needed for key 0, and the date seen
  // after the read must have come from the file.
  CashBookRecord rec = Entry(2, "        ");
  ASSERT_TRUE(records::CashBookUnit().GetRecord(5, rec));  // get equal takes its key from rec
  EXPECT_EQ(rec.Text(CashBookRecord::kDate), "20260105");
  const std::int32_t pos = records::CashBookUnit().GetPosition();
  EXPECT_GT(pos, 0);
  // GetPosition also stores what it returns; the delete below sets the stored position back to 0.
  EXPECT_EQ(records::CashBookUnit().StoredPosition(), pos);

  rec.SetText(CashBookRecord::kText, "Porto");
  ASSERT_TRUE(records::CashBookUnit().UpdateRecord(rec));
  CashBookRecord again;
  // Reading by position into a second record shows that the update was written to the file in
  // place, not just kept in rec.
  ASSERT_TRUE(records::CashBookUnit().GetDirect(pos, again));
  EXPECT_EQ(again.bytes, rec.bytes);

  EXPECT_TRUE(records::CashBookUnit().DeleteRecord(pos));
  EXPECT_EQ(records::CashBookUnit().StoredPosition(), 0);
  EXPECT_EQ(WalkCashBook(), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 2);
  EXPECT_EQ(ToneCount(), 0u);
}

TEST_F(UnitTest, AFailedWalkIsNotTheEndOfTheFile) {
  FillCashBook();
  // No entry has number 9, so the equal read fails with status 4. IsAtEnd must stay false then, or
  // a caller would take a failed search for a finished walk.
  CashBookRecord rec = Entry(9, "        ");
  EXPECT_FALSE(records::CashBookUnit().GetRecord(5, rec));
  EXPECT_EQ(records::CashBookUnit().LastStatus(), 4);
  EXPECT_FALSE(records::CashBookUnit().IsAtEnd());
  EXPECT_EQ(rec.Get(CashBookRecord::kNumber), 9);  // rec untouched
}

TEST_F(UnitTest, DirectReadsAndPositionsShowTheirFailures) {
  FillCashBook();
  // The inserts leave a current record behind; closing and opening again drops it, which the
  // position check needs.
  records::CashBookUnit().CloseFile();
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  // Two failures follow, GetPosition and GetDirect, and each shows a box that sounds one tone and
  // waits for a key, hence two keys and two tones.
  headless::SetScript("A B");
  EXPECT_EQ(records::CashBookUnit().GetPosition(), 0);  // no current record after the open
  CashBookRecord rec = Entry(5, "20260101");
  CashBookRecord before = rec;
  EXPECT_FALSE(records::CashBookUnit().GetDirect(999, rec));
  EXPECT_EQ(rec.bytes, before.bytes);
  EXPECT_EQ(ToneCount(), 2u);
}

TEST_F(UnitTest, InsertOfADuplicateShowsTheStatus) {
  FillCashBook();
  headless::SetScript("A");
  // Only the number clashes with entry 1, the date is new. The refused insert gives status 5 and
  // one box, for which the script holds the key.
  CashBookRecord rec = Entry(1, "20260101");
  EXPECT_FALSE(records::CashBookUnit().InsertRecord(rec));
  EXPECT_EQ(records::CashBookUnit().LastStatus(), 5);
  EXPECT_EQ(ToneCount(), 1u);
}

TEST_F(UnitTest, KeyChangeStaysOnTheCurrentRecordOrLandsOnTheFirst) {
  FillCashBook();
  records::CashBookUnit().CloseFile();
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  // No current record: the date key lands on its first record (entry 2).
  records::CashBookUnit().SetKeyNumber(1);
  EXPECT_EQ(records::CashBookUnit().KeyNumber(), 1);
  CashBookRecord rec;
  // In date order entry 3 (20260210) follows entry 2 (20260105), which proves that the key change
  // had landed on entry 2.
  ASSERT_TRUE(records::CashBookUnit().GetRecord(6, rec));
  EXPECT_EQ(rec.Get(CashBookRecord::kNumber), 3);
  // Staying on entry 3 under the number key: nothing follows it.
  records::CashBookUnit().SetKeyNumber(0);
  EXPECT_FALSE(records::CashBookUnit().GetRecord(6, rec));
  EXPECT_TRUE(records::CashBookUnit().IsAtEnd());
  // The failed step past the end did not move the position: read 7 goes back from entry 3 to entry
  // 2. Had it moved beyond the last record, entry 3 would come back here.
  ASSERT_TRUE(records::CashBookUnit().GetRecord(7, rec));
  EXPECT_EQ(rec.Get(CashBookRecord::kNumber), 2);
}

TEST_F(UnitTest, KeyOfKindPartnerAndDateOrdersExpensesFirst) {
  FillCashBook();
  // Key 2 compares kind, then partner, then date. "A " of entry 2 sorts before "E ", and among the
  // two "E " entries partner 2 (entry 3) comes before partner 7 (entry 1).
  records::CashBookUnit().SetKeyNumber(2);
  EXPECT_EQ(WalkCashBook(), (std::vector<std::int32_t>{2, 3, 1}));
}

TEST_F(UnitTest, KeyNumbersOutsideTheFileAreRefused) {
  FillCashBook();
  // Starts from key 1 and not 0, so that a refusal which fell back to the first key would be
  // noticed.
  records::CashBookUnit().SetKeyNumber(1);
  for (std::int16_t k : {4, -1, 255}) {
    records::CashBookUnit().SetKeyNumber(k);
    EXPECT_EQ(records::CashBookUnit().LastStatus(), 6) << k;
    EXPECT_EQ(records::CashBookUnit().KeyNumber(), 1) << k;
  }
  // The cash book has the keys 0 to 3. CheckedKeyNumber turns a number outside them into 0,
  // whereas SetKeyNumber keeps the key it had and leaves status 6.
  EXPECT_EQ(records::CashBookUnit().CheckedKeyNumber(3), 3);
  EXPECT_EQ(records::CashBookUnit().CheckedKeyNumber(4), 0);
  ASSERT_TRUE(records::BookingTextUnit().OpenFile());
  records::BookingTextUnit().SetKeyNumber(2);
  EXPECT_EQ(records::BookingTextUnit().KeyNumber(), 0);
}

TEST_F(UnitTest, SearchKeysAreTakenFromTheRecordCaseFreeWhereTheKeySaysSo) {
  ASSERT_TRUE(records::CustomerUnit().OpenFile());
  // The bytes are CP437: 0x9A is the capital Ü and 0x81 the small ü. Key 1 orders the names
  // without case as Abel, MÜLLER, zeller. Compared by raw bytes, "b" would lie above "M" and the
  // search would land on zeller.
  for (CustomerRecord rec : {Customer(10, "M\x9aLLER"), Customer(11, "Abel"), Customer(12, "zeller")})
    ASSERT_TRUE(records::CustomerUnit().InsertRecord(rec));
  records::CustomerUnit().SetKeyNumber(1);
  CustomerRecord search;
  records::CustomerUnit().ClearRecord(search);
  search.SetText(CustomerRecord::kShortName, "b");  // as "B": MÜLLER comes next, not zeller
  ASSERT_TRUE(records::CustomerUnit().GetRecord(9, search));
  EXPECT_EQ(search.Get(CustomerRecord::kNumber), 10);
  // The read before this overwrote search with the whole record, so the short name is set anew.
  // The equal read finds MÜLLER although both the letters and the umlaut differ in case.
  search.SetText(CustomerRecord::kShortName, "m\x81ller");
  ASSERT_TRUE(records::CustomerUnit().GetRecord(5, search));
  EXPECT_EQ(search.Get(CustomerRecord::kNumber), 10);
}

TEST_F(UnitTest, DeleteOfAPositionThatIsGone) {
  FillCashBook();
  ASSERT_TRUE(records::CustomerUnit().OpenFile());
  CustomerRecord customer = Customer(1, "A");
  ASSERT_TRUE(records::CustomerUnit().InsertRecord(customer));
  // The position is taken while the record exists and used again after its delete, which makes it
  // a position that is surely gone. The cash book gets the same below.
  const std::int32_t customerPos = records::CustomerUnit().GetPosition();
  ASSERT_TRUE(records::CustomerUnit().DeleteRecord(customerPos));
  CashBookRecord rec;
  ASSERT_TRUE(records::CashBookUnit().GetRecord(12, rec));
  const std::int32_t pos = records::CashBookUnit().GetPosition();
  ASSERT_TRUE(records::CashBookUnit().DeleteRecord(pos));

  // The customer unit shows only the read's box; the cash book shows the
  // read's status a second time after it.
  headless::SetScript("A B C");
  EXPECT_FALSE(records::CustomerUnit().DeleteRecord(customerPos));
  EXPECT_EQ(ToneCount(), 1u);
  EXPECT_FALSE(records::CashBookUnit().DeleteRecord(pos));
  EXPECT_EQ(ToneCount(), 3u);
  // Three entries less the one deleted above: the failed second delete removed nothing.
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 2);
}

TEST_F(UnitTest, IncomingInvoiceDeleteActsOnTheGivenPosition) {
  // A unit built straight from its description works on plain byte vectors. The records have 84
  // bytes with the date at offset 14.
  records::RecordFileUnit unit(records::kIncomingInvoiceFile);
  ASSERT_TRUE(unit.OpenFile());
  std::vector<std::int32_t> positions;
  for (const char* date : {"20260101", "20260202"}) {
    std::vector<std::uint8_t> rec(84, ' ');
    std::copy_n(date, 8, rec.begin() + 14);
    ASSERT_TRUE(unit.InsertRecord(rec));
    positions.push_back(unit.GetPosition());
  }
  std::vector<std::uint8_t> first(84);
  ASSERT_TRUE(unit.GetDirect(positions[0], first));  // the current record is the first
  // The current record is the first one but the position given is the second's. The two reads that
  // follow tell which of them went: the first is still there, the second fails and needs the
  // scripted key.
  EXPECT_TRUE(unit.DeleteRecord(positions[1]));
  std::vector<std::uint8_t> rec(84);
  EXPECT_TRUE(unit.GetDirect(positions[0], rec));
  headless::SetScript("A");
  EXPECT_FALSE(unit.GetDirect(positions[1], rec));
  EXPECT_EQ(unit.CountRecords(), 1);
  // The fixture resets the shared units only, so a unit local to a test has to be reset by the
  // test itself.
  unit.Reset();
}

TEST_F(UnitTest, MemoRecordsKeepTheirOwnLengthAndDeleteTheCurrentRecord) {
  records::RecordFileUnit unit(records::kCustomerMemoFile);
  ASSERT_TRUE(unit.OpenFile());
  // Nine bytes: the number 7 in four bytes, low byte first, then the five letters of the text.
  std::vector<std::uint8_t> memo = {7, 0, 0, 0, 'N', 'o', 't', 'i', 'z'};
  ASSERT_TRUE(unit.InsertRecord(memo));
  const std::int32_t pos = unit.GetPosition();
  // The 0xEE filling shows where the read stops: bytes 0 to 8 come from the file and byte 9 still
  // holds 0xEE. DataLength tells the caller how much of the buffer counts.
  std::vector<std::uint8_t> read(100, 0xEE);
  ASSERT_TRUE(unit.GetDirect(pos, read));
  EXPECT_EQ(unit.DataLength(), 9);
  EXPECT_EQ(std::vector<std::uint8_t>(read.begin(), read.begin() + 10),
            (std::vector<std::uint8_t>{7, 0, 0, 0, 'N', 'o', 't', 'i', 'z', 0xEE}));
  EXPECT_TRUE(unit.DeleteRecord(0));  // the position is not looked at
  EXPECT_EQ(unit.CountRecords(), 0);
  unit.Reset();
}

TEST_F(UnitTest, CountIsZeroWhenTheFileIsNotOpen) {
  FillCashBook();
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 3);
  records::CashBookUnit().CloseFile();
  // A closed file and an empty one both count 0, so a caller can't tell them apart by the count.
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 0);
}

TEST_F(UnitTest, TransactionsKeepOrDropTheirChangesTogether) {
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  ASSERT_TRUE(records::CustomerUnit().OpenFile());
  // The transaction spans both open files: one abort takes back the insert in each of them, and
  // one end keeps both.
  EXPECT_EQ(records::BeginTransaction(), 0);
  CashBookRecord entry = Entry(1, "20260101");
  CustomerRecord customer = Customer(1, "A");
  ASSERT_TRUE(records::CashBookUnit().InsertRecord(entry));
  ASSERT_TRUE(records::CustomerUnit().InsertRecord(customer));
  EXPECT_EQ(records::AbortTransaction(), 0);
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 0);
  EXPECT_EQ(records::CustomerUnit().CountRecords(), 0);

  EXPECT_EQ(records::BeginTransaction(), 0);
  // The same entry goes in again. Its number key allows no duplicates, so this insert would fail
  // if the abort had left the first one behind.
  ASSERT_TRUE(records::CashBookUnit().InsertRecord(entry));
  ASSERT_TRUE(records::CustomerUnit().InsertRecord(customer));
  EXPECT_EQ(records::EndTransaction(), 0);
  EXPECT_EQ(records::CashBookUnit().CountRecords(), 1);
  EXPECT_EQ(records::CustomerUnit().CountRecords(), 1);
}

// A file of another record file under this one's name (the cost types
// copied over the cash book), or one with other keys or another record
// length, does not open: its status, and the file is closed again.
TEST_F(UnitTest, AFileWithAnotherDefinitionDoesNotOpen) {
  struct Case {
    const char* definition;
    records::RecordStatus status;
  };
  // The first definition differs in record length as well as in its keys and gives 28, so the
  // length decides before the keys do. The others keep the length 96: too few keys give 26, a key
  // with another flag or segment gives 27.
  const Case cases[] = {
      {"46;c4@0 U;ci30@4 D", 28},                                    // QDKA.000 copied over
      {"96;i32@0 U;c8@4 D", 26},                                     // keys missing
      {"96;i32@0 U;c8@4 D;c2@12+i32@14+c8@4 D;c4@38+c8@4 U", 27},  // a key unique
      {"96;i32@0 U;c8@4 D;c2@12+i32@14+c8@5 D;c4@38+c8@4 D", 27},  // a segment moved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.definition);
    // Unit and engine are reset before the file is replaced, so that nothing held from the
    // previous round reaches the new one.
    records::CashBookUnit().Reset();
    platform::recordengine::ResetRecordEngine();
    std::filesystem::remove(dir_ / "QDKB.000");
    ASSERT_EQ(platform::recordengine::CreateRecordFile("QDKB.000", c.definition), 0);
    EXPECT_FALSE(records::CashBookUnit().OpenFile());
    EXPECT_EQ(records::CashBookUnit().LastStatus(), c.status);
    CashBookRecord rec;
    // Status 3 on a read shows that the unit did not stay open on the wrong file, where later
    // calls would read or write records by a layout that doesn't fit.
    EXPECT_FALSE(records::CashBookUnit().GetRecord(12, rec));
    EXPECT_EQ(records::CashBookUnit().LastStatus(), 3) << "closed again";
  }
  EXPECT_EQ(ToneCount(), 0u) << "the program names the file";
}

TEST_F(UnitTest, EveryFileOfTheTableOpensWithItsDefinition) {
  for (const records::RecordFileDescription& file : records::AllRecordFiles()) {
    // A new unit for each description, reset at the end of its round, so that no file stays open
    // while the next is tried.
    records::RecordFileUnit unit(file);
    EXPECT_TRUE(unit.OpenFile()) << file.fileName << " " << unit.LastStatus();
    EXPECT_GE(unit.KeyCount(), 1) << file.fileName;
    unit.Reset();
  }
}

}  // namespace
