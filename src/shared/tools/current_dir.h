// Remembers the current directory and changes back to it later, for the
// routines that step into another directory for a while.
#pragma once

namespace tools {

// Stores the full path of the current directory.
void SaveCurrentDir();
// Changes back to the stored directory: 0 when done, else the I/O status
// (3 path not found, also when nothing was stored; 5 access denied).
int RestoreCurrentDir();
// Forgets the stored directory.
void ResetCurrentDir();

}  // namespace tools
