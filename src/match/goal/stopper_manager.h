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
  // Hides every man of the wall: they are kept for the next turn that has one.
  void CleanUp();
  // Stands a man on each of the turn's positions, making more only when the wall is longer than any before.
  void GenerateStoppers(const std::vector<Vec3>& positions);

  engine::Template stopper = Field("stopper");
  // The men of the wall are kept from turn to turn and hidden when unused: making them anew, each a whole
  // footballer, stalled the frame that opens a turn. The first `shown` stand in the server's order.
  std::vector<engine::Node> stoppers;
  std::size_t shown = 0;
};
