// Damaged record files and concurrent changes: records of the wrong length,
// index rows that disagree with their records, and an update or delete of
// a record another position block changed since it was read.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

// Runs SQL on a record file behind the engine's back, as damage would.
void Tamper(const char* file, const std::string& sql) {
  re::ResetRecordEngine();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file, &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

std::int64_t CountRows(const char* file, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open(file, &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &statement, nullptr);
  std::int64_t count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

// The encoded form of an i32 key value, as a SQL blob literal.
std::string I32Blob(std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value) ^ 0x80000000u;
  char text[16];
  std::snprintf(text, sizeof text, "x'%08X'", u);
  return text;
}

class Damage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    Handle kb;
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    for (int n = 1; n <= 40; ++n) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  }
  // Statuses of every get the walk made, and the numbers it returned.
  struct Walked {
    std::vector<std::int32_t> numbers;
    std::int16_t end = 0;
  };
  static Walked WalkToTheEnd(Handle& kb, int keyNumber) {
    Walked walked;
    Bytes record;
    std::int16_t status = kb.Get(re::kOpGetFirst, keyNumber, Bytes(255), &record);
    while (status == re::kStatusOk && walked.numbers.size() < 100) {
      walked.numbers.push_back(GetI32(record, 0));
      status = kb.Get(re::kOpGetNext, keyNumber, Bytes(255), &record);
    }
    walked.end = status;
    return walked;
  }
  TempDataDir dir;
};

// Record 7 of the wrong length: empty, shorter than its keys, longer than
// the file's records. Every read that meets it says 2; nothing is read past
// a buffer; the delete of it changes nothing.
TEST_F(Damage, ARecordOfTheWrongLengthIsADamagedRecord) {
  for (const char* data : {"x''", "x'0700'", "zeroblob(97)"}) {
    SCOPED_TRACE(data);
    Tamper("QDKB.000", std::string("UPDATE records SET data = ") + data + " WHERE pos = 7");
    Handle kb;
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    EXPECT_EQ(kb.Direct(7, 0), re::kStatusIoError);
    EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(7)), re::kStatusIoError);
    Walked walked = WalkToTheEnd(kb, 0);
    EXPECT_EQ(walked.numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(walked.end, re::kStatusIoError);
    ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(6)), re::kStatusOk);
    EXPECT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusIoError) << "a walk backwards meets it too";
    EXPECT_EQ(kb.Get(re::kOpGetLast, 0), re::kStatusOk);
    EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(8)), re::kStatusOk);
    EXPECT_EQ(kb.Delete(), re::kStatusOk) << "sound records stay changeable";
    ASSERT_EQ(kb.Insert(CashRecord(8)), re::kStatusOk);
    kb.Close();
    EXPECT_EQ(CountRows("QDKB.000", "records"), 40);
    for (const char* key : {"key0", "key1", "key2", "key3"}) EXPECT_EQ(CountRows("QDKB.000", key), 40) << key;
  }
}

// The index row of entry 5 on key 0 says 50. A walk reports the damage
// where it meets the row instead of listing other entries or losing some,
// and goes on from the index row, never from the key of the record.
TEST_F(Damage, AnIndexRowThatDisagreesWithItsRecordIsReportedNotFollowed) {
  Tamper("QDKB.000", "UPDATE key0 SET k = " + I32Blob(50) + " WHERE pos = 5");
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  Walked walked = WalkToTheEnd(kb, 0);
  std::vector<std::int32_t> expected;
  for (int n = 1; n <= 40; ++n)
    if (n != 5) expected.push_back(n);
  EXPECT_EQ(walked.numbers, expected);
  EXPECT_EQ(walked.end, re::kStatusIoError) << "the walk ends on the damaged row";
  EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(50)), re::kStatusIoError);
  EXPECT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(5)), re::kStatusKeyNotFound);
  EXPECT_EQ(kb.Direct(5, 0), re::kStatusIoError) << "no index row holds entry 5 under its key";
  EXPECT_EQ(kb.Direct(5, 1), re::kStatusOk) << "the other keys are sound";
  EXPECT_EQ(kb.Delete(1), re::kStatusIoError) << "the delete would leave a dangling index row";
  EXPECT_EQ(kb.Count(), 40);
  kb.Close();
  for (const char* key : {"key0", "key1", "key2", "key3"}) EXPECT_EQ(CountRows("QDKB.000", key), 40) << key;
}

