/*
 * Plays scripted keys into the editor on a headless console and checks the text, the screen cells,
 * the cursor and the beeps that result. The editor is one module-wide instance: Init sets its
 * buffer and area, a load replaces the text, Run handles keys until one ends the loop, and Release
 * frees it. Text, cursor and insert mode last from one Run to the next, so many tests continue
 * where their previous script stopped. The file tests add loading and saving in a temporary
 * directory, including the failures that must not damage a file.
 */
#include "platform/editor/editor.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "support/sealed_file.h"
#include "support/temp_dir.h"

namespace console = platform::console;
namespace headless = platform::console::headless;
namespace editor = platform::editor;
using testsupport::TempDir;

namespace {

// With its two hex digits swapped this is 0x15, the attribute the tests expect on the status line
// and on a marked block.
constexpr std::uint8_t kAttr = 0x51;

std::span<const std::uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Text() {
  auto t = editor::CurrentText();
  return {t.begin(), t.end()};
}

// An editor on rows 2-7, columns 2-21: five text rows of 20 columns and the
// status line on row 7, over a screen filled with '#'.
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console::UseHeadless();
    auto screen = console::Screen();
    // A cell is a character byte and an attribute byte, hence the step of two. The filling has to
    // be there before Init, so that anything drawn outside the area later shows up.
    for (std::size_t i = 0; i < screen.size(); i += 2) {
      screen[i] = '#';
      screen[i + 1] = 0x07;
    }
    headless::ClearTones();
    ASSERT_EQ(editor::Init(editor::kMaxBufferSize, 2, 2, 7, 21, kAttr), editor::kOk);
  }
  // The editor is shared by the whole program; without this the next test would find it still set
  // up.
  void TearDown() override { editor::Release(); }

  // The script has to finish with a key that ends the loop. Keys left over mean that Run returned
  // earlier than the script expects.
  int RunWith(std::string_view text, std::string_view script) {
    EXPECT_EQ(editor::LoadText(Bytes(text)), editor::kOk);
    headless::SetScript(script);
    int result = editor::Run();
    EXPECT_EQ(headless::KeysLeft(), 0u);
    return result;
  }

  static std::string Row(int row) { return headless::ScreenLine(row); }
};

}  // namespace

TEST_F(EditorTest, EndingKeysGiveTheWindowsResults) {
  struct Case {
    const char* script;
    int result;
  } cases[] = {
      {"Esc", editor::kRunLeave},
      {"Ctrl-K \"q\"", editor::kRunLeaveNoSave},
      {"Ctrl-K \"D\"", editor::kRunLeaveSaved},
      {"F1", editor::kRunHelp},
      {"F2", editor::kRunSave},
      {"Ctrl-K Ctrl-S", editor::kRunSave},
      {"F10", editor::kRunSaveAndLeave},
      {"Ctrl-K \"x\"", editor::kRunSaveAndLeave},
      {"F5", editor::kRunPrint},
      {"Ctrl-K \"p\"", editor::kRunPrint},
      {"Ctrl-K Esc Ctrl-Q \"?\" F2", editor::kRunSave},  // cancelled and unknown prefixes
  };
  for (const Case& c : cases) EXPECT_EQ(RunWith("abc", c.script), c.result) << c.script;
  // Judges the last script: the unknown key after Ctrl-Q must be swallowed with its prefix, not
  // typed into the text as a question mark.
  EXPECT_FALSE(editor::Modified());
}

