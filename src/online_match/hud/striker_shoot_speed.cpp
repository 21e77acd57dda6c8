/*
 * Animates the dial from zero to a shot's speed. SpeedPercentage turns the speed into a share of
 * the dial, and one routine then moves needle, arc and number together. A new speed or a reset
 * stops the running routine first, so that no old run writes over the new reading.
 */
#include "online_match/hud/striker_shoot_speed.h"

#include "core/records/protocol/sfs_custom.h"
#include "core/session/data_manager.h"
#include "match/dependency_manager.h"
#include "ui/animations/progress.h"

REGISTER_BEHAVIOUR(StrikerShootSpeed);

namespace {

constexpr float MinNeedleAngle = 90;
constexpr float MaxNeedleAngle = -90;
constexpr float MinFill = 0.1f;
constexpr float MaxFill = 1;
constexpr float kSlowestInPractice = 20;

// Where a speed lies on the dial, whose top is the best that the player's power and ball can do.
float SpeedPercentage(int speed) {
  const GamePlay::DependencyManager& scene = *GamePlay::DependencyManager::Instance();
  const std::vector<float>& topSpeeds = scene.tuning.striker.mockBallTopSpeed;
  // Practice measures against the first row of the table, whatever the player's own power is.
  if (scene.Practice()) return InverseLerp(kSlowestInPractice, topSpeeds.at(0), speed);

  const UserDetails& player = DataManager::UIData::playerDetails;
  const int power =
      player.userPlayingAttributes.power.playerLevel + player.ballDetails.selectedBall.stats.power;
  // Player and ball levels add up to the row: a power of 5 reads row 3. The clamp keeps a power
  // below 2 on row 0 and a high one on the last row, so the table must not be empty.
  const int row =
      SFSCustom::MOCKER_GAME ? 0 : std::clamp(power - 2, 0, static_cast<int>(topSpeeds.size()) - 1);
  return InverseLerp(scene.tuning.striker.minMockBallSpeed, topSpeeds.at(row), speed);
}

}  // namespace

void StrikerShootSpeed::ShowSpeed(int mockSpeed) {
  analyticsSpeed = mockSpeed;
  StopAllRoutines();
  StartRoutine(Progress(TimeToFill, [this, mockSpeed, share = SpeedPercentage(mockSpeed)](float t) {
    // A share of 0.5 ends with the needle upright at 0 degrees and the arc at 0.55, which ShowDial
    // halves to 0.275. The floor of 0.1 keeps some arc visible for the slowest shot.
    ShowDial(t * share, t * Lerp(MinFill, MaxFill, share));
    Speed.SetText(std::to_string(static_cast<int>(t * mockSpeed)));
  }));
}

void StrikerShootSpeed::ResetSpeed() {
  StopAllRoutines();
  ShowDial(0, 0);
  Speed.SetText("");
}

void StrikerShootSpeed::ShowDial(float reading, float fill) {
  Needle.SetRotation(Lerp(MinNeedleAngle, MaxNeedleAngle, reading));
  // The arc is one half of a ring.
  ImageFill.SetFillAmount(fill / 2);
  ImageFill.SetColor(SpeedGradient.At(reading));
}
