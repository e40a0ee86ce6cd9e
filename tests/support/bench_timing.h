// Timing helpers of the benchmarks that run a program on the headless
// console.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace testsupport {

// The mean time in seconds of `runs` calls of run(): the start-up that a
// benchmark takes off each of its timed runs.
template <typename Run>
double MeanSeconds(int runs, Run run) {
  double mean = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    mean += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
  }
  return mean;
}

// The median of paired runs' figures (0 for none).
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace testsupport
