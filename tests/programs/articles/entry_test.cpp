// The article entry screen: new articles with their defaults, the order
// data that follow the article data, the stock receipt, saving without
// changing stored values, copies, the delete and the mended failures.
#include <string>

#include "article_fixture.h"
#include "programs/articles/article_entry.h"
#include "programs/articles/article_state.h"
#include "platform/recordengine/recordengine.h"
#include "support/record_calls.h"

namespace programs::articles::test {
namespace {

// Key scripts drive the entry screen, and the tests compare the cells shown, the tones sounded and
// the record read back afterwards. Run starts the whole program at its list, where Enter opens an
// article, F3 a new one and F4 a copy; tests that need a position gone stale call EditArticle
// themselves after OpenAsTheProgram. Counted in Downs from the article number, the sales price is
// the fourth field, the supplier the fifth, the order number the sixth and the unit the tenth. The
// constants are screen positions for Cells.
constexpr int kNumberRow = 5;
constexpr int kFieldColumn = 21;
constexpr int kOrderNumberRow = 14;
constexpr int kStockRow = 18;
constexpr int kUnitColumn = 45;
constexpr int kMessageRow = 19;

class ArticleEntryTest : public ArticleTest {
 protected:
  // The base set-up has to come first, as it makes the data directory. Supplier 70001 must exist
  // because a save with an unknown supplier is refused.
  void SetUp() override {
    ArticleTest::SetUp();
    AddSupplier(70001, "Papier Nord GmbH", "Hamburg");
  }
  static double Stock(const ArticleRecord& a) { return a.Value(ArticleRecord::kStock); }

