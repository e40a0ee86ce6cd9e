// The article list: 15 rows over QDAR.000 in the order of its current key,
// in one of four layouts that share one row record: 1 number, description,
// stock, unit and sales price; 2 order number, supplier, stock, unit and
// purchase price; 3 number, description, stock, purchase price and stock
// value; 4 the same with the order number and order description.
#pragma once

#include <cstdint>
#include <string>

#include "platform/real48/real48.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"

namespace programs::articles {

inline constexpr int kLayoutCount = 4;

struct ArticleListRow {
  std::int32_t position;  // of the article in QDAR.000; 0 = empty row
  char number[10];
  char description[40];
  platform::real48::Real48 purchasePrice;
  platform::real48::Real48 salesPrice;
  std::int32_t supplier;
  char supplierText[40];  // "Name1 - Ort"; "?" when the supplier is not on file
  char orderNumber[10];
  char orderDescription[40];
  platform::real48::Real48 stock;
  char unit[6];
  platform::real48::Real48 stockValue;  // stock x purchase price
};

using ArticleList = listwindow::ListWindow<ArticleListRow>;

// The list of the running program (made on first use); Reset makes a fresh
// one (empty rows, cursor on row 1) for a new run.
listwindow::ProgramList<ArticleListRow>& ArticleRows();
ArticleList& ArticleListWindow();

// Name1 of the supplier with that number without its blanks around it,
// " - " and the town (the supplier file on key 0); found says whether the
// supplier is on file (when not, name and town are blank).
std::string SupplierNameAndTown(std::int32_t number, bool& found);

// Row n from the list's record buffer and the file's current position.
void FillArticleListRow(int n);
bool ScrollArticleList(int n);
std::int16_t ArticleListFieldCount();

// Shows the layout's list mask and binds it; the highlight keeps its row.
// Any layout other than 2-4 binds layout 1.
void BindArticleListLayout(std::int16_t layout);

}  // namespace programs::articles
