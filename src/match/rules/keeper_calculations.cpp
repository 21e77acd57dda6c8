/*
 * Judges a keeper's swipe against one shot, and works out which swipe, and when, would save it.
 * The ball's place is first measured from the keeper and turned into a dive region. That region's
 * row of the save table, widened by the keeper's level, gives a sector of angles and a window of
 * time. Judging and suggesting share these steps, so a change to one of them moves both.
 */
#include "match/rules/keeper_calculations.h"

namespace {

bool IsStraightAtKeeper(Anims region) {
  return region == Anims::H || region == Anims::L || region == Anims::P;
}

}  // namespace

// The shot is copied but the tuning is kept by reference, so the MatchTuning must outlive this
// object.
KeeperCalculations::KeeperCalculations(const StrikerOutputValues& shot, const MatchTuning& tuning,
                                       float controlValue)
    : shotData(shot), tuning(tuning), controlValue(controlValue) {}

SaveJudgement KeeperCalculations::Judge(const KeeperSwipe& swipe) const {
  const Vec3 ball = BallFrom(swipe.keeperX);
  const Anims region = KeeperAnimConstants::GetKeeperAnim(ball, tuning.goal);
  SaveType save = CalculateSave(swipe.swipeTime, swipe.start, swipe.end, region, ball.x);
  // GetKeeperAnim counts a ball beyond the frame as its edge, so without this a ball too far from
  // a keeper who has stepped aside could still be saved.
  const bool outOfReach = std::abs(ball.x) > tuning.goal.goalWidth / 2;
  if (save == SaveType::SAVE && outOfReach) save = SaveType::NOT_SAVE;

  const float angle = GetAngle(swipe.start, swipe.end);
  return {
      .input = {swipe.start, swipe.end, swipe.swipeTime, save, GetSwipeDirection(angle), swipe.keeperX},
      .output = {.save = save,
                 .animIndex = region,
                 .swipeAngle = angle,
                 .swipeTime = swipe.swipeTime,
                 .timing = static_cast<int>(save),
                 .posX = swipe.keeperX},
      .ballFromKeeper = ball,
  };
}

SaveType KeeperCalculations::CalculateSave(float swipeTime, Vec2 start, Vec2 end, Anims finalQuad,
                                           float passesAt) const {
  // An untouched screen still saves a ball straight at the keeper, with neither angle nor time
  // looked at.
  const bool stoodStill = start == Constants::KEEPER_DEFAULT_INPUT && end == start;
  if (stoodStill && IsStraightAtKeeper(finalQuad)) return SaveType::SAVE;

  const Vec3 target = shotData.ballFinalPosition;
  const BallRegion ballRegion = GoalGeometry(tuning.goal).GetRegionInGoal(target.x, target.y);
  if (ballRegion == BallRegion::OUT || ballRegion == BallRegion::COLLIDE_OUT) return SaveType::OUT;
  // AnimData::Of throws for a region without a row, so such regions have to leave here.
  if (finalQuad < Anims::A || finalQuad >= Anims::OUT) return SaveType::NOT_SAVE;

  const AnimData row = UpdateAccordingToAttribute(AnimData::Of(finalQuad));
  if (!IsAngleCorrect(OnBallSide(GetAngle(start, end), passesAt), row.Sector(0))) return SaveType::NOT_SAVE;

  const Vec2 window = TimeWindow(row);
  // This is the time left until the ball arrives, so a large value means an early swipe. With a
  // window of 0.5 to 0.75 s and a flight of 1 s, a swipe that ends at 0.2 s leaves 0.8 s and is
  // too early, while one at 0.6 s leaves 0.4 s and is too late.
  const float remaining = shotData.keeperShotDuration - swipeTime;
  if (remaining > window.y) return SaveType::TOO_EARLY;
  return remaining >= window.x ? SaveType::SAVE : SaveType::TOO_LATE;
}

