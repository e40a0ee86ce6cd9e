// Reads under a held read transaction: one snapshot between renewals,
// another program's write waits for the renewal and then gets in, and a
// change, an open or the end of the hold ends the held read.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine_fixture.h"
#include "platform/dos/files.h"

namespace recordengine_test {
namespace {

using Clock = std::chrono::steady_clock;

class HeldReads : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk);
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    for (int n = 1; n <= 3; ++n) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  }
  TempDataDir dir;
  Handle kb;
};

// A child, forked while this process holds no lock, that inserts number
// 10 once it is told to (a byte through go) and ends with 0 once it is in.
pid_t InsertInChild(int& go) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[1]);
    char byte = 0;
    if (read(fds[0], &byte, 1) != 1) _exit(1);
    Handle other;
    if (other.Open("QDKB.000") != re::kStatusOk) _exit(1);
    const std::int16_t status = other.Insert(CashRecord(10));
    _exit(status == re::kStatusOk ? 0 : 100 + status);
  }
  close(fds[0]);
  go = fds[1];
  return pid;
}

bool Ended(pid_t pid, int& code) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

TEST_F(HeldReads, AnotherProgramsWriteWaitsForTheRenewal) {
  int go = -1;
  const pid_t child = InsertInChild(go);
  ASSERT_GT(child, 0);
  re::HoldReads();
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  ASSERT_TRUE(re::ReadsHeld());
  ASSERT_EQ(write(go, "x", 1), 1);
  close(go);
  int code = -1;
  usleep(300 * 1000);
  EXPECT_FALSE(Ended(child, code)) << "the write got in while the read was held";
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1, 2, 3})) << "the walk sees one snapshot";
  const auto renewed = Clock::now();
  re::RenewReads();
  while (!Ended(child, code) && Clock::now() - renewed < std::chrono::seconds(3)) {
    ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
    re::RenewReads();
    usleep(5 * 1000);
  }
  EXPECT_EQ(code, 0) << "the write did not get in after the renewal";
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1, 2, 3, 10}));
  re::ReleaseReads();
  EXPECT_FALSE(re::ReadsHeld());
}

// Whatever ends the held read, the change or transaction it makes room for
// works, and the next renewal holds the reads again.
TEST_F(HeldReads, ChangesOpensAndTransactionsEndTheHeldRead) {
  struct Case {
    const char* name;
    std::function<std::int16_t()> action;
  };
  Handle second;
  ASSERT_EQ(Create("QDKA.000", kCostTypes), re::kStatusOk);
  const Case cases[] = {
      {"insert", [&] { return kb.Insert(CashRecord(20)); }},
      {"update", [&] { return kb.Get(re::kOpGetFirst, 0) == 0 ? kb.Update(CashRecord(1, "20240202")) : -1; }},
      {"delete", [&] { return kb.Get(re::kOpGetLast, 0) == 0 ? kb.Delete() : -1; }},
      {"open", [&] { return second.Open("QDKA.000", 46); }},
      {"close", [&] { return second.Close(); }},
      {"begin", [&] {
         const std::int16_t begun = Simple(re::kOpBeginTransaction);
         const std::int16_t inserted = kb.Insert(CashRecord(21));
         const std::int16_t ended = Simple(re::kOpEndTransaction);
         return begun != 0 ? begun : inserted != 0 ? inserted : ended;
       }},
  };
  re::HoldReads();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
    ASSERT_TRUE(re::ReadsHeld());
    EXPECT_EQ(c.action(), re::kStatusOk);
    EXPECT_FALSE(re::ReadsHeld());
    re::RenewReads();
    EXPECT_TRUE(re::ReadsHeld());
  }
  re::ReleaseReads();
  EXPECT_FALSE(re::ReadsHeld());
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1, 2, 3, 21}));
}

TEST_F(HeldReads, HoldsNestAndTheLastReleaseEndsThem) {
  re::HoldReads();
  re::HoldReads();
  re::ReleaseReads();
  EXPECT_TRUE(re::ReadsHeld());
  re::EndHeldRead();
  EXPECT_FALSE(re::ReadsHeld()) << "ended before its time";
  re::RenewReads();
  EXPECT_TRUE(re::ReadsHeld()) << "the hold still stands";
  re::ReleaseReads();
  EXPECT_FALSE(re::ReadsHeld());
  re::ReleaseReads();  // one too many changes nothing
  re::RenewReads();
  EXPECT_FALSE(re::ReadsHeld());
}

