/*
 * Keeps each measurement in the order it came and sorts a copy only when a percentile is asked
 * for.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

// Repeated measurements of one thing.
class Samples {
 public:
  void Add(double value) { values.push_back(value); }
  int Count() const { return static_cast<int>(values.size()); }

  double Median() const { return Percentile(50); }
  double Percentile(int percent) const {
    if (values.empty()) throw std::runtime_error("Nothing was measured");
    std::vector<double> sorted = values;
    std::ranges::sort(sorted);
    // Ten values give index 5 for 50 percent; 100 percent would give 10, one past the end, and is
    // held to 9, the largest.
    return sorted[std::min(sorted.size() * percent / 100, sorted.size() - 1)];
  }

 private:
  std::vector<double> values;
};

inline double Milliseconds(std::chrono::steady_clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}
