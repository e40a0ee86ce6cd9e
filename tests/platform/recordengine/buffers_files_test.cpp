// Buffers with their real sizes, variable-length records, opening and
// creating files, damaged and foreign files, transactions within a process.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <random>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

// A buffer of `size` usable bytes between two runs of canary bytes.
class Guarded {
 public:
  // Fills the whole vector with canaries first, then overwrites the middle, so exactly kGuard
  // bytes remain on both sides. A size of 0 leaves an empty span between them.
  explicit Guarded(std::size_t size, std::uint8_t fill = 0) : bytes_(size + 2 * kGuard, kCanary) {
    std::fill(bytes_.begin() + kGuard, bytes_.end() - kGuard, fill);
  }
  std::span<std::uint8_t> span() { return {bytes_.data() + kGuard, bytes_.size() - 2 * kGuard}; }
  // Compares both runs in one loop, the front one forwards and the back one from the last byte
  // inwards.
  bool Intact() const {
    for (std::size_t i = 0; i < kGuard; ++i)
      if (bytes_[i] != kCanary || bytes_[bytes_.size() - 1 - i] != kCanary) return false;
    return true;
  }
  // Proves something only if the fill differs from what a call would write, so the tests choose
  // values such as 0x11 or 0x22.
  bool Untouched(std::uint8_t fill) const {
    return std::all_of(bytes_.begin() + kGuard, bytes_.end() - kGuard,
                       [fill](std::uint8_t b) { return b == fill; });
  }

 private:
  // Overruns of up to 32 bytes on either side land in memory the vector owns and can be checked.
  static constexpr std::size_t kGuard = 32;
  static constexpr std::uint8_t kCanary = 0xA5;
  std::vector<std::uint8_t> bytes_;
};

class Buffers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  }
  // The length goes by reference because the call may change it, and the tests check what it holds
  // afterwards.
  std::int16_t CallGuarded(std::int16_t op, Guarded& data, std::int16_t& length, Guarded& key,
                           int keyNumber) {
    return re::Call(op, kb.block, data.span(), length, key.span(), static_cast<std::int16_t>(keyNumber));
  }
  // Declared before the handle, so it is destroyed after it.
  TempDataDir dir;
  Handle kb;
};

// dataSize is the memory really there, dataLength what the caller claims. They differ on purpose
// in several cases, as neither alone may decide how much is written.
struct BufferCase {
  const char* name;
  std::int16_t op;
  std::size_t dataSize;
  std::int16_t dataLength;
  std::size_t keySize;
  int keyNumber;
  std::int16_t status;
};

// The smaller of buffer and claimed length limits a read: 95 with 96 and 200 with 50 both fail for
// a 96-byte record. A key buffer of 13 bytes does not fail the read; the 14-byte key is just not
// returned. As a search value, though, 3 bytes are too few for a 4-byte key. The open case has no
// byte left for a terminator behind the name.
TEST_F(Buffers, NothingIsWrittenPastAnyBuffer) {
  const BufferCase cases[] = {
      {"record larger than the buffer", re::kOpGetFirst, 95, 96, 255, 0, re::kStatusDataBuffer},
      {"record larger than the data length", re::kOpGetFirst, 200, 50, 255, 0, re::kStatusDataBuffer},
      {"negative data length", re::kOpGetLast, 96, -1, 255, 0, re::kStatusDataBuffer},
      {"exact buffer, key buffer too small for the key", re::kOpGetFirst, 96, 96, 13, 2, re::kStatusOk},
      {"search value shorter than the key", re::kOpGetEqual, 96, 96, 3, 0, re::kStatusKeyBuffer},
      {"position into 3 bytes", re::kOpGetPosition, 3, 4, 4, 0, re::kStatusDataBuffer},
      {"direct read without room for the position", re::kOpGetDirect, 3, 3, 4, 0, re::kStatusDataBuffer},
      {"stat into 417 bytes", re::kOpStat, 417, 418, 64, 0, re::kStatusDataBuffer},
      {"stat with a short data length", re::kOpStat, 418, 100, 64, 0, re::kStatusDataBuffer},
      {"insert longer than its buffer", re::kOpInsert, 50, 96, 255, 0, re::kStatusDataBuffer},
      {"insert shorter than the record", re::kOpInsert, 96, 95, 255, 0, re::kStatusDataBuffer},
      {"open with the name filling the key buffer", re::kOpOpen, 0, 0, 8, 0, re::kStatusOk},
  };
  for (const BufferCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes record 2 current again before each case, as the case before may have moved the
    // position.
    ASSERT_EQ(kb.Get(re::kOpGetEqual, 0, I32Key(2)), re::kStatusOk);
    // Two different fills, so bytes that end up in the wrong buffer are noticed.
    Guarded data(c.dataSize, 0x11), key(c.keySize, 0x22);
    if (c.op == re::kOpOpen) std::memcpy(key.span().data(), "QDKB.000", 8);
    std::int16_t length = c.dataLength;
    EXPECT_EQ(CallGuarded(c.op, data, length, key, c.keyNumber), c.status);
    EXPECT_TRUE(data.Intact());
    EXPECT_TRUE(key.Intact());
    if (c.status != re::kStatusOk && c.op != re::kOpInsert) {
      EXPECT_TRUE(data.Untouched(0x11));
      EXPECT_EQ(length, c.dataLength) << "the data length stays on a failure";
    }
    if (c.keySize < 14 && c.op != re::kOpOpen) {
      EXPECT_TRUE(key.Untouched(0x22)) << "a key that does not fit is not returned";
    }
  }
  // Still the three records from SetUp, so neither of the refused inserts left one behind.
  EXPECT_EQ(kb.Count(), 3);
}

