#pragma once

#include "base/math.h"

namespace engine {

// The canvas is scaled so that this much of it always fits the window, and is wider or taller to fill it.
inline constexpr Vec2 kCanvasReference{390, 844};

// The window, in the pixels that touches are given in.
Vec2 ScreenSize();
Vec2 CanvasSize();

// Both run upwards from the bottom left.
inline Vec2 ScreenToCanvas(Vec2 pixels) { return pixels * CanvasSize() / ScreenSize(); }
inline Vec2 CanvasToScreen(Vec2 units) { return units * ScreenSize() / CanvasSize(); }

}  // namespace engine
