#pragma once

#include <cstdint>

#include "base/clock.h"
#include "base/random.h"

namespace engine {

inline constexpr float kFixedStep = 0.02f;

// Scaled seconds since the last frame; kFixedStep during a fixed step.
float DeltaTime();
float UnscaledDeltaTime();
// Seconds of frames since the start, scaled and unscaled. Both stand still while the app is paused.
double GameTime();
double RealTime();
// How far the frame lies between the last fixed step and the next, from 0 to 1: for smooth drawing.
float FixedStepFraction();
// Real time in whole beats, kDecorationBeats a second: the clock of endless decorations (PixelSteps.time in
// templates). Whatever follows it moves on the same frames, and the frames between two beats draw nothing.
// A beat is about as long as a slow decoration takes to move by a pixel.
inline constexpr int kDecorationBeats = 30;
double DecorationTime();
// The clock of the world's own life: figures' clips, the animators of 3D nodes, particles, a flame's flicker
// and the shaders' WorldState.time. It is the game's clock, but in a scene whose world does nothing but idle
// (its template's `worldOnTheBeat`, as at home) it moves only at the decorations' beats, by all the game time
// since the beat before: the world then changes on the same frames as the decorations, and the frames between
// two beats draw nothing. How it looks at each beat is what it would have looked like at every frame.
float WorldDeltaTime();
double WorldTime();
std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// The game's one calendar clock and one random source.
base::TimePoint Now();
base::Random& Rng();

}  // namespace engine
