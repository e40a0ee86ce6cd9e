// Key names and what the PC keyboard service delivered for them: a plain
// byte, or 0 followed by the scan code. The headless key script and the
// terminal's key decoding both go through these names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::console {

// The bytes of a named key, such as "F1" (0, 3Bh), "Alt-K" (0, 25h),
// "Ctrl-End" (0, 75h), "Shift-Tab" (0, 0Fh), "Enter" (13), "Ctrl-Enter" (10),
// "Ctrl-A" (1), "Space" (32). Modifier prefixes are "Shift-", "Ctrl-" and
// "Alt-" in that order; names are matched without regard to case. nullopt
// for a name the keyboard has no code for.
std::optional<std::string> KeyBytes(std::string_view name);

}  // namespace platform::console
