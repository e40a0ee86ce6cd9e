// The entry screens of the three small masters while another program
// changes or deletes the record they show: the save never overwrites the
// other program's change ("(80) Conflict", the screen stays with what the
// user typed), and a record that has gone ends the screen. A list whose
// file cannot be read is not taken for an empty one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/dos/process.h"
#include "platform/recordengine/recordengine.h"
#include "programs/smallmasters/booking_text_program.h"
#include "programs/smallmasters/closing_text_program.h"
#include "programs/smallmasters/cost_type_program.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/closing_text_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/record_operations.h"
#include "support/data_directory.h"
#include "support/module_resets.h"
#include "support/record_builders.h"
#include "support/record_calls.h"
#include "support/record_file_damage.h"
#include "support/scenario.h"
#include "support/scoped_env.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace programs::smallmasters::test {
namespace {

namespace engine = platform::recordengine;

const testsupport::ModuleReset kBookingTextReset{testsupport::ResetStage::kProgram, ResetBookingTextProgram};
const testsupport::ModuleReset kClosingTextReset{testsupport::ResetStage::kProgram, ResetClosingTextProgram};
const testsupport::ModuleReset kCostTypeReset{testsupport::ResetStage::kProgram, ResetCostTypeProgram};

constexpr int kStatusRow = 24;

struct SmallMaster {
  const char* program;
  int (*run)();
  const records::RecordFileDescription& file;
  std::function<void()> seed;  // two records; the first in key order is edited
  std::string edit;            // Enter on the first row, the text field changed to "Mine", F2
  std::size_t textOffset;      // the changed text field in the record
  bool deletes;                // F8 deletes the record
};

const SmallMaster kMasters[] = {
    {"QDMODBT", RunBookingTextProgram, records::kBookingTextFile,
     [] {
       testsupport::AddBookingText('A', "Alt");
       testsupport::AddBookingText('B', "Zweite");
     },
     "Enter Ctrl-E \"Mine\" F2", 2, false},
    {"QDMODAT", RunClosingTextProgram, records::kClosingTextFile,
     [] {
       testsupport::AddClosingText("RE", 1, "Alt");
       testsupport::AddClosingText("RE", 2, "Zweite");
     },
     "Enter Enter Enter Ctrl-E \"Mine\" F2", 6, true},
    {"QDMODKA", RunCostTypeProgram, records::kCostTypeFile,
     [] {
       testsupport::AddCostType("4900", "Alt");
       testsupport::AddCostType("8400", "Zweite");
     },
     "Enter Enter Ctrl-E \"Mine\" F2", 4, true},
};

void PrintTo(const SmallMaster& master, std::ostream* out) { *out << master.program; }

class SmallMasterOtherProgramTest : public ::testing::TestWithParam<SmallMaster> {
 protected:
  void SetUp() override {
    platform::console::UseHeadless();
    testsupport::ResetAllModules();
    dir_.Enter();
    ASSERT_TRUE(testsupport::PrepareDataDirectory(dir_.path(), {GetParam().program}));
    platform::dos::SetProgramDirectory(dir_.path() / "bin");
    GetParam().seed();
    openingReads_ = testsupport::CountCalls(engine::kOpGetDirect, [] { EXPECT_FALSE(Run("Enter")); });
  }
  void TearDown() override {
    platform::dos::SetProgramDirectory({});
    testsupport::ResetAllModules();
  }
  static bool Run(const std::string& script) { return testsupport::RunScenario(GetParam().run, script); }
  // The text fields of the stored records, in key order, up to their first blank.
  static std::vector<std::string> StoredTexts() {
    testsupport::ResetAllModules();
    records::RecordFileUnit unit(GetParam().file);
    EXPECT_TRUE(unit.OpenFile());
    std::vector<std::string> texts;
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(unit.RecordLength()));
    for (bool found = unit.GetRecord(records::kGetFirst, rec); found; found = unit.GetRecord(records::kGetNext, rec)) {
      const auto text = rec.begin() + static_cast<std::ptrdiff_t>(GetParam().textOffset);
      texts.emplace_back(text, std::find(text, rec.end(), ' '));
    }
    unit.CloseFile();
    return texts;
  }
  // Between the screen's read when it opened and its save or delete, another
  // program acts on the record: at the first read by position, update or
  // delete after the reads that opened the screen.
  void OtherProgramActs(testsupport::RecordCallWatch& calls, std::function<void(records::RecordFileUnit&)> act) const {
    calls.OtherProgramActs(GetParam().file, {engine::kOpGetDirect, engine::kOpUpdate, engine::kOpDelete}, openingReads_ + 1,
                           std::move(act));
  }
  // Another program writes its text ("Theirs") into the text of the first record.
  void OtherProgramChangesIt(testsupport::RecordCallWatch& calls, std::string_view theirs = "Theirs") const {
    OtherProgramActs(calls, [theirs](records::RecordFileUnit& unit) {
      std::vector<std::uint8_t> rec(static_cast<std::size_t>(unit.RecordLength()));
      ASSERT_TRUE(unit.GetRecord(records::kGetFirst, rec));
      std::copy(theirs.begin(), theirs.end(), rec.begin() + static_cast<std::ptrdiff_t>(GetParam().textOffset));
      ASSERT_TRUE(unit.UpdateRecord(rec));
    });
  }
  // The edit script without the Enter that opens the screen.
  static std::string EditInTheScreen() { return GetParam().edit.substr(std::string_view("Enter ").size()); }

  testsupport::TempDir dir_;
  testsupport::ScopedEnv qvpath_{"QVPATH", nullptr};
  int openingReads_ = 0;  // the reads by position up to the open entry screen
};

