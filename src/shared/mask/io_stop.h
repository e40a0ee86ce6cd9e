// The run time's I/O error stop: the program ends with the I/O error number
// as its exit code, the terminal restored first and the reason written on it. Tests replace the handler
// (a handler that returns still ends the program).
#pragma once

#include <string>
#include <string_view>

namespace mask {

using IoStopHandler = void (*)(int ioError);

[[noreturn]] void IoErrorStop(int ioError);
// The same with the reason, German in CP437 (what failed, on which output),
// which the stop writes on the restored terminal.
[[noreturn]] void IoErrorStop(int ioError, std::string_view reason);
// The reason of the last stop ("" for none); for tests.
const std::string& LastIoStopReason();
// Installs a handler; nullptr puts the default (restore terminal, exit) back.
void SetIoStopHandler(IoStopHandler handler);

}  // namespace mask
