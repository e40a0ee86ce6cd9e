#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "list_output_fixture.h"
#include "platform/recordengine/recordengine.h"

namespace {

using listtest::IoStopped;
using listtest::kAskMask;
using listtest::kErrorMask;
using tools::ListOutput;
using tools::OpenListOutput;
namespace headless = platform::console::headless;

TEST(ParseControlCodes, DecimalCodesAndLiterals) {
  struct Case {
    const char* text;
    std::string bytes;
  };
  const Case cases[] = {
      {"27,15", "\x1B\x0F"},     {"27,E", "\033E"},   {"12", "\x0C"},           {"", ""},
      {"27,,15", "\x1B\x0F"},    {"1B", "B"},         {" 27, 15 ", "\x1B\x0F"}, {"2 7,64,", "\x1B@"},
      {"\x0C", "\x0C"},          {"12,13", "\x0C\r"}, {"300", "\x2C"},          {"0", std::string(1, '\0')},
      {"99999999999,7", "\x07"}, {"E,27", "E\x1B"},
  };
  for (const Case& c : cases) EXPECT_EQ(tools::ParseControlCodes(c.text), c.bytes) << '"' << c.text << '"';
}

class OpenListOutputTest : public listtest::ListOutputTest {};

// A small report as the programs write one: printer start, a header with
// the company name, lines behind the margin, a page end on each page.
TEST_F(OpenListOutputTest, ReportIsWrittenByteForByte) {
  struct Case {
    std::optional<std::string> pageEnd;
    std::string pageEndBytes;
  };
  const Case cases[] = {
      {std::nullopt, "\x0C"},   // no parameter: a form feed alone
      {"12", "\x0C"},           // a form feed alone, no line end
      {"12,13", "\x0C\r\r\n"},  // anything else is followed by CR LF
  };
  for (const Case& c : cases) {
    std::map<int, std::string> settings = {{13, "27,64"}, {15, "5"}, {19, "Muster GmbH"}};
    if (c.pageEnd) settings[14] = *c.pageEnd;
    WriteParameters(settings);
    tools::ReadPrintSettings();
    std::string name = "LISTE.TXT";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    EXPECT_FALSE(out.IsPrinter());
    out.Write(tools::PrinterInitString());
    out.WriteLine(tools::LeftMarginText() + std::string(tools::CompanyName()));
    out.WriteLine(tools::LeftMarginText() + "Zeile \x84\x94\x81");
    tools::EndPage(out);
    out.WriteLine(tools::LeftMarginText() + "Seite 2");
    tools::EndPage(out);
    out.Close();
    const std::string margin(5, ' ');
    const std::string company = std::string(9, ' ') + "Muster GmbH" + std::string(10, ' ');
    EXPECT_EQ(dir_.Read("LISTE.TXT"), "\x1B@" + margin + company + "\r\n" + margin +
                                          "Zeile \x84\x94\x81\r\n" + c.pageEndBytes + margin + "Seite 2\r\n" +
                                          c.pageEndBytes);
  }
}

TEST_F(OpenListOutputTest, PromptOffersTheNameAndKeepsTheEntry) {
  mask::ShadowOnPopups() = false;
  std::string name = "LPT1";
  headless::SetScript("Ctrl-E \"liste.txt\" Enter");
  ListOutput out;
  EXPECT_EQ(OpenListOutput(name, out, kAskMask, kErrorMask), tools::kListOutputOpen);
  EXPECT_EQ(name, "liste.txt");
  EXPECT_TRUE(out.IsOpen());
  EXPECT_FALSE(mask::ShadowOnPopups());
  // The prompt stays for the caller to remove.
  EXPECT_NE(Row(11).find("Ausgabe auf: liste.txt"), std::string::npos) << Row(11);
  out.WriteLine("x");
  out.Close();
  EXPECT_EQ(dir_.Read("liste.txt"), "x\r\n");
  EXPECT_EQ(BeepCount(), 0u);
}

TEST_F(OpenListOutputTest, BlankEntryKeepsThePromptSilently) {
  std::string name = "   ";
  headless::SetScript("Enter Enter \"A.TXT\" Enter");
  ListOutput out;
  EXPECT_EQ(OpenListOutput(name, out, kAskMask, kErrorMask), tools::kListOutputOpen);
  EXPECT_EQ(name, "A.TXT");
  EXPECT_EQ(headless::KeysLeft(), 0u);
  EXPECT_EQ(BeepCount(), 0u);
}

TEST_F(OpenListOutputTest, EscInThePromptOpensNothing) {
  std::string name = "LISTE.TXT";
  headless::SetScript("Esc");
  ListOutput out;
  EXPECT_EQ(OpenListOutput(name, out, kAskMask, kErrorMask), tools::kListOutputCancelled);
  EXPECT_FALSE(out.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LISTE.TXT"));
  EXPECT_FALSE(mask::ShadowOnPopups());
}

// The error mask is shown with a beep and waits for a key, and nothing is
// left open.
TEST_F(OpenListOutputTest, ErrorsShowTheMaskUntilAKey) {
  dir_.Write("device", "");
  struct Case {
    const char* name;
    bool printerReady;
    std::int16_t result;
  };
  const Case cases[] = {
      {"PRN", false, tools::kPrinterNotReady},
      {"LPT1", false, tools::kPrinterNotReady},
      {"KEIN/X.TXT", true, tools::kListOutputNotCreated},
      {"KEIN\\X.TXT", true, tools::kListOutputNotCreated},
  };
  for (const Case& c : cases) {
    if (c.printerReady)
      UsePrinter((dir_ / "device").string());
    else
      UseNoPrinter();
    platform::console::UseHeadless();
    headless::SetScript("ahead:X Enter");
    std::string name = c.name;
    ListOutput out;
    EXPECT_EQ(OpenListOutput(name, out, 0, kErrorMask), c.result) << c.name;
    EXPECT_FALSE(out.IsOpen()) << c.name;
    EXPECT_EQ(headless::KeysLeft(), 0u) << c.name;
    EXPECT_EQ(BeepCount(), 1u) << c.name;
    EXPECT_NE(Row(11).find("Drucker nicht bereit"), std::string::npos) << c.name;
  }
  // Without an error mask: no beep and no wait.
  UseNoPrinter();
  platform::console::UseHeadless();
  std::string name = "PRN";
  ListOutput out;
  EXPECT_EQ(OpenListOutput(name, out, 0, 0), tools::kPrinterNotReady);
  EXPECT_EQ(BeepCount(), 0u);
}

// Keys typed while the program waits for the printer to take the list (an
// Esc meant to stop the print) are dropped with its close; after a file
// they stay for the screen that follows.
TEST_F(OpenListOutputTest, KeysTypedWhileThePrinterWorkedAreDropped) {
  const struct {
    const char* printer;
    const char* name;
    std::size_t keysLeft;
  } cases[] = {{"|cat > /dev/null", "PRN", 0}, {nullptr, "LISTE.TXT", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.printer) UsePrinter(c.printer);
    std::string name = c.name;
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    out.WriteLine("Liste");
    headless::SetScript("ahead:Esc");
    out.Close();
    EXPECT_EQ(headless::KeysLeft(), c.keysLeft);
  }
}

TEST_F(OpenListOutputTest, PrinterNamesGoToTheTarget) {
  // A device file stands in for the printer.
  dir_.Write("device", "");
  UsePrinter((dir_ / "device").string());
  EXPECT_TRUE(tools::PrinterReady());
  {
    std::string name = "PRN";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    EXPECT_TRUE(out.IsPrinter());
    out.WriteLine("Drucker");
    tools::InitPrinter();
    out.Close();
  }
  EXPECT_EQ(dir_.Read("device"), "Drucker\r\n");
  // A spool command gets the job through a pipe.
  UsePrinter("|cat > '" + (dir_ / "spooled").string() + "'");
  EXPECT_TRUE(tools::PrinterReady());
  {
    std::string name = "LPT1";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    out.WriteLine("Spooler");
    tools::EndPage(out);
    out.Close();
  }
  EXPECT_EQ(dir_.Read("spooled"), "Spooler\r\n\x0C");
  // A printer that cannot be opened leaves nothing open.
  UseNoPrinter();
  ListOutput out;
  EXPECT_EQ(out.Open("PRN"), platform::dos::kIoDeviceWriteFault);
  EXPECT_FALSE(out.IsOpen());
  EXPECT_FALSE(out.IsPrinter());
}

TEST_F(OpenListOutputTest, LowerCaseNamesAreFilesAndNotTested) {
  UseNoPrinter();
  EXPECT_FALSE(tools::PrinterReady());
  for (const char* name : {"lpt1", "prn", "Prn"}) {
    std::string typed = name;
    ListOutput out;
    EXPECT_EQ(OpenListOutput(typed, out, 0, kErrorMask), tools::kListOutputOpen) << name;
    EXPECT_FALSE(out.IsPrinter());
    out.Close();
  }
  EXPECT_TRUE(std::filesystem::exists(dir_ / "lpt1"));
}

TEST_F(OpenListOutputTest, NamesFindExistingFilesAndUseBackslashes) {
  dir_.Write("liste.txt", "alt");
  dir_.Write("SUB/keep", "");
  for (const char* typed : {"LISTE.TXT", "SUB\\Neu.TXT"}) {
    std::string name = typed;
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen) << typed;
    out.Write("neu");
    out.Close();
  }
  EXPECT_EQ(dir_.Read("liste.txt"), "neu");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "LISTE.TXT"));
  EXPECT_EQ(dir_.Read("SUB/Neu.TXT"), "neu");
}

