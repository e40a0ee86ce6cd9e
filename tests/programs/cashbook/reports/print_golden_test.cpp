// Every printed list of the cash book against its golden file (CP437, CR
// LF, the printer initialisation ESC @ and a form feed at each page end),
// on the six-entry fixture or its 20-entry extension.
#include <functional>

#include "report_fixture.h"
#include "support/record_calls.h"

namespace reportstest {
namespace {

class PrintGoldenTest : public ReportTest {};

// The cash-book list in each layout, by number, net; layout 3 gross.
TEST_F(PrintGoldenTest, CashBookInEveryLayout) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  cb::CashBookSelection all;
  for (std::int16_t layout = 1; layout <= 3; ++layout) {
    const cb::ListState list = List(cb::kKeyNumber, layout, layout != 3);
    ExpectGolden("cashbook_layout" + std::to_string(layout) + ".txt",
                 Print(58, [&](tools::PrintPage& p) { cb::WriteCashBookList(p, all, list); }));
  }
}

// By date, only cash expenses of cost type 4600 in layout 2: one entry,
// the extract line and a foot with the VAT and amount sums.
TEST_F(PrintGoldenTest, CashBookFilteredByCostTypeAndPaymentKind) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyDate);
  cb::CashBookSelection s;
  s.fromDate = "20240101";
  s.toDate = "20240331";
  s.costType = "4600";
  s.paymentKind = 'K';
  const cb::ListState list = List(cb::kKeyDate, 2, false);
  ExpectGolden("cashbook_filtered.txt", Print(58, [&](tools::PrintPage& p) { cb::WriteCashBookList(p, s, list); }));
}

// 20 three-line entries: page 1 ends after 18 (58 counted lines), page 2
// opens with the carry-over of page 1's foot.
TEST_F(PrintGoldenTest, CashBookOverTwoPagesCarriesTheSumsOver) {
  AddEntries(ManyEntries());
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  const std::string out =
      Print(58, [&](tools::PrintPage& p) { cb::WriteCashBookList(p, cb::CashBookSelection{}, List(cb::kKeyNumber)); });
  ExpectGolden("cashbook_two_pages.txt", out);
  // Income of entries 1, 3, 6 and 7-18 net: 100 + 200 + 500 + 12 x 10.
  EXPECT_NE(out.find("\x9A" "bertrag : " + std::string(42, ' ') + "    920,00       375,50"), std::string::npos);
}

TEST_F(PrintGoldenTest, CashBookRangeWithoutEntries) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  cb::CashBookSelection s;
  s.fromNumber = 7;
  EXPECT_EQ(Print(58, [&](tools::PrintPage& p) { cb::WriteCashBookList(p, s, List(cb::kKeyNumber)); }),
            "\x1B@Keine Eintr\x84ge im angegebenen Bereich gefunden \r\n\x0C");
}

TEST_F(PrintGoldenTest, JournalByNumberAndByDateOverTwoPages) {
  AddEntries(ManyEntries());
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  cb::JournalRange byNumber;
  const std::string numbers =
      Print(58, [&](tools::PrintPage& p) { cb::WriteJournal(p, byNumber, cb::kKeyNumber, "1776", "1576"); });
  ExpectGolden("journal_by_number.txt", numbers);
  records::CashBookUnit().SetKeyNumber(cb::kKeyDate);
  cb::JournalRange byDate;
  byDate.fromDate = "20240101";
  byDate.toDate = "20240331";
  ExpectGolden("journal_by_date.txt",
               Print(58, [&](tools::PrintPage& p) { cb::WriteJournal(p, byDate, cb::kKeyDate, "1776", "1576"); }));
  // Page 1 (entries 1-18): debit 116 + 50 + 214 + 300 + 25.50 + 580 + 120,
  // credit 100 + 58 + 200 + 300 + 29.58 + 500 + 120; VAT 12.08 / 110.
  const std::string sums = "   1.405,50   1.307,58      12,08     110,00";
  EXPECT_NE(numbers.find(" Summen  :" + std::string(15, ' ') + sums), std::string::npos);
  EXPECT_NE(numbers.find(" \x9A" "bertrag:" + std::string(15, ' ') + sums), std::string::npos);
}

