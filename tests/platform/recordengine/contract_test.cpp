// What callers rely on: key order, the statuses of the gets, currency after
// every kind of change, unique keys, key numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

using Numbers = std::vector<std::int32_t>;

// Each test starts with an empty cash book, created and opened in SetUp. The body seeds it through
// InsertAll or its own inserts, then drives kb, whose current record carries over from one call to
// the next. The order of calls within a test is therefore part of what it checks.
class Contract : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no test runs against a file that was
  // not created or opened.
  void SetUp() override {
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  }
  // Insertion order matters to callers: it decides the order among equal keys, and the last record
  // inserted is left current. A failing ASSERT leaves this helper but not the test that called it.
  void InsertAll(const std::vector<Bytes>& records) {
    for (const Bytes& record : records) ASSERT_EQ(kb.Insert(record), re::kStatusOk);
  }
  TempDataDir dir;
  // Declared after dir, so it is destroyed first, while the directory object still exists.
  Handle kb;
};

TEST_F(Contract, IntegerKeysOrderAsSignedNumbers) {
  // The values expose wrong comparisons. As little-endian bytes 256 (00 01 00 00) would sort
  // before 1 (01 00 00 00), and as unsigned numbers -1 and INT32_MIN would sort after INT32_MAX.
  Numbers numbers = {256, -1, 65536, 0, 255, INT32_MIN, INT32_MAX, -256, 1};
  for (std::int32_t n : numbers) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  Numbers sorted = {INT32_MIN, -256, -1, 0, 1, 255, 256, 65536, INT32_MAX};
  EXPECT_EQ(kb.Walk(0), sorted);
  // Backwards must be the exact mirror of forwards.
  EXPECT_EQ(kb.Walk(0, 0, true), Numbers(sorted.rbegin(), sorted.rend()));
}

TEST_F(Contract, DuplicatesKeepInsertionOrderAndSegmentsOrderInTurn) {
  // Key 1 is the date; key 2 kind + partner + date; key 3 cost type + date.
  InsertAll({CashRecord(1, "20240305", "E ", 256, "0200"), CashRecord(2, "20240101", "A ", 7, "0100"),
             CashRecord(3, "20240305", "E ", -3, "0100"), CashRecord(4, "20231231", "E ", 256, "0200"),
             CashRecord(5, "20240305", "A ", 7, "0100"), CashRecord(6, "20240101", "E ", 255, "0100")});
  EXPECT_EQ(kb.Walk(1), (Numbers{4, 2, 6, 1, 3, 5}));
  // Duplicates are mirrored too: the three records of 20240305 come as 5, 3, 1, the last inserted
  // first.
  EXPECT_EQ(kb.Walk(1, 0, true), (Numbers{5, 3, 1, 6, 2, 4}));
  // "A " < "E "; within a kind the partner as a number (-3 < 255 < 256); then the date.
  EXPECT_EQ(kb.Walk(2), (Numbers{2, 5, 3, 6, 4, 1}));
  // Cost type 0100 comes first with dates 0101, 0101, 0305, 0305 (records 2, 6, 3, 5). Then
  // follows 0200 with 20231231 before 20240305 (4, 1), although record 4 has the earliest date of
  // all.
  EXPECT_EQ(kb.Walk(3), (Numbers{2, 6, 3, 5, 4, 1}));
}