TEST_F(EditorTest, InsertToggleEndsTheLoopAndShowsTheMode) {
  EXPECT_EQ(RunWith("abc", "Ins"), editor::kRunInsertToggle);
  EXPECT_FALSE(editor::InsertMode());
  std::uint8_t start = 0, end = 0;
  console::GetCursorShape(start, end);
  EXPECT_GT(start, 5) << "overwrite: underline";
  EXPECT_NE(Row(7).find("\u00dcberschr"), std::string::npos) << Row(7);
  // Continues in overwrite mode at the start of the text, so X takes the place of the a; Ctrl-V
  // then toggles back like Ins.
  headless::SetScript("\"X\" Ctrl-V");
  EXPECT_EQ(editor::Run(), editor::kRunInsertToggle);
  EXPECT_EQ(Text(), "Xbc");
  EXPECT_TRUE(editor::InsertMode());
  console::GetCursorShape(start, end);
  EXPECT_LE(start, 5) << "insert: block";
  EXPECT_NE(Row(7).find("Einfg"), std::string::npos);
}

TEST_F(EditorTest, KeysReachTheirCommands) {
  // X goes in before three, then the first and last characters of the line are deleted, leaving
  // "ne two Xthre". Ctrl-A steps from the start of the second line back to the X, Y is typed there
  // and Ctrl-Q y cuts the rest. Up has nowhere to go, Ctrl-T at the line end joins the two lines
  // and Ctrl-N splits them again.
  RunWith("one two three\nfour",
          "Ctrl-Right Ctrl-F \"X\" Home Del End Backspace Down Ctrl-Left Ctrl-A \"Y\" "
          "Ctrl-Q \"y\" Up Ctrl-T Ctrl-N Esc");
  EXPECT_EQ(Text(), "ne two Y\r\nfour");
  EXPECT_TRUE(editor::Modified());
}

TEST_F(EditorTest, DrawsOnlyInsideItsAreaAndScrollsLongLinesSideways) {
  RunWith("short\n0123456789abcdefghijKLMNO", "Down End Esc");
  EXPECT_EQ(Row(1), std::string(80, '#'));
  EXPECT_EQ(Row(8), std::string(80, '#'));
  EXPECT_EQ(Row(2).substr(0, 2), "##");
  EXPECT_EQ(Row(2).substr(22, 2), "##");
  // The cursor after the 25th character stands in the last column.
  EXPECT_EQ(Row(2).substr(2, 20), std::string(20, ' '));
  // The line has 25 characters and the cursor stands behind them at index 25. With 20 columns the
  // view starts at 25 - 19 = 6 and ends with the blank under the cursor. The other rows scroll
  // along, so "short" is out of sight.
  EXPECT_EQ(Row(3).substr(2, 20), "6789abcdefghijKLMNO ");
  int row = 0, column = 0;
  console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 21);
  // The status counts from one: the second line, and index 25 shown as column 26.
  EXPECT_EQ(Row(7).substr(2, 20), " 2:26         Einfg ") << "the short form when narrow";
  EXPECT_EQ(headless::AttributeAt(7, 2), 0x15);
  EXPECT_EQ(headless::AttributeAt(4, 10), kAttr);

  headless::SetScript("Ctrl-PgUp Esc");
  editor::Run();
  EXPECT_EQ(Row(2).substr(2, 20), "short               ");
}

TEST_F(EditorTest, MarkedBlockIsShownAndCopiedAcrossLines) {
  // The block runs from behind the a to behind the d, that is "bc", a line end and "d". It is
  // copied to the empty third line, which is screen row 4.
  RunWith("abc\ndef\n", "Right Ctrl-K \"b\" Down Ctrl-K \"k\" Ctrl-PgDn Ctrl-K \"c\" Esc");
  EXPECT_EQ(Text(), "abc\r\ndef\r\nbc\r\nd");
  EXPECT_EQ(headless::AttributeAt(2, 3), kAttr);
  EXPECT_EQ(headless::AttributeAt(4, 2), 0x15) << "the copy is the block now";
  EXPECT_EQ(headless::AttributeAt(5, 2), 0x15);
  // The block ends behind the d, so the cell after it is plain again.
  EXPECT_EQ(headless::AttributeAt(5, 3), kAttr);
  headless::SetScript("Ctrl-K \"h\" Esc");
  editor::Run();
  EXPECT_EQ(headless::AttributeAt(4, 2), kAttr) << "hidden";
}

