// What the run's open does to record files another program left or holds:
// a change cut off in the middle is rolled back, a file locked by another
// program is reported as in use.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "reorganisation_fixture.h"

namespace programs::maintenance::test {
namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A writer of two record files in one transaction, its changes spilled into
// the files, that dies before the commit: both files keep a hot journal.
void DieInTheMiddleOfATwoFileChange() {
  const pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    if (sqlite3_open("QDKB.000", &db) != SQLITE_OK) _exit(1);
    const bool done = Exec(db, "ATTACH 'QDKA.000' AS second") &&
                      Exec(db, "PRAGMA main.cache_size = 2; PRAGMA second.cache_size = 2") && Exec(db, "BEGIN") &&
                      Exec(db, "CREATE TABLE main.unfinished(x); CREATE TABLE second.unfinished(x)") &&
                      Exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO main.unfinished SELECT randomblob(900) FROM n") &&
                      Exec(db,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                           "INSERT INTO second.unfinished SELECT randomblob(900) FROM n");
    _exit(done ? 0 : 2);  // no commit, no close
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(ReorganisationTest, AChangeCutOffInTheMiddleIsRolledBack) {
  ResetModules();
  const std::string cashBook = dir_.Read("QDKB.000"), costTypes = dir_.Read("QDKA.000");
  DieInTheMiddleOfATwoFileChange();
  ASSERT_TRUE(std::filesystem::exists("QDKB.000-journal"));
  ASSERT_TRUE(std::filesystem::exists("QDKA.000-journal"));
  ASSERT_NE(dir_.Read("QDKB.000"), cashBook);  // the half change is in the files
  dir_.Write("LISTE.REO", "QDKB.000\r\nQDKA.000\r\n");
  EXPECT_TRUE(Run({"LISTE"}, "Enter Esc"));
  EXPECT_EQ(dir_.Read("QDKB.000"), cashBook);
  EXPECT_EQ(dir_.Read("QDKA.000"), costTypes);
  EXPECT_FALSE(std::filesystem::exists("QDKB.000-journal"));
  EXPECT_FALSE(std::filesystem::exists("QDKA.000-journal"));
  const std::string log = dir_.Read("DATREB.JBL");
  EXPECT_NE(log.find(">> QDKB.000  Erfolgreich ge\x94""ffnet \r\n>> QDKA.000  Erfolgreich ge\x94""ffnet \r\n"),
            std::string::npos);
  EXPECT_NE(log.find(">> Keine Fehler aufgetreten! "), std::string::npos);
}

TEST_F(ReorganisationTest, AFileLockedByAnotherProgramIsInUse) {
  ResetModules();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    sqlite3* db = nullptr;
    char ok = sqlite3_open("QDKA.000", &db) == SQLITE_OK && Exec(db, "BEGIN EXCLUSIVE") ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  dir_.Write("LISTE.REO", "QDKB.000\r\nQDKA.000\r\n");
  ResetModules();
  platform::recordengine::SetLockWait(200);
  headless::SetScript("Enter");
  EXPECT_THROW(RunReorganisation({"LISTE"}), platform::console::ScriptExhausted);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(ready[0]);
  close(ready[1]);
  EXPECT_EQ(Result(2), "QDKA.000  Fehler beim \xC3\x96""ffnen: (85) File in Use");
  EXPECT_EQ(Status(), "1 Fehler aufgetreten!");
  EXPECT_NE(dir_.Read("DATREB.JBL").find(">> QDKA.000  Fehler beim \x99""ffnen: (85) File in Use \r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace programs::maintenance::test
