// A notice over the whole bottom row that waits for a key, which it drops,
// and gives the row back as it was.
#pragma once

#include <string_view>

namespace tools {

void ShowNotice(std::string_view text);

}  // namespace tools