TEST_F(EditorTest, SearchPromptsFindsAgainAndWraps) {
  // The search starts on the second line and ignores case; it finds "rechnet" six characters in.
  RunWith("Rechnung\nKunde rechnet\nENDE", "Down Ctrl-Q \"f\" \"rech\" Enter Esc");
  int row = 0, column = 0;
  console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(column, 2 + 6);
  headless::SetScript("Ctrl-L Esc");
  editor::Run();
  console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 2) << "wrapped to the start";
  EXPECT_EQ(column, 2);
  headless::SetScript("Ctrl-Q \"f\" \"nix\" Enter Esc");
  editor::Run();
  // SetUp cleared the tones and the searches before this one succeeded, so the single beep belongs
  // to the failed search.
  EXPECT_EQ(headless::Tones().size(), 1u) << "not found beeps";
  // The first Esc leaves the prompt and the second ends the loop. The word does occur on the third
  // line, so a search would have moved the cursor.
  headless::SetScript("Ctrl-Q \"f\" \"ende\" Esc Esc");
  editor::Run();
  console::GetCursorPosition(row, column);
  EXPECT_EQ(row, 2) << "a cancelled prompt does not search";
}

TEST_F(EditorTest, TypingPastTheBufferBeepsAndRefuses) {
  // Replaces the editor from SetUp by one with room for ten bytes.
  ASSERT_EQ(editor::Init(10, 2, 2, 7, 21, kAttr), editor::kOk);
  RunWith("12345678", "End \"ab\" \"c\" Enter Esc");
  EXPECT_EQ(Text(), "12345678ab");
  // Eight characters and "ab" fill the buffer; the c and the Enter are refused with one beep each.
  EXPECT_EQ(headless::Tones().size(), 2u);
  EXPECT_EQ(editor::LoadText(Bytes("12345678901")), editor::kTooLarge);
  EXPECT_EQ(Text(), "");
}

TEST_F(EditorTest, FilesLoadWithAnyLineEndAndSaveWithCrLf) {
  TempDir dir;
  dir.Enter();
  // Bare line feeds and a closing 0x1A: the save below writes CR LF and no end mark.
  dir.Write("QDHB.TXT", "erste\nzweite\n\x1a");
  ASSERT_EQ(editor::LoadFile("qdhb.txt"), editor::kOk);
  EXPECT_FALSE(editor::Modified());
  headless::SetScript("Ctrl-PgDn \"dritte\" Esc");
  editor::Run();
  EXPECT_TRUE(editor::Modified());
  // An empty name means the file last loaded, under the spelling found on disk, so no second file
  // in lower case appears.
  ASSERT_EQ(editor::SaveFile(""), editor::kOk);
  EXPECT_FALSE(editor::Modified());
  EXPECT_EQ(dir.Read("QDHB.TXT"), "erste\r\nzweite\r\ndritte");
  EXPECT_FALSE(std::filesystem::exists(dir / "qdhb.txt"));

  std::filesystem::create_directory(dir / "ORDNER");
  headless::SetScript("\"x\" Esc");
  editor::Run();
  // The name belongs to a directory, so the text can't be written there.
  EXPECT_EQ(editor::SaveFile("ORDNER"), editor::kWriteError);
  EXPECT_TRUE(editor::Modified()) << "a failed save keeps the changes marked";
  std::filesystem::create_symlink("QDHB.TXT", dir / "LINK.TXT");
  EXPECT_EQ(editor::SaveFile("LINK.TXT"), editor::kOk);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "LINK.TXT"));
  // Saving through the link changes the file it points to and leaves the link in place.
  EXPECT_EQ(dir.Read("QDHB.TXT"), "erste\r\nzweite\r\ndrittex");
  // The text file, the directory and the link.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3)
      << "no temporary file left";

  // A missing file still gives the text its name, so the save with an empty name creates it.
  EXPECT_EQ(editor::LoadFile("NEU.TXT"), editor::kNoFile);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(editor::SaveFile(""), editor::kOk);
  EXPECT_TRUE(std::filesystem::exists(dir / "NEU.TXT"));
}

