/*
 * Checks, prints and looks up the records of a turn. IsPlayable is a row of range checks that a
 * shot must pass as a whole, and a value that is not a number fails them. The Print methods only
 * write debug lines. The kick lookups share one table, and StrikerAnimDuration reaches it through
 * KickStyle, so no kick number can index beyond it.
 */
#include "match/rules/shot_records.h"

#include <array>

#include "base/bounds.h"
#include "base/log.h"

namespace {

// Seconds, indexed by ShotType from Medium to Switch, so the order must follow the enumeration.
// The table's size also decides which numbers KickStyle accepts.
constexpr std::array kKickDurations{0.8666667f, 0.76666665f, 1.3166667f, 1.0f, 0.9f};

// Far beyond any real shot, and small enough to keep the flight's arithmetic stable.
constexpr float kLargestMagnitude = 500;
constexpr float kLongestFlight = 10;

// Both are false for a value that is not a number.
bool IsModerate(float value) { return std::abs(value) <= kLargestMagnitude; }
// The length is tested, not each component: (400, 400, 0) is about 566 long and fails.
bool IsModerate(Vec3 vector) { return IsModerate(glm::length(vector)); }
// The gauge counts up to its speed, which must stay a count either way.
bool IsCountable(int gaugeSpeed) {
  // Widened first, because the absolute value of the lowest int does not fit in an int.
  return std::abs(std::int64_t{gaugeSpeed}) <= base::bounds::kMostSmallCount;
}

std::string Describe(Vec3 vector) { return fmt::format("({}, {}, {})", vector.x, vector.y, vector.z); }

}  // namespace

void StrikerInputValues::AddFlag(CALCULATION_FLAGS flag) {
  if (std::ranges::find(calculationFlags, flag) == calculationFlags.end()) calculationFlags.push_back(flag);
}

bool StrikerOutputValues::IsPlayable() const {
  // The shot's duration must be above 0, while the keeper's may be 0. Exactly 10 passes for both.
  return shotDuration > 0 && shotDuration <= kLongestFlight && keeperShotDuration >= 0 &&
         keeperShotDuration <= kLongestFlight && IsModerate(velocity) && IsModerate(acceleration) &&
         IsModerate(ballFinalPosition) && IsModerate(ballKeeperPlanePosition) && IsModerate(gameGravity) &&
         IsModerate(windAcc) && IsModerate(ballYMagnus) && IsCountable(ballMockSpeed);
}

void StrikerOutputValues::Print() const {
  const auto line = [](const auto& value, const char* name) { base::log::Debug("{} {}", value, name); };
  line(Describe(velocity), "velocity");
  line(Describe(acceleration), "acceleration");
  line(Describe(ballFinalPosition), "ballFinalPosition");
  line(Describe(ballKeeperPlanePosition), "ballKeeperPlanePosition");
  line(shotDuration, "shotDuration");
  line(keeperShotDuration, "keeperShotDuration");
  line(gameGravity, "gameGravity");
  line(curvePoint, "curvePoint");
  line(strikeType, "strikeType");
  line(stopperCollision, "stopperCollision");
  line(stopperHitSpeed, "stopperHitSpeed");
  line(stopperHitIndex, "stopperHitIndex");
  line(bullsTargetIndex, "bullsTargetIndex");
  line(willBullsEyeHit, "willBullsEyeHit");
  line(windAcc, "windAcc");
  line(fmt::format("[{}]", fmt::join(move, ", ")), "move");
  line(strikerAnim, "strikerAnim");
  line(ballMockSpeed, "ballMockSpeed");
  line(ballActualSpeed, "ballActualSpeed");
  line(ballYMagnus, "ballYMagnus");
}

void KeeperOutputValues::Print() const {
  // Each value stands before its label. The enumerations print as numbers: SAVE is 1, MISS is -6.
  base::log::Debug(
      " ##$${}  this.save        {}  this.animIndex   {}  this.swipeAngle  {}  this.swipeTime   {}  "
      "this.swipe       "
      "{}  this.timing      {}  this.posX        ",
      static_cast<int>(save), static_cast<int>(animIndex), swipeAngle, swipeTime, swipe, timing, posX);
}

ShotType KickStyle(int strikerAnim) {
  // 4 gives Switch; -1 and 5, the first special shot, both give Medium.
  const bool isKick = strikerAnim >= 0 && strikerAnim < std::ssize(kKickDurations);
  return isKick ? static_cast<ShotType>(strikerAnim) : ShotType::Medium;
}

float StrikerAnimDuration(int strikerAnim) {
  return kKickDurations[static_cast<int>(KickStyle(strikerAnim))];
}
