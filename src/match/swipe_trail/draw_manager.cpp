/*
 * Keeps two views of one swipe: a path in viewport units for measuring, which stays after the
 * swipe, and a visible line in canvas units, which fades.
 */
#include "match/swipe_trail/draw_manager.h"

#include "engine/canvas/screen.h"

namespace {

Vec2 ToViewport(Vec2 finger) { return finger / engine::ScreenSize(); }

}  // namespace

bool DrawManager::IsDrawnOnField(const engine::Touch& touch) const {
  return !touch.overControl && pitchArea.IsActiveInHierarchy();
}

void DrawManager::StartDrawing(Vec2 finger) {
  ClearDrawing();
  startTime = engine::GameTime();
  lastFinger = finger;
  path = SwipePath(ToViewport(finger));
  currentLine = engine::Instantiate<DrawLine>(linePrefab, GetObject());
  currentLine->AddPoint(engine::ScreenToCanvas(finger));
}

void DrawManager::ContinueDrawing(Vec2 finger) {
  lastFinger = finger;
  // The visible line gets a point only when the path accepts one.
  if (path.Extend(ToViewport(finger)) && currentLine) currentLine->AddPoint(engine::ScreenToCanvas(finger));
}

void DrawManager::EndDrawing() {
  endTime = engine::GameTime();
  // The swipe can be ended by a timer, with no touch at hand, hence the remembered position.
  path.Close(ToViewport(lastFinger));
  ClearDrawing();
}

void DrawManager::ClearDrawing() {
  if (const auto line = std::exchange(currentLine, {})) line->PlayFadeAnimation();
}

void DrawManager::DelayedClearLine() {
  After(1, [this] { ClearDrawing(); });
}

REGISTER_BEHAVIOUR(DrawManager);
