#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace base {

// A random source that gives the same numbers for the same seed on every platform. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}
  static Random FromEntropy();

  // From `min` up to, but without, `max`; `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max);
  // From 0 up to 1.
  float Value();
  bool Chance(float probability) { return Value() < probability; }
  // A version 4 UUID, in lower case with hyphens.
  std::string Uuid();

  template <class List>
  const auto& Pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("There is nothing to pick from");
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
      std::swap(list[left - 1], list[Range(0, left)]);
    }
  }

 private:
  std::uint64_t Next();

  std::uint64_t state;
};

}  // namespace base