TEST_F(Buffers, GetsReturnTheRecordItsLengthAndTheKey) {
  Guarded data(200, 0x11), key(20, 0x22);
  std::int16_t length = 200;
  ASSERT_EQ(CallGuarded(re::kOpGetLast, data, length, key, 2), re::kStatusOk);
  // The length went in as 200, the room available, and comes back as 96, the size of the record.
  EXPECT_EQ(length, 96);
  EXPECT_EQ(GetI32(Bytes(data.span().begin(), data.span().end()), 0), 3);
  // The first byte behind the record: the rest of a larger buffer is not cleared or padded.
  EXPECT_EQ(data.span()[96], 0x11);
  // Key 2 as the key buffer holds it: kind, partner, date.
  Bytes expected = {'E', ' ', 0, 0, 0, 0, '2', '0', '2', '4', '0', '1', '0', '1'};
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), key.span().begin()));
  EXPECT_EQ(key.span()[14], 0x22);
  EXPECT_TRUE(data.Intact() && key.Intact());
}

TEST(VariableLength, MemoRecordsFrom4To32767Bytes) {
  TempDataDir dir;
  ASSERT_EQ(Create("QDTXKU.000", kMemo), re::kStatusOk);
  Handle memo;
  ASSERT_EQ(memo.Open("QDTXKU.000", 4), re::kStatusOk);
  // The largest length an int16_t can carry, which is also the size of the largest record here.
  memo.recordLength = 32767;
  Bytes empty(4), largest(32767, 'x'), short3(3);
  PutI32(empty, 0, 7);
  PutI32(largest, 0, 8);
  // A distinct last byte, so a record cut short or shifted by one does not compare equal.
  largest[32766] = 'Z';
  ASSERT_EQ(memo.Insert(empty), re::kStatusOk);
  ASSERT_EQ(memo.Insert(largest), re::kStatusOk);
  // The key takes the first 4 bytes, so 3 cannot hold it, while a record of just the key is
  // accepted above.
  EXPECT_EQ(memo.Insert(short3), re::kStatusDataBuffer);
  Bytes record;
  ASSERT_EQ(memo.Get(re::kOpGetEqual, 0, I32Key(7), &record), re::kStatusOk);
  EXPECT_EQ(record, empty);
  ASSERT_EQ(memo.Get(re::kOpGetEqual, 0, I32Key(8), &record), re::kStatusOk);
  EXPECT_EQ(record, largest);
  // Rewritten shorter: the length read back is the new one.
  Bytes text(4 + 5, 'a');
  PutI32(text, 0, 8);
  // Update rewrites the current record, which is the one with key 8 from the Get before.
  ASSERT_EQ(memo.Update(text), re::kStatusOk);
  ASSERT_EQ(memo.Get(re::kOpGetEqual, 0, I32Key(8), &record), re::kStatusOk);
  EXPECT_EQ(record, text);
  // A buffer too small for the record: 22 and nothing written.
  Guarded small(8, 0x33), key(4);
  std::int16_t length = 8;
  EXPECT_EQ(re::Call(re::kOpGetLast, memo.block, small.span(), length, key.span(), 0), re::kStatusDataBuffer);
  EXPECT_TRUE(small.Untouched(0x33) && small.Intact());
  EXPECT_EQ(length, 8);
}

class Files : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps "\r\n" and zero bytes as given. The stream is a temporary, so the file is
    // flushed and closed at the end of the statement.
    std::ofstream(name, std::ios::binary) << bytes;
  }
  TempDataDir dir;
};

