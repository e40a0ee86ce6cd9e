// The cash-book program's resets in the registry of module resets (with
// those of its reports), so that ResetAllModules puts every module it uses
// back to its state at program start and each scenario (and each benchmark
// run) starts afresh.
#pragma once

#include "programs/cashbook/cashbook_program.h"
#include "programs/cashbook/reports/report_modules.h"
#include "support/module_resets.h"

namespace programs::cashbook {

inline const testsupport::ModuleReset kCashBookProgramReset{testsupport::ResetStage::kProgram,
                                                            ResetCashBookProgram};

using testsupport::ResetAllModules;

}  // namespace programs::cashbook