  // The program's files and mask file open, as the list has them, for a
  // call of the entry screen on its own.
  static void OpenAsTheProgram() {
    // The reset comes before the opens, so that they start from fresh module state. StoredArticles
    // resets the modules again, so a test that reads back and then calls the screen once more must
    // call this again.
    ResetAllModules();
    ASSERT_EQ(mask::OpenMaskFile("QDMODAR.MSK"), 0);
    ASSERT_TRUE(records::ArticleUnit().OpenFile());
    ASSERT_TRUE(records::SupplierUnit().OpenFile());
  }
  // Looks the article up by its number over key 0 and returns the record position that EditArticle
  // and DeleteRecord take. A number not found fails the test but does not stop it.
  static std::int32_t PositionOf(const char* number) {
    ArticleRecord rec;
    rec.Clear();
    rec.SetText(ArticleRecord::kNumber, number);
    records::ArticleUnit().SetKeyNumber(0);
    EXPECT_TRUE(records::ArticleUnit().GetRecord(5, rec)) << number;
    return records::ArticleUnit().GetPosition();
  }
};

TEST_F(ArticleEntryTest, NewArticleStartsWithTheDefaultUnitAndSupplier) {
  SetParameter(71, 70001);
  // The literal is split because c is a hex digit: unsplit, the escape would run on into "ck".
  SetParameter(72, "St\x81" "ck");
  EXPECT_FALSE(Run("F3"));
  EXPECT_EQ(Cells(kStockRow, kUnitColumn, 6), "Stück ");
  EXPECT_EQ(Cells(12, kFieldColumn, 6), " 70001");
  EXPECT_EQ(Cells(12, 28, 16), "Papier Nord GmbH");
  EXPECT_EQ(Cells(9, 41, 18), "Preise incl. MwSt.");

  SetParameter(72, "Packungen");
  SetParameter(73, "NETTO");
  EXPECT_FALSE(Run("F3"));
  // The unit field holds six characters, so the nine of "Packungen" are cut to "Packun".
  EXPECT_EQ(Cells(kStockRow, kUnitColumn, 6), "Packun");
  EXPECT_EQ(Cells(9, 41, 18), "Preise zzgl. MwSt.");
}

TEST_F(ArticleEntryTest, OrderDataFollowTheArticleDataWhileItIsNew) {
  // No F2 here: the order fields are already filled on the screen as each article field is left,
  // before anything is stored.
  EXPECT_FALSE(Run("F3 \"A-1\" Enter \"Papier\" Enter"));
  EXPECT_EQ(Cells(kOrderNumberRow, kFieldColumn, 10), "A-1       ");
  EXPECT_EQ(Cells(kOrderNumberRow + 1, kFieldColumn, 6), "Papier");
  EXPECT_FALSE(Run("F3 \"A-1\" Enter \"Papier\" Enter F2"));
  const ArticleRecord stored = StoredArticle("A-1");
  EXPECT_EQ(stored.Text(ArticleRecord::kOrderNumber), "A-1       ");
  EXPECT_EQ(stored.Text(ArticleRecord::kOrderDescription).substr(0, 7), "Papier ");

  // Stored, a blank order number stays blank.
  EXPECT_FALSE(Run("Enter Down Down Down Down Down Down Ctrl-E F2"));
  // Ctrl-E emptied the field; the save must not fill it again from the article number, as happens
  // while the article is new.
  EXPECT_EQ(StoredArticle("A-1").Text(ArticleRecord::kOrderNumber), std::string(10, ' '));
}

TEST_F(ArticleEntryTest, StockReceiptAddsToTheStoredStockAndIsStoredOnlyWithTheArticle) {
  AddArticles({{"10-1", "Papier", 2.35, 4.49, 70001, 10.125}});
  EXPECT_FALSE(Run("Enter F9 \"12.5\" Enter"));
  // 10.125 + 12.5 = 22.625, shown rounded to two decimals; the record further down keeps 22.625.
  EXPECT_EQ(Cells(kStockRow, kFieldColumn, 10), "     22.63");
  EXPECT_FALSE(Run("Enter F9 \"12.5\" Enter Esc"));
  EXPECT_EQ(Stock(StoredArticle("10-1")), 10.125);
  EXPECT_FALSE(Run("Enter F9 \"12.5\" Enter F2"));
  // Exactly one receipt is in the stock: had either unsaved run above left its 12.5 behind, this
  // would be 35.125 or more.
  EXPECT_EQ(Stock(StoredArticle("10-1")), 22.625);
  EXPECT_FALSE(Run("Enter F9 \"5\" Esc F2"));  // Esc in the receipt adds nothing
  EXPECT_EQ(Stock(StoredArticle("10-1")), 22.625);
}

TEST_F(ArticleEntryTest, SavingUnchangedKeepsStoredValuesAndAChangedOneIsStored) {
  // The values have more decimals than the screen keeps: a stock of 0.3333 taken back from its
  // two-decimal field would be stored as 0.33.
  AddArticles({{"10-1", "Papier", 1.2345, 2.999, 70001, 0.3333}});
  EXPECT_FALSE(Run("Enter F2"));
  ArticleRecord stored = StoredArticle("10-1");
  // Compared as Real48, since 1.2345 has no exact binary form and would not come back from 48 bits
  // as the same double. 3.5 below is exact and can be compared as a double.
  EXPECT_EQ(stored.Get(ArticleRecord::kPurchasePrice), platform::real48::Real48::FromDouble(1.2345));
  EXPECT_EQ(stored.Get(ArticleRecord::kSalesPrice), platform::real48::Real48::FromDouble(2.999));
  EXPECT_EQ(stored.Get(ArticleRecord::kStock), platform::real48::Real48::FromDouble(0.3333));

  EXPECT_FALSE(Run("Enter Down Down Down Down Ctrl-E \"3.5\" F2"));
  stored = StoredArticle("10-1");
  EXPECT_EQ(stored.Value(ArticleRecord::kSalesPrice), 3.5);
  EXPECT_EQ(stored.Get(ArticleRecord::kPurchasePrice), platform::real48::Real48::FromDouble(1.2345));
}

TEST_F(ArticleEntryTest, EnterInTheUnitSavesLikeF2) {
  AddArticles({{"10-1", "Papier", 1, 2, 70001, 5}});
  EXPECT_FALSE(Run("Enter Down Down Down Down Down Down Down Down Down Down Ctrl-E \"Karton\" Enter"));
  EXPECT_EQ(StoredArticle("10-1").Text(ArticleRecord::kUnit), "Karton");
}

TEST_F(ArticleEntryTest, MessagesForAMissingNumberAndAnUnknownSupplier) {
  AddArticles({{"10-1", "Papier"}});
  EXPECT_FALSE(Run("F3 F2"));
  // Messages are right-aligned in the 40 cells from column 37: 13 blanks and 27 characters here,
  // 16 and 24 for the supplier message.
  EXPECT_EQ(Cells(kMessageRow, 37, 40), std::string(13, ' ') + "Bitte Artikelnummer angeben");
  EXPECT_EQ(ToneCount(), 1u);
  EXPECT_FALSE(Run("F3 \"X-1\" Down Down Down Down Down Ctrl-E \"99\" F2"));
  EXPECT_EQ(Cells(kMessageRow, 37, 40), std::string(16, ' ') + "Lieferant nicht gefunden");
  EXPECT_EQ(StoredArticles().size(), 1u);
  // Enter on an unknown supplier only beeps; on a known one it goes on.
  EXPECT_FALSE(Run("F3 Down Down Down Down Down Ctrl-E \"99\" Enter"));
  EXPECT_EQ(ToneCount(), 1u);
  EXPECT_FALSE(Run("F3 Down Down Down Down Down Ctrl-E \"70001\" Enter \"B-1\""));
  EXPECT_EQ(ToneCount(), 0u);
  EXPECT_EQ(Cells(kOrderNumberRow, kFieldColumn, 3), "B-1");
}

// A full supplier number waits for Enter; a refused one shows no name.
TEST_F(ArticleEntryTest, FullSupplierNumberWaitsForItsCheck) {
  constexpr int kSupplierRow = 12;
  // The leading zero fills all six places of the field while the value stays 70001, a supplier
  // that exists. The cursor must still not move on by itself.
  const std::string toSupplier = "F3 \"X-1\" Down Down Down Down Down Ctrl-E \"070001\"";
  EXPECT_FALSE(Run(toSupplier));
  int row = 0, column = 0;
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, kSupplierRow);
  // Enter accepts 70001 and moves on, Up comes back, and 999999 is refused. The cursor stays, and
  // the name shown for 70001 must be gone.
  EXPECT_FALSE(Run(toSupplier + " Enter Up \"999999\" Enter"));
  platform::console::GetCursorPosition(row, column);
  EXPECT_EQ(row, kSupplierRow);
  EXPECT_EQ(Cells(kSupplierRow, 28, 40), std::string(40, ' '));
}

TEST_F(ArticleEntryTest, SupplierSteppedWithPageKeysAndTheEndSaysSo) {
  AddSupplier(70002, "Zweiter", "Berlin");
  AddArticles({{"10-1", "Papier"}});
  // There are two suppliers and the field starts without one, so the second PgDn reaches 70002 and
  // a third has nowhere to go.
  EXPECT_FALSE(Run("F3 Down Down Down Down Down PgDn PgDn"));
  EXPECT_EQ(Cells(12, 28, 7), "Zweiter");
  EXPECT_EQ(ToneCount(), 0u);
  EXPECT_FALSE(Run("F3 Down Down Down Down Down PgDn PgDn PgDn"));
  EXPECT_EQ(Cells(kMessageRow, 57, 20), "Anfang/Ende erreicht");
  EXPECT_EQ(ToneCount(), 1u);
}

TEST_F(ArticleEntryTest, CopyKeepsSupplierAndOrderDataAndADuplicateNumberStays) {
  AddArticles({{"10-1", "Papier", 1, 2, 70001, 5, "Pack", "", "KP-80", "Bestell"}});
  EXPECT_FALSE(Run("F4"));
  EXPECT_EQ(Cells(5, 68, 9), " Kopiert ");
  EXPECT_EQ(Cells(kOrderNumberRow, kFieldColumn, 5), "KP-80");
  // The same number: the duplicate-key box, then the screen stays.
  EXPECT_FALSE(Run("F4 F2 Esc"));
  EXPECT_EQ(Cells(5, 68, 9), " Kopiert ");
  EXPECT_EQ(StoredArticles().size(), 1u);
  // Unlike in a new article, the order number does not follow the number typed: it stays KP-80
  // when 10-1 becomes 10-2.
  EXPECT_FALSE(Run("F4 Ctrl-E \"10-2\" F2"));
  const ArticleRecord copy = StoredArticle("10-2");
  EXPECT_EQ(copy.Get(ArticleRecord::kSupplier), 70001);
  EXPECT_EQ(copy.Text(ArticleRecord::kOrderNumber), "KP-80     ");
}

TEST_F(ArticleEntryTest, DeleteAfterTheQuestionAndNotForANewArticle) {
  AddArticles({{"10-1", "Papier"}, {"20-1", "Ordner"}});
  EXPECT_FALSE(Run("F3 F8"));
  EXPECT_TRUE(ScreenHas("Artikelnummer"));
  // Down selects 20-1, the first Enter opens it, and the second answers the question after F8.
  // 10-1 is then left in the first list row.
  EXPECT_FALSE(Run("Down Enter F8 Enter"));
  ASSERT_EQ(StoredArticles().size(), 1u);
  EXPECT_EQ(Cells(6, 2, 4), "10-1");
}

// Another user deletes the article while it is on the screen: the save
// ends the screen and changes no other article; the delete is refused and
// the screen stays.
TEST_F(ArticleEntryTest, ArticleGoneWhileOnTheScreenChangesNothingElse) {
  // Static, so that the idle handler can use it without a capture. It is set anew in each pass
  // before the script's Idle lets the handler delete that record.
  static std::int32_t gone;
  platform::console::SetIdleHandler([] { EXPECT_TRUE(records::ArticleUnit().DeleteRecord(gone)); }, 1000);
  AddArticles({{"20-1", "Ordner", 3, 4}});
  for (const bool saving : {true, false}) {
    SCOPED_TRACE(saving ? "F2" : "F8");
    AddArticles({{"10-1", "Papier", 1, 2}});
    OpenAsTheProgram();
    std::int32_t position = PositionOf("10-1");
    // EditArticle changes the position it is given, so the original value is kept here for the
    // handler and for the comparison after F8.
    gone = position;
    headless::ClearTones();
    if (saving) {
      // Esc closes the status box; the screen then ends by itself and sets the position to 0,
      // which tells the caller that the article is gone.
      headless::SetScript("Idle F2 Esc");
      EditArticle(position, 0);
      EXPECT_EQ(position, 0);
    } else {
      // Enter answers the question and Esc closes the status box. The screen stays open and asks
      // for another key, so running out of script is the expected end.
      headless::SetScript("Idle F8 Enter Esc");
      EXPECT_THROW(EditArticle(position, 0), platform::console::ScriptExhausted);
      EXPECT_EQ(position, gone);
      EXPECT_TRUE(ScreenHas("Artikelnummer"));
    }
    EXPECT_EQ(ToneCount(), 1u);  // the status box of the save or of the delete
    const std::vector<ArticleRecord> left = StoredArticles();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Text(ArticleRecord::kDescription).substr(0, 6), "Ordner");
    EXPECT_EQ(left[0].Value(ArticleRecord::kPurchasePrice), 3);
  }
  // The handler outlives the module resets of the passes above; left in place, it would go on
  // deleting at later idle times.
  platform::console::SetIdleHandler(nullptr, 0);
}

