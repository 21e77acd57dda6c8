#pragma once

// Settings of the whole 3D world.
namespace engine {

// 0 is the lowest and draws without smoothed edges; 2 is the default. What else a level leaves out is up to
// each scene.
void SetQualityLevel(int level);
int QualityLevel();

// A haze that thickens with distance, on everything drawn with a Surface.
void SetFog(bool on);
bool HasFog();

}  // namespace engine
