/*
 * Ends the program with the I/O error number as exit code, by way of one replaceable handler. The
 * reason is stored before the handler runs, so the handler can print it or fetch it through
 * LastIoStopReason.
 */
#include "shared/mask/io_stop.h"

#include <cstdio>
#include <cstdlib>

#include "platform/console/console.h"
#include "platform/cp437/cp437.h"

namespace mask {
namespace {

std::string& Reason() {
  static std::string reason;
  return reason;
}

void DefaultStop(int ioError) {
  platform::console::RestoreTerminal();
  if (!Reason().empty()) {
    const std::string text = platform::cp437::ToUtf8(Reason()) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
  std::exit(ioError);
}

IoStopHandler& Handler() {
  static IoStopHandler handler = DefaultStop;
  return handler;
}

}  // namespace

void IoErrorStop(int ioError) { IoErrorStop(ioError, {}); }

void IoErrorStop(int ioError, std::string_view reason) {
  Reason() = reason;
  Handler()(ioError);
  // Reached when an installed handler returns; it keeps the [[noreturn]] promise.
  std::exit(ioError);
}

const std::string& LastIoStopReason() { return Reason(); }

void SetIoStopHandler(IoStopHandler handler) { Handler() = handler ? handler : DefaultStop; }

}  // namespace mask