// Folding decides equality and order, but the order is that of the folded CP437 bytes, not of a
// dictionary. UE (9Ah) sorts after U (55h), so MUELLER comes before the umlaut spellings, and OE
// (99h) sorts even after Z (5Ah).
TEST(ContractFolded, CaseFoldedKeysFoldTheCp437Pairs) {
  TempDataDir dir;
  ASSERT_EQ(Create("QDKA.000", kCostTypes), re::kStatusOk);
  Handle ka;
  ASSERT_EQ(ka.Open("QDKA.000", 46), re::kStatusOk);
  // 0x81 = ue, 0x9A = UE, 0x94 = oe, 0x99 = OE.
  const char* names[] = {"m\x81ller", "Zander", "M\x9aLLER", "abc", "Mueller", "ABD", "M\x81ller", "\x94l", "\x99L"};
  // The number is 1000 plus the index in names, so the expected list can be read back to the
  // names: "1004" is "Mueller".
  for (int i = 0; i < 9; ++i)
    ASSERT_EQ(ka.Insert(CostTypeRecord(std::to_string(1000 + i), names[i])), re::kStatusOk);
  std::vector<std::string> order;
  Bytes record;
  std::int16_t status = ka.Get(re::kOpGetFirst, 1, Bytes(255), &record);
  // A status other than ok ends the loop, so an error part-way through shows up as numbers missing
  // from the comparison below.
  while (status == re::kStatusOk) {
    order.emplace_back(record.begin(), record.begin() + 4);
    status = ka.Get(re::kOpGetNext, 1, Bytes(255), &record);
  }
  // ABC < ABD < MUELLER < M(UE)LLER x3 in insertion order < ZANDER < (OE)L x2.
  EXPECT_EQ(order, (std::vector<std::string>{"1003", "1005", "1004", "1000", "1002", "1006", "1001", "1007", "1008"}));
  // A search value in any case finds the first of the folded duplicates.
  ASSERT_EQ(ka.Get(re::kOpGetEqual, 1, NameKey("M\x9aller", 30), &record), re::kStatusOk);
  // Record 1000 was stored in lower case and 1002 in upper case; insertion order, not the
  // closeness of the spelling, decides which one is found.
  EXPECT_EQ(std::string(record.begin(), record.begin() + 4), "1000");
}

// Stores the lower-case form and looks it up by the upper-case one, so a get can succeed only if
// stored key and search value are folded alike.
TEST(ContractFolded, EveryCasePairFindsItsPartner) {
  TempDataDir dir;
  ASSERT_EQ(Create("QDKA.000", kCostTypes), re::kStatusOk);
  Handle ka;
  ASSERT_EQ(ka.Open("QDKA.000", 46), re::kStatusOk);
  const std::pair<char, char> pairs[] = {{'a', 'A'},     {'z', 'Z'},     {'\x84', '\x8E'}, {'\x94', '\x99'},
                                         {'\x81', '\x9A'}, {'\x86', '\x8F'}, {'\x87', '\x80'}, {'\xA4', '\xA5'}};
  int n = 0;
  for (auto [lower, upper] : pairs) {
    // Taken before n is incremented, so a failure reports the index of the pair: 0 for a/A, 2 for
    // 84h/8Eh.
    SCOPED_TRACE(n);
    std::string number = std::to_string(1000 + n++);
    ASSERT_EQ(ka.Insert(CostTypeRecord(number, std::string("x") + lower)), re::kStatusOk);
    Bytes record;
    ASSERT_EQ(ka.Get(re::kOpGetEqual, 1, NameKey(std::string("X") + upper, 30), &record), re::kStatusOk);
    // Earlier pairs are still in the file. Comparing the number shows that the get found this
    // pair's record and not one folded to the same letter by mistake.
    EXPECT_EQ(std::string(record.begin(), record.begin() + 4), number);
  }
  // Letters without a partner stay apart: e-acute (82h) is not E-acute (90h), sharp s stays.
  ASSERT_EQ(ka.Insert(CostTypeRecord("2000", "\x82")), re::kStatusOk);
  // Were 82h folded to 90h, this would find record 2000.
  EXPECT_EQ(ka.Get(re::kOpGetEqual, 1, NameKey("\x90", 30)), re::kStatusKeyNotFound);
}

// One row of the seek table: the get to make, the partner number to search for, and the outcome.
// Rows that expect a failure carry 0 in found, which is not compared.
struct SeekCase {
  const char* name;
  std::int16_t op;
  std::int32_t value;
  std::int16_t status;
  std::int32_t found;  // the number of the record found
};

