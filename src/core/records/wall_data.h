#pragma once

namespace GamePlay {

// The side walls of the "Wall" special shot, in metres.
struct WallData {
  enum class EnabledWall { LEFT, RIGHT, BOTH };

  float zPos = 47.5f;
  float wallLength = 7.5664f;
  float wallHeight = 3.6f;
  float collisionDistance = 2.5f;
  float bounceFactor = 1.5f;
  EnabledWall wallType = EnabledWall::BOTH;
};

}  // namespace GamePlay