KeeperSwipe KeeperCalculations::BestSwipe(float keeperX) const {
  const Vec3 ball = BallFrom(keeperX);
  const Anims region = KeeperAnimConstants::GetKeeperAnim(ball, tuning.goal);
  if (region == Anims::OUT) return {.keeperX = keeperX};
  const AnimData row = UpdateAccordingToAttribute(AnimData::Of(region));

  const Vec2 sector = row.Sector(0);
  // A sector that wraps through 0 needs a full turn added: 350 to 95 is 105 wide, and its middle,
  // 402.5, comes back as 42.5.
  const float width = sector.y - sector.x + (sector.x > sector.y ? 360 : 0);
  const float angle = glm::radians(OnBallSide(Repeat(sector.x + width / 2, 360), ball.x));
  const Vec2 window = TimeWindow(row);
  // The window is cut to the length of the flight, as a swipe cannot end before the kick.
  const float remaining = (window.x + std::min(window.y, shotData.keeperShotDuration)) / 2;
  return {.start = {},
          .end = Vec2{std::cos(angle), std::sin(angle)} * tuning.keeper.minSwipeDistance,
          .swipeTime = shotData.keeperShotDuration - remaining,
          .keeperX = keeperX};
}

std::optional<Vec2> KeeperCalculations::SwipeWindow(float keeperX) const {
  const Anims region = KeeperAnimConstants::GetKeeperAnim(BallFrom(keeperX), tuning.goal);
  if (region == Anims::OUT) return std::nullopt;
  const Vec2 remaining = TimeWindow(UpdateAccordingToAttribute(AnimData::Of(region)));
  // Subtracting from the flight swaps the ends: the most time remaining gives the earliest swipe.
  return Vec2{shotData.keeperShotDuration - remaining.y, shotData.keeperShotDuration - remaining.x};
}

AnimData KeeperCalculations::UpdateAccordingToAttribute(AnimData row) const {
  const PlayerAttribute::GoalKeeping& level = tuning.keeper.goalKeepingAttribute;
  const float width = std::abs(row.timeRange.y - row.timeRange.x);
  row.timeRange.x -= width * level.GetT1Percentage();
  row.timeRange.y += width * level.GetT2Percentage();
  row.t1Speed -= width * level.GetT1SpeedPercentage();

  int& from = row.angles[0];
  int& to = row.angles[1];
  // A full circle must stay whole: offsets of -10 and 5 would turn it into the narrow sector from
  // 350 to 5.
  if (from == 0 && to == 360) return row;
  from += level.GetPAngleOffset();
  to += level.GetQAngleOffset();
  if (from < 0) from += 360;
  if (to > 360) to -= 360;
  return row;
}

float KeeperCalculations::GetAngle(Vec2 start, Vec2 end) {
  return AnimData::ConvertAngleTo360(glm::degrees(std::atan2(end.y - start.y, end.x - start.x)));
}

// The keeper faces the striker, so the right of his screen is the striker's left.
Directions KeeperCalculations::GetSwipeDirection(float swipeAngle) {
  return IsAngleCorrect(swipeAngle, {270, 90}) ? Directions::LEFT : Directions::RIGHT;
}

float KeeperCalculations::FlipSwipe(float angle) {
  // Each half turn mirrors onto itself, so up stays up and down stays down: 30 becomes 150, and
  // 330 becomes 210.
  if (angle >= 0 && angle <= 180) return 180 - angle;
  if (angle > 180 && angle < 360) return 540 - angle;
  return angle == 360 ? 0 : angle;
}

bool KeeperCalculations::IsAngleCorrect(float swipeAngle, Vec2 angleRange) {
  const auto within = [&](float from, float to) { return swipeAngle >= from && swipeAngle <= to; };
  // A wrapped sector is tested as two pieces, since no angle is both above 350 and below 95.
  // Borders count as inside.
  if (angleRange.x > angleRange.y) return within(angleRange.x, 360) || within(0, angleRange.y);
  return within(angleRange.x, angleRange.y);
}

float KeeperCalculations::OnBallSide(float angle, float passesAt) {
  return passesAt > 0 ? FlipSwipe(angle) : angle;
}

Vec2 KeeperCalculations::TimeWindow(const AnimData& row) const {
  return row.GetTimeRange(shotData.GroundSpeed(), controlValue, tuning.striker);
}
