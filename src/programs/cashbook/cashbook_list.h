// The cash-book list: 15 rows over QDKB.000, newest entry at the top, in
// the layout and order of the program state. Layout 1 shows number, date,
// payment kind and the amount as income or expense; layout 2 the cost type
// with its name, the VAT rate, the VAT amount and the amount; layout 3 the
// customer or supplier with the town in place of the payment kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/real48/real48.h"
#include "shared/records/shared_records.h"
#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"

namespace programs::cashbook {

struct CashBookListRow {
  std::int32_t position;  // of the entry in QDKB.000; 0 = empty row
  std::int32_t number;
  char date[8];           // JJJJMMTT
  char name[40];          // layout 3: partner name " - " town
  char costType[4];
  char costTypeName[30];  // layout 2
  char paymentKind[2];    // K, B or P and the reserved byte
  platform::real48::Real48 vatRate;
  platform::real48::Real48 vatAmount;
  platform::real48::Real48 amount;  // gross or net, as the list shows amounts
  char incomeText[10];
  char expenseText[10];
};

using CashBookList = listwindow::ListWindow<CashBookListRow>;

// The list of the running program (made on first use); Reset makes a fresh
// one (empty rows, cursor on row 1) for a new run.
listwindow::ProgramList<CashBookListRow>& CashBookRows();
CashBookList& CashBookListWindow();

// The amount as the list shows it: two decimals and a decimal point,
// right-aligned to at least 10 characters, cut to its first 10.
void AmountListText(const platform::real48::Real48& amount, char (&text)[10]);

// The list's rows and the printed cash book look cost types, customers and
// suppliers up by number: their files on key 0.
void UseNumberKeys();

// "name - town" of the entry's partner, its customer (customer true) or its
// supplier: Name1 without the blanks around it, " - " and the 40 characters
// of Ort; the cleared record's fields when it is not on file.
std::string PartnerNameAndTown(const records::CashBookRecord& entry, bool customer);

// Row n from the list's record buffer and the file's current position.
void FillCashBookListRow(int n);
bool ScrollCashBookList(int n);
std::int16_t CashBookListFieldCount();

// Shows the layout's list mask and binds it; the highlight keeps its row.
// Any layout other than 2 and 3 binds layout 1.
void BindCashBookListLayout(std::int16_t layout);
void BindCashBookListLayout1();
void BindCashBookListLayout2();
void BindCashBookListLayout3();

}  // namespace programs::cashbook