// Another program (invoicing) books 3 of the 35 in stock while the article
// is on the screen: the save of a changed description is refused with
// "(80) Conflict" and the stock stays 32; so is a receipt, and the screen
// stays with it; read again, the receipt of 10 stores 42.
TEST_F(ArticleEntryTest, StockBookedByAnotherProgramIsNotOverwritten) {
  AddArticles({{"10-1", "Papier", 1, 2, 70001, 35}});
  // Counts the direct reads needed just to open the article, so that the other program's change
  // can be timed from it without a fixed number that a further read in the program would upset.
  const int openingReads =
      testsupport::CountCalls(platform::recordengine::kOpGetDirect, [] { EXPECT_FALSE(Run("Enter")); });
  // Between the screen's read and its save another program changes 10-1.
  const auto otherProgram = [openingReads](testsupport::RecordCallWatch& calls, void (*change)(ArticleRecord&)) {
    // The change comes at the first direct read or update after the opening, so it falls in the
    // save whether that begins by reading the record again or by writing it.
    calls.OtherProgramActs(records::kArticleFile, {platform::recordengine::kOpGetDirect, platform::recordengine::kOpUpdate},
                           openingReads + 1, [change](records::RecordFileUnit& unit) {
                             ArticleRecord rec;
                             rec.SetText(ArticleRecord::kNumber, "10-1");
                             ASSERT_TRUE(unit.GetRecord(5, rec.bytes));
                             change(rec);
                             ASSERT_TRUE(unit.UpdateRecord(rec.bytes));
                           });
  };
  {
    testsupport::RecordCallWatch calls;
    otherProgram(calls, [](ArticleRecord& a) { a.SetValue(ArticleRecord::kStock, a.Value(ArticleRecord::kStock) - 3); });
    EXPECT_FALSE(Run("Enter Enter Ctrl-E \"Karton\" F2"));
    EXPECT_NE(Line(24).find("(80) Conflict QDAR.000"), std::string::npos) << Line(24);
  }
  EXPECT_EQ(Stock(StoredArticle("10-1")), 32);
  EXPECT_EQ(StoredArticle("10-1").Text(ArticleRecord::kDescription).substr(0, 7), "Papier ");
  {
    testsupport::RecordCallWatch calls;
    // Only the second description changes this time, not the stock: a change to any field the user
    // did not touch must also refuse the save.
    otherProgram(calls, [](ArticleRecord& a) { a.SetText(ArticleRecord::kDescription2, "anders"); });
    EXPECT_FALSE(Run("Enter F9 \"10\" Enter F2 Space"));
    EXPECT_TRUE(ScreenHas("Artikelnummer"));
    // 32 in stock and the receipt of 10: the refused save leaves the sum on the screen, while the
    // file still holds 32.
    EXPECT_EQ(Cells(kStockRow, kFieldColumn, 10), "     42.00");
  }
  EXPECT_EQ(Stock(StoredArticle("10-1")), 32);
  EXPECT_FALSE(Run("Enter F9 \"10\" Enter F2"));
  EXPECT_EQ(Stock(StoredArticle("10-1")), 42);
}

