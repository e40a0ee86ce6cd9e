// The lines of a letter template or form file: CR LF or LF line ends, each
// line cut to 255 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace texttools {

inline constexpr std::size_t kMaxTextLine = 255;

// name as the user wrote it (CP437, found regardless of case); none when
// the file cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(std::string_view name);

}  // namespace texttools
