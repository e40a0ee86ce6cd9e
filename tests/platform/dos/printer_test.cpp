#include "platform/dos/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"

namespace {

using platform::dos::OutputChannel;
using platform::dos::PrinterTarget;

using testsupport::ScopedEnv;
using testsupport::WaitUntil;

class PrinterTest : public ::testing::Test {
 protected:
  // An executable shell script in the temporary directory.
  std::string Script(const std::string& name, const std::string& body) {
    dir_.Write(name, "#!/bin/sh\n" + body + "\n");
    const std::string path = (dir_ / name).string();
    ::chmod(path.c_str(), 0755);
    return path;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  testsupport::TempDir dir_;
};

TEST(PrinterName, OnlyTheExactUpperCaseNames) {
  EXPECT_TRUE(platform::dos::IsPrinterName("PRN"));
  EXPECT_TRUE(platform::dos::IsPrinterName("LPT1"));
  for (const char* other : {"prn", "lpt1", "LPT2", " PRN", "PRN ", "LPT1.TXT", ""})
    EXPECT_FALSE(platform::dos::IsPrinterName(other)) << other;
}

TEST_F(PrinterTest, SettingChoosesCommandOrDevice) {
  {
    ScopedEnv printer("QD_PRINTER", "|lp -d office");
    PrinterTarget t = platform::dos::ConfiguredPrinter();
    EXPECT_EQ(t.kind, PrinterTarget::Kind::kCommand);
    EXPECT_EQ(t.command, "lp -d office");
  }
  {
    ScopedEnv printer("QD_PRINTER", "/dev/usb/lp0");
    PrinterTarget t = platform::dos::ConfiguredPrinter();
    EXPECT_EQ(t.kind, PrinterTarget::Kind::kDevice);
    EXPECT_EQ(t.device, "/dev/usb/lp0");
  }
  {
    ScopedEnv printer("QD_PRINTER", "|   ");
    EXPECT_EQ(platform::dos::ConfiguredPrinter().kind, PrinterTarget::Kind::kNone);
  }
}

TEST_F(PrinterTest, DefaultIsTheSpoolerWhenInstalled) {
  ScopedEnv printer("QD_PRINTER", nullptr);
  {
    ScopedEnv path("PATH", dir_.path().c_str());
    EXPECT_EQ(platform::dos::ConfiguredPrinter().kind, PrinterTarget::Kind::kNone);
    EXPECT_FALSE(platform::dos::PrinterTargetReady());
    OutputChannel channel;
    EXPECT_EQ(channel.OpenPrinter(), platform::dos::kIoDeviceWriteFault);
    EXPECT_FALSE(channel.IsOpen());
  }
  // A fake lp on PATH receives the job on its standard input; its chatter
  // on standard output goes nowhere.
  Script("lp", "echo 'request id is fake-1'; /bin/cat > " + Path("spooled"));
  ScopedEnv path("PATH", dir_.path().c_str());
  PrinterTarget t = platform::dos::ConfiguredPrinter();
  EXPECT_EQ(t.kind, PrinterTarget::Kind::kCommand);
  EXPECT_TRUE(t.command.empty());
  EXPECT_TRUE(platform::dos::PrinterTargetReady());
  OutputChannel channel;
  ASSERT_EQ(channel.OpenPrinter(), 0);
  EXPECT_EQ(channel.Write("Seite 1\r\n\x0C"), 0);
  EXPECT_EQ(channel.Close(), 0);
  EXPECT_EQ(dir_.Read("spooled"), "Seite 1\r\n\x0C");
}

TEST_F(PrinterTest, ReadinessAsksTheTarget) {
  struct Case {
    std::string setting;
    bool ready;
  };
  dir_.Write("device", "");
  const Case cases[] = {
      {"|cat > " + Path("out"), true},
      {"|" + Script("spool", "cat >/dev/null") + " -x", true},
      {"|no-such-spooler-here -d x", false},
      {"|" + Path("missing-script"), false},
      {Path("device"), true},
      {Path("no-device"), false},
      {dir_.path().string(), false},
  };
  for (const Case& c : cases) {
    ScopedEnv printer("QD_PRINTER", c.setting.c_str());
    EXPECT_EQ(platform::dos::PrinterTargetReady(), c.ready) << c.setting;
  }
}

TEST_F(PrinterTest, DeviceIsWrittenAfterWhatItHolds) {
  dir_.Write("device", "old\r\n");
  ScopedEnv printer("QD_PRINTER", Path("device").c_str());
  OutputChannel channel;
  ASSERT_EQ(channel.OpenPrinter(), 0);
  EXPECT_EQ(channel.Write("\x1B@neu"), 0);
  EXPECT_EQ(channel.Close(), 0);
  EXPECT_EQ(dir_.Read("device"), "old\r\n\x1B@neu");

  ScopedEnv missing("QD_PRINTER", Path("gone").c_str());
  EXPECT_EQ(channel.OpenPrinter(), platform::dos::kIoDeviceWriteFault);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "gone"));
}