// Records 10, 20, 20, 20, 30 on key 2 (kind "E ", partner = value, same
// date), numbers 1..5 in that order.
TEST_F(Contract, SeeksFindTheRightRecordOrReportFourOrNine) {
  // Kind and date are the same throughout, so the partner number alone decides the order on key 2,
  // and 20 has a first, a middle and a last duplicate to tell apart.
  InsertAll({CashRecord(1, "20240101", "E ", 10), CashRecord(2, "20240101", "E ", 20),
             CashRecord(3, "20240101", "E ", 20), CashRecord(4, "20240101", "E ", 20),
             CashRecord(5, "20240101", "E ", 30)});
  const SeekCase cases[] = {
      {"equal, first duplicate", re::kOpGetEqual, 20, re::kStatusOk, 2},
      {"equal, missing", re::kOpGetEqual, 15, re::kStatusKeyNotFound, 0},
      {"greater skips duplicates", re::kOpGetGreater, 20, re::kStatusOk, 5},
      {"greater past the end", re::kOpGetGreater, 30, re::kStatusEndOfFile, 0},
      {"greater-or-equal, first duplicate", re::kOpGetGreaterOrEqual, 20, re::kStatusOk, 2},
      {"greater-or-equal between", re::kOpGetGreaterOrEqual, 11, re::kStatusOk, 2},
      {"greater-or-equal past the end", re::kOpGetGreaterOrEqual, 31, re::kStatusEndOfFile, 0},
      {"less, last before", re::kOpGetLess, 30, re::kStatusOk, 4},
      {"less before the start", re::kOpGetLess, 10, re::kStatusEndOfFile, 0},
      {"less-or-equal, last duplicate", re::kOpGetLessOrEqual, 20, re::kStatusOk, 4},
      {"less-or-equal before the start", re::kOpGetLessOrEqual, 9, re::kStatusEndOfFile, 0},
  };
  // Each get searches by value and does not depend on where the row before left the currency, so
  // rows can be added or reordered freely.
  for (const SeekCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Key 2 is built by hand from its segments: kind in bytes 0-1, partner as a 32-bit number in
    // bytes 2-5, date in bytes 6-13, 14 bytes together.
    Bytes key(14);
    std::memcpy(key.data(), "E ", 2);
    PutI32(key, 2, c.value);
    std::memcpy(key.data() + 6, "20240101", 8);
    Bytes record;
    ASSERT_EQ(kb.Get(c.op, 2, key, &record), c.status);
    if (c.status == re::kStatusOk) {
      EXPECT_EQ(GetI32(record, 0), c.found);
    }
  }
}

TEST_F(Contract, EndsAndEmptyFilesReportNineGetEqualFour) {
  // On an empty file a get by place reports the end of file, while get equal reports a missing
  // key. Callers must be ready for both.
  EXPECT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusEndOfFile);
  EXPECT_EQ(kb.Get(re::kOpGetLast, 1), re::kStatusEndOfFile);
  EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(1)), re::kStatusKeyNotFound);
  InsertAll({CashRecord(1), CashRecord(2)});
  ASSERT_EQ(kb.Get(re::kOpGetLast, 0), re::kStatusOk);
  EXPECT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusEndOfFile);
  // Repeated on purpose: running into the end must neither wrap round to the first record nor lose
  // the place.
  EXPECT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusEndOfFile);
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  EXPECT_EQ(kb.Get(re::kOpGetPrevious, 0), re::kStatusEndOfFile);
  // The end leaves the currency on the first record.
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 2);
}