// The suite's own files are never overwritten by a list, typed in any case,
// in another directory, or reached through a link.
TEST_F(OpenListOutputTest, RefusesTheSuitesOwnFiles) {
  const std::string kept = "Daten";
  for (const char* file : {"QDKB.000", "QD.PRM", "QDMODKB.MSK", "QDHB.TXT", "QD.F10", "DATA/QDKU.000"})
    dir_.Write(file, kept);
  std::filesystem::create_symlink(dir_ / "QDKB.000", dir_ / "liste");
  for (const char* typed : {"QDKB.000", "qdkb.000", "qd.prm", "TV.PRM", "qdmodkb.msk", "LISTTEST.MSK",
                            "qdhb.txt", "QD.F10", "qd.f93", "DATA\\QDKU.000", "liste"}) {
    platform::console::UseHeadless();
    headless::SetScript("Enter");
    std::string name = typed;
    ListOutput out;
    EXPECT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputNotCreated) << typed;
    EXPECT_EQ(BeepCount(), 1u) << typed;
    EXPECT_NE(Row(11).find("Drucker nicht bereit"), std::string::npos) << typed;
  }
  for (const char* file : {"QDKB.000", "QD.PRM", "QDMODKB.MSK", "QDHB.TXT", "QD.F10", "DATA/QDKU.000"})
    EXPECT_EQ(dir_.Read(file), kept) << file;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TV.PRM"));
  for (const char* other : {"QD.F1", "QD.FXX", "LISTE.000.TXT", "QDHB.TX", "PRM", "QD.F100"})
    EXPECT_FALSE(tools::IsProtectedFileName(other)) << other;
}

