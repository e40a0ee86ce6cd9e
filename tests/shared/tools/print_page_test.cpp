#include "shared/tools/print_page.h"

#include "list_output_fixture.h"

namespace {

using listtest::kErrorMask;

class PrintRecordsTest : public listtest::ListOutputTest {
 protected:
  // Records 1..count on pages of three counted lines: a header line "K<page>"
  // and an uncounted foot "F" on every page.
  std::string PrintNumbers(int count) {
    std::string name = "LISTE.TXT";
    tools::ListOutput out;
    EXPECT_EQ(tools::OpenListOutput(name, out, 0, kErrorMask), tools::kListOutputOpen);
    tools::PrintPage page(out, name, 3);
    page.SetHeader([](tools::PrintPage& p) { p.Line("K" + std::to_string(p.PageNumber())); });
    page.SetFoot([](tools::PrintPage& p) { p.Line("F", false); });
    int record = 1;
    if (count == 0) {
      tools::PrintEmptyList(page, "leer");
    } else {
      EXPECT_TRUE(tools::PrintRecords(
          page, kErrorMask, 'J', [&] { page.Line(std::to_string(record)); }, [&] { return ++record <= count; }));
    }
    return dir_.Read("LISTE.TXT");
  }
};

// A full page is finished before the next record; the last page is filled
// to its length before its foot; a list without records is one line.
TEST_F(PrintRecordsTest, PagesFillAndFinish) {
  EXPECT_EQ(PrintNumbers(3), "K1\r\n1\r\n2\r\nF\r\n\x0C" "K2\r\n3\r\n\r\nF\r\n\x0C");
  EXPECT_EQ(PrintNumbers(4), "K1\r\n1\r\n2\r\nF\r\n\x0C" "K2\r\n3\r\n4\r\nF\r\n\x0C");
  EXPECT_EQ(PrintNumbers(1), "K1\r\n1\r\n\r\nF\r\n\x0C");
  EXPECT_EQ(PrintNumbers(0), "leer\r\n\x0C");
}

}  // namespace
