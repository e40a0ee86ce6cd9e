// Cash-book entries as other programs write them: the next number, the
// defaults from QD.PRM, gross and net, an amount kept bit for bit, and the
// record built and inserted.
#include "shared/cashbookentry/cash_book_entry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/console/console.h"
#include "platform/recordengine/recordengine.h"
#include "shared/cashbookentry/shown_amount.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/record_files.h"
#include "support/temp_dir.h"
#include "tools/setup/data_directory.h"

namespace cashbookentry {
namespace {

using records::CashBookRecord;

// Both sides of the exact comparisons below pass through this conversion, so they compare equal
// Real48 values, not a Real48 with a double.
Real48 R(double value) { return Real48::FromDouble(value); }

// Gives each test a data directory made by the setup tool and an open cash-book file, with the
// console, record engine, cash-book unit and parameter unit set back first.
class CashBookEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    platform::recordengine::ResetRecordEngine();
    records::CashBookUnit().Reset();
    params::InitParameterFileUnit();
    // The parameter and cash-book files are named without dir_ from here on, so the directory has
    // to be entered before any of them is touched.
    dir_.Enter();
    setup::SetupOptions options;
    options.target = dir_.path();
    options.dataSource = std::string(SUITE_SOURCE_DIR) + "/data";
    std::ostringstream report, errors;
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works on a
    // half-made directory. The collected error text goes into the message.
    ASSERT_TRUE(setup::SetUpDataDirectory(options, report, errors)) << errors.str();
    ASSERT_TRUE(records::CashBookUnit().OpenFile());
  }
  void TearDown() override {
    records::CashBookUnit().Reset();
    platform::recordengine::ResetRecordEngine();
  }
  // The ASSERT leaves only this helper. The calling test is marked as failed but runs on.
  static void SetParameter(int number, const std::string& value) {
    ASSERT_TRUE(params::WriteParameter(params::kMainParameterFile, number, value)) << number;
  }
  // The net amount is 100 / 1.19 = 84.0336..., which has no exact value in cents, so any rounding
  // on the way into the record shows up. The other values are shorter than their fields where
  // padding is checked.
  static CashBookEntry Expense() {
    CashBookEntry e;
    e.kind = EntryKind::kExpense;
    e.date = "20240305";
    e.invoiceNumber = "RE-2024-0001";
    e.text = "B\x81romaterial";
    e.partner = 7;
    e.vatRate = R(19);
    e.net = R(100 / 1.19);
    e.costType = "4930";
    e.paymentKind = 'B';
    return e;
  }

  testsupport::TempDir dir_;
};

TEST_F(CashBookEntryTest, NextNumberIsTheLastPlusOneOrTheFirstFromTheParameters) {
  SetParameter(params::FirstEntryNumberParameter, "500");
  // The cash book is still empty, so the number comes from the parameter. After the insert the
  // stored record counts instead: 500 + 1 = 501.
  EXPECT_EQ(NextEntryNumber(), 500);
  CashBookRecord rec = MakeCashBookRecord(Expense());
  std::int32_t position = 0;
  ASSERT_TRUE(InsertCashBookEntry(rec, position));
  EXPECT_EQ(rec.Get(CashBookRecord::kNumber), 500);
  EXPECT_EQ(NextEntryNumber(), 501);
  // An empty file and no first number to read: 1.
  ASSERT_TRUE(records::CashBookUnit().DeleteRecord(position));
  // The record has to be deleted as well as the parameter file. With record 500 still stored the
  // answer would be 501 and the fallback to 1 would not be reached.
  std::filesystem::remove(params::kMainParameterFile);
  params::InitParameterFileUnit();
  EXPECT_EQ(NextEntryNumber(), 1);
}

// The number is the one free at the insert, not the one shown before.
TEST_F(CashBookEntryTest, InsertTakesTheNumberAgain) {
  CashBookRecord first = MakeCashBookRecord(Expense());
  CashBookRecord second = MakeCashBookRecord(Expense());
  // Nothing is stored yet, so this is the very number that the first insert is about to use up.
  second.Set(CashBookRecord::kNumber, NextEntryNumber());  // shown, then overtaken
  std::int32_t p1 = 0, p2 = 0;
  ASSERT_TRUE(InsertCashBookEntry(first, p1));
  ASSERT_TRUE(InsertCashBookEntry(second, p2));
  EXPECT_EQ(second.Get(CashBookRecord::kNumber), first.Get(CashBookRecord::kNumber) + 1);
  EXPECT_NE(p1, p2);
  CashBookRecord read;
  ASSERT_TRUE(records::CashBookUnit().GetDirect(p2, read));
  // Comparing the raw bytes shows that the insert also wrote the new number into the caller's
  // record, not just into the file.
  EXPECT_EQ(read.bytes, second.bytes);
}