TEST_F(Contract, GetDirectOnADuplicateContinuesFromThatDuplicate) {
  InsertAll({CashRecord(1, "20240101"), CashRecord(2, "20240202"), CashRecord(3, "20240202"),
             CashRecord(4, "20240202"), CashRecord(5, "20240303")});
  // Number 3 is the middle of the three records dated 20240202. The unique key 0 is used just to
  // learn its position.
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(3)), re::kStatusOk);
  std::int32_t third = kb.Position();
  Bytes record;
  // Read by position on key 1 (date): the middle duplicate becomes current there.
  ASSERT_EQ(kb.Direct(third, 1, &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 3);
  // Going on from the first duplicate instead of this one would give 3 here, not 4.
  ASSERT_EQ(kb.Get(re::kOpGetNext, 1, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 4);
  // The next above moved on to record 4, so record 3 is made current again before trying the other
  // direction.
  ASSERT_EQ(kb.Direct(third, 1), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetPrevious, 1, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 2);
  // The access path is key 1 now: next on key 0 is a different key number.
  EXPECT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusDifferentKeyNumber);
  // A position that holds no record is refused, and so is 0, the value Position gives when there
  // is no current record.
  EXPECT_EQ(kb.Direct(9999, 1), re::kStatusInvalidRecordAddress);
  EXPECT_EQ(kb.Direct(0, 1), re::kStatusInvalidRecordAddress);
}

TEST_F(Contract, InsertMakesTheNewRecordCurrent) {
  InsertAll({CashRecord(10), CashRecord(30)});
  // Puts the currency on 10, so that Position after the insert tells whether it moved to the new
  // record.
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  ASSERT_EQ(kb.Insert(CashRecord(20)), re::kStatusOk);
  std::int32_t pos = kb.Position();
  Bytes record;
  ASSERT_EQ(kb.Direct(pos, 0, &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 20);
  ASSERT_EQ(kb.Insert(CashRecord(20, "20240101", "A ")), re::kStatusDuplicateKey);
  // Succeeds and makes 25 current, between 20 and 30, so the next record is 30.
  ASSERT_EQ(kb.Insert(CashRecord(25)), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 30);
  // Fails while 30 is current. Had it moved the currency to the existing 25, the previous record
  // below would be 20 instead of 25.
  ASSERT_EQ(kb.Insert(CashRecord(25, "20240101", "A ")), re::kStatusDuplicateKey);
  ASSERT_EQ(kb.Get(re::kOpGetPrevious, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 25) << "a failed insert leaves the currency";
}

// The walk deletes the record it stands on and then asks for the next without a new search, so a
// delete has to keep the place in the key although the record is gone.
TEST_F(Contract, RangeDeleteWalkDeletesCurrentThenGoesOn) {
  for (int n = 1; n <= 20; ++n) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  Bytes record;
  std::int16_t status = kb.Get(re::kOpGetGreaterOrEqual, 0, I32Key(10), &record);
  int deleted = 0;
  // The bound is tested on the record just read: 10, 11 and 12 are deleted, then 13 ends the loop
  // and stays in the file.
  while (status == re::kStatusOk && GetI32(record, 0) <= 12) {
    std::int32_t pos = kb.Position();
    ASSERT_EQ(kb.Direct(pos, 0), re::kStatusOk);
    ASSERT_EQ(kb.Delete(), re::kStatusOk);
    ++deleted;
    status = kb.Get(re::kOpGetNext, 0, Bytes(255), &record);
  }
  EXPECT_EQ(deleted, 3);
  EXPECT_EQ(GetI32(record, 0), 13);
  EXPECT_EQ(kb.Count(), 17);
  // After a delete the previous record is the neighbour before the hole.
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(13)), re::kStatusOk);
  ASSERT_EQ(kb.Delete(), re::kStatusOk);
  std::int16_t positionStatus = 0;
  // After a delete there is no current record to locate, delete or update, yet the place is still
  // good for a next or previous.
  kb.Position(&positionStatus);
  EXPECT_EQ(positionStatus, re::kStatusPositioning);
  EXPECT_EQ(kb.Delete(), re::kStatusPositioning);
  EXPECT_EQ(kb.Update(CashRecord(13)), re::kStatusPositioning);
  // 10 to 12 went in the loop and 13 just now, so the neighbour before the hole is 9.
  ASSERT_EQ(kb.Get(re::kOpGetPrevious, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 9);
}

TEST_F(Contract, UpdateThatMovesTheKeyIsCurrentAtItsNewPlace) {
  InsertAll({CashRecord(1, "20240101"), CashRecord(2, "20240505"), CashRecord(3, "20240505"),
             CashRecord(4, "20240909")});
  // Record 1 moves into the middle of the dates, behind its new duplicates.
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 1), re::kStatusOk);
  // The date goes from 20240101 to 20240505, which records 2 and 3 already have. A moved entry
  // lines up behind its equals, giving 2, 3, 1, 4.
  ASSERT_EQ(kb.Update(CashRecord(1, "20240505"), 1), re::kStatusOk);
  Bytes record;
  // From the old place at the front, next would have given 2; from the new one it gives 4.
  ASSERT_EQ(kb.Get(re::kOpGetNext, 1, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 4);
  EXPECT_EQ(kb.Walk(1), (Numbers{2, 3, 1, 4}));
  // A unique key changed to a taken value: 5 and the record stays as it was.
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(4)), re::kStatusOk);
  // The new date 20200101 would sort first on key 1, so an update that was only partly undone
  // would show in the walk below as well as in the record.
  EXPECT_EQ(kb.Update(CashRecord(2, "20200101")), re::kStatusDuplicateKey);
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(4), &record), re::kStatusOk);
  // Bytes 4 to 11 of the record hold the date, behind the 32-bit number in bytes 0 to 3.
  EXPECT_EQ(std::string(record.begin() + 4, record.begin() + 12), "20240909");
  EXPECT_EQ(kb.Walk(1), (Numbers{2, 3, 1, 4}));
  // The unique key itself may change; the record stays where it was in key 1.
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(4)), re::kStatusOk);
  ASSERT_EQ(kb.Update(CashRecord(0, "20240909")), re::kStatusOk);
  EXPECT_EQ(kb.Walk(0), (Numbers{0, 1, 2, 3}));
  EXPECT_EQ(kb.Count(), 4);
}