// The files the programs read besides their own (letter templates, the
// reorganisation's lists, the letter batch files) are no output either,
// typed in any case or reached through a link; they stay files a user may
// edit, and NamesSameFile finds one file under two names.
TEST_F(OpenListOutputTest, RefusesTheFilesTheProgramsRead) {
  const std::string kept = "Vorlage";
  const char* const files[] = {"BRIEFKU.TXT", "BRIEFLI.TXT", "DATREB.REO", "MONAT.REO", "TVKU.BAT", "TVLI.BAT"};
  for (const char* file : files) dir_.Write(file, kept);
  std::filesystem::create_symlink(dir_ / "BRIEFKU.TXT", dir_ / "brief");
  for (const char* typed : {"BRIEFKU.TXT", "briefli.txt", "datreb.reo", "MONAT.REO", "neu.reo", "tvku.bat",
                            "TVLI.BAT", "brief"}) {
    platform::console::UseHeadless();
    headless::SetScript("Enter");
    std::string name = typed;
    ListOutput out;
    EXPECT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputNotCreated) << typed;
    EXPECT_TRUE(tools::IsRefusedOutputName(typed)) << typed;
    EXPECT_FALSE(tools::IsProtectedFileName(typed)) << typed << " stays editable";
  }
  for (const char* file : files) EXPECT_EQ(dir_.Read(file), kept) << file;
  for (const char* other : {"BRIEF.TXT", "REO", "DATREB.JBL", "TVKU.TXT"})
    EXPECT_FALSE(tools::IsRefusedOutputName(other)) << other;
  EXPECT_TRUE(tools::NamesSameFile("brief", "briefku.txt"));
  EXPECT_FALSE(tools::NamesSameFile("BRIEFKU.TXT", "BRIEFLI.TXT"));
  EXPECT_FALSE(tools::NamesSameFile("FEHLT.TXT", "FEHLT.TXT"));
}

