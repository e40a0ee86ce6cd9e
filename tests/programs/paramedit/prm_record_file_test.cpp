// The editor's own access to a parameter file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/paramedit/prm_record_file.h"
#include "support/temp_dir.h"

namespace programs::paramedit {
namespace {

using params::EmptyParameterRecord;

// The value stays empty here; ARecordIsTakenByItsSlot relies on that to tell an untouched record
// from a written one.
ParameterRecord Typed(std::int32_t number, std::int16_t type = params::kTypeString, char listed = 'J') {
  ParameterRecord rec = EmptyParameterRecord(number);
  rec.ValueType = type;
  rec.Listed = listed;
  params::SetParameterText(rec.Description, "Parameter " + std::to_string(number));
  return rec;
}

// A file whose slots hold the records given; slots left out are empty.
std::string FileOf(const std::vector<ParameterRecord>& records, std::int32_t count) {
  std::string bytes;
  // Slot k starts at byte k * 68, so the order of the records given does not matter. A record
  // numbered count or higher is dropped, and of two with the same number the later one wins.
  for (std::int32_t k = 0; k < count; ++k) {
    ParameterRecord rec = EmptyParameterRecord(k);
    for (const ParameterRecord& r : records)
      if (r.Number == k) rec = r;
    const params::ParameterRecordBytes b = params::EncodeParameterRecord(rec);
    bytes.append(b.begin(), b.end());
  }
  return bytes;
}

// Names in the tests are relative, so SetUp must enter the temporary directory before a file is
// opened.
class PrmRecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.Enter(); }
  testsupport::TempDir dir_;
  PrmRecordFile file_;
  ParameterRecord rec_ = EmptyParameterRecord(0);
};

TEST_F(PrmRecordFileTest, WritingIntoANewFileFillsTheGapWithEmptySlots) {
  // The trailing blanks are not part of the name on disk: the file is read back below as NEU.PRM.
  ASSERT_TRUE(file_.Create("NEU.PRM  "));
  EXPECT_FALSE(file_.Write(Typed(0)));  // number 0 cannot be written
  ASSERT_TRUE(file_.Write(Typed(5)));
  EXPECT_EQ(file_.CurrentNumber(), 5);
  file_.Close();
  // Six slots, 0 to 5, make 6 * 68 = 408 bytes; only the last one holds a record.
  EXPECT_EQ(dir_.Read("NEU.PRM"), FileOf({Typed(5)}, 6));
}

TEST_F(PrmRecordFileTest, StepsPassOverEmptySlots) {
  dir_.Write("A.PRM", FileOf({Typed(3), Typed(4), Typed(6)}, 8));
  ASSERT_TRUE(file_.Open("a.prm"));
  ASSERT_TRUE(file_.Step(kPrmFirst, rec_));
  EXPECT_EQ(rec_.Number, 3);
  ASSERT_TRUE(file_.Step(kPrmLast, rec_));
  EXPECT_EQ(rec_.Number, 6);
  EXPECT_FALSE(file_.Step(kPrmNext, rec_));
  EXPECT_TRUE(file_.AtEnd());
  // Reading by number also sets the position, so the step back from 4 finds 3 although the last
  // step had run off the end.
  ASSERT_TRUE(file_.GetByNumber(4, rec_));
  ASSERT_TRUE(file_.Step(kPrmPrevious, rec_));
  EXPECT_EQ(rec_.Number, 3);
  EXPECT_FALSE(file_.Step(kPrmPrevious, rec_));  // records 1 and 2 are empty, 0 is never returned
  EXPECT_FALSE(file_.GetByNumber(2, rec_));
  EXPECT_EQ(file_.CurrentNumber(), 0);
  EXPECT_FALSE(file_.GetByNumber(0, rec_));
  // kPrmEqual takes the number wanted from the record passed in: slot 6 is filled, slot 5 is
  // empty.
  rec_.Number = 6;
  EXPECT_TRUE(file_.Step(kPrmEqual, rec_));
  rec_.Number = 5;
  EXPECT_FALSE(file_.Step(kPrmEqual, rec_));
}

TEST_F(PrmRecordFileTest, ARecordIsTakenByItsSlot) {
  // Slot 2 claims to be number 1: stepping must not go back to slot 1, and
  // a write of what was read lands in slot 2 again.
  ParameterRecord wrong = Typed(2);
  std::string bytes = FileOf({Typed(1), wrong}, 3);
  // Byte 136 is the low byte of the number stored in slot 2; it turns 2 into 1.
  bytes[2 * 68] = 1;
  dir_.Write("B.PRM", bytes);
  ASSERT_TRUE(file_.Open("B.PRM"));
  ASSERT_TRUE(file_.Step(kPrmFirst, rec_));
  ASSERT_TRUE(file_.Step(kPrmNext, rec_));
  EXPECT_EQ(rec_.Number, 2);
  EXPECT_FALSE(file_.Step(kPrmNext, rec_));
  ASSERT_TRUE(file_.GetByNumber(2, rec_));
  params::SetParameterText(rec_.Value, "neu");
  ASSERT_TRUE(file_.Write(rec_));
  // Had the write followed the stored number, "neu" would now stand in slot 1.
  ParameterRecord one = EmptyParameterRecord(0);
  ASSERT_TRUE(file_.GetByNumber(1, one));
  EXPECT_EQ(params::TrimmedParameterText(one.Value), "");
}

TEST_F(PrmRecordFileTest, WhatIsNoParameterFileIsRefusedAndLeftAlone) {
  // Size alone does not decide: the second case is 16 + 4064 = 4080 bytes, exactly 60 slots, and
  // the third is two whole slots with one byte of slot 0 changed.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"TEXT.TXT", "Dies ist ein Text.\r\n"},
      {"QDKB.000", "SQLite format 3" + std::string(1, '\0') + std::string(68 * 60 - 16, 'x')},
      {"SLOT0.PRM", FileOf({Typed(1)}, 2).replace(4, 1, 1, '\x01')},
  };
  for (const auto& c : cases) {
    dir_.Write(c.name, c.bytes);
    EXPECT_FALSE(file_.Open(c.name)) << c.name;
    EXPECT_FALSE(file_.Create(c.name)) << c.name;  // an existing file is never emptied
    EXPECT_EQ(dir_.Read(c.name), c.bytes) << c.name;
  }
  // Open does not create a missing file, otherwise the Create after it would meet an existing one.
  EXPECT_FALSE(file_.Open("FEHLT.PRM"));
  EXPECT_TRUE(file_.Create("FEHLT.PRM"));
  file_.Close();
  EXPECT_TRUE(file_.Open("FEHLT.PRM"));  // an empty file is a parameter file without records
  EXPECT_FALSE(file_.Step(kPrmFirst, rec_));
}

}  // namespace
}  // namespace programs::paramedit
