// The address list: 15 rows over QDKU.000 or QDLI.000 in the list order.
// View 1 shows number, Name 1, PLZ and Ort; view 2 number, Name 1 and the
// three texts at offsets 312, 352 and 360, with one (customers) or two
// (suppliers) further fields bound to nothing. F10 switches the views and
// keeps the highlighted row.
#pragma once

#include <cstdint>

#include "shared/listwindow/list_window.h"
#include "shared/listwindow/program_list.h"

namespace programs::addresses {

// One row, as the list keeps it (both programs fill all of it).
struct AddressListRow {
  std::int32_t position;  // of the address; 0 = empty row
  std::int32_t number;
  char name1[40];
  char name2[40];
  char postBox[40];
  char street[40];
  char postcode[8];
  char town[40];
  char text312[40];
  char text352[8];
  char text360[10];
  char telephone[20];
  char telefax[20];
  char placeholderValue[20];
};

using AddressList = listwindow::ListWindow<AddressListRow>;

// The list of the running program (made on first use over its file).
listwindow::ProgramList<AddressListRow>& AddressRows();

// View 2 when layout is 2, else view 1; the layout is kept in the state.
void BindAddressListLayout(std::int16_t layout);
// F10: the other view.
void SwitchAddressListLayout();

}  // namespace programs::addresses