TEST_F(ArticleEntryTest, RefusedDeleteIsShownAndTheArticleAndTheScreenStay) {
  AddArticles({{"10-1", "Papier"}});
  testsupport::RecordCallWatch calls;
  // The first delete call fails with status 80, the conflict status, without another program
  // having to change the record.
  calls.FailCall(1, 80, platform::recordengine::kOpDelete);
  EXPECT_FALSE(Run("Enter F8 Enter Esc"));
  EXPECT_TRUE(ScreenHas("Artikelnummer"));
  EXPECT_EQ(ToneCount(), 1u);
  EXPECT_EQ(StoredArticles().size(), 1u);
}

TEST_F(ArticleEntryTest, ArticleThatCannotBeReadIsNotShown) {
  AddArticles({{"10-1", "Papier"}});
  OpenAsTheProgram();
  std::int32_t position = PositionOf("10-1");
  // The position is now stale before the screen opens. The single Esc closes the status box, and
  // the position comes back as 0, as after a save of an article that is gone.
  ASSERT_TRUE(records::ArticleUnit().DeleteRecord(position));
  headless::SetScript("Esc");
  EditArticle(position, 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(ToneCount(), 1u);
  EXPECT_EQ(headless::KeysLeft(), 0u);
}

}  // namespace
}  // namespace programs::articles::test