// Six entries of one date each (duplicates on key 1, in the order of their
// numbers). A walk under a held read stands on the third entry (forwards)
// or the fourth (backwards, after walking forwards to it); another block
// deletes that entry, with or without a renewal first. The walk goes on
// from the deleted entry's place among its duplicates.
TEST_F(HeldReads, AWalkGoesOnFromItsPlaceAmongDuplicatesAfterTheCurrentEntryIsDeleted) {
  struct Case {
    bool backwards, renew;
  };
  const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  auto dateOf = [](std::size_t c) { return "2024020" + std::to_string(c + 1); };
  for (std::size_t c = 0; c < std::size(cases); ++c)
    for (int n = 1; n <= 6; ++n)
      ASSERT_EQ(kb.Insert(CashRecord(static_cast<std::int32_t>(10 * (c + 1)) + n, dateOf(c))), re::kStatusOk);
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    const Case& test = cases[c];
    SCOPED_TRACE(std::string(test.backwards ? "backwards" : "forwards") + (test.renew ? ", renewed" : ""));
    const std::string date = dateOf(c);
    re::HoldReads();
    Bytes record;
    std::int16_t status = kb.Get(re::kOpGetEqual, 1, NameKey(date, 8), &record);
    for (int steps = test.backwards ? 3 : 2; steps > 0 && status == re::kStatusOk; --steps)
      status = kb.Get(re::kOpGetNext, 1, Bytes(255), &record);
    ASSERT_EQ(status, re::kStatusOk);
    if (test.renew) re::RenewReads();
    const std::int32_t position = kb.Position();
    Handle other;
    ASSERT_EQ(other.Open("QDKB.000"), re::kStatusOk);
    ASSERT_EQ(other.Direct(position, 1), re::kStatusOk);
    ASSERT_EQ(other.Delete(1), re::kStatusOk);
    ASSERT_EQ(other.Close(), re::kStatusOk);
    re::RenewReads();
    std::vector<std::int32_t> rest;
    while (kb.Get(test.backwards ? re::kOpGetPrevious : re::kOpGetNext, 1, Bytes(255), &record) == re::kStatusOk &&
           std::string(record.begin() + 4, record.begin() + 12) == date)
      rest.push_back(GetI32(record, 0) - static_cast<std::int32_t>(10 * (c + 1)));
    const std::vector<std::int32_t> expected = test.backwards ? std::vector<std::int32_t>{3, 2, 1}
                                                              : std::vector<std::int32_t>{4, 5, 6};
    EXPECT_EQ(rest, expected);
    re::ReleaseReads();
  }
}

// A held read that meets another program's commit over two files (cost
// types, then the cash book): the walk holds the cash book and then reads
// the cost types, which that commit has already locked while it waits for
// the cash book. The held read must give way, so that the commit gets in at
// once and the read returns what it committed.
struct CrossingRead {
  const char* name;
  std::function<void(Handle& ka)> prepare;  // before the reads are held
  std::function<std::string(Handle& ka)> read;
  std::string expected;
};

void PrintTo(const CrossingRead& c, std::ostream* os) { *os << c.name; }

std::string Number(std::int16_t status, const Bytes& record) {
  return status == re::kStatusOk ? std::string(record.begin(), record.begin() + 4)
                                 : "status " + std::to_string(status);
}

const CrossingRead kCrossingReads[] = {
    {"get equal", [](Handle&) {},
     [](Handle& ka) {
       Bytes record;
       return Number(ka.Get(re::kOpGetEqual, 0, NameKey("0002", 4), &record), record);
     },
     "0002"},
    {"get next", [](Handle& ka) { ka.Get(re::kOpGetFirst, 0); },
     [](Handle& ka) {
       Bytes record;
       return Number(ka.Get(re::kOpGetNext, 0, Bytes(255), &record), record);
     },
     "0002"},
    {"get direct", [](Handle&) {},
     [](Handle& ka) {
       Bytes record;
       return Number(ka.Direct(1, 0, &record), record);
     },
     "0001"},
    {"count", [](Handle&) {}, [](Handle& ka) { return std::to_string(ka.Count()); }, "2"},
};

