#include <sys/stat.h>

#include <fstream>

#include "help_window_fixture.h"
#include "tools/maskc/mask_writer.h"

namespace helpwindowtest {
namespace {

constexpr char kOriginal[] = "Text\r\n";
constexpr char kChanged[] = "xText\r\n";

// Every way out of the window: the command, whether the text was changed,
// the answer to the question; the keys after the answer only come when the
// window goes on (else they are left over and the test fails).
TEST_F(HelpWindowTest, LeavingCommandsAskAndSaveAsTheTextRequires) {
  struct Case {
    const char* script;
    const char* file;  // afterwards
  } cases[] = {
      {"Esc", kOriginal},                                       // unchanged: no question
      {"x Esc J", kChanged},                                    // save question, J saves
      {"x Esc j", kChanged},
      {"x Esc N", kOriginal},                                   // N leaves without saving
      {"x Esc Esc Ctrl-K \"q\" J", kOriginal},                  // Esc goes on editing
      {"x Ctrl-K \"d\" J", kChanged},                           // leave only once saved
      {"x Ctrl-K \"d\" N Ctrl-K \"q\" J", kOriginal},           // N there goes on
      {"Ctrl-K \"d\"", kOriginal},
      {"Ctrl-K \"q\"", kOriginal},                              // unchanged: no question
      {"x Ctrl-K \"q\" J", kOriginal},                          // discard question, J discards
      {"x Ctrl-K \"q\" N Esc J", kChanged},                     // N goes on
      {"x Ctrl-K \"q\" Esc Esc J", kChanged},                   // so does Esc
      {"x F2 Ctrl-K \"q\"", kChanged},                          // saved, so nothing to ask
      {"x F10", kChanged},
      {"x F5 Esc N", kOriginal},                                // print: nothing for a text file
      {"Ins x Esc J", "xext\r\n"},                              // overwrite mode
  };
  for (const Case& c : cases) {
    dir_.Write("TEXT.TXT", kOriginal);
    EXPECT_EQ(EditFile("TEXT.TXT", c.script), helpwindow::kWindowDone) << c.script;
    EXPECT_EQ(dir_.Read("TEXT.TXT"), c.file) << c.script;
    EXPECT_FALSE(helpwindow::WindowOpen());
  }
}

TEST_F(HelpWindowTest, FrameAndTextAreaInsideIt) {
  dir_.Write("TEXT.TXT", "Erste Zeile\r\n");
  headless::SetScript("Esc");
  EXPECT_EQ(helpwindow::EditTextFile("TEXT.TXT", 2, 1, 22, 78), 0);
  // The window left its frame behind (the caller restores the screen).
  EXPECT_TRUE(headless::ScreenLine(2).starts_with(".┌──")) << headless::ScreenLine(2);
  EXPECT_TRUE(headless::ScreenLine(3).starts_with(".│Erste Zeile  ")) << headless::ScreenLine(3);
  EXPECT_TRUE(headless::ScreenLine(23).starts_with(".└──")) << headless::ScreenLine(23);
  EXPECT_TRUE(headless::ScreenLine(22).ends_with("│.")) << headless::ScreenLine(22);
  EXPECT_EQ(headless::AttributeAt(2, 1), 0x51);
  EXPECT_EQ(headless::ScreenLine(1), std::string(80, '.'));
}

TEST_F(HelpWindowTest, InsertModeIsOnInTheWindowAndToggledByTheEditor) {
  dir_.Write("TEXT.TXT", kOriginal);
  mask::InsertMode() = false;
  EditFile("TEXT.TXT", "Ins Esc");
  EXPECT_FALSE(mask::InsertMode());  // switched on by the window, off by Ins
  EditFile("TEXT.TXT", "Esc");
  EXPECT_TRUE(mask::InsertMode());
}

TEST_F(HelpWindowTest, AFailedSaveKeepsTheWindowOpenAndSaysSo) {
  // The folder of the new file does not exist, so no save can succeed.
  for (const char* script : {"x F10 Space Ctrl-K \"q\" J", "x Esc J Space Ctrl-K \"q\" J", "x F2 Space Esc N"}) {
    EXPECT_EQ(EditFile("NEU/TEXT.TXT", script), 0) << script;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "NEU"));
  }
  headless::SetScript("x F10 Idle");
  EXPECT_THROW(helpwindow::EditTextFile("NEU/TEXT.TXT", 2, 1, 22, 78), platform::console::ScriptExhausted);
  EXPECT_NE(headless::ScreenLine(23).find("nicht gespeichert"), std::string::npos);
  helpwindow::ResetHelpWindowModule();
}