TEST_F(EditorTest, FailedLoadsLeaveAnEmptyTextAndReleaseFreesAll) {
  TempDir dir;
  // Size is measured with CR LF line ends: this file has exactly kMaxBufferSize bytes, but its
  // line end grows by one and no longer fits. The next one is a byte shorter and just fits.
  dir.Write("BIG.TXT", std::string(editor::kMaxBufferSize - 1, 'x') + "\n");
  dir.Write("FITS.TXT", std::string(editor::kMaxBufferSize - 2, 'x') + "\n");
  EXPECT_EQ(editor::LoadFile((dir / "FITS.TXT").string()), editor::kOk);
  EXPECT_EQ(editor::LoadFile((dir / "BIG.TXT").string()), editor::kTooLarge);
  EXPECT_EQ(Text(), "");
  // Unlike after kNoFile, the name is not kept here; otherwise this save would wipe out the
  // contents that could not be loaded.
  EXPECT_EQ(editor::SaveFile(""), editor::kWriteError);
  EXPECT_EQ(std::filesystem::file_size(dir / "BIG.TXT"), editor::kMaxBufferSize)
      << "the file that did not fit is not replaced by the empty text";
  ASSERT_TRUE(testsupport::MakeUnreadableFile(dir / "X"));
  EXPECT_EQ(editor::LoadFile((dir / "X").string()), editor::kReadError);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(editor::SaveFile(""), editor::kWriteError) << "no file to save the empty text into";

  editor::Release();
  EXPECT_FALSE(editor::Ready());
  EXPECT_EQ(editor::AllocatedBytes(), 0u);
  headless::SetScript("Esc");
  EXPECT_EQ(editor::Run(), editor::kRunLeave);
  EXPECT_EQ(headless::KeysLeft(), 1u) << "no keys read without an editor";
  EXPECT_EQ(editor::LoadText(Bytes("a")), editor::kNotReady);
  EXPECT_EQ(editor::SaveFile((dir / "Y").string()), editor::kNotReady);
}

TEST_F(EditorTest, MemoryTextsKeepCrLfAndRespectTheCallersBuffer) {
  ASSERT_EQ(editor::LoadText(Bytes("Zeile 1\r\nZeile 2\nZeile 3")), editor::kOk);
  std::uint8_t out[40] = {};
  // A value neither call gives, so both must set it: 25 on success, 0 when the ten bytes don't
  // suffice.
  std::size_t length = 99;
  ASSERT_EQ(editor::SaveText(out, length), editor::kOk);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(out), length), "Zeile 1\r\nZeile 2\r\nZeile 3");
  EXPECT_EQ(editor::SaveText(std::span<std::uint8_t>(out, 10), length), editor::kTooLarge);
  EXPECT_EQ(length, 0u);
}

TEST(EditorInit, RefusesBadBuffersAndAreas) {
  struct Case {
    std::size_t size;
    int top, left, bottom, right;
  } bad[] = {
      {0, 0, 0, 5, 5},    {editor::kMaxBufferSize + 1, 0, 0, 5, 5},
      {100, -1, 0, 5, 5}, {100, 0, 0, 25, 5},
      {100, 0, 0, 5, 80}, {100, 5, 0, 4, 5},
  };
  // Rows run from 0 to 24 and columns from 0 to 79, both ends belong to the area, and the bottom
  // may not lie above the top.
  for (const Case& c : bad) {
    EXPECT_EQ(editor::Init(c.size, c.top, c.left, c.bottom, c.right, 7), editor::kBadArgument);
    EXPECT_FALSE(editor::Ready());
  }
  // Since the bounds are inclusive, this is an area of one cell, the smallest there is.
  EXPECT_EQ(editor::Init(100, 0, 0, 0, 0, 7), editor::kOk);
  editor::Release();
}
