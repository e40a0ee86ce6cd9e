/*
 * Stores memo texts of varying length under a number and checks that they come back byte for byte.
 * The module works on one current file, so a name is set first and the file opened after it; the
 * fixture does this for the customer memos. Insert and Read wrap the module's calls with buffers
 * filled with a marker byte, and Read turns a memo that is not found into "-". Update and delete
 * take no position but act on the record read last, so a get has to come before them.
 */
#include "shared/records/memo_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recordengine/recordengine.h"
#include "records_fixture.h"

namespace {

using Buffer = std::vector<std::uint8_t>;

// The 0xEE bytes behind the text show up if a call takes more than the given length. The buffer
// has 8 bytes to spare for a text that is too long, but std::copy checks nothing, so the text must
// fit.
Buffer WithText(std::string_view text) {
  Buffer b(records::kMemoRecordBuffer + 8, 0xEE);
  std::copy(text.begin(), text.end(), b.begin());
  return b;
}

class MemoTextTest : public recordstest::RecordsTest {
 protected:
  void SetUp() override {
    RecordsTest::SetUp();
    records::ResetMemoTextModule();
    CreateAllFiles();
    records::SetMemoTextFileName(records::kCustomerMemoFileName);
    ASSERT_TRUE(records::OpenMemoTextFile());
  }
  void TearDown() override {
    records::ResetMemoTextModule();
    RecordsTest::TearDown();
  }

  static bool Insert(std::int32_t number, std::string_view text) {
    Buffer b = WithText(text);
    return records::InsertMemoTextRecord(number, static_cast<std::int16_t>(text.size()), b);
  }

  // Get-equal on number: the text read, or "-" when not found.
  static std::string Read(std::int32_t number) {
    // The marker bytes and the length of -1 are values that no good read leaves behind.
    Buffer b(records::kMemoRecordBuffer, 0xEE);
    std::int16_t length = -1;
    if (!records::GetMemoTextRecord(platform::recordengine::kOpGetEqual, number, length, b)) return "-";
    // Behind the text the buffer must hold blanks: after "abc" the bytes 3 to 6 are checked. This
    // needs four bytes of room after even the largest text.
    EXPECT_EQ(std::string(b.begin() + length, b.begin() + length + 4), "    ");
    return std::string(b.begin(), b.begin() + length);
  }
};

TEST_F(MemoTextTest, TextsComeBackExactlyWithTheirNumber) {
  EXPECT_TRUE(Insert(17, "Zeile 1\r\nZeile 2"));
  // An empty memo is a record of its own: it reads as "", whereas number 4, never inserted, reads
  // as "-".
  EXPECT_TRUE(Insert(3, ""));
  EXPECT_EQ(Read(17), "Zeile 1\r\nZeile 2");
  EXPECT_EQ(Read(3), "");
  EXPECT_EQ(Read(4), "-");
  EXPECT_EQ(records::LastMemoTextStatus(), platform::recordengine::kStatusKeyNotFound);

  // The empty memo is a record of the number alone.
  std::int32_t number = 3;
  Buffer b(records::kMemoRecordBuffer);
  std::int16_t length = -1;
  ASSERT_TRUE(records::GetMemoTextRecord(platform::recordengine::kOpGetEqual, number, length, b));
  const std::int32_t pos = records::GetMemoTextPosition();
  // Set to 0 so that the 3 below can only come from the record read by position.
  number = 0;
  ASSERT_TRUE(records::GetMemoTextDirect(pos, number, length, b));
  EXPECT_EQ(number, 3);
  EXPECT_EQ(length, 0);
}

TEST_F(MemoTextTest, WritesLeaveTheCallersBufferAsItWas) {
  Buffer b = WithText("abcdef");
  const Buffer before = b;
  ASSERT_TRUE(records::InsertMemoTextRecord(5, 6, b));
  EXPECT_EQ(b, before);
  std::int32_t number = 5;
  Buffer read(records::kMemoRecordBuffer);
  std::int16_t length = 0;
  // Makes record 5 the current one for the update that follows.
  ASSERT_TRUE(records::GetMemoTextRecord(platform::recordengine::kOpGetEqual, number, length, read));
  // The same buffer with length 3 shortens the stored text from "abcdef" to "abc".
  ASSERT_TRUE(records::UpdateMemoTextRecord(5, 3, b));
  EXPECT_EQ(b, before);
  EXPECT_EQ(Read(5), "abc");
}

TEST_F(MemoTextTest, TheLargestTextFitsAndOneMoreIsRefused) {
  const std::string largest(records::kMaxMemoTextLength, 'x');
  EXPECT_TRUE(Insert(1, largest));
  EXPECT_EQ(Read(1), largest);

  const std::string tooLong(records::kMaxMemoTextLength + 1, 'y');
  EXPECT_FALSE(Insert(2, tooLong));
  EXPECT_EQ(records::LastMemoTextStatus(), platform::recordengine::kStatusDataBuffer);
  Buffer small(10, ' ');
  // The text and the 4 bytes of the number need 7 + 4 = 11 bytes, and the buffer has 10.
  EXPECT_FALSE(records::InsertMemoTextRecord(2, 7, small));  // no room for the number
  std::int32_t number = 1;
  std::int16_t length = 0;
  EXPECT_FALSE(records::GetMemoTextRecord(platform::recordengine::kOpGetEqual, number, length, small));
  EXPECT_EQ(Read(2), "-");
  EXPECT_EQ(platform::console::headless::Tones().size(), 0u);  // refused before the call: no box
}

TEST_F(MemoTextTest, CustomersAndSuppliersKeepSeparateMemos) {
  ASSERT_TRUE(Insert(9, "Kunde"));
  // The name changes while the customer file is still open; the next open must lead to the
  // supplier file, where number 9 is unknown.
  records::SetMemoTextFileName(records::kSupplierMemoFileName);
  ASSERT_TRUE(records::OpenMemoTextFile());
  EXPECT_EQ(Read(9), "-");
  ASSERT_TRUE(Insert(9, "Lieferant"));
  EXPECT_EQ(Read(9), "Lieferant");
  records::CloseMemoTextFile();
  records::SetMemoTextFileName("QDTXKU.000");
  ASSERT_TRUE(records::OpenMemoTextFile());
  EXPECT_EQ(Read(9), "Kunde");
}

TEST_F(MemoTextTest, DeleteRemovesTheRecordReadAndForgetsItsPosition) {
  ASSERT_TRUE(Insert(17, "weg"));
  ASSERT_TRUE(Insert(18, "bleibt"));
  // This read chooses the record to delete. The last one inserted was 18, which has to stay.
  ASSERT_EQ(Read(17), "weg");
  EXPECT_GT(records::GetMemoTextPosition(), 0);
  EXPECT_TRUE(records::DeleteMemoTextRecord());
  // Position 0 stands for no record remembered.
  EXPECT_EQ(records::StoredMemoTextPosition(), 0);
  EXPECT_EQ(Read(17), "-");
  EXPECT_EQ(Read(18), "bleibt");
}

TEST_F(MemoTextTest, AMissingFileDoesNotOpen) {
  records::CloseMemoTextFile();
  // Opening does not create a file that is not there.
  records::SetMemoTextFileName("QDTXXX.000");
  EXPECT_FALSE(records::OpenMemoTextFile());
  EXPECT_EQ(records::LastMemoTextStatus(), platform::recordengine::kStatusFileNotFound);
}

}  // namespace