// Stands on record 2 and lets four gets fail in different ways. The last get must still see 3 as
// the next record.
TEST_F(Contract, FailedGetLeavesTheCurrency) {
  InsertAll({CashRecord(1), CashRecord(2), CashRecord(3)});
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(2)), re::kStatusOk);
  EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(7)), re::kStatusKeyNotFound);
  EXPECT_EQ(kb.Get(re::kOpGetGreater, 0, I32Key(7)), re::kStatusEndOfFile);
  EXPECT_EQ(kb.Get(re::kOpGetNext, 5), re::kStatusInvalidKeyNumber);
  Bytes small(10), key(4);
  std::int16_t len = 96;
  // This next fails because of the ten-byte buffer, after a valid next record exists. If it
  // counted as a step, the get below would run into the end instead of giving 3.
  EXPECT_EQ(kb.Raw(re::kOpGetNext, small, len, key, 0), re::kStatusDataBuffer);
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 3);
}

TEST_F(Contract, NoCurrencyRightAfterOpen) {
  InsertAll({CashRecord(1)});
  // The insert left record 1 current; closing gives that up, and opening again does not restore
  // it.
  ASSERT_EQ(kb.Close(), re::kStatusOk);
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  std::int16_t status = 0;
  EXPECT_EQ(kb.Position(&status), 0);
  EXPECT_EQ(status, re::kStatusPositioning);
  // Without a currency, next is an error and does not act as get first.
  EXPECT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusPositioning);
  EXPECT_EQ(kb.Delete(), re::kStatusPositioning);
}

TEST_F(Contract, DuplicateOnUniqueKeyChangesNothing) {
  InsertAll({CashRecord(1, "20240101"), CashRecord(2, "20240101")});
  // The number 2 is taken but the date 20230101 is new. A half-done insert would leave an entry on
  // key 1, and the walk would then start with it.
  EXPECT_EQ(kb.Insert(CashRecord(2, "20230101")), re::kStatusDuplicateKey);
  EXPECT_EQ(kb.Count(), 2);
  EXPECT_EQ(kb.Walk(1), (Numbers{1, 2}));
  EXPECT_EQ(kb.Get(re::kOpGetEqual, 1, NameKey("20230101", 8)), re::kStatusKeyNotFound);
}

