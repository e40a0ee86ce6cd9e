/*
 * Keeps one list of reset functions, each with its stage, and runs them on request. ModuleReset
 * objects add themselves while the program's static objects are constructed, and ResetAllModules
 * later walks the list. Nothing is ever removed, so a reset registered once runs at every call.
 */
#include "support/module_resets.h"

#include <utility>
#include <vector>

#include "platform/recordengine/recordengine.h"
#include "shared/clock/screen_clock.h"
#include "shared/helpwindow/help_window.h"
#include "shared/mask/mask.h"
#include "shared/params/parameter_file.h"
#include "shared/records/memo_text.h"
#include "shared/records/record_file_unit.h"
#include "shared/tools/current_dir.h"
#include "shared/tools/list_output.h"
#include "shared/tools/print_settings.h"
#include "shared/trialbalance/trial_balance.h"

namespace testsupport {

namespace {

// A static inside the function is made on first use. Registrations from other source files may run
// before this file's own statics, and a plain global list might not exist yet by then.
std::vector<std::pair<ResetStage, void (*)()>>& Resets() {
  static std::vector<std::pair<ResetStage, void (*)()>> resets;
  return resets;
}

// The shared layer, registered here so that ResetAllModules always has it.
const ModuleReset kMemoTexts{ResetStage::kRecordUnits, records::ResetMemoTextModule};
// Statics of one file are constructed from top to bottom, so within the stage this runs after the
// memo texts.
const ModuleReset kUnits{ResetStage::kRecordUnits, records::ResetAllRecordFileUnits};
const ModuleReset kEngine{ResetStage::kPlatform, platform::recordengine::ResetRecordEngine};
const ModuleReset kMask{ResetStage::kShared, mask::ResetMaskModule};
const ModuleReset kClock{ResetStage::kShared, screenclock::ResetClockModule};
const ModuleReset kPrintSettings{ResetStage::kShared, tools::ResetPrintSettings};
const ModuleReset kListOutput{ResetStage::kShared, tools::ResetListOutputModule};
const ModuleReset kCurrentDir{ResetStage::kShared, tools::ResetCurrentDir};
const ModuleReset kHelpWindow{ResetStage::kShared, helpwindow::ResetHelpWindowModule};
const ModuleReset kParameterFiles{ResetStage::kShared, params::InitParameterFileUnit};
const ModuleReset kTrialBalance{ResetStage::kShared, trialbalance::ResetTrialBalance};

}  // namespace

ModuleReset::ModuleReset(ResetStage stage, void (*reset)()) { Resets().emplace_back(stage, reset); }

// Goes through the whole list once per stage, so the order of registration counts only within a
// stage: a program's reset that was registered first still runs after all the shared ones.
void ResetAllModules() {
  for (const ResetStage stage :
       {ResetStage::kRecordUnits, ResetStage::kPlatform, ResetStage::kShared, ResetStage::kProgram})
    for (const auto& [registered, reset] : Resets())
      if (registered == stage) reset();
}

}  // namespace testsupport
