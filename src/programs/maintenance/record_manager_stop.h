// DBSTOP: sends the record manager its stop operation and ends. It shows
// nothing, asks nothing and opens nothing. With the record engine inside
// each program there is no resident manager: the stop closes whatever this
// process holds, which is nothing, so every run ends the same way.
#pragma once

namespace programs::maintenance {

// The program; the exit code is always 0.
int RunRecordManagerStop();

}  // namespace programs::maintenance
