/*
 * Checks the editor's help program at two levels: the mask file itself, compared with the editor's
 * command list and the topic texts, and the running program, driven by key scripts on a headless
 * console. At an Idle in a script TakeShot adds the whole screen to shots, so a page can be
 * checked after the program has closed it. The fixture copies the mask file into a temporary
 * directory and resets the mask module before and after each test.
 */
#include "programs/display/txshow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/editor/commands.h"
#include "shared/mask/mask.h"
#include "support/temp_dir.h"
#include "tools/maskc/mask_reader.h"

namespace programs::display {
namespace {

namespace headless = platform::console::headless;
namespace editor = platform::editor;

const std::filesystem::path kMaskFile = std::filesystem::path(SUITE_BIN_DIR) / "TXSHOW.MSK";

// A failed read is an EXPECT, since ASSERT cannot be used in a function that returns a value; the
// caller goes on with whatever the model holds.
maskc::MaskFileModel ReadTxShowMasks() {
  std::ifstream in(kMaskFile, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  maskc::MaskFileModel model;
  std::string error;
  EXPECT_TRUE(maskc::ReadMaskFile(bytes, model, error)) << kMaskFile << ": " << error;
  return model;
}

// The result points into model, which must outlive it; nullptr when no mask has the number.
const maskc::MaskModel* FindMask(const maskc::MaskFileModel& model, std::int16_t number) {
  for (const maskc::MaskModel& m : model.masks)
    if (m.number == number) return &m;
  return nullptr;
}

// The rows (CP437) of every page of a topic, following the next links.
std::vector<std::string> TopicRows(const maskc::MaskFileModel& model, int topic) {
  std::vector<std::string> rows;
  const maskc::MaskModel* page = FindMask(model, static_cast<std::int16_t>(kFirstTopicPage + topic));
  // The limit of 10 pages ends the walk even if the next links form a circle.
  for (int guard = 0; page != nullptr && guard < 10; ++guard) {
    EXPECT_EQ(page->kind, mask::format::kPageMask) << page->number;
    const int width = page->right - page->left + 1;
    // Cells lie row after row and right is inclusive: edges 4 and 30 give a width of 27. An
    // incomplete last row is left out.
    for (std::size_t at = 0; at + static_cast<std::size_t>(width) <= page->cells.size(); at += static_cast<std::size_t>(width)) {
      std::string row;
      for (int c = 0; c < width; ++c) row += static_cast<char>(page->cells[at + static_cast<std::size_t>(c)].ch);
      rows.push_back(row);
    }
    page = page->nextPage != 0 ? FindMask(model, page->nextPage) : nullptr;
  }
  return rows;
}

TEST(TxShowMasks, EveryEditorCommandIsOnItsTopicsPages) {
  const maskc::MaskFileModel model = ReadTxShowMasks();
  for (const editor::HelpLine& line : editor::CommandHelp()) {
    if (line.topic == editor::kTopicNone) continue;
    const std::vector<std::string> rows = TopicRows(model, line.topic);
    ASSERT_FALSE(rows.empty()) << "topic " << int{line.topic};
    bool found = false;
    for (const std::string& row : rows) {
      const std::size_t keys = row.find(" " + line.keys + " ");
      // The description is searched from the last character of the keys, so one blank can both
      // close the keys and open the description: in " F2 Save " the keys match at 0, the search
      // starts at 2 and finds " Save " at 3.
      found = found || (keys != std::string::npos &&
                        row.find(" " + line.description + " ", keys + line.keys.size()) != std::string::npos);
    }
    EXPECT_TRUE(found) << "topic " << int{line.topic} << ": " << line.keys << " / " << line.description;
  }
}

TEST(TxShowMasks, TheMenuHasAFieldForEachTopicText) {
  const maskc::MaskFileModel model = ReadTxShowMasks();
  const maskc::MaskModel* menu = FindMask(model, 1);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->fields.size(), static_cast<std::size_t>(kTopicCount));
  for (const mask::format::FieldDef& f : menu->fields) {
    EXPECT_EQ(f.length, static_cast<std::int16_t>(kTopicTextLength));
    EXPECT_TRUE(f.flags & mask::format::kFlagInput);
  }
  EXPECT_EQ(std::string(TopicTexts()[8].data(), 31), " Verlassen des Textbearbeitung ");
  EXPECT_EQ(TopicTexts()[1][3], '\x84');
}

// The screen rows while the program waits at an "Idle" of the key script.
std::vector<std::vector<std::string>> shots;
void TakeShot() { shots.push_back(headless::ScreenLines()); }

bool Shows(const std::vector<std::string>& screen, std::string_view text) {
  for (const std::string& row : screen)
    if (row.find(text) != std::string::npos) return true;
  return false;
}

class TxShowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    mask::ResetMaskModule();
    dir_.Enter();
    // Without an overwrite option copy_file fails on an existing target, so the directory must not
    // hold this file yet.
    std::filesystem::copy_file(kMaskFile, dir_ / "TXSHOW.MSK");
    shots.clear();
    platform::console::SetIdleHandler(&TakeShot, 1000);
  }
  void TearDown() override { mask::ResetMaskModule(); }