TEST_F(PrintGoldenTest, TrialBalanceWithAndWithoutSums) {
  AddEntries();
  trialbalance::TrialBalanceSums sums;
  for (const auto& [number, name] : kCostTypes) sums.costTypes.push_back({number, 0, 0});
  trialbalance::SetTrialBalanceDates("20240101", "20240331");
  ASSERT_TRUE(trialbalance::SumTrialBalance("20240101", "20240331", false, sums, {}));
  trialbalance::StoreTrialBalance(sums);
  ExpectGolden("trial_balance_sums.txt", Print(58, [](tools::PrintPage& p) { trialbalance::WriteTrialBalance(p, true, false); }));
  ExpectGolden("trial_balance_plain.txt", Print(58, [](tools::PrintPage& p) { trialbalance::WriteTrialBalance(p, false, false); }));
}

TEST_F(PrintGoldenTest, AccountSheetsWithPagingOnAndOff) {
  AddEntries();
  records::CashBookUnit().SetKeyNumber(cb::kKeyCostType);
  ExpectGolden("account_sheets_paging.txt",
               Print(60, [](tools::PrintPage& p) { cb::WriteAccountSheets(p, "20240101", "20240310", true); }));
  records::CashBookUnit().SetKeyNumber(cb::kKeyCostType);
  ExpectGolden("account_sheets_running.txt",
               Print(60, [](tools::PrintPage& p) { cb::WriteAccountSheets(p, "20240101", "20240310", false); }));
}

// A read that fails inside the walk (not the end of the file): the list
// ends where it stands, after the status box, with neither the foot of its
// sums nor the page end that would make it read as complete.
TEST_F(PrintGoldenTest, AFailedReadCutsEveryListShortWithoutItsFoot) {
  AddEntries();
  trialbalance::SetTrialBalanceDates("20240101", "20240331");
  const struct {
    const char* name;
    std::int16_t cashBookKey;
    std::int16_t pageLines;
    int failingNext;  // the get-next that fails
    const char* foot;  // what only a complete list ends with, besides its page end (if it has more)
    std::function<void(tools::PrintPage&)> write;
  } cases[] = {
      {"cash book", cb::kKeyNumber, 58, 2, nullptr,
       [this](tools::PrintPage& p) { cb::WriteCashBookList(p, cb::CashBookSelection{}, List(cb::kKeyNumber)); }},
      {"journal", cb::kKeyNumber, 58, 2, "Summen  :",
       [](tools::PrintPage& p) { cb::WriteJournal(p, cb::JournalRange{}, cb::kKeyNumber, "1776", "1576"); }},
      {"trial balance", cb::kKeyNumber, 58, 2, "Summen   :",
       [](tools::PrintPage& p) { trialbalance::WriteTrialBalance(p, true, false); }},
      {"account sheets", cb::kKeyCostType, 60, 3, nullptr,
       [](tools::PrintPage& p) { cb::WriteAccountSheets(p, "20240101", "20240310", true); }},
  };
  for (const auto& c : cases) {
    records::CashBookUnit().SetKeyNumber(c.cashBookKey);
    testsupport::RecordCallWatch calls;
    calls.FailCall(c.failingNext, platform::recordengine::kStatusIoError, platform::recordengine::kOpGetNext);
    headless::SetScript("Space");
    headless::ClearTones();
    const std::string out = Print(c.pageLines, c.write);
    EXPECT_TRUE(testsupport::StatusBoxSounded()) << c.name;
    EXPECT_EQ(headless::KeysLeft(), 0u) << c.name;
    EXPECT_GT(out.size(), 2u) << c.name;
    if (c.foot) {
      EXPECT_EQ(out.find(c.foot), std::string::npos) << c.name;
    }
    EXPECT_EQ(out.find('\x0C'), std::string::npos) << c.name;
  }
}

TEST_F(PrintGoldenTest, ShortBusinessReportPage) {
  AddEntries();
  cb::BwaValues v;
  ASSERT_TRUE(cb::SumBwaReport(v, "20240315", "4600", {}));
  const std::array<std::string, 5> sender = {"Musterfirma Beispiel GmbH", "Hauptstra\xE1" "e 1", "",
                                             "12345 Musterstadt", "01234 / 56789"};
  ExpectGolden("short_report.txt",
               Print(0, [&](tools::PrintPage& p) { cb::WriteBwaReport(p, "20240315", v, sender); }));
}

}  // namespace
}  // namespace reportstest