TEST_F(Contract, KeyNumbersAreCheckedAgainstTheFile) {
  InsertAll({CashRecord(1)});
  // The file has keys 0 to 3, so 4 is the first number past the end.
  for (int keyNumber : {-1, 4, 5, 255, 32767})
    EXPECT_EQ(kb.Get(re::kOpGetFirst, keyNumber), re::kStatusInvalidKeyNumber) << keyNumber;
  // The record itself is valid. The count of 1 below shows that the bad key number was refused
  // before anything was stored.
  EXPECT_EQ(kb.Insert(CashRecord(2), 4), re::kStatusInvalidKeyNumber);
  EXPECT_EQ(kb.Direct(1, -3), re::kStatusInvalidKeyNumber);
  EXPECT_EQ(kb.Count(), 1);
}

TEST_F(Contract, PositionsAreStableAndNeverReused) {
  InsertAll({CashRecord(1), CashRecord(2)});
  // Record 2 was inserted last and has the highest position. Once it is deleted, numbering by
  // "highest plus one" would hand that position out again.
  ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(2)), re::kStatusOk);
  std::int32_t second = kb.Position();
  ASSERT_EQ(kb.Update(CashRecord(2, "20991231")), re::kStatusOk);
  EXPECT_EQ(kb.Position(), second);
  ASSERT_EQ(kb.Delete(), re::kStatusOk);
  ASSERT_EQ(kb.Insert(CashRecord(3)), re::kStatusOk);
  EXPECT_GT(kb.Position(), second);
  ASSERT_EQ(kb.Close(), re::kStatusOk);
  // The numbering has to go on after a close, a reset of the engine and a new open, not just
  // within one session.
  re::ResetRecordEngine();
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  ASSERT_EQ(kb.Insert(CashRecord(4)), re::kStatusOk);
  // Record 3 got at least second + 1, so record 4 must lie beyond that.
  EXPECT_GT(kb.Position(), second + 1);
}

TEST_F(Contract, TwoBlocksOnOneFileKeepTheirOwnCurrency) {
  InsertAll({CashRecord(1), CashRecord(2), CashRecord(3)});
  Handle other;
  ASSERT_EQ(other.Open("qdkb.000"), re::kStatusOk) << "names are found in any case";
  // One block stands on 1 and the other on 3, and both then reach 2 from opposite sides. With a
  // shared currency the next through kb would start at 3 and report the end.
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  ASSERT_EQ(other.Get(re::kOpGetLast, 0), re::kStatusOk);
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 2);
  ASSERT_EQ(other.Get(re::kOpGetPrevious, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 2);
  // A change through one block is seen by the other's walk at once.
  ASSERT_EQ(other.Delete(), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  EXPECT_EQ(kb.Walk(0), (Numbers{1, 3}));
  ASSERT_EQ(other.Close(), re::kStatusOk);
  // A second close is reported, and closing this block leaves kb usable, as the count after it
  // shows.
  EXPECT_EQ(other.Close(), re::kStatusFileNotOpen);
  EXPECT_EQ(kb.Count(), 2);
}

TEST_F(Contract, WalkCacheSeesChangesMadeBetweenNexts) {
  // Odd numbers only, so that the writer has room to insert between two neighbours.
  for (int n = 1; n <= 40; n += 2) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  Handle writer;
  ASSERT_EQ(writer.Open("QDKB.000"), re::kStatusOk);
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0, Bytes(255), &record), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);  // 3, rows read ahead
  // 4 falls between the current 3 and the 5 that follows it; rows read ahead before this insert
  // would give 5 next.
  ASSERT_EQ(writer.Insert(CashRecord(4)), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 4);
  ASSERT_EQ(writer.Get(re::kOpGetEqual, 0, I32Key(5)), re::kStatusOk);
  // Now the reader stands on 4 and its next neighbour disappears, so the walk must skip to 7.
  ASSERT_EQ(writer.Delete(), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 7);
}

