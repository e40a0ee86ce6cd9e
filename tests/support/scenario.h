// A program run on the headless console with a key script, from a clean
// start of every module (module_resets.h). The program is anything that
// runs it and returns its exit code: a function or a lambda that passes
// arguments.
//
//   EXPECT_FALSE(testsupport::RunScenario(RunCashBookProgram, "F3 Esc"));
//   testsupport::RunScenario([&] { return RunReorganisation(args); }, script);
#pragma once

#include <string_view>

#include "platform/console/console.h"
#include "support/module_resets.h"

namespace testsupport {

// True when the program ended by itself (its exit code in *exitCode), false
// when the script ran out first: the screen is then the one it waited on.
template <typename Program>
bool RunScenario(Program&& program, std::string_view script, int* exitCode = nullptr) {
  ResetAllModules();
  platform::console::headless::SetScript(script);
  try {
    const int code = program();
    if (exitCode) *exitCode = code;
  } catch (const platform::console::ScriptExhausted&) {
    return false;
  }
  return true;
}

}  // namespace testsupport
