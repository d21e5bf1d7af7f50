// The performance counter as the benchmarks read it, and the median of their runs.
#pragma once

#include <windows.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline LONGLONG Counter() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// Counter ticks as milliseconds.
inline double Milliseconds(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(ticks) * 1e3 / static_cast<double>(frequency.QuadPart);
}

// The time one run of the action takes, in milliseconds.
inline double Time(const std::function<void()>& action) {
  const LONGLONG start = Counter();
  action();
  return Milliseconds(Counter() - start);
}

// A benchmark that times a wrong result times nothing: it stops with what was wrong.
inline void Check(bool condition, const char* what) {
  if (!condition) throw std::runtime_error(std::string("wrong result: ") + what);
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
