/*
 * Checks what tools::ReadPrintSettings makes of the numbered entries of the parameter file, and
 * how the company name and the beeps come out on the headless console. Each table row writes its
 * entries with WriteParameters, reads the settings and compares the getters. The rows of a table
 * follow one another without a reset, so a value left over from the row before would show as a
 * failure. The fixed-point switch is state of the mask module, so the tests set it themselves
 * before reading.
 */
#include "list_output_fixture.h"

namespace {

namespace headless = platform::console::headless;

class PrintSettingsTest : public listtest::ListOutputTest {};

TEST_F(PrintSettingsTest, WithoutParameterFileTheStartValuesStay) {
  mask::FixedPointEntry() = false;
  tools::ReadPrintSettings();
  EXPECT_EQ(tools::CompanyName(), std::string(30, ' '));
  EXPECT_EQ(tools::LeftMargin(), 2);
  EXPECT_EQ(tools::LeftMarginText(), "  ");
  EXPECT_EQ(tools::PrinterInitString(), "");
  EXPECT_EQ(tools::PageEndString(), "\x0C");
  EXPECT_FALSE(mask::FixedPointEntry());
}

TEST_F(PrintSettingsTest, CompanyNameIsCentred) {
  struct Case {
    std::string stored;
    std::size_t lead;
    std::string name;
  };
  // Entry 19 is trimmed and then centred in 30 characters, an odd blank going to the right:
  // "Muster GmbH" has 11, which leaves 19, so 9 blanks stand before it and 10 after.
  const Case cases[] = {
      {"Muster GmbH", 9, "Muster GmbH"},
      {"  Muster GmbH    ", 9, "Muster GmbH"},
      {std::string(20, 'N'), 5, std::string(20, 'N')},
      {std::string(29, 'N'), 0, std::string(29, 'N')},
      {std::string(30, 'N'), 0, std::string(30, 'N')},
      {"", 15, ""},
  };
  for (const Case& c : cases) {
    WriteParameters({{19, c.stored}});
    tools::ReadPrintSettings();
    const std::string expected =
        std::string(c.lead, ' ') + c.name + std::string(30 - c.lead - c.name.size(), ' ');
    EXPECT_EQ(tools::CompanyName(), expected) << c.stored;
  }
}

TEST_F(PrintSettingsTest, MarginAndPrinterStrings) {
  struct Case {
    std::map<int, std::string> stored;
    std::int16_t margin;
    std::string marginText, init, pageEnd;
  };
  // Entry 15 is the margin, 13 the printer start and 14 the page end. Numbers between commas
  // become bytes (27,15 gives 1B 0F), while a letter stands for itself. A missing entry 14 keeps
  // the form feed, an empty one gives no bytes. Margins of 300 and -1 are kept as numbers but have
  // an empty text.
  const Case cases[] = {
      {{{15, "0"}}, 0, "", "", "\x0C"},
      {{{15, "5"}, {13, "27,15"}, {14, "12,13"}}, 5, "     ", "\x1B\x0F", "\x0C\r"},
      {{{15, "300"}, {13, "27,E"}, {14, ""}}, 300, "", "\033E", ""},
      {{{15, "-1"}}, -1, "", "", "\x0C"},
  };
  for (const Case& c : cases) {
    WriteParameters(c.stored);
    tools::ReadPrintSettings();
    EXPECT_EQ(tools::LeftMargin(), c.margin);
    EXPECT_EQ(tools::LeftMarginText(), c.marginText);
    EXPECT_EQ(tools::PrinterInitString(), c.init);
    EXPECT_EQ(tools::PageEndString(), c.pageEnd);
  }
  // Read again after a change of QD.PRM: the settings are those of the file,
  // not the last ones parsed once more.
  WriteParameters({{13, "27,49"}});
  tools::ReadPrintSettings();
  tools::ReadPrintSettings();
  // An octal escape ends after three digits, so this is Esc and then "1", the character with code
  // 49; "\x1B1" would take the 1 as one more hex digit.
  EXPECT_EQ(tools::PrinterInitString(), "\0331");
}

TEST_F(PrintSettingsTest, FixedPointEntrySwitch) {
  struct Case {
    std::optional<std::string> stored;
    bool before, after;
  };
  // Where entry 18 is stored, the switch starts at the opposite of the expected value, so that the
  // change is seen. An empty entry switches off, a missing one leaves the switch alone.
  const Case cases[] = {
      {"J", false, true}, {"Ja", false, true},        {"N", true, false},
      {"", true, false},  {std::nullopt, true, true}, {std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    std::map<int, std::string> stored;
    // A missing entry is left out of the map; storing it as "" would test the empty one, which has
    // another result.
    if (c.stored) stored[18] = *c.stored;
    WriteParameters(stored);
    mask::FixedPointEntry() = c.before;
    tools::ReadPrintSettings();
    EXPECT_EQ(mask::FixedPointEntry(), c.after) << c.stored.value_or("(missing)");
  }
}

// The name sits in the middle of the screen row with a blank on each side;
// the frame runs on around it, and without a name it is unbroken.
TEST_F(PrintSettingsTest, ShowCompanyNameIsCentredInTheFrame) {
  struct Case {
    std::string stored;
    std::string line;
  };
  // With its two blanks "Muster GmbH" takes 13 of the 80 columns, and the other 67 split into 33
  // and 34. Of a 30-character name only 26 are shown, with 26 columns of frame on each side.
  const Case cases[] = {
      {"Muster GmbH", std::string(33, '=') + " Muster GmbH " + std::string(34, '=')},
      {std::string(30, 'N'), std::string(26, '=') + " " + std::string(26, 'N') + " " + std::string(26, '=')},
      {"", std::string(80, '=')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteParameters({{19, c.stored}});
    tools::ReadPrintSettings();
    mask::WriteText(0, 0, 0x4F, std::string(80, '='));
    tools::ShowCompanyName(0, 25);
    EXPECT_EQ(headless::ScreenLine(0), c.line);
    // Both ends and the middle of the 30 columns from 25 on must still have the colour the frame
    // was drawn in.
    for (int col : {25, 39, 40, 54}) EXPECT_EQ(headless::AttributeAt(0, col), 0x4F) << col;
  }
}

TEST_F(PrintSettingsTest, TripleBeepRisesByOctaves) {
  tools::TripleBeep();
  const auto tones = headless::Tones();
  // Has to stop the test on a mismatch, because the loop below indexes three tones.
  ASSERT_EQ(tones.size(), 3u);
  const int frequencies[] = {220, 440, 880};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tones[i].frequencyHz, frequencies[i]);
    EXPECT_EQ(tones[i].durationMs, mask::BeepDuration());
  }
}

}  // namespace
