#include "programs/articles/articles_program.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "programs/articles/article_entry.h"
#include "programs/articles/article_list.h"
#include "programs/articles/article_print.h"
#include "programs/articles/article_search.h"
#include "programs/articles/article_state.h"
#include "programs/articles/stock_value.h"
#include "shared/listwindow/list_loop.h"
#include "shared/listwindow/type_ahead.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/params/parameter_numbers.h"
#include "shared/program/child_program.h"
#include "shared/program/list_program.h"
#include "shared/records/article_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/discard.h"

namespace programs::articles {

namespace key = mask::key;

namespace {

constexpr int kBase = params::kArticleParameterBase;

constexpr program::ProgramFile kFiles[] = {
    {records::OpenFileOf<records::ArticleUnit>, records::CloseFileOf<records::ArticleUnit>, "  Artikel   "},
    {records::OpenFileOf<records::SupplierUnit>, records::CloseFileOf<records::SupplierUnit>, " Lieferant  "},
};

constexpr program::ProgramDescription kProgram{.maskFile = "QDMODAR.MSK",
                                               .parameterBase = kBase,
                                               .files = kFiles,
                                               .exitKeys = {},
                                               .listAfterClock = true,
                                               .maskFileTexts = &program::kMaskFileTextsMixedCase};

// Layout and order out of range count as layout 1 and number order.
void ReadProgramParameters() {
  ArticleState& s = Articles();
  const char* const file = params::kMainParameterFile;
  tools::DiscardFlag(params::ReadParameter(file, kBase + params::ListOrderParameter, s.sortKey));
  s.sortKey = records::ArticleUnit().CheckedKeyNumber(s.sortKey);
  tools::DiscardFlag(params::ReadParameter(file, kBase + params::ListLayoutParameter, s.listLayout));
}

// F10: the next layout; the rows hold every field, so they stay as they are.
void NextLayout() { BindArticleListLayout(static_cast<std::int16_t>(Articles().listLayout % kLayoutCount + 1)); }

// The entry screen refills its row itself; after a new article the list
// goes on in its own order.
void Edit(std::int32_t& position, std::int16_t row, bool copy, const std::function<void(int row)>& /*refillRow*/) {
  Articles().copyArticle = copy;
  EditArticle(position, row);
  Articles().copyArticle = false;
  if (row == 0) records::ArticleUnit().SetKeyNumber(Articles().sortKey);
}

// The list is refilled from the article found while the search still stands.
void Search() {
  mask::OverSavedScreen([] {
    if (ShowArticleSearch()) ScrollArticleList(listwindow::kFromCurrent);
  });
}

bool ListKey(mask::KeyCode k) {
  switch (k) {
    case key::kF9: mask::OverSavedScreen(ShowStockValue); break;
    case key::kF10: NextLayout(); break;
    case key::kAltS: Search(); break;
    case key::kAltL:
      tools::DiscardFlag(program::StartChildProgram(kProgram, {"QDMODLI", records::OpenFileOf<records::SupplierUnit>}));
      break;
    default:
      // Letters, digits and the German umlauts open the search with the key typed.
      if (listwindow::StartsTypeAhead(k, '0')) listwindow::TypeAheadSearch(k);
      break;
  }
  return true;
}

program::ListProgram<ArticleListRow>& Program() {
  static program::ListProgram<ArticleListRow> program({
      .program = &kProgram,
      .list = ArticleRows,
      .showList = [] { BindArticleListLayout(Articles().listLayout); },
      .edit = Edit,
      .makesRecords = true,
      .print = PrintArticleList,
      .chooseOrder = ChooseArticleSortOrder,
      .key = ListKey,
      .listOutputName = []() -> std::string& { return Articles().listOutputName; },
      .prepare = ReadProgramParameters,
      .beforeList = [] { records::ArticleUnit().SetKeyNumber(Articles().sortKey); },
  });
  return program;
}

}  // namespace

void ResetArticleProgram() {
  ResetArticleState();
  Program().Reset();
}

int RunArticleProgram() { return Program().Run(); }

}  // namespace programs::articles