TEST_F(Files, OpenNeverCreatesAndTellsWhy) {
  Handle h;
  EXPECT_EQ(h.Open("            "), re::kStatusInvalidFileName);
  EXPECT_EQ(h.Open("QDKB.000"), re::kStatusFileNotFound);
  EXPECT_FALSE(std::filesystem::exists("QDKB.000"));
  std::filesystem::create_directory("DIR.000");
  // A directory of that name exists but counts as no file at all.
  EXPECT_EQ(h.Open("DIR.000"), re::kStatusFileNotFound);
  // A failed open leaves the handle closed, so reading and closing both report that.
  EXPECT_EQ(h.Get(re::kOpGetFirst, 0), re::kStatusFileNotOpen);
  EXPECT_EQ(h.Close(), re::kStatusFileNotOpen);
}

TEST_F(Files, NamesMayHoldDirectoriesAndComeInAWideBlankPaddedBuffer) {
  std::filesystem::create_directory("Daten");
  ASSERT_EQ(Create("Daten/QDKB.000", kCashBook), re::kStatusOk);
  Handle h;
  // Finds Daten/QDKB.000 although the case differs, a backslash separates the parts, two blanks
  // lead and the rest of the 256 bytes is padding.
  Bytes name = NameKey("  DATEN\\qdkb.000", 256), data(4);
  std::int16_t length = 4;
  ASSERT_EQ(h.Raw(re::kOpOpen, data, length, name, 0), re::kStatusOk);
  ASSERT_EQ(h.Insert(CashRecord(1)), re::kStatusOk);
  EXPECT_EQ(h.Count(), 1);
}

