// The job log: header, wrapping, stamps, appending and the erase of an
// empty log.
#include "shared/joblog/job_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/dos/clock.h"
#include "support/temp_dir.h"

namespace joblog {
namespace {

// The rule stands above and below each header and again as the last line that Close writes.
const std::string kRule = std::string(80, '-') + "\r\n";

class JobLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    // The clock stands still, so the header and every stamp read 07.03.24 and 09:05:03. It is set
    // outside the fixture object, which is why TearDown has to release it.
    platform::dos::SetFixedTime({2024, 3, 7, 9, 5, 3, 0, 4});
    log_.settings.programName = "DATREB.EXE";
    log_.settings.fileName = "DATREB.JBL";
  }
  void TearDown() override { platform::dos::ClearFixedTime(); }

  // The middle line fills the width exactly: 28 characters of names, 34 blanks and 18 of date and
  // time make 80.
  static std::string Header() {
    return kRule + "Joblog DATREB.JBL DATREB.EXE" + std::string(34, ' ') + "07.03.24  09:05:03\r\n" + kRule + "\r\n";
  }

  testsupport::TempDir dir_;
  JobLog log_;
};

TEST_F(JobLogTest, LinesCarryThePrefixAndWrapAtTheWidth) {
  ASSERT_TRUE(log_.Open());
  log_.AddText(std::string(76, 'a'));  // ">> ", 76 and the indent: 80, one file line
  log_.WriteLine();
  log_.AddText(std::string(76, 'b'));
  log_.AddText("");  // 81: the last blank on a line of its own
  log_.WriteLine();
  log_.AddTime();
  log_.AddText("gestartet");
  log_.WriteLine();
  // Close ends the current line even when it is empty, so after a WriteLine one blank line
  // precedes the closing rule.
  log_.Close();
  const std::string a = ">> " + std::string(76, 'a') + " ";
  const std::string b = ">> " + std::string(76, 'b') + " ";
  EXPECT_EQ(dir_.Read("DATREB.JBL"), Header() + a + "\r\n" + b + "\r\n \r\n>> 09:05:03 gestartet \r\n\r\n" + kRule);
  // The count follows the three WriteLine calls; the wrapped line takes two lines in the file but
  // counts once, and header and rules do not count.
  EXPECT_EQ(log_.LinesWritten(), 3);
}

TEST_F(JobLogTest, StampsPrecedeEveryPiece) {
  log_.settings.dateStamp = true;
  log_.settings.timeStamp = true;
  log_.settings.prefix = "#";
  // Two blanks now follow the prefix, each stamp and each piece of text.
  log_.settings.indent = 2;
  ASSERT_TRUE(log_.Open());
  log_.AddText("eins");
  log_.AddText("zwei");
  EXPECT_EQ(log_.CurrentLine(), "#  07.03.24  09:05:03  eins  07.03.24  09:05:03  zwei  ");
}

TEST_F(JobLogTest, AppendingAddsAHeaderAndTruncatingStartsAfresh) {
  ASSERT_TRUE(log_.Open());
  log_.AddText("erster Lauf");
  // No WriteLine came before: Close itself writes out the pending line.
  log_.Close();
  const std::string first = dir_.Read("DATREB.JBL");
  ASSERT_TRUE(log_.Open());  // append is the default
  log_.AddText("zweiter Lauf");
  log_.Close();
  EXPECT_EQ(dir_.Read("DATREB.JBL"), first + Header() + ">> zweiter Lauf \r\n" + kRule);
  log_.settings.append = false;
  ASSERT_TRUE(log_.Open());
  log_.Close();  // emptied by this open and no line: erased
  EXPECT_FALSE(std::filesystem::exists("DATREB.JBL"));
}

TEST_F(JobLogTest, AnEmptyLogIsErasedOnlyWhenThisOpenMadeIt) {
  ASSERT_TRUE(log_.Open());
  log_.Close();
  EXPECT_FALSE(std::filesystem::exists("DATREB.JBL"));
  dir_.Write("DATREB.JBL", "alter Inhalt\r\n");
  ASSERT_TRUE(log_.Open());  // appended to: what it held stays
  log_.Close();
  EXPECT_EQ(dir_.Read("DATREB.JBL").substr(0, 14), "alter Inhalt\r\n");
  // Neither append nor overwrite: the old log is left alone.
  log_.settings.append = false;
  log_.settings.overwrite = false;
  const std::string kept = dir_.Read("DATREB.JBL");
  EXPECT_FALSE(log_.Open());
  // Close after a refused Open must neither add a closing rule nor erase the file.
  log_.Close();
  EXPECT_EQ(dir_.Read("DATREB.JBL"), kept);
}

TEST_F(JobLogTest, ALogThatCannotBeWrittenIsNotReady) {
  log_.settings.fileName = "FEHLT/DATREB.JBL";
  EXPECT_FALSE(log_.Open());
  EXPECT_NE(log_.LastIoResult(), 0);
  log_.AddText("Text");  // accepted, written nowhere
  log_.WriteLine();
  EXPECT_NE(log_.LastIoResult(), 0);
  // The same object works again once its settings are right, and the text added while it was not
  // ready does not turn up in the new log.
  log_.settings.fileName = "DATREB.JBL";
  // An own header text replaces the whole line of names and time; the rules and the blank line
  // stay.
  log_.settings.headerText = "Eigener Kopf";
  ASSERT_TRUE(log_.Open());
  log_.AddText("x");
  log_.Close();
  EXPECT_EQ(dir_.Read("DATREB.JBL"), kRule + "Eigener Kopf\r\n" + kRule + "\r\n>> x \r\n" + kRule);
}

}  // namespace
}  // namespace joblog
