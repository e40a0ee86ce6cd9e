// On a pseudo-terminal: what a program shows as it ends (the mask MSKSHW
// shows, the text a program writes when it cannot start) stays on the
// terminal afterwards, where the user can read it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/program_terminal.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ProgramTerminal;

// The terminal is blanked by "ESC [ 2 J"; none may follow the shown text.
void ExpectShownAtEnd(const char* program, const ProgramTerminal::Environment& environment,
                      const std::vector<std::string>& arguments, const std::string& shown) {
  ProgramTerminal terminal;
  ASSERT_TRUE(terminal.Start(program, environment, arguments));
  const int status = terminal.WaitForEnd(10);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string& output = terminal.Output();
  const std::size_t at = output.rfind(shown);
  ASSERT_NE(at, std::string::npos) << output;
  EXPECT_EQ(output.find("\x1b[2J", at), std::string::npos);
}

TEST(EndScreenTest, MaskShowLeavesItsMaskOrItsTextStanding) {
  struct Case {
    std::vector<std::string> arguments;
    std::string shown;
  };
  const Case cases[] = {
      {{"3", "M:QDMODKB"}, "Buchungsnummer"},
      {{}, "Parameter fehlen"},
      {{"M:NICHTDA"}, "Datei NICHTDA.MSK nicht gefunden"},
  };
  const std::string program = std::string(SUITE_BIN_DIR) + "/MSKSHW";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ExpectShownAtEnd(program.c_str(), {{"PATH", SUITE_BIN_DIR}}, c.arguments, c.shown);
  }
}

// A program whose mask file is nowhere on its search path says so and ends.
TEST(EndScreenTest, AProgramWithoutItsMaskFileLeavesItsMessageStanding) {
  const fs::path dir = fs::temp_directory_path() / ("end-screen-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path program = dir / "QDMODBT";
  fs::copy_file(fs::path(SUITE_BIN_DIR) / "QDMODBT", program, fs::copy_options::overwrite_existing);
  ExpectShownAtEnd(program.c_str(), {{"PATH", dir.string()}, {"QVPATH", dir.string()}}, {},
                   "Maskendatei nicht gefunden");
  fs::remove_all(dir);
}

}  // namespace
