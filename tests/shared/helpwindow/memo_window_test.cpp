/*
 * Drives the memo window with key scripts and checks what ends up in the memo file or the printed
 * list. Besides plain saving, leaving and deleting, it covers a record that is changed while the
 * window is open; the idle handler plays the other program, and the Idle step in the script fixes
 * the moment. The print tests first build a small mask file where the window needs its prompt. The
 * fixture supplies empty memo files and a fresh screen for each test.
 */
#include <fstream>

#include "help_window_fixture.h"
#include "shared/records/record_file_unit.h"
#include "tools/maskc/mask_writer.h"

namespace helpwindowtest {
namespace {

namespace fmt = mask::format;

// Counts through a record unit of its own, so the result does not depend on the memo module's open
// file. -1 means the file did not open and cannot be mistaken for an empty file.
std::int32_t MemoCount() {
  records::SetMemoTextFileName(records::kCustomerMemoFileName);
  records::RecordFileUnit unit(records::kCustomerMemoFile);
  if (!unit.OpenFile()) return -1;
  const std::int32_t n = unit.CountRecords();
  unit.CloseFile();
  return n;
}

TEST_F(HelpWindowTest, AMemoIsInsertedOnTheFirstSaveAndUpdatedOnTheNext) {
  // F2 saves and keeps the window open, F10 saves and closes it. The second save must update the
  // record just inserted, so the count stays at 1.
  EXPECT_EQ(EditCustomerMemo(17, "\"abc\" F2 \"d\" F10"), helpwindow::kWindowDone);
  EXPECT_EQ(StoredMemo(17), "abcd");
  EXPECT_EQ(MemoCount(), 1);
  // Opened again it shows the stored text; J on the question rewrites it.
  EXPECT_EQ(EditCustomerMemo(17, "Ctrl-Q \"d\" \"e\" Esc J"), 0);
  // The "e" lands behind "abcd" because Ctrl-Q "d" moved the cursor to the end of the line first.
  EXPECT_EQ(StoredMemo(17), "abcde");
  EXPECT_EQ(MemoCount(), 1);
  EXPECT_EQ(StoredMemo(17, records::kSupplierMemoFileName), "-");
}

TEST_F(HelpWindowTest, AnAddressWithoutMemoStartsEmptyAndStoresNothingUnchanged) {
  EXPECT_EQ(EditCustomerMemo(4, "Esc"), 0);
  EXPECT_EQ(EditCustomerMemo(4, "\"x\" Ctrl-K \"q\" J"), 0);
  EXPECT_EQ(MemoCount(), 0);
  EXPECT_EQ(EditCustomerMemo(4, "\"x\" Ctrl-K \"h\" Backspace F10"), 0);  // emptied again: a record of 4 bytes
  // An empty text, not "-": emptying a memo stores a record without text, whereas leaving unsaved
  // stored none.
  EXPECT_EQ(StoredMemo(4), "");
}

TEST_F(HelpWindowTest, TheMemoWindowGivesInsertModeBack) {
  mask::InsertMode() = false;
  EditCustomerMemo(1, "Esc");
  EXPECT_FALSE(mask::InsertMode());
}

TEST_F(HelpWindowTest, DeleteRemovesTheMemoOfTheNumberOnly) {
  StoreMemo(17, "weg");
  StoreMemo(18, "bleibt");
  EXPECT_TRUE(helpwindow::DeleteMemo(records::kCustomerMemoFileName, 17));
  // The second delete finds no record and returns false. So does a number missing from the other
  // file, and a file name that does not exist.
  EXPECT_FALSE(helpwindow::DeleteMemo(records::kCustomerMemoFileName, 17));
  EXPECT_FALSE(helpwindow::DeleteMemo(records::kSupplierMemoFileName, 18));
  EXPECT_EQ(StoredMemo(17), "-");
  EXPECT_EQ(StoredMemo(18), "bleibt");
  EXPECT_FALSE(helpwindow::DeleteMemo("QDTXXX.000", 18));
}

TEST_F(HelpWindowTest, AMissingMemoFileOpensNoWindow) {
  const auto before = ScreenBytes();
  std::filesystem::remove(dir_ / "QDTXKU.000");
  // The script is empty because no key may be waited for. The untouched editor and screen show
  // that the function gave up before it opened anything.
  EXPECT_EQ(EditCustomerMemo(1, ""), helpwindow::kMemoFileNotOpened);
  EXPECT_FALSE(platform::editor::Ready());
  EXPECT_EQ(ScreenBytes(), before);
}

// A rival writes memo 5 while the window is open, so the window's insert fails.
void InsertRival() {
  // Opens no file itself: it relies on the one the window holds open, so it works only as an idle
  // handler during the edit.
  std::vector<std::uint8_t> buffer(records::kMemoRecordBuffer);
  std::copy_n("fremd", 5, buffer.begin());
  records::InsertMemoTextRecord(5, 5, buffer);
}

TEST_F(HelpWindowTest, AFailedMemoSaveKeepsTheWindowOpenWithTheText) {
  platform::console::SetIdleHandler(&InsertRival, 1000);
  // Status box, then the window's own message; each waits for a key.
  EXPECT_EQ(EditCustomerMemo(5, "\"neu\" Idle F10 Space Space Ctrl-K \"q\" J"), 0);
  // The handler is global and would go on writing in later tests, so it is removed as soon as the
  // window has closed.
  platform::console::SetIdleHandler(nullptr, 0);
  EXPECT_EQ(StoredMemo(5), "fremd");
}

// At the first idle another program rewrites memo 5 while the window shows
// it; at the second the status row is taken.
std::string gStatusRow;
// The test relies on this starting at 0: the first idle rewrites the memo, the second only reads
// the screen.
int gIdles = 0;
void OtherProgramThenStatus() {
  if (++gIdles == 2) {
    gStatusRow = platform::console::headless::ScreenLine(24);
    return;
  }
  // A separate unit with its own open file, so the window's unit does not know of the change.
  records::RecordFileUnit other(records::kCustomerMemoFile);
  ASSERT_TRUE(other.OpenFile());
  std::vector<std::uint8_t> rec(records::kMemoRecordBuffer);
  // The record begins with the number in four bytes, low byte first, and the other three are
  // already zero. The text follows from offset 4, so "fremd" makes a record of 4 + 5 = 9 bytes.
  rec[0] = 5;
  ASSERT_TRUE(other.GetRecord(platform::recordengine::kOpGetEqual, rec));
  const std::string_view theirs = "fremd";
  std::copy(theirs.begin(), theirs.end(), rec.begin() + 4);
  ASSERT_TRUE(other.UpdateRecord(std::span(rec).first(4 + theirs.size())));
  other.CloseFile();
}

// The window's save is refused with "(80) Conflict": the other program's
// text stays.
TEST_F(HelpWindowTest, AMemoChangedByAnotherProgramIsNotWrittenOver) {
  // The memo must exist before the window opens, so that saving is an update and not an insert as
  // in the test above.
  StoreMemo(5, "alt");
  platform::console::SetIdleHandler(&OtherProgramThenStatus, 1000);
  EXPECT_EQ(EditCustomerMemo(5, "\"neu\" Idle F10 Idle Space Space Ctrl-K \"q\" J"), 0);
  platform::console::SetIdleHandler(nullptr, 0);
  // The row was taken at the second Idle, after F10 and before the first Space, because the
  // message is gone once the keys have closed it.
  EXPECT_NE(gStatusRow.find("(80) Conflict QDTXKU.000"), std::string::npos) << gStatusRow;
  EXPECT_EQ(StoredMemo(5), "fremd");
}

TEST_F(HelpWindowTest, AMemoLongerThanARecordCannotBeTyped) {
  // Exactly the longest text allowed, so the very first typed character is already one too many.
  const std::string full(records::kMaxMemoTextLength, 'm');
  StoreMemo(8, full);
  EXPECT_EQ(EditCustomerMemo(8, "\"zu viel\" F10"), 0);
  EXPECT_EQ(StoredMemo(8), full);
}

// Mask 7 (list output prompt) and 9 (output error) for the print tests.
void WritePrintMasks(const std::filesystem::path& file) {
  maskc::MaskFileModel model;
  for (std::int16_t number : {7, 9}) {
    maskc::MaskModel m;
    m.number = number;
    m.kind = number == 7 ? fmt::kEntryMask : fmt::kPlainMask;
    m.top = 9, m.left = 12, m.bottom = 15, m.right = 67;
    // One cell for each place of the mask: rows 9 to 15 make 7, columns 12 to 67 make 56. Other
    // bounds need another count here.
    m.cells.assign(7 * 56, maskc::Cell{' ', 0x30});
    if (number == 7) m.fields.push_back({1, 11, 29, 30, 0, 1, 0x70, 0x1F, fmt::kFlagInput | fmt::kFlagEndAfter});
    model.masks.push_back(m);
  }
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

TEST_F(HelpWindowTest, F5PrintsTheTextOfTheWindowAndAltHThereOpensNothing) {
  WritePrintMasks(dir_ / "TEST.MSK");
  ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
  // The help text exists, so Alt-H in the prompt cannot fail merely because its file is absent.
  dir_.Write("QDHB.TXT", "Hilfe\r\n");
  mask::KeyHook() = &helpwindow::HelpHotKey;
  memoOutputName_ = "MEMO.LST";
  EXPECT_EQ(EditCustomerMemo(3, "\"Zeile 1\" Enter \"Zeile 2\" F5 Alt-H Enter Esc N"), 0);
  EXPECT_EQ(dir_.Read("MEMO.LST"), "  Zeile 1\r\n  Zeile 2\r\n\f");
  // Esc and N leave the window without saving: the text was printed from the window, not from a
  // stored record.
  EXPECT_EQ(StoredMemo(3), "-");
  EXPECT_EQ(memoOutputName_, "MEMO.LST");
}

TEST_F(HelpWindowTest, AStoredMemoPrintsInPagesWithBlankLines) {
  StoreMemo(6, "a\r\nb\r\nc\r\n");
  std::string name = "P.LST";
  helpwindow::PrintMemo(records::kCustomerMemoFileName, 6, 0, 0, name, ">", 1, 3, "", "");
  // A page holds three lines, and the blank line at the top counts: blank, a, b fill the first
  // page, and c moves to the second. Each page ends with a form feed.
  EXPECT_EQ(dir_.Read("P.LST"), "\r\n>a\r\n>b\r\n\f\r\n>c\r\n\f");

  StoreMemo(7, std::string(300, 'L'));
  helpwindow::PrintMemo(records::kCustomerMemoFileName, 7, 0, 0, name, "", 0, 60, "Kopf", "Ende");
  // A line of 300 characters is split at 255, leaving 45 for the next line. The earlier list is
  // gone, so each print writes the file anew.
  EXPECT_EQ(dir_.Read("P.LST"), "Kopf\r\n" + std::string(255, 'L') + "\r\n" + std::string(45, 'L') + "\r\nEnde\r\n\f");

  // A customer without memo prints an empty page.
  helpwindow::PrintMemo(records::kCustomerMemoFileName, 99, 0, 0, name, "", 0, 60, "", "");
  EXPECT_EQ(dir_.Read("P.LST"), "\f");
}

}  // namespace
}  // namespace helpwindowtest
