/*
 * Drives the whole-read and whole-write helpers through the cases where one system call does less
 * than asked: signals, full or slowly filled pipes, the file end and bad descriptors. In the
 * signal tests a second thread interrupts the main thread while that one waits in a call, then
 * supplies or drains the data. The handler counts in a global, which tells the second thread when
 * enough signals have landed. ReadWhole reports the bytes read and a failure separately; ReadAll
 * and WriteAll give one yes or no.
 */
#include "platform/dos/whole_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace dos = platform::dos;
using testsupport::TempDir;

namespace {

// Written by the handler in one thread and polled by the other, hence atomic.
std::atomic<int> signalsTaken{0};
void CountSignal(int) { signalsTaken.fetch_add(1); }

// SIGUSR1 interrupts blocking calls (no SA_RESTART) while it lives.
class InterruptingSignal {
 public:
  // Must be constructed before the thread that sends signals and outlive it: the default action of
  // SIGUSR1 ends the process.
  InterruptingSignal() {
    struct sigaction action {};
    action.sa_handler = CountSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGUSR1, &action, &saved_);
    signalsTaken = 0;
  }
  ~InterruptingSignal() { sigaction(SIGUSR1, &saved_, nullptr); }
  InterruptingSignal(const InterruptingSignal&) = delete;
  InterruptingSignal& operator=(const InterruptingSignal&) = delete;

  // Signals the thread until it has taken `count` of them, so that some
  // land while it waits in a blocking call.
  static void Interrupt(pthread_t thread, int count) {
    // The count runs on since construction, so a call with 5 followed by one with 10 sends about
    // five more.
    while (signalsTaken.load() < count) {
      pthread_kill(thread, SIGUSR1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

 private:
  struct sigaction saved_ {};
};

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe(fds), 0); }
  ~Pipe() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void CloseWriteEnd() {
    ::close(fds[1]);
    // Marks the end as closed, so that the destructor doesn't close the same number again, which
    // may by then belong to another file.
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The values wrap at 256 (index 37 gives 259, stored as 3) and repeat only after 256 bytes, so
  // most lost or shifted pieces show in the comparison.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7);
  return bytes;
}

}  // namespace

TEST(WholeIo, AReadWaitingOnAPipeGoesOnAfterSignalsAndShortPieces) {
  InterruptingSignal signal;
  Pipe pipe;
  const pthread_t reader = pthread_self();
  std::thread writer([&] {
    InterruptingSignal::Interrupt(reader, 5);
    ASSERT_TRUE(dos::WriteAll(pipe.fds[1], std::string_view("first ")));
    InterruptingSignal::Interrupt(reader, 10);
    ASSERT_TRUE(dos::WriteAll(pipe.fds[1], std::string_view("second")));
  });
  // Exactly the two pieces of six bytes, so the read must go on after the first one and needs no
  // closed pipe to end.
  std::array<std::uint8_t, 12> got{};
  const dos::ReadCount read = dos::ReadWhole(pipe.fds[0], got);
  writer.join();
  EXPECT_FALSE(read.failed);
  EXPECT_EQ(read.bytes, got.size());
  EXPECT_EQ(std::string(got.begin(), got.end()), "first second");
}

TEST(WholeIo, AWriteIntoAFullPipeGoesOnAfterSignals) {
  InterruptingSignal signal;
  Pipe pipe;
  const std::vector<std::uint8_t> sent = Pattern(1 << 20);  // far beyond what a pipe holds
  const pthread_t writer = pthread_self();
  std::vector<std::uint8_t> received(sent.size());
  dos::ReadCount read;
  std::thread reader([&] {
    // Nothing is drained until the signals have landed, so the writer fills the pipe and is stuck
    // in its call when they come.
    InterruptingSignal::Interrupt(writer, 5);
    read = dos::ReadWhole(pipe.fds[0], received);
  });
  EXPECT_TRUE(dos::WriteAll(pipe.fds[1], sent));
  pipe.CloseWriteEnd();  // a write that gave up must not leave the reader waiting
  reader.join();
  EXPECT_EQ(read.bytes, sent.size());
  EXPECT_EQ(received, sent);
}

TEST(WholeIo, TheFileEndIsNoFailureButAShortWholeRead) {
  TempDir dir;
  dir.Write("F", "0123456789");
  const int fd = ::open((dir / "F").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  struct Case {
    off_t at;
    std::size_t size;
    std::size_t bytes;
    std::string text;
  };
  // The file has ten bytes: 8 wanted at offset 6 give 4, and offsets 10 and 20 give none, all
  // without a failure.
  for (const Case& c : {Case{0, 4, 4, "0123"}, Case{6, 8, 4, "6789"}, Case{10, 2, 0, ""}, Case{20, 2, 0, ""}}) {
    std::vector<std::uint8_t> out(c.size);
    const dos::ReadCount read = dos::ReadWhole(fd, out, c.at);
    EXPECT_FALSE(read.failed) << c.at;
    EXPECT_EQ(read.bytes, c.bytes) << c.at;
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(read.bytes)), c.text) << c.at;
    // ReadAll is true only for the full size: 4 of 4 passes, 4 of 8 does not.
    EXPECT_EQ(dos::ReadAll(fd, out, c.at), c.bytes == c.size) << c.at;
  }
  std::array<std::uint8_t, 3> head{};
  EXPECT_TRUE(dos::ReadAll(fd, head)) << "reads at an offset leave the file position at the start";
  EXPECT_EQ(std::string(head.begin(), head.end()), "012");
  ::close(fd);
}

TEST(WholeIo, FailuresAreToldApartFromTheEnd) {
  TempDir dir;
  dir.Write("F", "abc");
  const int readOnly = ::open((dir / "F").c_str(), O_RDONLY);
  ASSERT_GE(readOnly, 0);
  std::array<std::uint8_t, 2> out{};
  EXPECT_TRUE(dos::ReadWhole(-1, out).failed);
  EXPECT_FALSE(dos::WriteAll(readOnly, std::string_view("x")));
  EXPECT_FALSE(dos::WriteAll(readOnly, std::string_view("x"), 1));
  EXPECT_TRUE(dos::WriteAll(readOnly, std::string_view())) << "nothing to write is done at once";
  ::close(readOnly);

  const int readWrite = ::open((dir / "F").c_str(), O_RDWR);
  ASSERT_GE(readWrite, 0);
  EXPECT_TRUE(dos::WriteAll(readWrite, std::string_view("XY"), 5)) << "beyond the end the gap is filled";
  std::array<std::uint8_t, 7> all{};
  EXPECT_TRUE(dos::ReadAll(readWrite, all, 0));
  // The text ends at 3 and the write starts at 5, so bytes 3 and 4 are zero. The explicit length 7
  // keeps them from ending the expected string.
  EXPECT_EQ(std::string(all.begin(), all.end()), std::string("abc\0\0XY", 7));
  ::close(readWrite);
}

TEST(WholeIo, AClosedPipeEndsAReadWithWhatCame) {
  Pipe pipe;
  // Four bytes fit into the pipe's buffer, so this returns although nobody is reading yet.
  ASSERT_TRUE(dos::WriteAll(pipe.fds[1], std::string_view("part")));
  pipe.CloseWriteEnd();
  std::array<std::uint8_t, 10> out{};
  const dos::ReadCount read = dos::ReadWhole(pipe.fds[0], out);
  EXPECT_FALSE(read.failed);
  EXPECT_EQ(read.bytes, 4u);
}
