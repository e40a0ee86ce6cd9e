/*
 * Runs ReadParameter and WriteParameter against small parameter files laid out record by record,
 * and checks the result, the variable, the stored bytes and the I/O status. The fixture points
 * QVPATH at a temporary directory and initialises the unit; each of its tests then builds a QD.PRM
 * with Make before it reads or writes. Expected bytes are taken from the file itself, so a write
 * is judged by what was stored and not only by a later read. The lookup tests at the end go
 * without the fixture because they vary the directory, the file's presence or its permissions.
 */
#include "shared/params/parameter_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#include "platform/dos/files.h"
#include "shared/params/parameter_test_files.h"
#include "support/sealed_file.h"
#include "support/temp_dir.h"

namespace {

using namespace params;
using paramtest::Entry;
using paramtest::ParameterFileBytes;
using paramtest::StoredValue;
using testsupport::TempDir;

// Sets or clears an environment variable for one test.
class EnvVar {
 public:
  // The old value is copied into old_ before the variable changes, because setenv may invalidate
  // the pointer getenv returned. A null value clears the variable, which is not the same as
  // setting it to an empty text.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  // hadOld_ keeps a variable that was unset apart from one that was empty, so the former is
  // removed again and not left behind as an empty entry.
  ~EnvVar() {
    if (hadOld_) ::setenv(name_, old_.c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  // Held as a pointer and used again in the destructor, so the name must outlive the object; the
  // tests pass literals.
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

// A QD.PRM in a temporary directory that QVPATH names.
class ParameterFileTest : public ::testing::Test {
 protected:
  // QVPATH is in place before the unit is initialised, since the constructor body runs after the
  // members are built.
  ParameterFileTest() : qvpath_("QVPATH", dir_.path().c_str()) { InitParameterFileUnit(); }

  // Record 0 and gaps in the map become empty slots, so a highest index of 17 gives 18 records.
  void Make(const std::map<int, Entry>& entries) { dir_.Write("QD.PRM", ParameterFileBytes(entries)); }
  std::string Bytes() const { return dir_.Read("QD.PRM"); }

  // Must stay declared before qvpath_, whose initialiser uses its path. Destruction runs the other
  // way round: the environment is restored before the directory object goes.
  TempDir dir_;
  EnvVar qvpath_;
};

// found and expected are separate because a read can succeed and still leave the variable alone,
// as with the kTypeReal8 record 11.
struct TextReadCase {
  const char* what;
  int number;
  bool found;
  const char* expected;  // the variable afterwards (it starts as "default")
};

TEST_F(ParameterFileTest, ReadsTextsAndFollowsReferences) {
  // Record 6 leads through 3 to 5 and so yields "ZIEL", the blank in "& 3" being tolerated.
  // Records 8 and 9 point at each other, 7 at itself, 12 beyond the last record and 13 at an empty
  // slot.
  Make({
      {1, {kTypeString, "  Firma  "}},
      {2, {kTypeString, "&&ABC"}},
      {3, {kTypeString, "&5"}},
      {4, {kTypeString, "&X"}},
      {5, {kTypeStringUpper, "ZIEL"}},
      {6, {kTypeString, "& 3"}},
      {7, {kTypeString, "&7"}},
      {8, {kTypeString, "&9"}},
      {9, {kTypeString, "&8"}},
      {10, {0, "leer"}},
      {11, {kTypeReal8, "1.5"}},
      {12, {kTypeString, "&99"}},
      {13, {kTypeString, "&10"}},
      {14, {kTypeInteger2, "0042"}},
      {15, {kTypeReal, "16,5"}},
      {16, {kTypeDate6, "311299"}},
      {17, {kTypeString, ""}},
  });
  const TextReadCase cases[] = {
      {"trimmed text", 1, true, "Firma"},
      {"&& is plain text", 2, true, "&&ABC"},
      {"reference delivers the target", 3, true, "ZIEL"},
      {"reference without a number", 4, false, "default"},
      {"reference chain", 6, true, "ZIEL"},
      {"reference to itself", 7, false, "default"},
      {"reference cycle", 8, false, "default"},
      {"empty slot", 10, false, "default"},
      {"type without conversion", 11, true, "default"},
      {"reference past the end", 12, false, "default"},
      {"reference to an empty slot", 13, false, "default"},
      {"integer as text", 14, true, "42"},
      {"real as text", 15, true, "16.5000"},
      {"date in the caller's order", 16, true, "991231"},
      {"empty text", 17, true, ""},
      {"number past the end", 18, false, "default"},
      {"number 0", 0, false, "default"},
      {"negative number", -3, false, "default"},
  };
  for (const TextReadCase& c : cases) {
    // Starts afresh for each case, so a value left by an earlier read cannot pass for this one's.
    std::string value = "default";
    EXPECT_EQ(ReadParameter("QD.PRM", c.number, value), c.found) << c.what;
    EXPECT_EQ(value, c.expected) << c.what;
  }
}

// With a limit of 3, records 1 to 4 would each refer to the next and record 5 would hold "Ende":
// from record 2 that is three steps, from record 1 four.
TEST_F(ParameterFileTest, ReferenceChainsEndAfterAFixedNumberOfSteps) {
  std::map<int, Entry> entries;
  std::vector<std::string> texts;
  for (int k = 1; k <= kMaxReferenceSteps + 1; ++k) texts.push_back("&" + std::to_string(k + 1));
  // Entry keeps only a string_view, so texts must outlive entries. The views are taken in a second
  // loop because a growing vector moves its strings, and short ones carry their characters with
  // them.
  for (int k = 1; k <= kMaxReferenceSteps + 1; ++k) entries[k] = {kTypeString, texts[k - 1]};
  entries[kMaxReferenceSteps + 2] = {kTypeString, "Ende"};
  Make(entries);
  std::string value;
  EXPECT_TRUE(ReadParameter("QD.PRM", 2, value)) << "a chain of the longest length is followed";
  EXPECT_EQ(value, "Ende");
  EXPECT_FALSE(ReadParameter("QD.PRM", 1, value)) << "one step more counts as a loop";
}

TEST_F(ParameterFileTest, ConvertsNumbersByTheRecordType) {
  Make({
      {1, {kTypeInteger2, "-17"}},
      {2, {kTypeInteger2, "abc"}},
      {3, {kTypeInteger4, "70000"}},
      {4, {kTypeString, "12"}},
      {5, {kTypeString, "zwölf"}},
      {6, {kTypeReal, "16,5"}},
      {7, {kTypeReal, "1,5,0"}},
      {8, {kTypeInteger2, "99999"}},
      {9, {kTypeDate6, "311299"}},
  });
  // One row covers three reads of the same record; found is true only where all three succeed.
  struct Case {
    int number;
    bool found;
    std::int16_t int16;
    std::int32_t int32;
    double real;
  };
  // Variables start as 7, 7, 7.0; a refused read leaves them.
  const Case cases[] = {
      {1, true, -17, -17, -17.0},
      {2, true, 0, 0, 0.0},          // letters read as 0 in a number type
      {3, false, 7, 70000, 70000.0},  // too big for int16: refused, not cut
      {4, true, 12, 12, 12.0},        // a text holding a number converts
      {5, false, 7, 7, 7.0},          // a text holding none is refused
      {6, false, 7, 7, 16.5},         // reals are not cut to integers
      {7, false, 7, 7, 0.0},          // no number: 0 for the real type
      {8, true, 0, 0, 0.0},           // beyond 16 bits for a 2-byte integer: no number
      {9, false, 7, 7, 7.0},          // a date is no number
  };
  for (const Case& c : cases) {
    std::int16_t int16 = 7;
    std::int32_t int32 = 7;
    double real = 7.0;
    bool found16 = ReadParameter("QD.PRM", c.number, int16);
    bool found32 = ReadParameter("QD.PRM", c.number, int32);
    bool foundReal = ReadParameter("QD.PRM", c.number, real);
    EXPECT_EQ(int16, c.int16) << c.number;
    EXPECT_EQ(int32, c.int32) << c.number;
    EXPECT_EQ(real, c.real) << c.number;
    // A false row may mix results: record 3 with 70000 fails for int16 but converts for the other
    // two. Such rows are judged by the values alone.
    if (c.found) {
      EXPECT_TRUE(found16 && found32 && foundReal) << c.number;
    }
  }
  platform::real48::Real48 rate;
  EXPECT_TRUE(ReadParameter("QD.PRM", 6, rate));
  // 16.5 has an exact binary form, so comparing without a tolerance holds even after the passage
  // through Real48.
  EXPECT_EQ(rate.ToDouble(), 16.5);
}

TEST_F(ParameterFileTest, FixedFieldsGetPaddedOrCutTextAndNeverMore) {
  Make({
      {1, {kTypeString, "Kostenart 4711"}},
      {2, {kTypeDate6, "311299"}},
      {3, {kTypeDate8, "31121999"}},
      {4, {kTypeInteger4, "12"}},
  });
  std::array<char, 8> guarded;  // a 4-character field with guard bytes behind it
  // The reader sees only these four characters; a write past them would show in the '#' bytes that
  // follow.
  auto field = std::span<char>(guarded).first(4);
  guarded.fill('#');
  EXPECT_TRUE(ReadParameter("QD.PRM", 1, field));
  EXPECT_EQ(std::string(guarded.data(), 8), "Kost####");
  guarded.fill('#');
  // Plain text is cut to the field, but a shortened date would be a different value, so it is
  // refused and not even the first four bytes change.
  EXPECT_FALSE(ReadParameter("QD.PRM", 2, field)) << "a date does not fit 4 characters";
  EXPECT_EQ(std::string(guarded.data(), 8), "########");
  EXPECT_TRUE(ReadParameter("QD.PRM", 4, field));
  EXPECT_EQ(std::string(guarded.data(), 8), "12  ####");

  std::array<char, 6> date6{};
  EXPECT_TRUE(ReadParameter("QD.PRM", 2, date6));
  // Stored as day, month, year and delivered as year, month, day. The array has no terminating
  // zero, hence the explicit length.
  EXPECT_EQ(std::string(date6.data(), 6), "991231");
  std::array<char, 8> date8{};
  EXPECT_TRUE(ReadParameter("QD.PRM", 3, date8));
  EXPECT_EQ(std::string(date8.data(), 8), "19991231");
}

TEST_F(ParameterFileTest, WritesStoreTheTextFormOfTheType) {
  Make({
      {1, {kTypeString, "alt"}},
      {2, {kTypeReal, "0"}},
      {3, {kTypeDate6, "010100"}},
      {4, {kTypeDate8, "01012000"}},
      {5, {kTypeTime6, "000000"}},
      {6, {kTypeInteger4, "1"}},
      {7, {kTypeInteger2, "1"}},
  });
  // 35 characters, "abc" and 32 times x; the value field holds 30, so 27 of the x remain.
  EXPECT_TRUE(WriteParameter("QD.PRM", 1, std::string(35, 'x').replace(0, 3, "abc")));
  EXPECT_TRUE(WriteParameter("QD.PRM", 2, 16.5));
  EXPECT_TRUE(WriteParameter("QD.PRM", 3, "991231"));
  EXPECT_TRUE(WriteParameter("QD.PRM", 4, "19991231"));
  EXPECT_TRUE(WriteParameter("QD.PRM", 5, "235959"));
  EXPECT_TRUE(WriteParameter("QD.PRM", 6, -4711));
  // A real goes into an integer record when it is whole, and is stored without decimals.
  EXPECT_TRUE(WriteParameter("QD.PRM", 7, platform::real48::Real48::FromDouble(3.0)));
  std::string bytes = Bytes();
  EXPECT_EQ(StoredValue(bytes, 1), "abc" + std::string(27, 'x'));
  EXPECT_EQ(StoredValue(bytes, 2), "16.5000" + std::string(23, ' '));
  EXPECT_EQ(StoredValue(bytes, 3), "311299" + std::string(24, ' '));
  EXPECT_EQ(StoredValue(bytes, 4), "31121999" + std::string(22, ' '));
  EXPECT_EQ(StoredValue(bytes, 5), "235959" + std::string(24, ' '));
  EXPECT_EQ(StoredValue(bytes, 6), "-4711" + std::string(25, ' '));
  EXPECT_EQ(StoredValue(bytes, 7), "3" + std::string(29, ' '));

  std::string text;
  EXPECT_TRUE(ReadParameter("QD.PRM", 1, text));
  EXPECT_EQ(text, "abc" + std::string(27, 'x'));
  std::array<char, 6> time{};
  EXPECT_TRUE(ReadParameter("QD.PRM", 5, time));
  EXPECT_EQ(std::string(time.data(), 6), "235959");
  // Seven entries and the empty slot 0 make eight records.
  EXPECT_EQ(Bytes().size(), 8 * kParameterRecordSize) << "writes never grow the file";
}

TEST_F(ParameterFileTest, RefusedWritesLeaveTheFileAsItWas) {
  Make({
      {1, {kTypeInteger2, "5"}},
      {2, {kTypeReal8, "1.5"}},
      {3, {kTypeDate6, "010100"}},
      {4, {0, ""}},
      {5, {77, "unbekannt"}},
      {6, {kTypeInteger4, "5"}},
  });
  // Compared once after all the attempts, so a single changed byte from any of them fails the
  // test.
  std::string before = Bytes();
  EXPECT_FALSE(WriteParameter("QD.PRM", 1, 70000)) << "too big for 2 bytes";
  EXPECT_FALSE(WriteParameter("QD.PRM", 1, "abc")) << "no number";
  EXPECT_FALSE(WriteParameter("QD.PRM", 6, 2.5)) << "a real is not cut";
  EXPECT_FALSE(WriteParameter("QD.PRM", 2, "2.5")) << "type without a text form";
  EXPECT_FALSE(WriteParameter("QD.PRM", 5, "x")) << "unknown type";
  EXPECT_FALSE(WriteParameter("QD.PRM", 3, "9912")) << "date of the wrong length";
  EXPECT_FALSE(WriteParameter("QD.PRM", 4, "x")) << "empty slot: a write creates nothing";
  EXPECT_FALSE(WriteParameter("QD.PRM", 9, "x")) << "past the end";
  EXPECT_FALSE(WriteParameter("QD.PRM", 0, "x"));
  EXPECT_EQ(Bytes(), before);
}

TEST_F(ParameterFileTest, WritesGoToTheRecordThatWasRead) {
  // Record 33 refers to 35; record 7 carries a wrong Number field (3).
  Make({
      {3, {kTypeString, "drei"}},
      {7, {kTypeString, "sieben", 3}},
      {33, {kTypeString, "&35   "}},
      {35, {kTypeReal, "19,5"}},
  });
  std::string text;
  EXPECT_TRUE(ReadParameter("QD.PRM", 33, text));
  EXPECT_EQ(text, "19.5000") << "converted by the type of the referenced record";
  // The write follows the reference as the read did: it lands in record 35 in that record's real
  // format, while 33 keeps its "&35".
  EXPECT_TRUE(WriteParameter("QD.PRM", 33, 16.0));
  // Position decides, not the Number field: going by the stored 3 would overwrite "drei".
  EXPECT_TRUE(WriteParameter("QD.PRM", 7, "neu"));
  std::string bytes = Bytes();
  EXPECT_EQ(StoredValue(bytes, 33).substr(0, 4), "&35 ");
  EXPECT_EQ(StoredValue(bytes, 35).substr(0, 8), "16.0000 ");
  EXPECT_EQ(StoredValue(bytes, 7).substr(0, 4), "neu ");
  EXPECT_EQ(StoredValue(bytes, 3).substr(0, 5), "drei ");
  double rate = 0;
  EXPECT_TRUE(ReadParameter("QD.PRM", 33, rate));
  EXPECT_EQ(rate, 16.0);
}

TEST(ParameterFileLookup, FindsTheFileThroughQvpathOrTheCurrentDirectory) {
  TempDir here, there;
  // The two files differ in case from each other and from the "Qd.Prm" asked for, so the lookup
  // has to ignore case in both directories.
  here.Write("QD.PRM", ParameterFileBytes({{1, {kTypeString, "hier"}}}));
  there.Write("qd.prm", ParameterFileBytes({{1, {kTypeString, "dort"}}}));
  here.Enter();
  // Taken after Enter, so the check in the loop shows that a read through QVPATH leaves the
  // current directory as it was.
  const std::filesystem::path before = std::filesystem::current_path();
  struct Case {
    const char* qvpath;  // nullptr: unset
    const char* expected;
  };
  // Named so that the c_str() pointer in the table stays valid throughout the loop.
  const std::string thereDir = there.path().string();
  const Case cases[] = {
      {nullptr, "hier"},
      {"", "hier"},
      {"/no/such/directory", "hier"},
      {thereDir.c_str(), "dort"},
  };
  for (const Case& c : cases) {
    EnvVar qvpath("QVPATH", c.qvpath);
    std::string value;
    EXPECT_TRUE(ReadParameter("Qd.Prm", 1, value)) << (c.qvpath ? c.qvpath : "unset");
    EXPECT_EQ(value, c.expected) << (c.qvpath ? c.qvpath : "unset");
    EXPECT_EQ(std::filesystem::current_path(), before);
  }
}

TEST(ParameterFileLookup, MissingFileOrUnreadableRecordGivesFalseWithStatus) {
  TempDir dir;
  EnvVar qvpath("QVPATH", dir.path().c_str());
  InitParameterFileUnit();
  std::string value = "default";
  EXPECT_FALSE(ReadParameter("QD.PRM", 1, value));
  EXPECT_FALSE(WriteParameter("QD.PRM", 1, "x"));
  EXPECT_EQ(LastParameterIoStatus(), platform::dos::kIoFileNotFound);
  EXPECT_FALSE(std::filesystem::exists(dir / "QD.PRM")) << "a write creates no file";

  // A cut-off last record is no record.
  std::string bytes = ParameterFileBytes({{1, {kTypeString, "eins"}}, {2, {kTypeString, "zwei"}}});
  // Record 2 is one byte short while record 1 is whole, so the same file gives one failed and one
  // good read.
  dir.Write("QD.PRM", bytes.substr(0, bytes.size() - 1));
  EXPECT_FALSE(ReadParameter("QD.PRM", 2, value));
  EXPECT_EQ(LastParameterIoStatus(), platform::dos::kIoReadPastEnd);
  EXPECT_EQ(value, "default");
  EXPECT_TRUE(ReadParameter("QD.PRM", 1, value));
  EXPECT_EQ(value, "eins");
  // A successful read clears the status left by the failed one.
  EXPECT_EQ(LastParameterIoStatus(), platform::dos::kIoOk);
}

// A file that refuses every write, for root too: read as usual, and a write
// is false with the file unchanged.
TEST(ParameterFileLookup, ReadsAFileThatMayNotBeWritten) {
  TempDir dir;
  EnvVar qvpath("QVPATH", dir.path().c_str());
  const std::string bytes = ParameterFileBytes({{1, {kTypeString, "nur lesen"}}});
  testsupport::SealedFile file(dir / "QD.PRM", bytes);
  // Without the seal the refused write below would prove nothing, so the test stops here.
  ASSERT_TRUE(file.Made());
  // Read-only as well: where the mode counts (not for root) a read still
  // opens it.
  std::filesystem::permissions(dir / "QD.PRM", std::filesystem::perms::owner_read |
                                                   std::filesystem::perms::group_read |
                                                   std::filesystem::perms::others_read);
  InitParameterFileUnit();
  std::string value;
  EXPECT_TRUE(ReadParameter("QD.PRM", 1, value));
  EXPECT_EQ(value, "nur lesen");
  EXPECT_FALSE(WriteParameter("QD.PRM", 1, "x"));
  // Only the failure is pinned, not which status it gives.
  EXPECT_NE(LastParameterIoStatus(), platform::dos::kIoOk);
  EXPECT_EQ(file.Bytes(), bytes);
}

}  // namespace
