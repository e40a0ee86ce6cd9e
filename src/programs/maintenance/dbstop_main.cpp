// DBSTOP, the record-manager stop: no screen, no input, exit code 0.
#include "programs/maintenance/record_manager_stop.h"

int main() { return programs::maintenance::RunRecordManagerStop(); }
