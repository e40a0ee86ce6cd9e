// The sums behind the evaluations, as tables of small cash books: VAT
// rates and their rows, the short business report's ranges and months,
// the journal's balance, partner turnover, the cash-shortfall check and the
// trial balance's stored sums.
#include "report_fixture.h"

namespace reportstest {
namespace {

class CalculationTest : public ReportTest {
 protected:
  static Entry E(std::int32_t n, const char* date, const char* kind, const char* cost, double rate, double net,
                 char pay = 'K', std::int32_t partner = 0) {
    return {n, date, kind, partner, "", cost, "Buchung", rate, net, pay};
  }
};

double RateOf(const cb::VatRateRow& row) { return row.rate.ToDouble(); }

TEST_F(CalculationTest, VatRatesAreSortedAndDistinguishedBeyondTheCent) {
  AddEntries({E(1, "20240102", "E ", "8400", 16, 10), E(2, "20240103", "E ", "8300", 7, 10),
              E(3, "20240104", "A ", "3100", 7.001, 10), E(4, "20240105", "E ", "8400", 16, 5)});
  cb::VatRateTable t;
  for (cb::VatRateRow& row : t.rows) row.rate = platform::real48::Real48::FromDouble(999999);
  ASSERT_TRUE(cb::SumVatRates(t, "20240101", "20241231", {}));
  ASSERT_EQ(t.count, 3);
  EXPECT_DOUBLE_EQ(RateOf(t.rows[0]), 7);
  EXPECT_NEAR(RateOf(t.rows[1]), 7.001, 1e-9);
  EXPECT_DOUBLE_EQ(RateOf(t.rows[2]), 16);
  EXPECT_DOUBLE_EQ(RateOf(t.rows[3]), 999999);  // rows without a rate keep the mark
  EXPECT_DOUBLE_EQ(t.rows[2].incomeNet.ToDouble(), 15);
  EXPECT_NEAR(t.rows[2].incomeVat.ToDouble(), 2.40, 1e-9);
  EXPECT_EQ(t.rows[2].mark, '%');
  EXPECT_EQ(t.rows[3].mark, ' ');
}

// The income net is cut to whole units; its VAT and the differences stay
// those of the uncut net; the totals add the cut values.
TEST_F(CalculationTest, VatIncomeNetIsCutToWholeUnits) {
  AddEntries({E(1, "20240102", "E ", "8400", 16, 1000.00), E(2, "20240103", "E ", "8400", 16, 234.99),
              E(3, "20240104", "E ", "8300", 7, 0.30), E(4, "20240105", "E ", "8300", 7, 0.70),
              E(5, "20240106", "E ", "8300", 19, 0.5), E(6, "20240107", "E ", "8300", 19, 0.495)});
  cb::VatRateTable t;
  ASSERT_TRUE(cb::SumVatRates(t, "20240101", "20241231", {}));
  cb::TruncateIncomeNets(t);
  const cb::VatRateRow& r16 = t.rows[1];
  EXPECT_DOUBLE_EQ(r16.incomeNet.ToDouble(), 1234);
  EXPECT_NEAR(r16.incomeVat.ToDouble(), 197.5984, 1e-6);
  EXPECT_NEAR(r16.netDifference.ToDouble(), 1234.99, 1e-6);
  EXPECT_NEAR(r16.vatDifference.ToDouble(), 197.5984, 1e-6);
  // 0.30 + 0.70 is one whole unit, not a hair below it; 0.995 is cut to 0.
  EXPECT_DOUBLE_EQ(t.rows[0].incomeNet.ToDouble(), 1);
  EXPECT_DOUBLE_EQ(t.rows[2].incomeNet.ToDouble(), 0);
  EXPECT_NEAR(t.rows[2].incomeVat.ToDouble(), 0.995 * 0.19, 1e-9);
  EXPECT_DOUBLE_EQ(t.totals[0].ToDouble(), 1235);
}

TEST_F(CalculationTest, VatOfExpensesOnlyGivesNegativeDifferences) {
  AddEntries({E(1, "20240102", "A ", "3100", 16, 100)});
  cb::VatRateTable t;
  ASSERT_TRUE(cb::SumVatRates(t, "20240101", "20241231", {}));
  EXPECT_DOUBLE_EQ(t.rows[0].netDifference.ToDouble(), -100);
  EXPECT_NEAR(t.rows[0].vatDifference.ToDouble(), -16, 1e-9);
}

// Twelve rates: the first eleven met by date get rows, and the entries of
// the twelfth are counted, not dropped without a word.
TEST_F(CalculationTest, VatTwelfthRateIsReportedNotLost) {
  std::vector<Entry> entries;
  for (int i = 0; i < 12; ++i) entries.push_back(E(i + 1, "20240110", "E ", "8400", 12 - i, 10));
  entries.push_back(E(13, "20240111", "E ", "8400", 1, 10));
  AddEntries(entries);
  cb::VatRateTable t;
  ASSERT_TRUE(cb::SumVatRates(t, "20240101", "20241231", {}));
  EXPECT_EQ(t.count, 11);
  EXPECT_EQ(cb::FindVatRateRow(t, platform::real48::Real48::FromDouble(1)), 0);
  EXPECT_DOUBLE_EQ(RateOf(t.rows[0]), 2);  // the first 11 met, sorted
  EXPECT_EQ(t.unlistedEntries, 2);
  double summed = 0;
  for (const cb::VatRateRow& row : t.rows) summed += row.incomeNet.ToDouble();
  EXPECT_DOUBLE_EQ(summed, 110);
}

TEST_F(CalculationTest, ShortReportCostTypeRangesAtTheirBounds) {
  struct Case {
    const char* costType;
    const char* parameter;
    bool revenues, goods, personnel, other;
  };
  const Case cases[] = {
      {"7999", "    ", false, false, false, false}, {"8000", "    ", true, false, false, false},
      {"8999", "    ", true, false, false, false},  {"9000", "    ", false, false, false, false},
      {"2999", "    ", false, false, false, true},  {"3000", "    ", false, true, false, false},
      {"3999", "    ", false, true, false, false},  {"4000", "    ", false, false, false, false},
      {"4099", "    ", false, false, false, false}, {"4100", "    ", false, false, true, false},
      {"4199", "    ", false, false, true, false},  {"4200", "    ", false, false, false, true},
      {"4999", "    ", false, false, false, true},  {"5000", "    ", false, false, false, false},
      {"1999", "    ", false, false, false, false}, {"2000", "    ", false, false, false, true},
      {"3100", "3100", false, true, false, true},   {"1000", "1000", false, false, false, true},
      {"    ", "    ", false, false, false, true},
  };
  for (const Case& c : cases) {
    const cb::BwaLines lines = cb::LinesOfCostType(c.costType, c.parameter);
    EXPECT_EQ(lines.revenues, c.revenues) << c.costType;
    EXPECT_EQ(lines.costOfGoods, c.goods) << c.costType;
    EXPECT_EQ(lines.personnel, c.personnel) << c.costType;
    EXPECT_EQ(lines.otherCosts, c.other) << c.costType << " with " << c.parameter;
  }
}

TEST_F(CalculationTest, ShortReportMonthAgainstYear) {
  struct Case {
    char kind;
    const char* entryDate;
    double month, year;
  };
  const Case cases[] = {{'E', "20240315", 10, 10}, {'A', "20240301", -10, -10}, {'E', "20240228", 0, 10},
                        {'X', "20240315", 0, 0}};
  for (const Case& c : cases) {
    double month = 0;
    double year = 0;
    cb::AddBwaAmount(month, year, 10, c.kind, c.entryDate, "20240315");
    EXPECT_EQ(month, c.month) << c.kind << c.entryDate;
    EXPECT_EQ(year, c.year) << c.kind << c.entryDate;
  }
  EXPECT_EQ(cb::MonthOfDate("20241105"), 11);
}

TEST_F(CalculationTest, ShortReportSumsGrossUpToTheReportDate) {
  AddEntries({E(1, "20231231", "E ", "8400", 16, 999), E(2, "20240215", "E ", "8400", 16, 100),
              E(3, "20240315", "E ", "3100", 16, 50), E(4, "20240315", "A ", "3100", 16, 200),
              E(5, "20240316", "E ", "8400", 16, 999)});
  cb::BwaValues v;
  ASSERT_TRUE(cb::SumBwaReport(v, "20240315", "    ", {}));
  EXPECT_NEAR(v.year[cb::kRevenues], 116, 1e-9);
  EXPECT_NEAR(v.month[cb::kRevenues], 0, 1e-9);
  EXPECT_NEAR(v.year[cb::kCostOfGoods], 232 - 58, 1e-9);  // the income of 3100 lowers the costs
  EXPECT_NEAR(v.year[cb::kResult], 116 - 174, 1e-9);
  EXPECT_NEAR(v.returnOnSales, -58.0 / 116 * 100, 1e-9);
}

// Revenues that come back to 0 leave no ratios of an earlier state.
TEST_F(CalculationTest, ShortReportRatiosAreZeroWithoutRevenues) {
  AddEntries({E(1, "20240110", "E ", "8400", 0, 100), E(2, "20240120", "A ", "8400", 0, 100),
              E(3, "20240125", "A ", "4600", 0, 30)});
  cb::BwaValues v;
  ASSERT_TRUE(cb::SumBwaReport(v, "20240131", "    ", {}));
  EXPECT_EQ(v.year[cb::kRevenues], 0);
  EXPECT_EQ(v.returnOnSales, 0);
  EXPECT_EQ(v.tradeMargin, 0);
}

// The journal's foot: turnover debit + VAT debit equals turnover credit +
// VAT credit for every kind of entry.
// A payment kind without a money account leaves four blanks there, so the
// amount stays in its column.
TEST_F(CalculationTest, JournalKeepsColumnsWithoutMoneyAccount) {
  AddEntries({E(1, "20240102", "E ", "8400", 0, 100, ' ')});
  records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
  const std::string out = Print(58, [](tools::PrintPage& p) { cb::WriteJournal(p, cb::JournalRange{}, cb::kKeyNumber, "1776", "1576"); });
  EXPECT_NE(out.find("\r\n 02.01.2024       1" + std::string(7, ' ') + "    100,00\r\n"), std::string::npos) << out;
}

TEST_F(CalculationTest, JournalDebitEqualsCredit) {
  const std::vector<std::vector<Entry>> books = {
      {E(1, "20240102", "E ", "8400", 0, 100)},
      {E(1, "20240102", "E ", "8400", 16, 100)},
      {E(1, "20240102", "A ", "3100", 7, 33.33), E(2, "20240103", "E ", "8400", 19, 0.01, 'X')},
  };
  for (std::size_t b = 0; b < books.size(); ++b) {
    records::CashBookUnit().SetKeyNumber(cb::kKeyNumber);
    for (const Entry& e : books[b]) AddEntry({e.number + static_cast<std::int32_t>(10 * b), e.date, e.kind, 0, "",
                                             e.costType, e.text, e.rate, e.net, e.payment});
    cb::JournalRange range;
    range.fromNumber = static_cast<std::int32_t>(10 * b);
    range.toNumber = static_cast<std::int32_t>(10 * b + 9);
    const std::string out = Print(58, [&](tools::PrintPage& p) { cb::WriteJournal(p, range, cb::kKeyNumber, "1776", "1576"); });
    const std::size_t foot = out.find(" Summen  :");
    ASSERT_NE(foot, std::string::npos);
    const auto number = [&](int k) {
      std::string text = out.substr(foot + 25 + 11 * static_cast<std::size_t>(k), 11);
      std::erase(text, '.');
      std::replace(text.begin(), text.end(), ',', '.');
      return std::stod(text);
    };
    EXPECT_NEAR(number(0) + number(2), number(1) + number(3), 0.005) << "book " << b;
  }
}

TEST_F(CalculationTest, PartnerTurnoverGrossAndNet) {
  AddEntries({E(1, "20240102", "E ", "8400", 19, 100, 'K', 1), E(2, "20240103", "E ", "8400", 0, 50, 'K', 0),
              E(3, "20240104", "A ", "3100", 16, 80, 'K', 1), E(4, "20240401", "E ", "8400", 19, 100, 'K', 1)});
  struct Case {
    char kind;
    std::int32_t partner;
    bool net;
    double sum;
    std::int32_t count;
  };
  const Case cases[] = {{'E', 1, false, 119, 1}, {'E', 1, true, 100, 1}, {'E', 0, true, 50, 1},
                        {'A', 1, false, 92.8, 1}, {'A', 2, false, 0, 0}};
  for (const Case& c : cases) {
    const cb::PartnerTurnover t = cb::SumPartnerTurnover(c.kind, c.partner, "20240101", "20240331", c.net, {});
    EXPECT_NEAR(t.sum, c.sum, 1e-9) << c.kind << c.partner << c.net;
    EXPECT_EQ(t.count, c.count) << c.kind << c.partner << c.net;
  }
}

// The shortfall check walks by date whatever the list's order, counts only
// cash, and a balance of exactly 0 (at the cent) is no shortfall.
TEST_F(CalculationTest, CashShortfall) {
  struct Case {
    std::vector<Entry> entries;
    std::int32_t shortfallNumber;  // 0: none
  };
  const std::vector<Case> cases = {
      {{E(1, "20240101", "E ", "8400", 0, 100), E(2, "20240102", "A ", "3100", 0, 60), E(3, "20240103", "A ", "1000", 0, 50)}, 3},
      {{E(1, "20240101", "E ", "8400", 0, 100), E(2, "20240102", "A ", "3100", 0, 60), E(3, "20240103", "A ", "1000", 0, 40)}, 0},
      {{E(1, "20240101", "E ", "8400", 0, 100), E(2, "20240102", "A ", "3100", 0, 160, 'B')}, 0},
      {{E(1, "20240101", "E ", "8400", 0, 0.30), E(2, "20240102", "A ", "3100", 0, 0.10), E(3, "20240103", "A ", "3100", 0, 0.20)}, 0},
      {{E(1, "20240101", "E ", "8400", 16, 100), E(2, "20240102", "A ", "3100", 0, 116.01)}, 2},
      // In cost-type order the expense (1000) would come before the income (8400).
      {{E(1, "20240105", "E ", "8400", 0, 100), E(2, "20240106", "A ", "1000", 0, 80)}, 0},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    records::CashBookUnit().Reset();
    platform::recordengine::ResetRecordEngine();
    std::filesystem::remove("QDKB.000");
    ASSERT_EQ(platform::recordengine::CreateRecordFile("QDKB.000", records::DefinitionText(records::kCashBookFile)), 0);
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
    ASSERT_TRUE(records::CostTypeUnit().OpenFile());
    AddEntries(cases[k].entries);
    records::CashBookUnit().SetKeyNumber(cb::kKeyCostType);
    const std::int32_t pos = cb::FindCashShortfall();
    std::int32_t number = 0;
    if (pos != 0) {
      CashBookRecord rec;
      ASSERT_TRUE(records::CashBookUnit().GetDirect(pos, rec));
      number = rec.Get(CashBookRecord::kNumber);
    }
    EXPECT_EQ(number, cases[k].shortfallNumber) << "case " << k;
  }
}

TEST_F(CalculationTest, FailedReadEndsTheWalkAndIsShown) {
  AddEntries();
  records::CashBookUnit().CloseFile();
  headless::SetScript("Enter Enter");
  headless::ClearTones();
  EXPECT_EQ(cb::FindCashShortfall(), 0);
  trialbalance::TrialBalanceSums sums;
  EXPECT_FALSE(trialbalance::SumTrialBalance("20240101", "20241231", true, sums, {}));
  EXPECT_EQ(headless::Tones().size(), 2u);  // one status box each
}

// A read that fails in the middle of a walk ends it as incomplete: the
// sums of a cut-short walk are not taken for the whole range.
TEST_F(CalculationTest, FailedReadInTheMiddleOfAWalk) {
  AddEntries();
  headless::SetScript("Enter Enter");
  headless::ClearTones();
  int seen = 0;
  const auto closeAfterTwo = [&seen] {
    if (++seen == 2) records::CashBookUnit().CloseFile();
    return true;
  };
  cb::VatRateTable t;
  EXPECT_FALSE(cb::SumVatRates(t, "20240101", "20241231", closeAfterTwo));
  EXPECT_EQ(seen, 2);
  ASSERT_TRUE(records::CashBookUnit().OpenFile());
  seen = 0;
  cb::PaymentTotals totals;
  EXPECT_FALSE(cb::SumPaymentTotals(totals, [&](const cb::PaymentTotals&) { return closeAfterTwo(); }));
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(headless::Tones().size(), 2u);
}

TEST_F(CalculationTest, TrialBalanceNetAndGrossAndTheVatAccounts) {
  AddEntries({E(1, "20240102", "E ", "8400", 16, 100), E(2, "20240103", "A ", "9999", 16, 50),
              E(3, "20240104", "E ", "1776", 0, 500)});
  for (const bool net : {true, false}) {
    trialbalance::TrialBalanceSums sums;
    for (const auto& [number, name] : kCostTypes) sums.costTypes.push_back({number, 0, 0});
    ASSERT_TRUE(trialbalance::SumTrialBalance("20240101", "20241231", net, sums, {}));
    trialbalance::StoreTrialBalance(sums);
    EXPECT_DOUBLE_EQ(CostTypeSum("8400", true), net ? 100 : 116);
    EXPECT_DOUBLE_EQ(CostTypeSum("1776", true), 16);  // the VAT total, not its own 500
    EXPECT_DOUBLE_EQ(CostTypeSum("1576", false), 8);  // from an entry of no cost type on file
  }
}

// More cost types than the old cache held: the 201st is summed like the rest.
TEST_F(CalculationTest, TrialBalanceOf201CostTypes) {
  for (int i = 0; i < 201; ++i) AddCostType(("A" + std::to_string(100 + i)).c_str(), "Kostenart");
  AddEntries({E(1, "20240102", "E ", "A300", 0, 42)});
  headless::SetScript("F10");
  ASSERT_TRUE(trialbalance::ComputeTrialBalance(39, true)) << ScreenText();
  EXPECT_DOUBLE_EQ(CostTypeSum("A300", true), 42);
}

// Esc while summing: the stored sums are those of the run before.
TEST_F(CalculationTest, TrialBalanceCancelledLeavesTheStoredSums) {
  AddEntries();
  headless::SetScript("F10");
  ASSERT_TRUE(trialbalance::ComputeTrialBalance(39, true));
  const double before = CostTypeSum("8400", true);
  ASSERT_DOUBLE_EQ(before, 600);
  AddEntry(E(7, "20240310", "E ", "8400", 0, 1000));
  headless::SetScript("F10 ahead:Esc Enter");
  EXPECT_FALSE(trialbalance::ComputeTrialBalance(39, true));
  EXPECT_DOUBLE_EQ(CostTypeSum("8400", true), before);
  EXPECT_EQ(trialbalance::TrialBalanceFromDate(), "20240101");
}

}  // namespace
}  // namespace reportstest
