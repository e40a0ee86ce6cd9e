// The suite's way to drop a result visibly: a call whose result does not
// matter hands it to one of these.
#pragma once

namespace tools {

inline void DiscardResult(int) {}
inline void DiscardFlag(bool) {}

}  // namespace tools