  static int Run(std::string_view script) {
    headless::SetScript(script);
    const int code = RunTxShow();
    // Keys left over mean that the program ended before the script did.
    EXPECT_EQ(headless::KeysLeft(), 0u) << script;
    return code;
  }

  testsupport::TempDir dir_;
};

TEST_F(TxShowRun, KeysChooseTheTopicWhosePagesAreShown) {
  // PgDn on topic 3 goes to 9 and PgUp on topic 4 to 1. The last key of a script closes the page,
  // and the program must end without another one.
  struct Case {
    const char* script;
    const char* title;  // on the page shown
  } cases[] = {
      {"Enter Idle Esc", "Texteditor: Blockbefehle"},
      {"Down Down Down Enter Idle Esc", "Texteditor: Drucken des Textes"},
      {"Up Enter Idle Enter", "Texteditor: Verlassen der Textbearbeitung"},      // Up on 1 wraps to 9
      {"Up Down Enter Idle Esc", "Texteditor: Blockbefehle"},                      // Down on 9 wraps to 1
      {"Down Down PgDn Enter Idle Esc", "Texteditor: Verlassen der Textbearbeitung"},
      {"Down Down Down PgUp Enter Idle Esc", "Texteditor: Blockbefehle"},
      {"Down F3 x Enter Idle Esc", "Texteditor: Blättern im Text"},               // other keys change nothing
  };
  for (const Case& c : cases) {
    // SetUp runs once for the whole table, so the screen of the case before has to go.
    shots.clear();
    EXPECT_EQ(Run(c.script), 0) << c.script;
    ASSERT_EQ(shots.size(), 1u) << c.script;
    EXPECT_TRUE(Shows(shots[0], c.title)) << c.script;
    EXPECT_FALSE(Shows(headless::ScreenLines(), "Texteditor:")) << "the page is gone: " << c.script;
  }
}

TEST_F(TxShowRun, TheMenuShowsTheTopicsAndMarksTheChosenOne) {
  EXPECT_EQ(Run("Idle Down Down Down Enter Esc"), 0);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(Shows(shots[0], " Blättern im Text"));
  EXPECT_TRUE(Shows(shots[0], " Verlassen des Textbearbeitung"));
  // Read after the program has ended: closing the page brings the menu back, with the chosen topic
  // still marked.
  EXPECT_EQ(headless::AttributeAt(10, 20), 0x70);  // topic 4, row 10
  EXPECT_NE(headless::AttributeAt(9, 20), 0x70);
}

TEST_F(TxShowRun, TopicPagesArePagedThrough) {
  EXPECT_EQ(Run("Enter Idle PgDn Idle Up Idle Esc"), 0);
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_TRUE(Shows(shots[0], "(Seite 1 von 2)"));
  EXPECT_TRUE(Shows(shots[1], "(Seite 2 von 2)"));
  EXPECT_TRUE(Shows(shots[2], "(Seite 1 von 2)"));
}

TEST_F(TxShowRun, EscInTheMenuEndsWithoutAPage) {
  EXPECT_EQ(Run("Esc"), 0);
  EXPECT_TRUE(Shows(headless::ScreenLines(), "Hilfe zum Texteditor"));
  EXPECT_EQ(mask::LastMaskError(), 0);
}

TEST_F(TxShowRun, WithoutItsMaskFileItEndsWithCode1AndShowsNothing) {
  std::filesystem::remove(dir_ / "TXSHOW.MSK");
  // With the copy removed, PATH must not lead to another TXSHOW.MSK. The checks are EXPECTs
  // because a failed ASSERT would return before PATH is restored.
  const std::string path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  const std::vector<std::string> before = headless::ScreenLines();
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(headless::ScreenLines(), before);
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace programs::display
