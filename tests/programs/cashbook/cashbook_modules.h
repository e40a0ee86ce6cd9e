// Puts every module the cash-book program uses back to its state at program
// start, so that each scenario (and each benchmark run) starts afresh.
#pragma once

#include "platform/recordengine/recordengine.h"
#include "programs/cashbook/cashbook_program.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/records/booking_text_file.h"
#include "shared/records/cash_book_file.h"
#include "shared/records/cost_type_file.h"
#include "shared/records/customer_file.h"
#include "shared/records/supplier_file.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"

namespace programs::cashbook {

inline void ResetAllModules() {
  records::ResetCashBookUnit();
  records::ResetCostTypeUnit();
  records::ResetBookingTextUnit();
  records::ResetCustomerUnit();
  records::ResetSupplierUnit();
  platform::recordengine::ResetRecordEngine();
  mask::ResetMaskModule();
  screenclock::ResetClockModule();
  tools::ResetPrintSettings();
  tools::ResetListOutputModule();
  helpwindow::ResetHelpWindowModule();
  params::InitParameterFileUnit();
  ResetCashBookProgram();
}

}  // namespace programs::cashbook