TEST_F(HelpWindowTest, LoadErrorsOpenNoWindowAndReleaseTheEditor) {
  dir_.Write("GROSS.TXT", std::string(platform::editor::kMaxBufferSize + 4096, 'a'));
  const auto before = ScreenBytes();
  for (const char* name : {"GROSS.TXT", "gross.txt"}) {
    headless::SetScript("");
    std::int16_t result = 0;
    EXPECT_NO_THROW(result = helpwindow::EditTextFile(name, 2, 1, 22, 78)) << name;
    EXPECT_GE(result, 2) << name;
    EXPECT_FALSE(platform::editor::Ready()) << name;
    EXPECT_EQ(platform::editor::AllocatedBytes(), 0u) << name;
    EXPECT_EQ(ScreenBytes(), before) << name;
  }
  EXPECT_NO_THROW(EXPECT_GE(helpwindow::EditTextFile("TEXT.TXT", 2, 1, 22, 90), 2));  // off the screen
  EXPECT_FALSE(platform::editor::Ready());
}

TEST_F(HelpWindowTest, AMissingFileStartsEmptyAndIsCreatedWhenSaved) {
  EXPECT_EQ(EditFile("NEU.TXT", "Esc"), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "NEU.TXT"));
  EXPECT_EQ(EditFile("NEU.TXT", "\"Hallo\" F10"), 0);
  EXPECT_EQ(dir_.Read("NEU.TXT"), "Hallo");
}

TEST_F(HelpWindowTest, AltHShowsTheHelpTextAndGivesTheScreenBack) {
  dir_.Write("QDHB.TXT", "Hilfe\r\n");
  const auto before = ScreenBytes();
  mask::KeyCode key = mask::key::kAltH;
  WithKeys("Esc", [&] { helpwindow::HelpHotKey(key); });
  EXPECT_EQ(key, mask::key::kAltH);
  EXPECT_EQ(ScreenBytes(), before);
  EXPECT_EQ(mask::SavedScreenCount(), 0);

  // The help text is never saved and never asks.
  for (const char* script : {"x Esc", "x F2 x F10", "x Ctrl-K \"d\"", "x Ctrl-K \"q\""}) {
    key = mask::key::kAltH;
    WithKeys(script, [&] { helpwindow::HelpHotKey(key); });
    EXPECT_EQ(dir_.Read("QDHB.TXT"), "Hilfe\r\n") << script;
    EXPECT_EQ(ScreenBytes(), before) << script;
  }

  for (mask::KeyCode other : {mask::key::kF1, mask::KeyCode{'h'}, mask::key::kAltA}) {
    mask::KeyCode k = other;
    WithKeys("", [&] { helpwindow::HelpHotKey(k); });
    EXPECT_EQ(k, other);
  }
}

TEST_F(HelpWindowTest, AltHThroughGetKeyShowsTheHelpAndKeepsTheKey) {
  dir_.Write("QDHB.TXT", "Hilfe\r\n");
  mask::KeyHook() = &helpwindow::HelpHotKey;
  // The field loop calls the hook both for GetKey and after the field.
  mask::KeyCode key = 0;
  WithKeys("Alt-H Esc", [&] { key = mask::GetKey(); });
  EXPECT_EQ(key, mask::key::kAltH);
  EXPECT_EQ(mask::SavedScreenCount(), 0);
}

std::vector<std::string> shownHelp;
void KeepScreen() { shownHelp = headless::ScreenLines(); }

