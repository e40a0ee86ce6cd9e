#include "shared/mask/io_stop.h"

#include <cstdlib>

#include "platform/console/console.h"

namespace mask {
namespace {

void DefaultStop(int ioError) {
  platform::console::RestoreTerminal();
  std::exit(ioError);
}

IoStopHandler& Handler() {
  static IoStopHandler handler = DefaultStop;
  return handler;
}

}  // namespace

void IoErrorStop(int ioError) {
  Handler()(ioError);
  std::exit(ioError);
}

void SetIoStopHandler(IoStopHandler handler) { Handler() = handler ? handler : DefaultStop; }

}  // namespace mask
