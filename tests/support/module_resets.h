// One reset of every module a test has linked, so that each scenario starts
// as a program does. The shared modules are registered here; a program's
// tests register the program's own resets once, next to their fixture:
//
//   inline const testsupport::ModuleReset kCashBookReset{testsupport::ResetStage::kProgram,
//                                                        programs::cashbook::ResetCashBookProgram};
//
// and every fixture calls testsupport::ResetAllModules().
#pragma once

namespace testsupport {

// The order of the resets: the record-file units close their files before
// the engine forgets them, the programs come last.
enum class ResetStage { kRecordUnits, kPlatform, kShared, kProgram };

class ModuleReset {
 public:
  ModuleReset(ResetStage stage, void (*reset)());
};

// Runs every registered reset, stage by stage, each stage in the order of
// registration.
void ResetAllModules();

}  // namespace testsupport
