// The run time's I/O error stop: the program ends with the I/O error number
// as its exit code, the terminal restored first. Tests replace the handler
// (a handler that returns still ends the program).
#pragma once

namespace mask {

using IoStopHandler = void (*)(int ioError);

[[noreturn]] void IoErrorStop(int ioError);
// Installs a handler; nullptr puts the default (restore terminal, exit) back.
void SetIoStopHandler(IoStopHandler handler);

}  // namespace mask
