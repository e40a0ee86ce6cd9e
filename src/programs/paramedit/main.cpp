// QVCHGDTA, the parameter-file editor.
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "programs/paramedit/parameter_editor.h"

// Returns 1 when the terminal cannot be set up. The program name is skipped, and an argc of 0
// gives an empty list.
int main(int argc, char** argv) {
  if (!platform::console::UseTerminal()) return 1;
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int code = programs::paramedit::RunParameterEditor(args);
  platform::console::RestoreTerminal();
  return code;
}
