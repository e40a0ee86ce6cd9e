// The lookup by number of the entry screens: the Enter check, stepping at
// the ends and from no number, the stepping key, and the pick list that
// leaves the buffer alone on Esc.
#include "shared/lookup/record_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "shared/listwindow/listwindow_fixture.h"

namespace listwindowtest {
namespace {

using records::CostTypeRecord;
using records::CustomerRecord;

// Works on a small fixed stock of three customers and three cost types. The masks are not loaded
// in SetUp because only the pick list needs them; that test calls OpenMasks itself.
class RecordLookupTest : public ListWindowTest {
 protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    ASSERT_TRUE(records::CustomerUnit().OpenFile());
    ASSERT_TRUE(records::CostTypeUnit().OpenFile());
    // Numbers and short names in opposite orders.
    InsertCustomer(1, "ZETA", "Kunde Eins");
    // By number the order is 1, 2, 3, by short name 3, 2, 1. A step along the wrong key therefore
    // ends on another customer or at an end of the file.
    InsertCustomer(2, "MITTE", "Kunde Zwei");
    InsertCustomer(3, "ALPHA", "Kunde Drei");
    // The gaps between the numbers leave room for a start value such as 5000 that is not on file.
    for (const char* number : {"4000", "4900", "8400"}) InsertCostType(number, std::string("Art ") + number);
  }
  static void InsertCustomer(int number, const char* shortName, const char* name) {
    CustomerRecord rec;
    rec.Clear();
    rec.Set(CustomerRecord::kNumber, number);
    rec.SetText(CustomerRecord::kShortName, shortName);
    rec.SetText(CustomerRecord::kName1, name);
    ASSERT_TRUE(records::CustomerUnit().InsertRecord(rec));
  }
  static void InsertCostType(const char* number, const std::string& name) {
    CostTypeRecord rec;
    rec.Clear();
    rec.SetText(CostTypeRecord::kNumber, number);
    rec.SetText(CostTypeRecord::kName, name);
    ASSERT_TRUE(records::CostTypeUnit().InsertRecord(rec));
  }
  static CustomerRecord Customer(int number) {
    CustomerRecord rec;
    rec.Clear();
    rec.Set(CustomerRecord::kNumber, number);
    return rec;
  }
  // The number is text and is filled with blanks to four characters, so an empty string gives a
  // blank number.
  static CostTypeRecord CostType(const char* number) {
    CostTypeRecord rec;
    rec.Clear();
    rec.SetText(CostTypeRecord::kNumber, number);
    return rec;
  }
};

// A refused number keeps nothing of the record shown before.
TEST_F(RecordLookupTest, EnterCheckFindsOrLeavesOnlyTheNumber) {
  CustomerRecord rec = Customer(2);
  // Sets another key first, so that the 0 expected below can only come from the lookup.
  // FindByNumber leaves the unit on the number key and does not restore the old one.
  records::CustomerUnit().SetKeyNumber(1);
  EXPECT_TRUE(lookup::FindByNumber(lookup::kCustomerLookup, rec));
  EXPECT_EQ(rec.Text(CustomerRecord::kName1).substr(0, 10), "Kunde Zwei");
  EXPECT_EQ(records::CustomerUnit().KeyNumber(), 0);
  // rec still holds customer 2 in full here. After the refusal the 99 must remain and the name
  // must be blank, so the user sees the number typed but no data of the earlier customer.
  rec.Set(CustomerRecord::kNumber, 99);
  EXPECT_FALSE(lookup::FindByNumber(lookup::kCustomerLookup, rec));
  EXPECT_EQ(rec.Get(CustomerRecord::kNumber), 99);
  EXPECT_EQ(rec.Text(CustomerRecord::kName1), std::string(40, ' '));

  CostTypeRecord ct = CostType("4900");
  EXPECT_TRUE(lookup::FindByNumber(lookup::kCostTypeLookup, ct));
  EXPECT_EQ(ct.Text(CostTypeRecord::kName).substr(0, 8), "Art 4900");
  // The same for a text key: the buffer holds 4900 with its name, and after the refusal only the 1
  // with its padding is left.
  ct.SetText(CostTypeRecord::kNumber, "1");
  EXPECT_FALSE(lookup::FindByNumber(lookup::kCostTypeLookup, ct));
  EXPECT_EQ(ct.Text(CostTypeRecord::kNumber), "1   ");
  EXPECT_EQ(ct.Text(CostTypeRecord::kName), std::string(30, ' '));
}

TEST_F(RecordLookupTest, NoNumberIsZeroOrBelowOrBlank) {
  EXPECT_TRUE(lookup::HasNoNumber(lookup::kCustomerLookup, Customer(0)));
  EXPECT_TRUE(lookup::HasNoNumber(lookup::kCustomerLookup, Customer(-5)));
  EXPECT_FALSE(lookup::HasNoNumber(lookup::kCustomerLookup, Customer(1)));
  EXPECT_TRUE(lookup::HasNoNumber(lookup::kCostTypeLookup, CostType("")));
  // A leading blank does not make a number blank; one other character is enough.
  EXPECT_FALSE(lookup::HasNoNumber(lookup::kCostTypeLookup, CostType(" 1")));
}

// One step over the cost types. An empty from stands for the blank number, and from need not be on
// file.
struct StepCase {
  const char* name;
  const char* from;
  bool backward;
  const char* to;  // nullptr: end reached, buffer unchanged
};

TEST_F(RecordLookupTest, StepsAlongTheKeyAndFromNoNumberToTheEnds) {
  const StepCase cases[] = {
      {"next", "4000", false, "4900"},     {"previous", "8400", true, "4900"},
      {"after the last", "8400", false, nullptr}, {"before the first", "4000", true, nullptr},
      {"between, forward", "5000", false, "8400"}, {"blank, forward", "", false, "4000"},
      {"blank, backward", "", true, "8400"},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    CostTypeRecord ct = CostType(c.from);
    const CostTypeRecord before = ct;
    // The last argument lets a blank number enter at the far end: backward from blank gives 8400,
    // the last record. For numbers that are filled in, the result is the neighbour in key order,
    // so 5000 forward gives 8400.
    EXPECT_EQ(lookup::StepRecord(lookup::kCostTypeLookup, ct, c.backward, 0, true), c.to != nullptr);
    if (c.to) {
      EXPECT_EQ(ct.Text(CostTypeRecord::kNumber), c.to);
    } else {
      EXPECT_EQ(ct.bytes, before.bytes);
    }
  }
  // Without fromEnds, nothing comes before blanks.
  CostTypeRecord blank = CostType("");
  // Blanks sort before digits, so there is no record in front. The failed step must leave the
  // number blank, because the next line steps forward from the same buffer.
  EXPECT_FALSE(lookup::StepRecord(lookup::kCostTypeLookup, blank, true));
  EXPECT_TRUE(lookup::StepRecord(lookup::kCostTypeLookup, blank, false));
  EXPECT_EQ(blank.Text(CostTypeRecord::kNumber), "4000");
  // Customers step in the order of the key given (short names here); no
  // number is a number like any other.
  CustomerRecord rec = Customer(1);
  // Loads the whole record first, since a step along the short name needs ZETA in the buffer and
  // not just the number 1. One step back from ZETA is MITTE, customer 2.
  ASSERT_TRUE(lookup::FindByNumber(lookup::kCustomerLookup, rec));
  EXPECT_TRUE(lookup::StepRecord(lookup::kCustomerLookup, rec, true, 1));
  EXPECT_EQ(rec.Get(CustomerRecord::kNumber), 2);
  // StepRecord moves the unit from the number key, where FindByNumber left it, to the key it was
  // given, and leaves it there.
  EXPECT_EQ(records::CustomerUnit().KeyNumber(), 1);
  CustomerRecord none = Customer(0);
  // Without the last argument 0 is an ordinary key value: nothing lies below it, and the next one
  // above is customer 1.
  EXPECT_FALSE(lookup::StepRecord(lookup::kCustomerLookup, none, true, 0));
  EXPECT_TRUE(lookup::StepRecord(lookup::kCustomerLookup, none, false, 0));
  EXPECT_EQ(none.Get(CustomerRecord::kNumber), 1);
}

TEST_F(RecordLookupTest, PickListChoosesOrLeavesTheBufferOnEsc) {
  OpenMasks();
  CustomerRecord rec = Customer(1);
  ASSERT_TRUE(lookup::FindByNumber(lookup::kCustomerLookup, rec));
  const CustomerRecord before = rec;
  // Down moves the cursor to customer 2 before Esc, so a list that copied each row it passed into
  // rec would fail the comparison.
  headless::SetScript("Down Esc");
  EXPECT_FALSE(lookup::PickRecord(lookup::kCustomerLookup, 25, 26, rec));
  EXPECT_EQ(rec.bytes, before.bytes);
  headless::SetScript("Down Enter");
  EXPECT_TRUE(lookup::PickRecord(lookup::kCustomerLookup, 25, 26, rec));
  EXPECT_EQ(rec.Get(CustomerRecord::kNumber), 2);
}

}  // namespace
}  // namespace listwindowtest