TEST_F(PrinterTest, FailingSpoolCommandIsAFaultNotASignal) {
  {
    ScopedEnv printer("QD_PRINTER", "|exit 3");
    OutputChannel channel;
    ASSERT_EQ(channel.OpenPrinter(), 0);
    EXPECT_EQ(channel.Close(), platform::dos::kIoDeviceWriteFault);
  }
  // A reader that has gone: writing fails with a fault, and no SIGPIPE ends
  // the program. The command closes its input, then says so with a file.
  ScopedEnv printer("QD_PRINTER", ("|exec 0<&-; : > " + Path("gone")).c_str());
  OutputChannel channel;
  ASSERT_EQ(channel.OpenPrinter(), 0);
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(dir_ / "gone"); }));
  EXPECT_EQ(channel.Write(std::string(64 * 1024, 'x')), platform::dos::kIoDeviceWriteFault);
  EXPECT_EQ(channel.Close(), 0);
}

// A command that reads slowly holds up neither the writes nor the program:
// what it has not read waits in the channel, and the close hands it over
// whole before it waits for the command. This command reads nothing until
// the test lets it (a line through a pipe), which comes only after all the
// writes; were a write held up by it, the command would go on by itself
// after its own time limit and the writes would find it reading.
TEST_F(PrinterTest, SlowSpoolCommandDoesNotHoldUpTheWrites) {
  ASSERT_EQ(::mkfifo(Path("go").c_str(), 0600), 0);
  ScopedEnv printer("QD_PRINTER",
                    ("|timeout 30 head -n 1 " + Path("go") + " >/dev/null; cat > " + Path("out")).c_str());
  OutputChannel channel;
  ASSERT_EQ(channel.OpenPrinter(), 0);
  const std::string page(64 * 1024, 'x');
  for (int i = 0; i < 64; ++i) ASSERT_EQ(channel.Write(page), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "out")) << "the writes waited for the command";
  int go = -1;
  ASSERT_TRUE(WaitUntil([&] { return (go = ::open(Path("go").c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }));
  EXPECT_EQ(::write(go, "\n", 1), 1);
  ::close(go);
  EXPECT_EQ(channel.Close(), 0);
  EXPECT_EQ(std::filesystem::file_size(Path("out")), 64u * page.size());
}

TEST_F(PrinterTest, FilesAreCreatedOrEmptied) {
  dir_.Write("LISTE.TXT", "alter Inhalt, viel laenger");
  OutputChannel channel;
  ASSERT_EQ(channel.OpenFile(dir_ / "LISTE.TXT"), 0);
  EXPECT_EQ(channel.Write("neu"), 0);
  EXPECT_EQ(channel.Close(), 0);
  EXPECT_EQ(dir_.Read("LISTE.TXT"), "neu");

  EXPECT_EQ(channel.OpenFile(dir_ / "kein" / "X.TXT"), platform::dos::kIoPathNotFound);
  EXPECT_EQ(channel.OpenFile(dir_.path()), platform::dos::kIoAccessDenied);
  EXPECT_FALSE(channel.IsOpen());
  EXPECT_EQ(channel.Write("x"), platform::dos::kIoFileNotOpen);
  EXPECT_EQ(channel.Close(), 0);
}

}  // namespace