TEST_F(CashBookEntryTest, RecordHoldsEveryFieldBlankPaddedAndNetUncut) {
  const CashBookRecord rec = MakeCashBookRecord(Expense());
  EXPECT_EQ(rec.Text(CashBookRecord::kKind), "A ");
  EXPECT_EQ(rec.Text(CashBookRecord::kDate), "20240305");
  // The invoice field is 20 bytes wide: 12 characters and 8 blanks. The text field below is 40
  // wide: 12 bytes, with \x81 counting as one, and 28 blanks.
  EXPECT_EQ(rec.Text(CashBookRecord::kInvoiceNumber), "RE-2024-0001        ");
  EXPECT_EQ(rec.Text(CashBookRecord::kText), std::string("B\x81romaterial") + std::string(28, ' '));
  EXPECT_EQ(rec.Get(CashBookRecord::kPartner), 7);
  EXPECT_EQ(rec.Text(CashBookRecord::kCostType), "4930");
  EXPECT_EQ(rec.Text(CashBookRecord::kPaymentKind), "B");
  EXPECT_EQ(rec.Text(CashBookRecord::kReserved), " ");
  // An exact comparison on purpose: an amount cut to 84.03 would fail here.
  EXPECT_EQ(rec.Get(CashBookRecord::kAmount), R(100 / 1.19));
  CashBookEntry income = Expense();
  income.kind = EntryKind::kIncome;
  // Ten characters more than the text field holds. The surplus is dropped and does not run into
  // the next field.
  income.text = std::string(50, 'x');
  EXPECT_EQ(MakeCashBookRecord(income).Text(CashBookRecord::kKind), "E ");
  EXPECT_EQ(MakeCashBookRecord(income).Text(CashBookRecord::kText), std::string(40, 'x'));
  // An update keeps the number and the reserved byte.
  CashBookRecord stored = MakeCashBookRecord(Expense());
  // A newly made record has a blank reserved byte, so 42 and "X" can only still be there
  // afterwards if filling leaves both fields alone.
  stored.Set(CashBookRecord::kNumber, 42);
  stored.SetText(CashBookRecord::kReserved, "X");
  FillCashBookRecord(income, stored);
  EXPECT_EQ(stored.Get(CashBookRecord::kNumber), 42);
  EXPECT_EQ(stored.Text(CashBookRecord::kReserved), "X");
}

TEST_F(CashBookEntryTest, DefaultsFromTheParametersAndWithoutThem) {
  // Parameters may be longer or shorter than the value needed: "8400 Erl\x94se" gives its first
  // four characters, "49" is padded to four, and "BK" gives its first letter.
  SetParameter(params::VatRateParameter, "19");
  SetParameter(params::IncomeCostTypeParameter, "8400 Erl\x94se");
  SetParameter(params::ExpenseCostTypeParameter, "49");
  SetParameter(params::PaymentTypeParameter, "BK");
  EXPECT_EQ(DefaultVatRate(), R(19));
  EXPECT_EQ(DefaultCostType(EntryKind::kIncome), "8400");
  EXPECT_EQ(DefaultCostType(EntryKind::kExpense), "49  ");
  EXPECT_EQ(DefaultPaymentKind(), 'B');
  std::filesystem::remove(params::kMainParameterFile);
  params::InitParameterFileUnit();
  EXPECT_EQ(DefaultVatRate(), R(0));
  // Without a parameter the cost type is an empty string, not four blanks. The rate falls back to
  // 0 and the payment kind to 'K'.
  EXPECT_EQ(DefaultCostType(EntryKind::kIncome), "");
  EXPECT_EQ(DefaultPaymentKind(), 'K');
}

// The factor is rate / 100 + 1. At 16 percent 116 / 1.16 = 100, and at 7 percent 100 / 1.07 keeps
// its decimals instead of becoming 93.46. A rate of 0 gives the factor 1 and returns the amount
// exactly.
TEST(GrossNetTest, ConvertsAtTheRateWithoutCutting) {
  EXPECT_DOUBLE_EQ(GrossFactor(R(16)), 1.16);
  EXPECT_NEAR(NetOf(R(116), R(16)).ToDouble(), 100, 1e-9);
  EXPECT_NEAR(NetOf(R(100), R(7)).ToDouble(), 93.457943925, 1e-9);
  EXPECT_NEAR(GrossOf(R(100), R(19)).ToDouble(), 119, 1e-9);
  EXPECT_EQ(GrossOf(R(100), R(0)), R(100));
}

// An amount left as the field showed it is stored as read; anything else
// is taken as typed, net or divided back from gross.
TEST(ShownAmountTest, KeepsTheStoredAmountOnlyWhenNothingChanged) {
  const Real48 odd = R(100 / 1.07);  // shows 93.46 net, 100.00 gross
  struct Case {
    const char* name;
    bool shownNet;
    double typed;
    double rate;
    bool net;
    bool kept;
  };
  // The amount is kept only if typed value, rate and net or gross all match what was shown. In the
  // last case 93.46 matches, but now means gross, so 93.46 / 1.07 = 87.3457... is stored.
  const Case cases[] = {
      {"net as shown", true, 93.46, 7, true, true},
      {"gross as shown", false, 100.00, 7, false, true},
      {"net a cent more", true, 93.47, 7, true, false},
      {"gross, rate changed", false, 100.00, 19, false, false},
      {"shown net, saved gross", true, 93.46, 7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShownAmount shown(odd, R(7), c.shownNet);
    const Real48 stored = shown.NetToStore(R(c.typed), R(c.rate), c.net);
    EXPECT_EQ(shown.Unchanged(R(c.typed), R(c.rate), c.net), c.kept);
    if (c.kept) {
      // Exact equality matters here: taking the typed 93.46 as net would be off by about 0.002
      // from the stored 93.4579....
      EXPECT_EQ(stored, odd);
    } else {
      EXPECT_NEAR(stored.ToDouble(), c.net ? c.typed : c.typed / (c.rate / 100 + 1), 1e-9);
    }
  }
  // With false as the last argument the amount is shown as gross: 93.4579... * 1.07 = 100.
  EXPECT_NEAR(ShownAmount(odd, R(7), false).Shown().ToDouble(), 100, 1e-9);
  // Nothing shown (a new entry): always taken as typed.
  EXPECT_FALSE(ShownAmount{}.Unchanged(R(0), R(0), true));
  EXPECT_EQ(ShownAmount{}.NetToStore(R(93.46), R(7), true), R(93.46));
}

}  // namespace
}  // namespace cashbookentry
