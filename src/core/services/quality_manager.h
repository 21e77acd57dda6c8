#pragma once

#include "engine/behaviour.h"

// Picks the graphics quality from the device's memory.
class QualityManager : public engine::Behaviour {
 public:
  // In megabytes, as are the thresholds.
  static constexpr float GB = 1024;

  // From 0, the plainest, to 2.
  int LevelFor(float systemMemory) const;

 private:
  void OnStart() override;

  float LowThreshold = Field("lowThreshold").Or(3 * GB);
  float MediumThreshold = Field("mediumThreshold").Or(4 * GB);
};
