// MSKSHW [mask number] [M:mask file]
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "programs/display/mask_show.h"

int main(int argc, char** argv) {
  if (!platform::console::UseTerminal()) return 1;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int code = programs::display::RunMaskShow(args);
  // The shown mask, or the text written instead, stays after the end.
  platform::console::KeepScreenAtEnd();
  platform::console::RestoreTerminal();
  return code;
}
