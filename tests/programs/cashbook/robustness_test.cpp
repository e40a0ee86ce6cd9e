// The cash book under conditions it does not control: another program
// changing an entry that is open here or holding a lock, and a damaged
// mask file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "cashbook_fixture.h"

namespace programs::cashbook::test {
namespace {

namespace engine = platform::recordengine;

constexpr int kIncomeRow = 11, kValueColumn = 21, kStatusRow = 24;
const std::string kToIncome = "Down Down Down Down ";

// Another program raises the amount of entry 1 by one after the entry
// screen has read it, at the next read or write of the cash book.
bool gOtherSaved = false;
int gEntryReads = 0;

records::RecordStatus OtherProgramSaves(records::RecordOperation op) {
  if (gOtherSaved || (op != engine::kOpGetDirect && op != engine::kOpUpdate)) return 0;
  if (headless::ScreenLine(3).find("Buchung") == std::string::npos || ++gEntryReads == 1) return 0;
  gOtherSaved = true;
  engine::PositionBlock block{};
  CashBookRecord rec;
  std::array<std::uint8_t, 12> name{};
  const std::string_view file = "QDKB.000    ";
  std::copy(file.begin(), file.end(), name.begin());
  std::int16_t length = 96;
  if (engine::Call(engine::kOpOpen, block, rec.bytes, length, name, 0) != 0) return 0;
  std::array<std::uint8_t, 4> key{1, 0, 0, 0};
  if (engine::Call(engine::kOpGetEqual, block, rec.bytes, length, key, 0) == 0) {
    rec.SetValue(CashBookRecord::kAmount, rec.Value(CashBookRecord::kAmount) + 1);
    engine::Call(engine::kOpUpdate, block, rec.bytes, length, key, 0);
  }
  engine::Call(engine::kOpClose, block, rec.bytes, length, name, 0);
  return 0;
}

class RobustnessTest : public CashBookTest {
 protected:
  void TearDown() override {
    records::SetRecordCallObserver(nullptr);
    CashBookTest::TearDown();
  }
  static double StoredAmount() { return StoredEntry(1)->Value(CashBookRecord::kAmount); }
};

// The save is a conflict: "(80) Conflict" in the status box, the other
// program's amount stays, the dialog stays; read again, it saves.
TEST_F(RobustnessTest, AnEntryChangedByAnotherProgramIsNotOverwritten) {
  AddEntries({{1, "20240105", "E ", 100}});
  gOtherSaved = false;
  gEntryReads = 0;
  records::SetRecordCallObserver(OtherProgramSaves);
  const std::string edit = "Enter " + kToIncome + "Ctrl-E \"200\" F2 ";
  EXPECT_FALSE(Run(edit));
  EXPECT_NE(Line(kStatusRow).find("(80) Conflict QDKB.000"), std::string::npos) << Line(kStatusRow);
  EXPECT_DOUBLE_EQ(StoredAmount(), 101);
  gOtherSaved = false;
  gEntryReads = 0;
  EXPECT_FALSE(Run(edit + "Space"));
  EXPECT_EQ(Line(kStatusRow).find("Conflict"), std::string::npos) << "the box is gone";
  EXPECT_EQ(Cells(kIncomeRow, kValueColumn, 10), "200.00    ") << "the dialog stays, in the field";
  EXPECT_DOUBLE_EQ(StoredAmount(), 102);
  EXPECT_FALSE(Run("Enter Esc Enter"));
  EXPECT_EQ(Cells(kIncomeRow, kValueColumn, 10), "    102.00");
  EXPECT_TRUE(Run("Enter " + kToIncome + "Ctrl-E \"200\" F2 Esc"));
  EXPECT_DOUBLE_EQ(StoredAmount(), 200);
}

// The last entry cannot be read (a lock of another program): F3 shows the
// status and opens no entry with a number taken as if the file were empty;
// a save cannot take its number either and stores nothing.
records::RecordStatus gGetLastStatus = 0;
records::RecordStatus LastEntryLocked(records::RecordOperation op) {
  return op == engine::kOpGetLast ? gGetLastStatus : 0;
}

TEST_F(RobustnessTest, ALastNumberThatCannotBeReadIsShownNotTakenAsAnEmptyFile) {
  AddEntries({{7, "20240105", "E ", 100}});
  gGetLastStatus = engine::kStatusFileInUse;
  records::SetRecordCallObserver(LastEntryLocked);
  // The list's own fill from the newest entry meets the lock first.
  EXPECT_FALSE(Run(""));
  EXPECT_NE(Line(kStatusRow).find("(85) File in Use QDKB.000"), std::string::npos) << Line(kStatusRow);
  EXPECT_FALSE(Run("Space F3"));
  EXPECT_NE(Line(kStatusRow).find("(85) File in Use QDKB.000"), std::string::npos) << Line(kStatusRow);
  EXPECT_FALSE(Run("Space F3 Space"));
  EXPECT_EQ(Line(5).find("Buchungsnummer"), std::string::npos) << "no entry screen";
  gGetLastStatus = 0;
  EXPECT_FALSE(Run("F3"));
  EXPECT_NE(Line(5).find("8"), std::string::npos) << Line(5);
  EXPECT_EQ(StoredEntries().size(), 1u);
}

// Runs the program with the script in a child process: its exit code, or
// -1 when it has not ended after ten seconds (it was killed).
int RunLimited(const std::string& script) {
  const pid_t child = fork();
  if (child == 0) {
    const bool ended = testsupport::RunScenario(RunCashBookProgram, script);
    _exit(ended ? 0 : 1);
  }
  for (int i = 0; i < 200; ++i) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

// A mask file cut short, or one whose list mask's field chain points
// nowhere: the program waits for keys (TM0007) and Esc leaves it; no loop
// turns without a key.
TEST_F(RobustnessTest, ADamagedMaskFileNeverHangsTheProgram) {
  AddEntries({{1, "20240105", "E ", 100}});
  std::ifstream in("QDMODKB.MSK", std::ios::binary);
  const std::string sound((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(sound.size(), 14336u);
  std::string broken = sound;
  for (std::size_t block = 1; block * 1024 < broken.size(); ++block) {  // every next-block word
    broken[block * 1024 + 2] = '\xFF';
    broken[block * 1024 + 3] = '\x7F';
  }
  for (const std::string& file : {sound.substr(0, 14336), broken}) {
    dir_.Write("QDMODKB.MSK", file);
    EXPECT_EQ(RunLimited("F10 F10 F10 Esc Esc Esc Esc Esc Esc"), 0);
  }
}

}  // namespace
}  // namespace programs::cashbook::test
