// QDMODAT, the closing texts of the invoicing documents.
#include "platform/console/console.h"
#include "programs/smallmasters/closing_text_program.h"

int main() { return platform::console::RunOnTerminal(programs::smallmasters::RunClosingTextProgram); }
