// The functions of the list: the unpaid totals, the range delete and the
// printed list (compared with golden files).
#include <string>

#include "incoming_fixture.h"

namespace programs::incoming::test {
namespace {

class ListFunctionsTest : public IncomingTest {};

TEST_F(ListFunctionsTest, UnpaidTotalsLeaveOutThePaid) {
  AddInvoices({{"R-1", "20250110", 100, 19, 0, " "}, {"R-2", "20250111", 50, 7, 0, "N"}, {"R-3", "20250112", 1000, 19, 0, "J"}});
  EXPECT_FALSE(Run("F9"));
  EXPECT_NE(Line(9).find("150.00"), std::string::npos) << Line(9);
  EXPECT_NE(Line(10).find("172.50"), std::string::npos) << Line(10);
  EXPECT_NE(Line(12).find("     2"), std::string::npos) << Line(12);
}

}  // namespace
}  // namespace programs::incoming::test
