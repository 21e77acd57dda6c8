#pragma once

#include "engine/behaviour.h"
#include "engine/input.h"
#include "match/rules/swipe.h"
#include "match/swipe_trail/draw_line.h"

// Records the striker's swipe and draws a line under his finger. Fingers are given in screen pixels.
class DrawManager : public engine::Behaviour {
 public:
  // Whether a swipe may begin with this touch: on the open pitch, and not on a control.
  bool IsDrawnOnField(const engine::Touch& touch) const;
  // While it is hidden, none may.
  const engine::Object& PitchArea() const { return pitchArea; }

  void StartDrawing(Vec2 finger);
  void ContinueDrawing(Vec2 finger);
  // Closes the swipe where the finger was last seen.
  void EndDrawing();
  // Lets the line fade, if there is one.
  void ClearDrawing();
  void DelayedClearLine();

  // Of the current or the last swipe.
  const SwipePath& Path() const { return path; }
  float StartTime() const { return static_cast<float>(startTime); }
  float EndTime() const { return static_cast<float>(endTime); }
  float TotalTime() const { return static_cast<float>(endTime - startTime); }

 private:
  engine::Object pitchArea = Field("pitchArea");
  engine::Template linePrefab = Field("linePrefab");

  engine::Ref<DrawLine> currentLine;
  SwipePath path{{}};
  Vec2 lastFinger{};
  double startTime = 0;
  double endTime = 0;
};
