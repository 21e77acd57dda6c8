/*
 * Plays practice levels and works out, by simulation, which swipe is likeliest to count.
 * FindBestShot observes how targets and stoppers move, turns each candidate into swipe values with
 * Measure, and runs these through the game's own CalculateShot several times. IsOnTarget and
 * IsBlocked judge each outcome. TryToWinLevel repeats this before every shot, while LoseLevel
 * needs none of it.
 */
#include "support/game/practice_flows.h"

#include "match/rules/ball_flight.h"
#include "match/rules/shot_calculation.h"
#include "match/rules/swipe.h"
#include "support/game/match_scene.h"

namespace {

// From the start of a swipe to the ball leaving the foot, roughly.
constexpr float kRunUpSeconds = 0.9f;
// CalculateShot draws on a random source, so one trial would say little about a candidate.
constexpr int kTrials = 8;

// A target or a stopper, and where it is heading.
struct Mover {
  Vec3 position;
  Vec3 velocity;

  Vec3 After(float seconds) const { return position + velocity * seconds; }
};

// Gets velocities by comparing positions across one frame, so each call moves the game on by a
// frame. The positions kept are those from before it.
template <class Kind>
std::vector<Mover> Observe(GameDriver& game) {
  const auto all = engine::FindAll<Kind>();
  const auto positionOf = [](const auto& it) {
    return it->GetObject().template As<engine::Node>().Position();
  };
  std::vector<Mover> movers;
  for (const auto& it : all) movers.push_back({positionOf(it), {}});
  game.Frames(1);
  for (std::size_t i = 0; i < all.size(); ++i) {
    movers[i].velocity = (positionOf(all[i]) - movers[i].position) / GameDriver::kFrame;
  }
  return movers;
}

// Builds the values that a real swipe for this shot would yield, without touching the screen. The
// duration is derived from the path: a length of 600 drawn at a speed of 1200 lasts 0.5 seconds.
StrikerInputValues Measure(const Shot& shot) {
  const std::vector<Vec2> points = SwipeFor(shot);
  SwipePath path(points.front());
  for (const Vec2 point : points) path.Extend(point);
  path.Close(points.back());
  StrikerInputValues swipe =
      MeasureSwipe(path, path.GetLineLength() / shot.drawSpeed, Scene().tuning.striker);
  swipe.ballFinalPos = {shot.aim, Constants::GoalZPlane};
  swipe.AddFlag(CALCULATION_FLAGS::ACCURACY);
  // Curve and wind are flagged only when there is some, while accuracy always is.
  if (swipe.deltaX != 0) swipe.AddFlag(CALCULATION_FLAGS::CURVE);
  if (Practice().WindDisplacement() != 0) swipe.AddFlag(CALCULATION_FLAGS::WIND);
  return swipe;
}

bool IsBlocked(const StrikerOutputValues& shot, const std::vector<Mover>& stoppers) {
  using namespace StarStopperConstants;
  return std::ranges::any_of(stoppers, [&](const Mover& stopper) {
    // Each stopper gets a flight of its own, stepped until the ball reaches that stopper's depth.
    // The limit of 3 seconds ends the loop for a ball that never gets there.
    BallFlight flight(shot, Scene().BallSpot(), {Scene().goal, Scene().tuning.ball, 100});
    while (flight.Position().z < stopper.position.z && flight.LocalTime() < 3) flight.Step(kFlightStep);
    // A straight-line forecast can run past the end of the stopper's range, so it is held at
    // kReach.
    const float x = std::clamp(stopper.After(kRunUpSeconds).x, -kReach, kReach);
    return std::abs(flight.Position().x - x) < STOPPER_WIDTH && flight.Position().y < STOPPER_HEIGHT + 0.15f;
  });
}

// Without targets the whole inside of the goal counts. With them, the ball's end is compared with
// where each target will be on arrival: at speed 0.5 and a flight of 1.1 seconds, that is 0.5 *
// (0.9 + 1.1) = 1 further on.
bool IsOnTarget(const StrikerOutputValues& shot, const std::vector<Mover>& targets) {
  const Vec2 end = XY(shot.ballFinalPosition);
  if (targets.empty()) return Scene().goal.GetRegionInGoal(end.x, end.y) == BallRegion::INSIDE;
  return std::ranges::any_of(targets, [&](const Mover& target) {
    return glm::distance(XY(target.After(kRunUpSeconds + shot.shotDuration)), end) < TargetArea::kHitRadius;
  });
}

// Either popup ends the wait, once its play button can be tapped; the caller asks which one it
// was.
void WaitForResult(GameDriver& game) {
  game.WaitUntil(
      [&] {
        return game.CanTap("levelCompletePopup/playButton") || game.CanTap("levelFailedPopup/playButton");
      },
      30);
}

}  // namespace