// The record engine's files, and the suite's files under other names: a
// hard link, or a file that is one by its contents (a copied record file,
// a mask file).
TEST_F(OpenListOutputTest, RefusesTheEnginesFilesAndTheSuitesFilesUnderAnyName) {
  namespace fs = std::filesystem;
  const std::string sqlite("SQLite format 3\0rest", 20);
  const std::string maskFile = std::string(28, '\0') + "Torvan" + std::string(10, '\0');
  const std::pair<const char*, std::string> files[] = {
      {"QDKB.000", sqlite},         {"QD.PRM", "parameter"},           {".recordengine", sqlite},
      {"QDKB.000-journal", "j"},    {"QDKB.000-wal", "w"},             {"QDKB.000-shm", "s"},
      {".recordengine-mj1A2B3C9D4", "m"}, {"kopie.txt", sqlite},       {"masken.txt", maskFile},
  };
  for (const auto& [file, content] : files) dir_.Write(file, content);
  fs::create_hard_link(dir_ / "QDKB.000", dir_ / "hart.txt");
  fs::create_directories(dir_ / "SUB");
  fs::create_hard_link(dir_ / "QD.PRM", dir_ / "SUB" / "werte.txt");
  for (const char* typed : {".recordengine", ".RECORDENGINE", "qdkb.000-journal", "QDKB.000-WAL", "QDKB.000-shm",
                            ".recordengine-mj1A2B3C9D4", "kopie.txt", "masken.txt", "hart.txt", "SUB\\werte.txt"}) {
    platform::console::UseHeadless();
    headless::SetScript("Enter");
    std::string name = typed;
    ListOutput out;
    EXPECT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputNotCreated) << typed;
  }
  for (const auto& [file, content] : files) EXPECT_EQ(dir_.Read(file), content) << file;
  dir_.Write("LISTE.TXT", "alt");
  EXPECT_FALSE(tools::IsProtectedFileName("LISTE.TXT"));
}

// A name typed with umlauts (CP437) is created with its UTF-8 name, and
// found again under it.
TEST_F(OpenListOutputTest, NamesWithUmlautsAreUtf8OnDisk) {
  for (int round = 0; round < 2; ++round) {
    std::string name = "B\x81" "cher \x84\x94.txt";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    out.Write(round == 0 ? "eins" : "zwei");
    out.Close();
  }
  EXPECT_EQ(dir_.Read("B\xC3\xBC" "cher \xC3\xA4\xC3\xB6.txt"), "zwei");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "B\x81" "cher \x84\x94.txt"));
}