// Long walks over duplicates, past several read-ahead batches: turning
// back and deleting in the middle go on from the right place.
TEST_F(Contract, WalkTurnsAndDeletesAcrossReadAheadBatches) {
  // Picked by n % 4, these give 50 records of 1998, 100 of 1999 and 50 of 2000, so long runs of
  // duplicates are spread over the insertion order.
  const char* dates[] = {"19990101", "19980101", "19990101", "20000101"};
  std::vector<std::pair<std::string, std::int32_t>> order;
  for (int n = 1; n <= 200; ++n) {
    ASSERT_EQ(kb.Insert(CashRecord(n, dates[n % 4])), re::kStatusOk);
    order.emplace_back(dates[n % 4], n);
  }
  // order is the model of key 1. The sort has to be stable, because equal dates must stay in
  // insertion order as they do in the file.
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  auto number = [&](std::size_t i) { return order[i].second; };
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 1, Bytes(255), &record), re::kStatusOk);
  std::size_t at = 0;
  // Moves the file and the model one step together and compares them, so a wrong turn is reported
  // at the index where it happens.
  auto step = [&](bool next) {
    ASSERT_EQ(kb.Get(next ? re::kOpGetNext : re::kOpGetPrevious, 1, Bytes(255), &record), re::kStatusOk);
    at = next ? at + 1 : at - 1;
    ASSERT_EQ(GetI32(record, 0), number(at)) << "at " << at;
  };
  while (at < 60) step(true);
  // Index 60 lies inside the 1999 duplicates (50 to 149), so the date alone cannot tell the walk
  // where to turn.
  step(false);
  step(false);
  while (at < 130) step(true);
  ASSERT_EQ(kb.Delete(1), re::kStatusOk);
  order.erase(order.begin() + static_cast<std::ptrdiff_t>(at));
  // Erasing index 130 moves its successor into that slot. Stepping back to 129 makes the next step
  // expect index 130, the record after the deleted one.
  at--;
  step(true);
  // The way back crosses the hole: from the successor to the record before the deleted one.
  step(false);
  step(false);
  while (at + 1 < order.size()) step(true);
  EXPECT_EQ(kb.Get(re::kOpGetNext, 1, Bytes(255), &record), re::kStatusEndOfFile);
}

TEST_F(Contract, StatGivesTheRecordCountAtOffsetSix) {
  InsertAll({CashRecord(1), CashRecord(2), CashRecord(3)});
  // Filled with 0xEE so that a field the engine did not write cannot pass for a zero or a small
  // number.
  Bytes data(418, 0xEE), key(64);
  std::int16_t len = 418;
  ASSERT_EQ(kb.Raw(re::kOpStat, data, len, key, 0), re::kStatusOk);
  EXPECT_EQ(GetI32(data, 6), 3);
  // The block stores its 16-bit fields low byte first: the record length of 96 at offset 0 and the
  // number of keys, 4, at offset 4.
  EXPECT_EQ(data[0] | (data[1] << 8), 96);
  EXPECT_EQ(data[4] | (data[5] << 8), 4);
  EXPECT_EQ(len, 418);
  // The definition alone: the same block without the count.
  Bytes definition(418, 0xEE);
  len = 418;
  // The request for the definition alone goes in the place of the key number.
  ASSERT_EQ(kb.Raw(re::kOpStat, definition, len, key, re::kStatDefinitionOnly), re::kStatusOk);
  EXPECT_EQ(GetI32(definition, 6), 0);
  // With the count filled in by hand, the two blocks must agree in all 418 bytes, so the count is
  // the one difference between the two forms.
  PutI32(definition, 6, 3);
  EXPECT_EQ(definition, data);
}

}  // namespace
}  // namespace recordengine_test