// Key 1 of entry 9 points at a record that gives another date: the update
// through key 0 that would move it fails whole.
TEST_F(Damage, AnUpdateThatMeetsADamagedIndexChangesNothing) {
  Tamper("QDKB.000", "UPDATE key1 SET k = CAST('19990101' AS BLOB) WHERE pos = 9");
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  Bytes record;
  ASSERT_EQ(kb.Direct(9, 0, &record), re::kStatusOk);
  PutText(record, 4, 8, "20250101");
  EXPECT_EQ(kb.Update(record), re::kStatusIoError);
  ASSERT_EQ(kb.Direct(9, 0, &record), re::kStatusOk);
  EXPECT_EQ(std::string(record.begin() + 4, record.begin() + 12), "20240101");
}

// Two position blocks (two programs) read entry 3; the first saves a
// change, then the second's update and delete are conflicts (80) that
// change nothing; read again, the second may save.
TEST_F(Damage, ARecordChangedSinceThisBlockReadItIsAConflict) {
  Handle first, second;
  ASSERT_EQ(first.Open("QDKB.000"), re::kStatusOk);
  ASSERT_EQ(second.Open("QDKB.000"), re::kStatusOk);
  Bytes mine, theirs;
  ASSERT_EQ(first.Get(re::kOpGetEqual, 0, I32Key(3), &mine), re::kStatusOk);
  ASSERT_EQ(second.Get(re::kOpGetEqual, 0, I32Key(3), &theirs), re::kStatusOk);
  PutText(mine, 42, 10, "first");
  ASSERT_EQ(first.Update(mine), re::kStatusOk);
  ASSERT_EQ(first.Update(mine), re::kStatusOk) << "its own change does not count";
  PutText(theirs, 42, 10, "second");
  EXPECT_EQ(second.Update(theirs), re::kStatusConflict);
  EXPECT_EQ(second.Delete(), re::kStatusConflict);
  Bytes stored;
  ASSERT_EQ(first.Direct(first.Position(), 0, &stored), re::kStatusOk);
  EXPECT_EQ(stored, mine);
  ASSERT_EQ(second.Direct(3, 0, &theirs), re::kStatusOk);
  PutText(theirs, 42, 10, "second");
  EXPECT_EQ(second.Update(theirs), re::kStatusOk);
  EXPECT_EQ(first.Delete(), re::kStatusConflict);
  ASSERT_EQ(second.Delete(), re::kStatusOk);
  EXPECT_EQ(first.Update(mine), re::kStatusPositioning) << "deleted by the other";
  EXPECT_EQ(first.Count(), 39);
}

