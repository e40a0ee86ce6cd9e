// Several processes on the same files: what one writes the other sees, a
// lock held too long is a status and no hang, and a process killed at any
// moment loses nothing that was confirmed and leaves no half transaction.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine_fixture.h"

namespace recordengine_test {
namespace {

using Clock = std::chrono::steady_clock;

// A child process that runs body and ends with its result as exit code;
// it talks to the parent through a pipe.
class Child {
 public:
  explicit Child(const std::function<int(int writeFd)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      _exit(body(fds[1]));
    }
    close(fds[1]);
    readFd_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0) Kill();
    if (readFd_ >= 0) close(readFd_);
  }
  // Reads one int32 the child sent; false at the end of the pipe.
  bool Receive(std::int32_t& value) {
    return read(readFd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Kill() {
    kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_ = -1;
  int readFd_ = -1;
};

void Send(int fd, std::int32_t value) {
  if (write(fd, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(90);
}

class Processes : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(Create("QDKB.000", kCashBook), re::kStatusOk); }
  TempDataDir dir;
};

TEST_F(Processes, OneSeesWhatTheOtherInserted) {
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(kb.Insert(CashRecord(n)), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusOk);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0), re::kStatusOk);  // on 2; the walk has read ahead
  Child child([](int) {
    Handle other;
    if (other.Open("QDKB.000") != re::kStatusOk) return 1;
    if (other.Insert(CashRecord(10)) != re::kStatusOk) return 2;
    if (other.Get(re::kOpGetEqual, 0, I32Key(2)) != re::kStatusOk) return 3;
    return other.Delete() == re::kStatusOk ? 0 : 4;
  });
  ASSERT_EQ(child.Wait(), 0);
  Bytes record;
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 3);
  ASSERT_EQ(kb.Get(re::kOpGetNext, 0, Bytes(255), &record), re::kStatusOk);
  EXPECT_EQ(GetI32(record, 0), 10);
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1, 3, 10}));
}

// A child that holds the write lock of QDKB.000 inside a transaction it
// never ends; it sends 1 once it holds it.
int HoldTheWriteLock(int fd) {
  Handle holder;
  if (holder.Open("QDKB.000") != re::kStatusOk) return 1;
  if (Simple(re::kOpBeginTransaction) != re::kStatusOk) return 2;
  if (holder.Insert(CashRecord(1)) != re::kStatusOk) return 3;
  Send(fd, 1);
  sleep(30);
  return 0;
}

// The wait for a lock is the one set, never shorter: a call that waited took
// at least that long, and one that took less did not wait.
constexpr auto kLockWait = std::chrono::milliseconds(400);

TEST_F(Processes, ALockHeldTooLongIsAStatusNotAHang) {
  Child child(HoldTheWriteLock);
  std::int32_t ready = 0;
  ASSERT_TRUE(child.Receive(ready));
  re::SetLockWait(static_cast<int>(kLockWait.count()));
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  auto start = Clock::now();
  std::int16_t insert = kb.Insert(CashRecord(2));
  auto waited = Clock::now() - start;
  EXPECT_TRUE(insert == re::kStatusRecordInUse || insert == re::kStatusFileInUse) << insert;
  EXPECT_GE(waited, kLockWait);
  // Only a safety net: the holder keeps its lock for 30 s.
  EXPECT_LT(waited, std::chrono::seconds(20));
  std::int16_t begin = Simple(re::kOpBeginTransaction);
  EXPECT_TRUE(begin == re::kStatusRecordInUse || begin == re::kStatusFileInUse) << begin;
  EXPECT_EQ(Simple(re::kOpEndTransaction), re::kStatusEndAbort) << "no transaction was begun";
  EXPECT_EQ(kb.Get(re::kOpGetFirst, 0), re::kStatusEndOfFile) << "reads go on, without the uncommitted";
  child.Kill();
  EXPECT_EQ(kb.Insert(CashRecord(2)), re::kStatusOk);
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{2}));
}

// A lock held by another program: the first call that meets it waits the
// bounded time, the calls that follow at once give up at once, a later one
// waits again.
TEST_F(Processes, OneActionWaitsForALockOnlyOnce) {
  Child child(HoldTheWriteLock);
  std::int32_t ready = 0;
  ASSERT_TRUE(child.Receive(ready));
  re::SetLockWait(static_cast<int>(kLockWait.count()));
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  auto timed = [&kb](std::int32_t number) {
    const auto start = Clock::now();
    EXPECT_EQ(kb.Insert(CashRecord(number)), re::kStatusRecordInUse);
    return Clock::now() - start;
  };
  EXPECT_GE(timed(2), kLockWait) << "the first waits";
  const auto ranOut = Clock::now();
  EXPECT_LT(timed(3), kLockWait) << "the next calls of the action do not wait again";
  EXPECT_LT(timed(4), kLockWait);
  // The moment of the first call is over one wait's time after it ran out.
  std::this_thread::sleep_until(ranOut + kLockWait);
  EXPECT_GE(timed(5), kLockWait) << "a later action waits again";
  child.Kill();
  EXPECT_EQ(kb.Insert(CashRecord(2)), re::kStatusOk);
}

