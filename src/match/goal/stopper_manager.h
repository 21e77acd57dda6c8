#pragma once

#include <vector>

#include "match/dependency_manager.h"

// Stands up the defensive wall that the server ordered for the turn. Whether the ball hits it comes with the
// shot.
class StopperManager : public SceneObjectController {
 public:
  // The figure that the turn's shot hits takes the blow.
  void AnimateStopper() const;

 private:
  void OnEnable() override;
  void CheckValidStopper();
  void CleanUp();

  engine::Template stopper = Field("stopper");
  std::vector<engine::Node> stoppers;  // In the server's order.
};
