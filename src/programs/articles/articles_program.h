// The article program QDMODAR: start-up, the list loop with its keys
// (layouts, orders, search and type-ahead, entry screen, stock value,
// printed list, the supplier program) and the shut-down.
#pragma once

namespace programs::articles {

// The main routine; returns the exit code (always 0).
int RunArticleProgram();

// Everything the program keeps between runs back to the start, for tests.
void ResetArticleProgram();

}  // namespace programs::articles
