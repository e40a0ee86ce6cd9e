// The address list of both programs (F5) against golden files: one page,
// two pages, an empty file; names, numbers too wide, and the list order.
#include <string>

#include "address_fixture.h"
#include "programs/addresses/address_print.h"
#include "programs/addresses/address_state.h"
#include "support/record_calls.h"

namespace programs::addresses::test {
namespace {

class AddressPrintTest : public AddressTest {
 protected:
  void SetUp() override {
    AddressTest::SetUp();
    SetParameter(19, Cp437("Bürobedarf Sommer GmbH"));
  }
  // F5 into LIST.TXT; the list as written.
  std::string PrintList(const std::string& before = "") {
    EXPECT_FALSE(Run(before + " F5 Ctrl-E \"LIST.TXT\" Enter"));
    return dir_.Read("LIST.TXT");
  }
  std::string Golden(const std::string& name) const {
    return std::string(IsCustomers() ? "customers_" : "suppliers_") + name;
  }
  // count addresses 1..count, with towns in reverse order of the numbers.
  static void AddNumbered(int count) {
    std::vector<Address> addresses;
    static std::vector<std::string> names, towns;
    names.clear();
    towns.clear();
    for (int i = 1; i <= count; ++i) {
      names.push_back("Firma " + std::to_string(i));
      towns.push_back("Ort " + std::to_string(100 - i));
    }
    for (int i = 0; i < count; ++i)
      addresses.push_back({i + 1, names[static_cast<std::size_t>(i)].c_str(), towns[static_cast<std::size_t>(i)].c_str(),
                           "", "12345"});
    AddAddresses(addresses);
  }
};

TEST_P(AddressPrintTest, OnePageOfNamesWithTheirEdgeCases) {
  AddAddresses({{1234567, "Zu gro\xc3\x9f", "Irgendwo"},
                {2, "  Meier", "Bonn", "", "53111"},
                {3, "Meier", "K\xc3\xb6ln", "", "50667", "S\xc3\xb6hne KG"},
                {4, "Ein sehr langer Firmenname", "Eine Stadt mit einem sehr langen Namen", "", "99999",
                 "und Zusatz"}});
  ExpectGolden(Golden("one_page.txt"), PrintList());
}

TEST_P(AddressPrintTest, FortySevenFillAPageAndTheFortyEighthStartsTheSecond) {
  AddNumbered(47);
  const std::string one = PrintList();
  EXPECT_EQ(one.find("Seite  2"), std::string::npos);
  AddAddresses({{48, "Firma 48", "Ort 52", "", "12345"}});
  ExpectGolden(Golden("two_pages.txt"), PrintList());
}

// The list never offers F5 over an empty file; the print of one emptied
// meanwhile is called on its own.
TEST_P(AddressPrintTest, AnEmptyFilePrintsItsOneLine) {
  ResetAllModules();
  ResetAddressState(Kind());
  ASSERT_EQ(mask::OpenMaskFile(Kind().frame.maskFile), mask::kMaskFileOpened);
  ASSERT_TRUE(Unit().OpenFile());
  headless::SetScript("Ctrl-E \"LIST.TXT\" Enter");
  PrintAddressList();
  EXPECT_EQ(headless::KeysLeft(), 0u);
  ExpectGolden("empty.txt", dir_.Read("LIST.TXT"));
}

TEST_P(AddressPrintTest, TheListFollowsTheOrderChosen) {
  AddNumbered(3);
  const std::string list = PrintList("F7 Down Down Down Enter");
  EXPECT_LT(list.find("Ort 97"), list.find("Ort 98"));
  EXPECT_LT(list.find("Ort 98"), list.find("Ort 99"));
}

// A read that fails inside the print's walk (not the end of the file), or
// at its first record: the status box, and the list ends where it stands,
// without the filled last page, its foot and page end, or the empty list's
// line.
TEST_P(AddressPrintTest, AFailedReadEndsTheListWhereItStands) {
  AddNumbered(3);
  const struct {
    records::RecordOperation failing;
    const char* printed;
    const char* missing;
  } cases[] = {{platform::recordengine::kOpGetNext, "Firma 2", "Firma 3"},
               {platform::recordengine::kOpGetFirst, nullptr, "Keine Eintr"}};
  for (const auto& c : cases) {
    std::remove("LIST.TXT");
    testsupport::RecordCallWatch calls;
    calls.FailCall(c.failing == platform::recordengine::kOpGetNext ? 5 : 3, platform::recordengine::kStatusIoError,
                   c.failing);  // after the list's own reads
    EXPECT_FALSE(Run("F5 Ctrl-E \"LIST.TXT\" Enter Space"));
    EXPECT_TRUE(testsupport::StatusBoxSounded());
    const std::string list = dir_.Read("LIST.TXT");
    if (c.printed) {
      EXPECT_NE(list.find(c.printed), std::string::npos) << list;
    }
    EXPECT_EQ(list.find(c.missing), std::string::npos) << list;
    EXPECT_EQ(list.find('\x0C'), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(AddressPrograms, AddressPrintTest, ::testing::ValuesIn(kPrograms), ProgramName);

}  // namespace
}  // namespace programs::addresses::test
