// QDMODAR, the article master.
#include "platform/console/console.h"
#include "programs/articles/articles_program.h"

int main() {
  // Without a terminal nothing is run or restored, and the exit code is 1.
  if (!platform::console::UseTerminal()) return 1;
  const int code = programs::articles::RunArticleProgram();
  platform::console::RestoreTerminal();
  return code;
}
