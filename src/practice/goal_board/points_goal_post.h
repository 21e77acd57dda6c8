#pragma once

#include "engine/world/material.h"
#include "practice/goal_board/goal_post_type.h"

// The board as coloured regions, worth more towards the top corners.
class PointsGoalPost : public IGoalPostType {
 public:
  enum class Region {
    redLeft,
    redRight,
    pink,
    violetLeft,
    violetRight,
    blue,
    skyblueLeft,
    skyblueRight,
    transparent
  };

  // One surface for each Region, in its order.
  PointsGoalPost(engine::Text multiplierAnimText, std::vector<engine::Material> goalRegionImages);

  // The region that scores also flashes.
  int CalculateShotScore(Vec3 ballGoalPosition) override;

  // Columns count outwards from the middle, rows upwards. Both are negative beyond the goal.
  static int GetXCell(Vec3 position);
  static int GetYCell(Vec3 position);

 private:
  void OnDisable() override { EndHighlight(); }
  void StartHighlightAnimation(Region region);
  void EndHighlight();

  std::vector<engine::Material> goalRegionImages;
  engine::Material highlighted;
  Color originalColor;
  engine::Task highlighting;
};