constexpr auto kPrompt = std::chrono::milliseconds(1500);  // half the lock wait

// Whether another process holds the pending lock of a record file, the
// byte after the first GiB where a commit announces that it wants the file.
// Its descriptor stays open until no lock of this process is left: closing
// one would drop this process's locks on the file.
class PendingProbe {
 public:
  explicit PendingProbe(const char* name)
      : fd_(open(platform::dos::NameToPath(name).c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~PendingProbe() {
    if (fd_ >= 0) close(fd_);
  }
  PendingProbe(const PendingProbe&) = delete;
  PendingProbe& operator=(const PendingProbe&) = delete;
  bool HeldElsewhere() const {
    struct flock probe{};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0x40000000;
    probe.l_len = 1;
    return fd_ >= 0 && fcntl(fd_, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  }

 private:
  int fd_;
};

// A child that opens the cost types before the cash book and, told to
// through go, inserts into both in one transaction. It ends with 0 when
// the commit got in promptly, 2 when it got in late, 100 + its status when
// it failed.
pid_t CommitOverTwoFilesInChild(int& go) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[1]);
    Handle ka, kb;
    if (ka.Open("QDKA.000", 46) != re::kStatusOk || kb.Open("QDKB.000") != re::kStatusOk) _exit(1);
    char byte = 0;
    if (read(fds[0], &byte, 1) != 1) _exit(1);
    const auto start = Clock::now();
    std::int16_t status = Simple(re::kOpBeginTransaction);
    if (status == re::kStatusOk) status = ka.Insert(CostTypeRecord("0002", "Porto"));
    if (status == re::kStatusOk) status = kb.Insert(CashRecord(10));
    status = status == re::kStatusOk ? Simple(re::kOpEndTransaction) : status;
    if (status != re::kStatusOk) _exit(100 + status);
    _exit(Clock::now() - start < kPrompt ? 0 : 2);
  }
  close(fds[0]);
  go = fds[1];
  return pid;
}

class HeldReadMeetsACommit : public HeldReads,
                             public ::testing::WithParamInterface<CrossingRead> {};

TEST_P(HeldReadMeetsACommit, GivesWaySoThatTheCommitGetsInAndTheReadSeesIt) {
  const CrossingRead& c = GetParam();
  Handle ka;
  ASSERT_EQ(Create("QDKA.000", kCostTypes), re::kStatusOk);
  ASSERT_EQ(ka.Open("QDKA.000", 46), re::kStatusOk);
  ASSERT_EQ(ka.Insert(CostTypeRecord("0001", "Miete")), re::kStatusOk);
  c.prepare(ka);
  int go = -1;
  const pid_t child = CommitOverTwoFilesInChild(go);
  ASSERT_GT(child, 0);
  const PendingProbe costTypes("QDKA.000"), cashBook("QDKB.000");
  re::HoldReads();
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  ASSERT_TRUE(re::ReadsHeld());
  ASSERT_EQ(write(go, "x", 1), 1);
  close(go);
  // The commit has locked the cost types and waits for the cash book.
  const auto told = Clock::now();
  const auto committing = [&] { return costTypes.HeldElsewhere() && cashBook.HeldElsewhere(); };
  while (!committing() && Clock::now() - told < kPrompt) usleep(2 * 1000);
  ASSERT_TRUE(committing()) << "the commit did not come to wait for the held read";
  const auto start = Clock::now();
  EXPECT_EQ(c.read(ka), c.expected);

  EXPECT_LT(Clock::now() - start, kPrompt) << "the read waited out the lock";
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
      << "the commit (0 prompt, 2 late, 100 + its status) did not get in at once";
  re::RenewReads();
  EXPECT_TRUE(re::ReadsHeld()) << "the hold did not start again";
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1, 2, 3, 10}));
  re::ReleaseReads();
}

INSTANTIATE_TEST_SUITE_P(Reads, HeldReadMeetsACommit, ::testing::ValuesIn(kCrossingReads),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
}  // namespace recordengine_test
