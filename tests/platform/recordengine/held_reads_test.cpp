// Reads under a held read transaction: one snapshot between renewals,
// another program's write waits for the renewal and then gets in, and a
// change, an open or the end of the hold ends the held read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

#include "engine_fixture.h"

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

}  // namespace
}  // namespace recordengine_test