// Another connection that holds the file in an exclusive transaction while
// it lives, as another program in the middle of a commit: this process's
// reads of the file wait their time and give 84 or 85.
class ExclusiveHold {
 public:
  explicit ExclusiveHold(const char* file) {
    if (sqlite3_open(file, &db_) == SQLITE_OK)
      held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ExclusiveHold() { Release(); }
  void Release() {
    if (held_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    held_ = false;
    sqlite3_close(db_);
    db_ = nullptr;
  }
  bool Held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

bool IsLockStatus(std::int16_t status) {
  return status == re::kStatusRecordInUse || status == re::kStatusFileInUse;
}

// A walk stands near an end, with the rest of the file read ahead; then its
// read-ahead is no longer good (another block inserted, or the walk turns)
// and the next get meets another program's lock. The get fails, and so
// does the same get again while the lock is held; once it is gone, the
// walk goes on from where it stood, to the true end.
TEST_F(Damage, AGetThatMeetsALockGoesOnFromItsPlaceOnceTheLockIsGone) {
  struct Case {
    const char* name;
    std::int32_t start;        // get equal, then one step in the walk's direction
    std::int16_t step, retry;  // the walk's step; the get that meets the lock
    std::int32_t inserted;     // by another block before the lock (0: none)
    std::vector<std::int32_t> rest;
  };
  auto range = [](std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1) numbers.push_back(n);
    return numbers;
  };
  const Case cases[] = {
      {"forwards after an insert", 37, re::kOpGetNext, re::kOpGetNext, 41, range(39, 41)},
      {"backwards after an insert", 4, re::kOpGetPrevious, re::kOpGetPrevious, -1, {2, 1, -1}},
      {"turning back", 37, re::kOpGetNext, re::kOpGetPrevious, 0, range(37, 1)},
  };
  re::SetLockWait(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Handle kb, other;
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    ASSERT_EQ(other.Open("QDKB.000"), re::kStatusOk);
    ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(c.start)), re::kStatusOk);
    ASSERT_EQ(kb.Get(c.step, 0), re::kStatusOk);
    if (c.inserted) {
      ASSERT_EQ(other.Insert(CashRecord(c.inserted)), re::kStatusOk);
    }
    ExclusiveHold hold("QDKB.000");
    ASSERT_TRUE(hold.Held());
    EXPECT_PRED1(IsLockStatus, kb.Get(c.retry, 0));
    EXPECT_PRED1(IsLockStatus, kb.Get(c.retry, 0)) << "the same get again, the lock still held";
    hold.Release();
    std::vector<std::int32_t> rest;
    Bytes record;
    std::int16_t status = re::kStatusOk;
    while ((status = kb.Get(c.retry, 0, Bytes(255), &record)) == re::kStatusOk && rest.size() < 100)
      rest.push_back(GetI32(record, 0));
    EXPECT_EQ(rest, c.rest);
    EXPECT_EQ(status, re::kStatusEndOfFile);
    if (c.inserted) {  // the next case starts from the same 40 entries
      ASSERT_EQ(other.Get(re::kOpGetEqual, 0, I32Key(c.inserted)), re::kStatusOk);
      ASSERT_EQ(other.Delete(), re::kStatusOk);
    }
  }
}

// Super-journals left by kills in the middle of commits over several files
// go when the data directory is opened again: those older than the grace
// whose journals are gone or no longer name them. A fresh one, or one a
// journal still names, stays.
TEST(SuperJournals, StaleOnesAreRemovedWhenTheDirectoryIsOpened) {
  TempDataDir dir;
  ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
  const std::filesystem::path here = std::filesystem::weakly_canonical(dir.path());
  const std::string journal = (here / "QDKB.000-journal").string();
  const std::string main = (here / ".recordengine").string();
  auto write = [](const std::string& path, const std::string& content, bool old) {
    std::ofstream(path, std::ios::binary) << content;
    if (old)
      std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
  };
  const std::string listing = journal + std::string(1, '\0') + (here / "QDF1.000-journal").string() + std::string(1, '\0');
  write(main + "-mj0A1B2C9D1", listing, true);  // its journals are gone
  write(main + "-mj0A1B2C9D2", listing, false);  // fresh: a commit may be writing it
  write(main + "-mj0A1B2C9D3", listing, true);   // named by the journal below
  write(journal, std::string(600, 'p') + main + "-mj0A1B2C9D3" + std::string(16, 'x'), true);
  write(main + "-mj0A1B2C9D4", (here / "QDKB.000-journal").string() + std::string(1, '\0'), true);
  write((here / "OTHER-mj0A1B2C9D5").string(), listing, true);  // not the engine's
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  EXPECT_FALSE(std::filesystem::exists(main + "-mj0A1B2C9D1"));
  EXPECT_TRUE(std::filesystem::exists(main + "-mj0A1B2C9D2"));
  EXPECT_TRUE(std::filesystem::exists(main + "-mj0A1B2C9D3"));
  EXPECT_FALSE(std::filesystem::exists(main + "-mj0A1B2C9D4")) << "its journal names another";
  EXPECT_TRUE(std::filesystem::exists(here / "OTHER-mj0A1B2C9D5"));
}

}  // namespace
}  // namespace recordengine_test