TEST_F(OpenListOutputTest, WriteErrorEndsWithTheIoStop) {
  {
    std::string name = "/dev/full";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    out.WriteLine("kurz");
    try {
      out.Close();
      ADD_FAILURE() << "no I/O stop";
    } catch (const IoStopped& stop) {
      EXPECT_EQ(stop.ioError, platform::dos::kIoDiskWriteError);
      EXPECT_NE(mask::LastIoStopReason().find("in die Datei /dev/full"), std::string::npos);
      EXPECT_NE(mask::LastIoStopReason().find("Datentr\x84ger voll"), std::string::npos);
    }
  }
  // A spooler that is gone: the stop comes from the writes of a long list or
  // its close; a command that fails, from the close.
  for (const char* command : {"|true", "|false"}) {
    SCOPED_TRACE(command);
    UsePrinter(command);
    std::string name = "PRN";
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    try {
      for (int i = 0; i < 100000; ++i) out.WriteLine(std::string(70, 'x'));
      out.Close();
      ADD_FAILURE() << "no I/O stop";
    } catch (const IoStopped& stop) {
      EXPECT_EQ(stop.ioError, platform::dos::kIoDeviceWriteFault);
      EXPECT_NE(mask::LastIoStopReason().find("beim Drucken auf PRN"), std::string::npos)
          << mask::LastIoStopReason();
    }
  }
}

// A walk's held read of the record files ends before a write to the printer
// (which may wait for the printer, while another program waits to write);
// a list written to a file keeps it.
TEST_F(OpenListOutputTest, APrinterWriteEndsTheHeldRead) {
  namespace engine = platform::recordengine;
  ASSERT_EQ(engine::CreateRecordFile("WALK.000", "4;i32@0 U"), engine::kStatusOk);
  engine::PositionBlock block{};
  std::array<std::uint8_t, 12> fileName{};
  std::copy_n("WALK.000    ", 12, fileName.begin());
  std::array<std::uint8_t, 4> data{1, 0, 0, 0};
  std::array<std::uint8_t, 4> key{};
  std::int16_t length = 4;
  ASSERT_EQ(engine::Call(engine::kOpOpen, block, data, length, fileName, 0), engine::kStatusOk);
  ASSERT_EQ(engine::Call(engine::kOpInsert, block, data, length, key, 0), engine::kStatusOk);
  dir_.Write("device", "");
  const struct {
    const char* printer;
    const char* name;
    bool heldAfterWrite;
  } cases[] = {{"|cat > /dev/null", "PRN", false}, {"device", "LPT1", false}, {nullptr, "LISTE.TXT", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.printer) UsePrinter(c.printer[0] == '|' ? c.printer : (dir_ / c.printer).string());
    std::string name = c.name;
    ListOutput out;
    ASSERT_EQ(OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    engine::HoldReads();
    ASSERT_EQ(engine::Call(engine::kOpGetFirst, block, data, length, key, 0), engine::kStatusOk);
    ASSERT_TRUE(engine::ReadsHeld());
    out.Write(std::string(4096, 'x'));  // a whole buffer: written out now
    EXPECT_EQ(engine::ReadsHeld(), c.heldAfterWrite);
    // The close waits for the printer as well, with nothing left to write.
    engine::RenewReads();
    ASSERT_EQ(engine::Call(engine::kOpGetFirst, block, data, length, key, 0), engine::kStatusOk);
    out.Close();
    EXPECT_EQ(engine::ReadsHeld(), c.heldAfterWrite);
    engine::ReleaseReads();
  }
  engine::ResetRecordEngine();
}

}  // namespace
