// Waiting for an event that a test is not told of (a file appears, a
// terminal shows a text): looks again every few milliseconds until it has
// come. The limit is only a safety net for an event that never comes; no
// test relies on it for its result.
//
//   ASSERT_TRUE(testsupport::WaitUntil([&] { return std::filesystem::exists(dir_ / "rc"); }));
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

inline constexpr std::chrono::seconds kEventSafetyLimit{20};

template <typename Event>
bool WaitUntil(Event event, std::chrono::milliseconds poll = std::chrono::milliseconds(10)) {
  const auto limit = std::chrono::steady_clock::now() + kEventSafetyLimit;
  while (!event()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(poll);
  }
  return true;
}

}  // namespace testsupport
