#pragma once

#include <array>

namespace server {

// One of the two players of a room. The number is his player id on the wire.
enum class Side { First = 1, Second = 2 };

inline constexpr std::array kSides{Side::First, Side::Second};

constexpr Side Opposite(Side side) { return side == Side::First ? Side::Second : Side::First; }
constexpr int PlayerId(Side side) { return static_cast<int>(side); }

// A value for each side.
template <class T>
struct PerSide {
  T first{}, second{};

  T& operator[](Side side) { return side == Side::First ? first : second; }
  const T& operator[](Side side) const { return side == Side::First ? first : second; }
};

}  // namespace server