TEST_F(HelpWindowTest, AltHInAFieldShowsTheHelpOverTheMaskAndReturnsToTheField) {
  maskc::MaskFileModel model;
  maskc::MaskModel m;
  m.number = 3;
  m.kind = mask::format::kEntryMask;
  m.top = 5, m.left = 10, m.bottom = 9, m.right = 50;
  m.cells.assign(5 * 41, maskc::Cell{' ', 0x1F});
  for (std::int16_t n : {1, 2})
    m.fields.push_back({n, static_cast<std::int16_t>(5 + n), 12, 10, 0, 1, 0x1B, 0x71, mask::format::kFlagInput});
  model.masks.push_back(m);
  const std::vector<std::uint8_t> bytes = maskc::BuildMaskFile(model);
  dir_.Write("TEST.MSK", std::string(bytes.begin(), bytes.end()));
  dir_.Write("QDHB.TXT", "Hilfe zur Maske\r\n");
  ASSERT_EQ(mask::OpenMaskFile("TEST.MSK"), 0);
  mask::KeyHook() = &helpwindow::HelpHotKey;
  mask::ShowMask(3);
  const auto before = ScreenBytes();
  platform::console::SetIdleHandler(&KeepScreen, 1000);
  std::int16_t field = 2;
  mask::KeyCode key = 0;
  WithKeys("Alt-H Idle Esc", [&] { key = mask::EditFields(field); });
  platform::console::SetIdleHandler(nullptr, 0);
  EXPECT_EQ(key, mask::key::kAltH);
  EXPECT_EQ(field, 2);
  ASSERT_EQ(shownHelp.size(), 25u);
  EXPECT_TRUE(shownHelp[2].starts_with(".┌─")) << shownHelp[2];
  EXPECT_TRUE(shownHelp[3].starts_with(".│Hilfe zur Maske ")) << shownHelp[3];
  EXPECT_TRUE(shownHelp[23].starts_with(".└─")) << shownHelp[23];
  EXPECT_TRUE(shownHelp[23].ends_with("┘.")) << shownHelp[23];
  // The field was active when Alt-H came; the screen is back as it was then.
  auto after = ScreenBytes();
  EXPECT_EQ(after.size(), before.size());
  for (int col = 12; col < 22; ++col) EXPECT_EQ(headless::AttributeAt(7, col), 0x1B);
  for (std::size_t i = 0; i < before.size(); i += 2) EXPECT_EQ(after[i], before[i]) << i / 2;
}

TEST_F(HelpWindowTest, HelpNeedsARoomOnTheSavedScreenStack) {
  dir_.Write("QDHB.TXT", "Hilfe\r\n");
  for (int i = 0; i < mask::MaxSavedScreens(); ++i) mask::PushScreen();
  mask::KeyCode key = mask::key::kAltH;
  WithKeys("", [&] { helpwindow::HelpHotKey(key); });
  EXPECT_EQ(mask::SavedScreenCount(), mask::MaxSavedScreens());  // the caller's frames untouched
  EXPECT_EQ(headless::Tones().size(), 1u);
}

TEST_F(HelpWindowTest, CommandHelpRunsTxshowAndTheWindowGoesOn) {
  const testsupport::TempDir programs;
  const std::filesystem::path txshow = programs / "TXSHOW";
  {
    std::ofstream script(txshow);
    script << "#!/bin/sh\necho gestartet >> TXSHOW.LOG\n";
  }
  ::chmod(txshow.c_str(), 0755);
  platform::dos::SetProgramDirectory(programs.path());
  dir_.Write("TEXT.TXT", kOriginal);
  EXPECT_EQ(EditFile("TEXT.TXT", "x F1 F1 Esc J"), 0);
  EXPECT_EQ(dir_.Read("TXSHOW.LOG"), "gestartet\ngestartet\n");
  EXPECT_EQ(dir_.Read("TEXT.TXT"), kChanged);
  EXPECT_EQ(mask::SavedScreenCount(), 0);

  // Without the program the window simply goes on.
  platform::dos::SetProgramDirectory(dir_ / "nirgends");
  EXPECT_EQ(EditFile("TEXT.TXT", "F1 Esc"), 0);
}

}  // namespace
}  // namespace helpwindowtest

namespace helpwindowtest {
namespace {

// The installed help text: CP437 lines with CR LF that fit the help window.
TEST(HelpText, IsCp437WithCrLfLinesThatFitTheWindow) {
  std::ifstream in(std::filesystem::path(SUITE_SOURCE_DIR) / "data" / "QDHB.TXT", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  ASSERT_TRUE(text.ends_with("\r\n"));
  std::size_t start = 0, lines = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(start, end - start);
    EXPECT_LE(line.size(), 76u) << line;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    start = end + 2;
    ++lines;
  }
  EXPECT_GT(lines, 20u);
  EXPECT_NE(text.find("Alt-H"), std::string::npos);
  EXPECT_NE(text.find("L\x94schen"), std::string::npos);   // ö in CP437
  EXPECT_EQ(text.find("\xC3\xB6"), std::string::npos);     // not UTF-8
}

}  // namespace
}  // namespace helpwindowtest