PracticeMode::PracticeModeManager& Practice() { return *PracticeMode::PracticeModeManager::Instance; }

void StartAtLevel(int level) { FSPreferanceManager::SaveLevelData({level, level - 1}); }

void WaitForLevel(GameDriver& game) {
  game.WaitFor("practiceHud");
  game.Wait(1.5f);
}

void PlayShot(GameDriver& game, const Shot& shot) {
  Shoot(game, shot);
  WaitForKick(game);
  game.WaitUntil(CanShoot);
  // New targets are dealt.
  game.Wait(0.6f);
}

Shot FindBestShot(GameDriver& game) {
  const std::vector<Mover> targets = Observe<BullsEyeBase>(game);
  const std::vector<Mover> stoppers = Observe<StopperMovementBase>(game);
  Practice().UpdateStrikerAttributes();
  const ShotConditions conditions{.ballPosition = Scene().BallSpot(),
                                  .windDisplacement = Practice().WindDisplacement(),
                                  .longDistance = IsLongDistance(Scene().BallSpot())};

  std::vector<Vec2> marks;
  // No flight time is known before a shot is calculated, so the marks assume one second.
  // IsOnTarget later uses the real duration.
  for (const Mover& target : targets) marks.push_back(XY(target.After(kRunUpSeconds + 1)));
  if (targets.empty()) {
    for (const float x : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) marks.push_back({x, 1.6f});
  }

  // The seed is fixed, so the search adds no chance of its own between runs.
  base::Random scatter(1);
  Shot best;
  int mostCounted = -1;
  for (const Vec2 mark : marks) {
    for (const float bend : {0.0f, -0.12f, 0.12f}) {
      // Aims off against the wind: a mark at x = 1 with a displacement of 0.4 is aimed at 0.6. The
      // clamps then keep the aim within 3 of the middle and between 0.4 and 2 high.
      const Shot candidate{.aim = {std::clamp(mark.x - conditions.windDisplacement, -3.0f, 3.0f),
                                   std::clamp(mark.y, 0.4f, 2.0f)},
                           .bend = bend};
      const StrikerInputValues swipe = Measure(candidate);
      int counted = 0;
      for (int trial = 0; trial < kTrials; ++trial) {
        const auto shot = CalculateShot(swipe, Scene().tuning.striker, Scene().goal, conditions, scatter);
        counted += IsOnTarget(shot, targets) && !IsBlocked(shot, stoppers);
      }
      // Starting from -1, the first candidate is taken even if no trial counts, so `best` is
      // always a tried shot. On a tie the earlier one stays, which prefers a straight shot to a
      // bent one at the same mark.
      if (counted > mostCounted) std::tie(best, mostCounted) = std::pair(candidate, counted);
    }
  }
  return best;
}

// Searches anew before each shot, as the targets change after every one.
bool TryToWinLevel(GameDriver& game) {
  while (!PracticeMode::Hud().isLevelPlayingOver()) PlayShot(game, FindBestShot(game));
  WaitForResult(game);
  return game.IsShown("levelCompletePopup");
}

void LoseLevel(GameDriver& game) {
  while (!PracticeMode::Hud().isLevelPlayingOver()) PlayShot(game, kWideShot);
  WaitForResult(game);
}

void WatchRewardedAd(GameDriver& game) {
  game.WaitFor("FullScreenAd");
  game.Wait(5);
  game.Tap("FullScreenAd/Close");
  game.WaitUntilGone("FullScreenAd");
  game.Wait(1);
}
