#pragma once

#include "engine/node.h"
#include "engine/world/polyline.h"
#include "practice/goal_board/goal_post_type.h"
#include "practice/props/target_area.h"

// Draws the path of a travelling target just behind the goal line.
class TargetLine : public engine::Behaviour {
 public:
  void SetLines(const TargetArea::Path& points) const;
  void ClearLine() const;

 private:
  engine::Ref<engine::Polyline> lineRenderer = Field("lineRenderer");
  Color lineColor = Field("lineColor").Or(Color{0.996f, 0.851f, 0});
  float lineWidth = Field("lineWidth").Or(0.05f);
};

// A target of the TargetGoalPost. It goes round and round its path, if it has one.
class Target : public engine::Behaviour {
 public:
  bool GetBallCollision(Vec3 ball) const { return TargetArea::GetBallCollision(node.Position(), ball); }
  virtual int GetScore() const = 0;

 protected:
  void Follow(TargetArea::Path path);

  engine::Node node = GetObject().As<engine::Node>();

 private:
  void OnUpdate() override;

  TargetArea::Path positionList;
  std::size_t index = 0;
};

// Stands somewhere in the quarter of its slot.
class StationaryTarget : public Target {
 public:
  explicit StationaryTarget(int slot) { node.SetLocalPosition(TargetArea::GetInRandomPositionInArea(slot)); }
  int GetScore() const override { return 2000; }
};

// Shuttles along an edge of the goal: slot 0 the top or the right one, any other the opposite.
class LineTarget : public Target {
 public:
  LineTarget(int slot, bool vertical);
  int GetScore() const override { return 3000; }
};

// Circles a rectangle or a triangle that spans the goal.
class CircleTarget : public Target {
 public:
  CircleTarget();
  int GetScore() const override { return 5000; }
};
