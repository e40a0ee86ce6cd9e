// The reorganisation run as a user meets it: the run over the set-up's
// list, missing names, the job log, pauses and the stop question.
#include <filesystem>

#include "reorganisation_fixture.h"
#include "support/golden.h"

namespace programs::maintenance::test {
namespace {

TEST_F(ReorganisationTest, EveryRecordFileOfTheDataDirectoryOpens) {
  EXPECT_FALSE(Run({}, "Enter"));
  EXPECT_EQ(testsupport::ScreenCells(3, 15, 10), "DATREB.REO");
  for (int k = 1; k <= 13; ++k) EXPECT_NE(Result(k).find("  Erfolgreich ge\xC3\xB6""ffnet"), std::string::npos) << k;
  EXPECT_EQ(Result(13), "QDTXLI.000  Erfolgreich ge\xC3\xB6""ffnet");  // 14 files: the first has moved out
  EXPECT_EQ(Status(), "Keine Fehler aufgetreten!");
  EXPECT_TRUE(Run({}, "Enter Esc"));
  EXPECT_EQ(headless::ScreenLine(0), std::string(80, ' '));
}

TEST_F(ReorganisationTest, FailuresAreCountedAndNamed) {
  dir_.Write("LISTE.REO", "QDKB.000\r\n  FEHLT.000  \r\n\r\nQD.PRM\r\n");
  EXPECT_FALSE(Run({"LISTE"}, "Enter"));
  EXPECT_EQ(Result(1), "QDKB.000  Erfolgreich ge\xC3\xB6""ffnet");
  EXPECT_EQ(Result(2), "FEHLT.000  Fehler beim \xC3\x96""ffnen: (12) Datei nicht gefunden");
  EXPECT_NE(Result(3).find("  Fehler beim \xC3\x96""ffnen: ("), std::string::npos);  // a blank name
  EXPECT_EQ(Result(4), "QD.PRM  Fehler beim \xC3\x96""ffnen: (30) Keine Satzdatei");
  EXPECT_EQ(Status(), "3 Fehler aufgetreten!");
}

TEST_F(ReorganisationTest, TheJobLogOfOneRun) {
  dir_.Write("LISTE.REO", "QDKB.000\r\nFEHLT.000\r\n");
  EXPECT_TRUE(Run({"LISTE.REO"}, "Enter Esc"));
  testsupport::ExpectGolden("programs/maintenance/golden/one_run.jbl", dir_.Read("DATREB.JBL"));
}

TEST_F(ReorganisationTest, AMissingListIsShownAndLogged) {
  EXPECT_FALSE(Run({"KEINE"}, "Enter"));
  EXPECT_TRUE(ScreenShows("Die Dateiliste kann nicht ge\xC3\xB6""ffnet werden."));
  EXPECT_TRUE(Run({"KEINE"}, "Enter Enter Esc"));
  EXPECT_NE(dir_.Read("DATREB.JBL").find(">> Dateiliste KEINE.REO kann nicht ge\x94""ffnet werden! IOResult:  2 "),
            std::string::npos);
}

TEST_F(ReorganisationTest, KeysDuringTheRun) {
  dir_.Write("LISTE.REO", "QDKB.000\r\nQDKA.000\r\nQDBT.000\r\n");
  // Esc answered with no goes on; with yes stops the run.
  EXPECT_FALSE(Run({"LISTE"}, "Enter ahead:Esc \"n\" Enter"));
  EXPECT_EQ(Status(), "Keine Fehler aufgetreten!");
  EXPECT_FALSE(Run({"LISTE"}, "Enter ahead:Esc Enter"));
  EXPECT_EQ(Status(), "Reorganisation vom Benutzer abgebrochen!");
  EXPECT_EQ(Result(1), "");
  // Any other key pauses until the next one.
  EXPECT_FALSE(Run({"LISTE"}, "Enter ahead:\"x\""));
  EXPECT_EQ(Status(), "Reorganisation vom Benutzer angehalten! Weiter mit beliebiger Taste!");
  EXPECT_TRUE(Run({"LISTE"}, "Esc"));
  EXPECT_FALSE(std::filesystem::exists("DATREB.JBL"));  // no run, no line: the fresh log is erased
}

TEST_F(ReorganisationTest, F3EditsTheListButNoFileOfTheSuite) {
  for (const char* name : {"QDKB.000", "QD.PRM", "KASSE.DAT"}) {
    std::filesystem::copy_file("QDKB.000", "KASSE.DAT", std::filesystem::copy_options::overwrite_existing);
    const std::string before = dir_.Read(name);
    headless::ClearTones();
    EXPECT_FALSE(Run({name}, "F3")) << name;
    EXPECT_EQ(headless::Tones().size(), 1u) << name;
    EXPECT_EQ(dir_.Read(name), before) << name;
  }
  EXPECT_FALSE(Run({"NEU.REO"}, "F3"));
  EXPECT_TRUE(ScreenShows("Zeile 1"));  // a new list opens in the editor window
}

TEST_F(ReorganisationTest, StatusTexts) {
  EXPECT_EQ(ReorganisationStatusText(0), "Ok");
  EXPECT_EQ(ReorganisationStatusText(12), "(12) Datei nicht gefunden");
  EXPECT_EQ(ReorganisationStatusText(20), "(20) Satzverwaltung nicht geladen");
  EXPECT_EQ(ReorganisationStatusText(85), "(85) File in Use");
  EXPECT_EQ(ReorganisationStatusText(99), "(99) Demo Error");
  EXPECT_EQ(StartListName({"tag"}), "tag.REO");
  EXPECT_EQ(StartListName({"a.b"}), "a.b");
}

}  // namespace
}  // namespace programs::maintenance::test
