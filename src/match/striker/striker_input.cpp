/*
 * Turns one finger swipe into a shot. While the state is active, OnUpdate reads the touch and lets
 * the draw manager record and draw it, until the finger lifts or the swipe window runs out.
 * EndDrawing then measures the recorded path, works out where it aims, switches the state off and
 * hands the values to ProcessInput. The online version sends them to the server, while practice
 * and simulation calculate the shot here through Shoot.
 */
#include "match/striker/striker_input.h"

#include "ads_analytics/analytics/match_events.h"
#include "engine/world/camera.h"
#include "match/game_manager.h"
#include "match/rules/aim.h"
#include "match/rules/shot_calculation.h"
#include "match/striker/striker.h"
#include "match/swipe_trail/draw_manager.h"

namespace {

using enum CALCULATION_FLAGS;

// The view of the camera that draws.
class CameraAim : public AimView {
 public:
  Vec2 WorldToViewport(Vec3 point) const override { return XY(projection.WorldToViewport(point)); }
  std::optional<Vec3> CastOntoPlane(Vec2 viewportPoint, float z) const override {
    return engine::HitPlane(projection.ViewportRay(viewportPoint), kForward * z, -kForward);
  }

 private:
  // Taken once at construction, so the conversions made for one swipe share the same view even if
  // the camera moves later.
  engine::Projection projection = engine::Camera::Main()->GetProjection();
};

}  // namespace

// EndDrawing clears inputStarted before it calls this, so the line is cleared here only when the
// state is switched off in mid-swipe.
void StrikerInputDefination::DisableState() {
  // A turn can end under the finger.
  if (std::exchange(inputStarted, false)) Scene().drawLineManager->ClearDrawing();
  ICharacterState::DisableState();
}

void StrikerInputDefination::OnUpdate() {
  const auto touch = engine::CurrentTouch();
  if (!touch) return;
  DrawManager& trail = *Scene().drawLineManager;
  // A swipe needs a touch that begins while the state is active; a finger that was already down
  // starts nothing.
  if (touch->phase == engine::TouchPhase::Began && !inputStarted && trail.IsDrawnOnField(*touch)) {
    StartInput(touch->position);
  }
  if (!inputStarted) return;
  // The frames in which the touch begins and ends pass through here too, so the last position is
  // recorded before EndInput measures the length.
  trail.ContinueDrawing(touch->position);
  CollectInput(trail.Path().GetLineLength());
  if (touch->phase == engine::TouchPhase::Ended) EndInput();
}

void StrikerInputDefination::StartInput(Vec2 finger) {
  inputStarted = true;
  Scene().drawLineManager->StartDrawing(finger);
  // When the window runs out, the swipe is taken as it stands. The length test in EndInput applies
  // only to a lifted finger.
  swipeWindow = After(Scene().tuning.striker.swipeWindow, [this] { EndDrawing(); });
}

void StrikerInputDefination::EndInput() {
  // Without this, the timer of a mere tap would still run and could end a later swipe too early.
  swipeWindow.Stop();
  if (Scene().drawLineManager->Path().GetLineLength() >= Constants::MIN_DRAW_LENGTH) {
    EndDrawing();
    return;
  }
  // Only a tap: the turn goes on.
  inputStarted = false;
  Scene().drawLineManager->ClearDrawing();
}

void StrikerInputDefination::EndDrawing() {
  inputStarted = false;
  DrawManager& trail = *Scene().drawLineManager;
  // This closes the path and stamps the end time, so it must come before the measuring below;
  // TotalTime would otherwise use the end of an earlier swipe.
  trail.EndDrawing();

  StrikerInputValues swipe = MeasureSwipe(trail.Path(), trail.TotalTime(), Scene().tuning.striker);
  swipe.ballFinalPos =
      CalculateBallFinalPosition(CameraAim(), Scene().goal, Scene().BallSpot(), swipe.endCoordinate);
  base::log::Debug("Shot type {} at speed {:.2f}, bend {:.2f}, aimed at ({:.2f}, {:.2f})",
                   static_cast<int>(swipe.shotType), swipe.drawSpeed, swipe.deltaX, swipe.ballFinalPos.x,
                   swipe.ballFinalPos.y);
  DisableState();
  ProcessInput(std::move(swipe));
}

void StrikerInputDefination::Shoot(const StrikerInputValues& swipe, const ShotConditions& conditions) {
  // Both records are filled before the striker is told, because the practice kick is chosen from
  // strikerOutputValues.strikeType.
  Records().strikerInputValues = swipe;
  Records().strikerOutputValues =
      CalculateShot(swipe, Scene().tuning.striker, Scene().goal, conditions, engine::Rng());
  Scene().striker->ReceiveStrikerData();
}

void GamePlayStrikerInput::CollectInput(float drawLength) {
  // Runs on every update of the swipe, so the event is raised again and again once the line is
  // long enough; listeners must bear repeats.
  if (drawLength > Constants::MIN_DRAW_LENGTH) GameManager::Instance()->OnSwipeUnderway.SafeInvoke();
}

void GamePlayStrikerInput::ProcessInput(StrikerInputValues swipe) {
  // The server runs the steps; they are listed for whoever reads the record.
  swipe.AddFlag(ACCURACY);
  swipe.AddFlag(KEEPER);
  if (swipe.deltaX != 0) swipe.AddFlag(CURVE);
  if (Scene().stopperManager) swipe.AddFlag(STOPPER);
  // The turn data can be absent, and then no wind step is listed, just as for a wind of zero.
  const auto& turn = Scene().Online()->switchTurnData;
  if (turn && turn->wind != 0) swipe.AddFlag(WIND);
  // The flags are complete by now, so the record and the message carry the same list.
  Records().strikerInputValues = swipe;
  GameManager::Instance()->SendInputStrikerData(swipe);

  // The path and its times outlive EndDrawing; they last until the next swipe starts.
  const DrawManager& trail = *Scene().drawLineManager;
  std::vector<Vec2> points = trail.Path().GetAllDrawPoints();
  FirebaseUtils::StrikerSwipeEvent(points, swipe.drawLength, trail.StartTime(), trail.EndTime(),
                                   swipe.startCoordinate, swipe.medianCoordinate, swipe.endCoordinate);
}

void PracticeModeStrikerInput::ProcessInput(StrikerInputValues swipe) {
  PracticeSession& practice = *Scene().Practice();
  practice.UpdateStrikerAttributes();
  const ShotConditions conditions{.ballPosition = practice.BallSpot(),
                                  .windDisplacement = practice.WindDisplacement(),
                                  .longDistance = IsLongDistance(practice.BallSpot())};
  swipe.AddFlag(ACCURACY);
  if (swipe.deltaX != 0) {
    swipe.AddFlag(CURVE);
    FirebaseUtils::SetStrikerCurveDistance(
        CurveDistance(swipe.deltaX, Scene().tuning.striker.curveAttribute));
  }
  if (conditions.windDisplacement != 0) swipe.AddFlag(WIND);
  Shoot(swipe, conditions);
  practice.StrikerInputReceived();
}

void SimulationModeStrikerInput::ProcessInput(StrikerInputValues swipe) {
  if (swipe.deltaX != 0) swipe.AddFlag(CURVE);
  swipe.AddFlag(KEEPER);
  // The wind and the long-distance setting keep their default values here.
  Shoot(swipe, {.ballPosition = Scene().BallSpot()});
  base::log::Debug("Calculations {}", Records().strikerOutputValues.keeperShotDuration);
}
