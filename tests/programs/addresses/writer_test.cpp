// The real word processor through the very command the batch file holds:
// the demo's customer template with its command "qdbrief &&DATEI«&", and a
// stand-in lowriter on PATH that adds only Writer's headless conversion to
// UTF-8 text, so that the test reads what Writer made of the document.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "address_fixture.h"
#include "shared/records/text_template_file.h"
#include "support/shell.h"

namespace programs::addresses::test {
namespace {

namespace fs = std::filesystem;
using records::TextTemplateRecord;

class WriterTest : public AddressTest {};

TEST_P(WriterTest, WriterReadsTheLetterWithItsUmlautsAndLineEnds) {
  REQUIRE_PROGRAM("soffice", "LibreOffice Writer");
  fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data/demo/BRIEFKU.TXT", dir_ / "BRIEFKU.TXT");
  fs::create_directories(dir_ / "BRIEFE");
  TextTemplateRecord t;
  t.Clear();
  t.Set(TextTemplateRecord::kNumber, 1);
  t.SetText(TextTemplateRecord::kTemplateFile, "BRIEFKU.TXT");
  t.SetText(TextTemplateRecord::kDocumentDirectory, "BRIEFE");
  // \xAE is « in code page 437. The escape ends at the &, which is no hex digit, so the literal
  // needs no split.
  t.SetText(TextTemplateRecord::kCommand, "qdbrief &&DATEI\xAE&");
  t.SetText(TextTemplateRecord::kOutput, "&&TV&");
  testsupport::StoreRecord(records::TextTemplateUnit(), t);
  AddressRecord rec;
  ClearAddressRecord(Kind(), rec);
  rec.Set(AddressRecord::kNumber, 42);
  // The converted text is looked up below under this short name, as Mueller.txt.
  rec.SetText(AddressRecord::kShortName, "Mueller");
  rec.SetText(AddressRecord::kName1, Cp437("Jürgen Müller"));
  rec.SetText(AddressRecord::kStreet, Cp437("Königstraße 7"));
  testsupport::StoreRecord(Unit(), rec);

  int code = -1;
  ASSERT_TRUE(Run("Alt-T", &code)) << ScreenText();
  ASSERT_EQ(code, program::kLetterExit);

  const fs::path bin = dir_ / "stand-ins";
  fs::create_directories(bin);
  // HOME points into the test directory so that LibreOffice keeps its user profile there and not
  // in the tester's own. exec makes soffice's exit status the script's, and "$@" keeps a path with
  // blanks in one piece.
  dir_.Write("stand-ins/lowriter", "#!/bin/sh\nHOME='" + dir_.path().string() +
                                       "' exec soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir '" +
                                       (dir_ / "converted").string() + "' \"$@\" >/dev/null 2>&1\n");
  fs::permissions(bin / "lowriter", fs::perms::owner_all);
  const std::string run = "PATH='" + bin.string() + ":" + SUITE_BIN_DIR + "':\"$PATH\" sh '" +
                          (dir_ / std::string(Kind().batchFileName)).string() + "'";
  const int status = std::system(run.c_str());
  // std::system returns a wait status, not the exit code; a shell ended by a signal counts as -1
  // and fails here too.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);

  const std::string text = dir_.Read("converted/Mueller.txt");
  EXPECT_NE(text.find("J\u00fcrgen M\u00fcller"), std::string::npos) << text;
  EXPECT_NE(text.find("K\u00f6nigstra\u00dfe 7"), std::string::npos) << text;
  EXPECT_NE(text.find("Gr\u00fc\u00dfen\n"), std::string::npos) << text;
  EXPECT_EQ(text.find('\r'), std::string::npos) << "CR LF was not read as the line end";
}

INSTANTIATE_TEST_SUITE_P(Customers, WriterTest, ::testing::Values(kPrograms[0]), ProgramName);

}  // namespace
}  // namespace programs::addresses::test