TEST_F(Files, DamagedAndForeignFilesAreRefused) {
  ASSERT_EQ(Create("GOOD.000", kCashBook), re::kStatusOk);
  {
    Handle h;
    ASSERT_EQ(h.Open("GOOD.000"), re::kStatusOk);
    ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
    // 2000 records make the file large enough for the cuts below; one transaction holds all the
    // inserts.
    for (int n = 1; n <= 2000; ++n) ASSERT_EQ(h.Insert(CashRecord(n)), re::kStatusOk);
    ASSERT_EQ(Simple(re::kOpEndTransaction), re::kStatusOk);
  }
  // The raw bytes are read only after the transaction has ended, the handle has left its scope and
  // the engine has been reset.
  re::ResetRecordEngine();
  std::ifstream in("GOOD.000", std::ios::binary);
  std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The cuts at 100 and 4096 bytes and at half the size must all fall inside the file, or a
  // damaged copy could be complete.
  ASSERT_GT(good.size(), 20000u);
  std::mt19937 random(42);
  std::string noise(8192, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  Write("EMPTY.000", "");
  Write("TEXT.000", "Dies ist eine Textdatei.\r\nZweite Zeile\r\n");
  Write("NOISE.000", noise);
  Write("HEADER.000", good.substr(0, 100));
  Write("HALF.000", good.substr(0, good.size() / 2));
  // The first 4096 bytes are genuine and the rest is noise, so a check of the beginning alone
  // would let this one pass.
  Write("TAIL.000", good.substr(0, 4096) + noise);
  // A sound SQLite database with someone else's table: it can be read, yet it must be refused.
  sqlite3* foreign = nullptr;
  sqlite3_open("FOREIGN.000", &foreign);
  sqlite3_exec(foreign, "CREATE TABLE t(x); INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
  sqlite3_close(foreign);
  for (const char* name : {"EMPTY.000", "TEXT.000", "NOISE.000", "HEADER.000", "HALF.000",
                           "TAIL.000", "FOREIGN.000"}) {
    SCOPED_TRACE(name);
    Handle h;
    std::int16_t status = h.Open(name);
    // Damage may show as a wrong kind of file or as a read error, depending on where it lies. Both
    // count as refusal.
    EXPECT_TRUE(status == re::kStatusNotARecordFile || status == re::kStatusIoError) << status;
    EXPECT_EQ(h.Get(re::kOpGetFirst, 0), re::kStatusFileNotOpen);
  }
  EXPECT_EQ(std::filesystem::file_size("EMPTY.000"), 0u) << "a refused file is left as it was";
  Handle h;
  ASSERT_EQ(h.Open("GOOD.000"), re::kStatusOk) << "other files still open";
  EXPECT_EQ(h.Count(), 2000);
}

// The limit is on open files, not handles: F0 to F9 take the ten places, and a second handle on F3
// needs none. Creating F10 works even then; only its open is refused, until closing F0 frees a
// place.
TEST_F(Files, TenFilesOpenAtOnceTheEleventhIsRefused) {
  std::vector<Handle> handles(11);
  for (int i = 0; i < 11; ++i) {
    std::string name = "F" + std::to_string(i) + ".000";
    ASSERT_EQ(Create(name, kMemo), re::kStatusOk);
    EXPECT_EQ(handles[static_cast<std::size_t>(i)].Open(name, 4), i < 10 ? re::kStatusOk : re::kStatusTooManyFiles);
  }
  Handle same;
  EXPECT_EQ(same.Open("F3.000", 4), re::kStatusOk) << "an open file takes no further place";
  ASSERT_EQ(handles[0].Close(), re::kStatusOk);
  EXPECT_EQ(handles[10].Open("F10.000", 4), re::kStatusOk);
}

TEST_F(Files, EveryFileOfTheSuiteCanBeCreatedAndOpened) {
  // A definition starts with the record length, or "var", followed by the keys, separated by
  // semicolons. Each key part gives type, size and offset, and "+" joins parts: "i32@0 + i32@4 U"
  // is one 8-byte key.
  const std::pair<const char*, const char*> files[] = {
      {"QDKB.000", "96; i32@0 U; c8@4 D; c2@12 + i32@14 + c8@4 D; c4@38 + c8@4 D"},
      {"QDKA.000", "46; c4@0 U; ci30@4 D"},
      {"QDBT.000", "62; c2@0 U; ci60@2 D"},
      {"QDKU.000", "698; i32@0 U; ci20@44 D; c8@224 D; ci40@232 D"},
      {"QDAT.000", "88; c2@0 + i32@2 U"},
      {"QDF2.000", "28; i32@0 + i32@4 U"},
      {"QDAR.000", "208; c10@0 U; ci40@10 D; i32@102 D"},
      {"QDER.000", "84; c8@14 D"},
      {"QDTXKU.000", "var; i32@0 U"},
  };
  for (auto [name, definition] : files) {
    SCOPED_TRACE(name);
    ASSERT_EQ(Create(name, definition), re::kStatusOk);
    Handle h;
    ASSERT_EQ(h.Open(name, 4), re::kStatusOk);
    Bytes stat(418), key(64);
    std::int16_t length = 418;
    ASSERT_EQ(h.Raw(re::kOpStat, stat, length, key, 0), re::kStatusOk);
    EXPECT_EQ(GetI32(stat, 6), 0);
  }
}

TEST_F(Files, CreateRefusesExistingFilesAndBadDefinitions) {
  EXPECT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
  // The existing file wins even though the definition differs, and the lower-case name means the
  // same file.
  EXPECT_EQ(Create("QDKB.000", kCostTypes), re::kStatusFileExists);
  EXPECT_EQ(Create("qdkb.000", kCostTypes), re::kStatusFileExists);
  // Among them are a missing key, an unknown type and a key without its U or D. Others break a
  // limit: 93 + 4 is 97 in a 96-byte record, 32760 + 40 passes the largest length of 32767, and so
  // does 32768 itself.
  for (const char* bad : {"", "96", "96;", "0;i32@0 U", "96;i32@93 U", "96;x4@0 U", "96;c8@4",
                          "var;c40@32760 D", "32768;i32@0 U"}) {
    EXPECT_EQ(Create("BAD.000", bad), re::kStatusRecordLength) << bad;
    // No file may remain after a refusal; the next round uses the same name and would otherwise
    // report that it exists.
    EXPECT_FALSE(std::filesystem::exists("BAD.000"));
  }
  // Through the call: name in the key buffer, definition in the data buffer.
  re::PositionBlock block{};
  std::string definition = kMemo;
  Bytes data(definition.begin(), definition.end()), key = NameKey("QDTXLI.000", 12);
  auto length = static_cast<std::int16_t>(data.size());
  EXPECT_EQ(re::Call(re::kOpCreate, block, data, length, key, 0), re::kStatusOk);
  Handle memo;
  EXPECT_EQ(memo.Open("QDTXLI.000", 4), re::kStatusOk);
}

class Transactions : public ::testing::Test {
 protected:
  void SetUp() override {
    // All three files are created, but only two are opened. QDKB.000 stays closed so that a test
    // can try to open it inside a transaction.
    ASSERT_EQ(Create("QDF1.000", "68;i32@0 U;c8@4 D"), re::kStatusOk);
    ASSERT_EQ(Create("QDF2.000", "28;i32@0+i32@4 U"), re::kStatusOk);
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    ASSERT_EQ(f1.Open("QDF1.000", 68), re::kStatusOk);
    ASSERT_EQ(f2.Open("QDF2.000", 28), re::kStatusOk);
  }
  static Bytes Invoice(std::int32_t n) {
    Bytes r(68, ' ');
    PutI32(r, 0, n);
    return r;
  }
  // Both numbers together form the unique key, so the same pair inserted twice is a duplicate.
  static Bytes Position(std::int32_t invoice, std::int32_t pos) {
    Bytes r(28, ' ');
    PutI32(r, 0, invoice);
    PutI32(r, 4, pos);
    return r;
  }
  TempDataDir dir;
  Handle f1, f2;
};

TEST_F(Transactions, EndKeepsAndAbortUndoesChangesToEveryFile) {
  ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
  ASSERT_EQ(f1.Insert(Invoice(1)), re::kStatusOk);
  ASSERT_EQ(f2.Insert(Position(1, 10)), re::kStatusOk);
  ASSERT_EQ(Simple(re::kOpEndTransaction), re::kStatusOk);
  ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
  ASSERT_EQ(f1.Insert(Invoice(2)), re::kStatusOk);
  ASSERT_EQ(f2.Insert(Position(2, 10)), re::kStatusOk);
  // The refused insert does not end the transaction: the read, the delete and the abort after it
  // still succeed.
  EXPECT_EQ(f2.Insert(Position(2, 10)), re::kStatusDuplicateKey) << "a failed change inside";
  ASSERT_EQ(f1.Get(re::kOpGetEqual, 0, I32Key(1)), re::kStatusOk);
  ASSERT_EQ(f1.Delete(), re::kStatusOk);
  ASSERT_EQ(Simple(re::kOpAbortTransaction), re::kStatusOk);
  // The abort removes invoice 2 and brings back invoice 1, which was deleted after being committed
  // earlier. The position of invoice 2 goes in the same step, although it is in another file.
  EXPECT_EQ(f1.Walk(0), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(f2.Count(), 1);
}

TEST_F(Transactions, MisuseIsReported) {
  EXPECT_EQ(Simple(re::kOpEndTransaction), re::kStatusEndAbort);
  EXPECT_EQ(Simple(re::kOpAbortTransaction), re::kStatusEndAbort);
  ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
  // The refused second begin leaves the first transaction running, since the end further down
  // succeeds.
  EXPECT_EQ(Simple(re::kOpBeginTransaction), re::kStatusBeginTransaction);
  Handle kb;
  EXPECT_EQ(kb.Open("QDKB.000"), re::kStatusTransactionOpenClose) << "a new file waits for the end";
  Handle again;
  // QDF1.000 was opened before the transaction began, so another handle on it needs no new file.
  EXPECT_EQ(again.Open("QDF1.000", 68), re::kStatusOk) << "an attached file opens";
  ASSERT_EQ(f2.Insert(Position(1, 1)), re::kStatusOk);
  // Closes the changed file while the transaction is still open; the reopened file has to show the
  // record.
  ASSERT_EQ(f2.Close(), re::kStatusOk);
  ASSERT_EQ(Simple(re::kOpEndTransaction), re::kStatusOk);
  ASSERT_EQ(f2.Open("QDF2.000", 28), re::kStatusOk);
  EXPECT_EQ(f2.Count(), 1) << "closing inside a transaction keeps its changes";
  EXPECT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
}

TEST_F(Transactions, StopClosesEverythingAndEndsATransaction) {
  ASSERT_EQ(Simple(re::kOpBeginTransaction), re::kStatusOk);
  ASSERT_EQ(f1.Insert(Invoice(5)), re::kStatusOk);
  // Stops with the transaction still open. Invoice 5 was never committed, so the reopened file is
  // empty, and a later end finds no transaction to finish.
  ASSERT_EQ(Simple(re::kOpStop), re::kStatusOk);
  EXPECT_EQ(f1.Get(re::kOpGetFirst, 0), re::kStatusFileNotOpen);
  EXPECT_EQ(f2.Close(), re::kStatusFileNotOpen);
  EXPECT_EQ(Simple(re::kOpEndTransaction), re::kStatusEndAbort);
  ASSERT_EQ(f1.Open("QDF1.000", 68), re::kStatusOk);
  EXPECT_EQ(f1.Count(), 0);
  // The same unknown operation gives two answers: without an open file that is reported first, and
  // with one the operation itself is.
  EXPECT_EQ(Simple(99), re::kStatusFileNotOpen);
  EXPECT_EQ(f1.Get(99, 0), re::kStatusInvalidOperation);
}

}  // namespace
}  // namespace recordengine_test