TEST_F(Processes, KillInsideATransactionOverTwoFilesLeavesNeitherChange) {
  ASSERT_EQ(Create("QDF2.000", "28;i32@0+i32@4 U"), re::kStatusOk);
  {
    Handle kb, f2;
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    ASSERT_EQ(f2.Open("QDF2.000", 28), re::kStatusOk);
    ASSERT_EQ(kb.Insert(CashRecord(1)), re::kStatusOk);
    Bytes position(28, ' ');
    ASSERT_EQ(f2.Insert(position), re::kStatusOk);
  }
  re::ResetRecordEngine();
  Child child([](int fd) {
    Handle kb, f2;
    if (kb.Open("QDKB.000") != re::kStatusOk || f2.Open("QDF2.000", 28) != re::kStatusOk) return 1;
    if (Simple(re::kOpBeginTransaction) != re::kStatusOk) return 2;
    // Enough to spill changed pages into the files before the end.
    for (int n = 2; n < 40000; ++n) {
      Bytes position(28, ' ');
      PutI32(position, 0, n);
      if (kb.Insert(CashRecord(n)) != re::kStatusOk || f2.Insert(position) != re::kStatusOk) return 3;
    }
    Send(fd, 1);
    sleep(30);
    return 0;
  });
  std::int32_t ready = 0;
  ASSERT_TRUE(child.Receive(ready));
  ASSERT_GT(std::filesystem::file_size("QDKB.000"), 100000u) << "uncommitted pages reached the file";
  // Meanwhile the file is the writer's alone: a reader waits, then gets 85.
  re::SetLockWait(200);
  Handle reader;
  EXPECT_EQ(reader.Open("QDKB.000"), re::kStatusFileInUse);
  child.Kill();
  Handle kb, f2;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  ASSERT_EQ(f2.Open("QDF2.000", 28), re::kStatusOk);
  EXPECT_EQ(kb.Count(), 1);
  EXPECT_EQ(f2.Count(), 1);
  EXPECT_EQ(kb.Walk(0), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(kb.Insert(CashRecord(2)), re::kStatusOk);
}

// Each transaction adds entry n to both files; a kill at any moment, in the
// middle of a commit too, leaves both files with the same entries.
TEST_F(Processes, KillDuringCommitsOverTwoFilesNeverSplitsATransaction) {
  ASSERT_EQ(Create("QDF1.000", "68;i32@0 U;c8@4 D"), re::kStatusOk);
  std::int32_t next = 1;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    Child child([next](int fd) {
      Handle kb, f1;
      if (kb.Open("QDKB.000") != re::kStatusOk || f1.Open("QDF1.000", 68) != re::kStatusOk) return 1;
      Send(fd, 0);
      for (std::int32_t n = next;; ++n) {
        Bytes invoice(68, ' ');
        PutI32(invoice, 0, n);
        if (Simple(re::kOpBeginTransaction) != re::kStatusOk) return 2;
        if (kb.Insert(CashRecord(n)) != re::kStatusOk || f1.Insert(invoice, 0) != re::kStatusOk) return 3;
        if (Simple(re::kOpEndTransaction) != re::kStatusOk) return 4;
        if (n == next) Send(fd, n);
      }
    });
    std::int32_t started = -1, committed = -1;
    ASSERT_TRUE(child.Receive(started));
    // At least one commit per round, however slow the machine; then the kill
    // falls at a varying moment between or inside later commits.
    ASSERT_TRUE(child.Receive(committed));
    usleep(static_cast<useconds_t>(1000 + 7000 * round));
    child.Kill();
    Handle kb, f1;
    ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
    ASSERT_EQ(f1.Open("QDF1.000", 68), re::kStatusOk);
    std::vector<std::int32_t> entries = kb.Walk(0);
    ASSERT_EQ(entries, f1.Walk(0));
    next = entries.empty() ? 1 : entries.back() + 1;
    re::ResetRecordEngine();
  }
  EXPECT_GT(next, 12) << "the kills came between and inside commits";
}

TEST_F(Processes, KillDuringSingleInsertsKeepsEveryConfirmedInsert) {
  Child child([](int fd) {
    Handle kb;
    if (kb.Open("QDKB.000") != re::kStatusOk) return 1;
    for (int n = 1;; ++n) {
      if (kb.Insert(CashRecord(n, "20240101", "E ", n % 7)) != re::kStatusOk) return 2;
      Send(fd, n);
    }
  });
  std::int32_t confirmed = 0, value = 0;
  while (confirmed < 150 && child.Receive(value)) confirmed = value;
  child.Kill();
  while (child.Receive(value)) confirmed = value;
  ASSERT_GE(confirmed, 150);
  Handle kb;
  ASSERT_EQ(kb.Open("QDKB.000"), re::kStatusOk);
  std::vector<std::int32_t> walk = kb.Walk(0);
  ASSERT_GE(walk.size(), static_cast<std::size_t>(confirmed));
  ASSERT_LE(walk.size(), static_cast<std::size_t>(confirmed) + 1);
  for (std::size_t i = 0; i < walk.size(); ++i) EXPECT_EQ(walk[i], static_cast<std::int32_t>(i + 1));
  EXPECT_EQ(kb.Count(), static_cast<std::int32_t>(walk.size()));
  EXPECT_EQ(kb.Walk(2).size(), walk.size()) << "every key holds every record";
}

}  // namespace
}  // namespace recordengine_test
