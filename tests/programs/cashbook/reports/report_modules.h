// The resets of the cash book's evaluation menu and reports in the registry
// of module resets (the program's own are in cashbook_modules.h).
#pragma once

#include "programs/cashbook/account_sheets.h"
#include "programs/cashbook/cash_book_print.h"
#include "programs/cashbook/cashbook_state.h"
#include "programs/cashbook/evaluation_menu.h"
#include "programs/cashbook/journal_print.h"
#include "programs/cashbook/quick_evaluations.h"
#include "programs/cashbook/short_report.h"
#include "programs/cashbook/vat_summary.h"
#include "support/module_resets.h"

namespace programs::cashbook {

namespace reportresets {
using testsupport::ModuleReset;
using testsupport::ResetStage;
inline const ModuleReset kState{ResetStage::kProgram, ResetCashBookState};
inline const ModuleReset kCashBookPrint{ResetStage::kProgram, ResetCashBookPrint};
inline const ModuleReset kJournal{ResetStage::kProgram, ResetJournalPrint};
inline const ModuleReset kAccountSheets{ResetStage::kProgram, ResetAccountSheets};
inline const ModuleReset kVatSummary{ResetStage::kProgram, ResetVatSummary};
inline const ModuleReset kBwa{ResetStage::kProgram, ResetBwaReport};
inline const ModuleReset kQuickEvaluations{ResetStage::kProgram, ResetQuickEvaluations};
inline const ModuleReset kEvaluationMenu{ResetStage::kProgram, ResetEvaluationMenu};
}  // namespace reportresets

}  // namespace programs::cashbook