TEST_P(SmallMasterOtherProgramTest, AChangeByAnotherProgramIsAConflictAndTheScreenKeepsTheInput) {
  const std::string file = records::TrimmedFileName(GetParam().file);
  {
    testsupport::RecordCallWatch calls;
    OtherProgramChangesIt(calls);
    EXPECT_FALSE(Run(GetParam().edit));
    EXPECT_NE(testsupport::Line(kStatusRow).find("(80) Conflict " + file), std::string::npos)
        << testsupport::Line(kStatusRow);
  }
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Theirs", "Zweite"}));
  {
    testsupport::RecordCallWatch calls;
    OtherProgramChangesIt(calls);
    // After the box the screen is still there with the input.
    EXPECT_FALSE(Run(GetParam().edit + " Space"));
    EXPECT_EQ(testsupport::Line(kStatusRow).find("Conflict"), std::string::npos);
    EXPECT_TRUE(testsupport::ScreenContains("Mine"));
  }
  // Opened again, the screen shows the other program's text and saves.
  EXPECT_FALSE(Run(GetParam().edit));
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Mine", "Zweite"}));
}

// F8 deletes only the record as the screen read it; once the delete has
// found it changed, a save is a conflict too. A delete that fails on its
// own (84) leaves the screen's read as it was, and the save goes through.
TEST_P(SmallMasterOtherProgramTest, ADeleteOfARecordChangedMeanwhileIsAConflictAndSoIsTheSaveAfterIt) {
  if (!GetParam().deletes) GTEST_SKIP() << GetParam().program << " deletes nothing";
  const std::string file = records::TrimmedFileName(GetParam().file);
  {
    testsupport::RecordCallWatch calls;
    OtherProgramChangesIt(calls);
    EXPECT_FALSE(Run("Enter F8 Enter"));
    EXPECT_NE(testsupport::Line(kStatusRow).find("(80) Conflict " + file), std::string::npos)
        << testsupport::Line(kStatusRow);
  }
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Theirs", "Zweite"}));
  {
    testsupport::RecordCallWatch calls;
    OtherProgramChangesIt(calls, "Again ");
    EXPECT_FALSE(Run("Enter F8 Enter Space " + EditInTheScreen()));
    EXPECT_NE(testsupport::Line(kStatusRow).find("(80) Conflict " + file), std::string::npos)
        << testsupport::Line(kStatusRow);
  }
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Again", "Zweite"}));
  {
    testsupport::RecordCallWatch calls;
    calls.FailCall(1, 84, engine::kOpDelete);
    EXPECT_FALSE(Run("Enter F8 Enter Space " + EditInTheScreen()));
  }
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"Mine", "Zweite"}));
}

TEST_P(SmallMasterOtherProgramTest, ARecordDeletedByAnotherProgramEndsTheScreen) {
  testsupport::RecordCallWatch calls;
  OtherProgramActs(calls, [](records::RecordFileUnit& unit) {
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(unit.RecordLength()));
    ASSERT_TRUE(unit.GetRecord(records::kGetFirst, rec));
    ASSERT_TRUE(unit.DeleteRecord(unit.GetPosition()));
  });
  // The status box, then the list from its start, without the record.
  EXPECT_FALSE(Run(GetParam().edit + " Space"));
  EXPECT_FALSE(testsupport::ScreenContains("Mine"));
  EXPECT_TRUE(testsupport::ScreenContains("Zweite"));
  EXPECT_EQ(StoredTexts(), std::vector<std::string>{"Zweite"});
}

// A file that another program holds once this one has opened it, or whose
// records are all damaged, has records: the list's status box, then the
// program ends, without the empty-list prompt's offer of a first record.
TEST_P(SmallMasterOtherProgramTest, AListWhoseFileCannotBeReadEndsAfterItsBoxWithoutTheEmptyListPrompt) {
  const std::string file = records::TrimmedFileName(GetParam().file);
  const auto boxThenEnd = [](const std::string& status) {
    EXPECT_FALSE(Run(""));
    EXPECT_NE(testsupport::Line(kStatusRow).find(status), std::string::npos) << testsupport::Line(kStatusRow);
    EXPECT_TRUE(Run("Space F3")) << "the program asks for no key after the box";
    EXPECT_EQ(platform::console::headless::KeysLeft(), 1u);
  };
  {
    testsupport::RecordCallWatch calls;
    std::optional<testsupport::HeldLock> lock;  // from the list's first read to the program's end
    bool held = false;
    calls.OnCall([&](records::RecordOperation op) -> records::RecordStatus {
      if (op == engine::kOpClose) lock.reset();
      if (op != engine::kOpGetFirst || lock) return 0;
      engine::SetLockWait(50);  // after the scenario's reset
      held = lock.emplace(dir_.path() / file).Held();
      return 0;
    });
    boxThenEnd("(85) File in Use " + file);
    EXPECT_TRUE(held);
  }
  ASSERT_TRUE(testsupport::CutStoredRecord(dir_.path() / file, 1, 3));
  ASSERT_TRUE(testsupport::CutStoredRecord(dir_.path() / file, 2, 3));
  boxThenEnd("(2) Ein-/Ausgabefehler " + file);
}

INSTANTIATE_TEST_SUITE_P(Programs, SmallMasterOtherProgramTest, ::testing::ValuesIn(kMasters),
                         [](const ::testing::TestParamInfo<SmallMaster>& info) { return std::string(info.param.program); });

}  // namespace
}  // namespace programs::smallmasters::test
