/*
 * Generates repeatable numbers from a 64-bit state. Everything drawn comes from Next, so adding,
 * removing or reordering a draw changes all later results for a seed.
 */
#include "base/random.h"

#include <fmt/format.h>

#include <random>

namespace base {

Random Random::FromEntropy() {
  std::random_device device;
  return Random(std::uint64_t{device()} << 32 | device());
}

// SplitMix64. The standard distributions are not used, because they differ between libraries.
std::uint64_t Random::Next() {
  std::uint64_t bits = state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span from -2 billion to 2 billion overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to it.
float Random::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

std::string Random::Uuid() {
  // Separate statements fix the order of the two draws.
  const std::uint64_t high = Next();
  const std::uint64_t low = Next();
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                     (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace base
