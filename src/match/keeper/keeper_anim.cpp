#include "match/keeper/keeper_anim.h"

#include "ads_analytics/analytics/match_events.h"
#include "core/session/data_manager.h"
#include "match/ball/ball.h"
#include "match/keeper/keeper.h"

namespace {

// The part of the ball's flight after which a bot, who has no swipe to time it by, dives.
constexpr float kEarliestBotDive = 0.6f;
constexpr float kLatestBotDive = 0.7f;

bool IsUntouched(const KeeperInputValues& swipe) {
  const auto isNeutral = [](Vec2 point) {
    return glm::distance(point, Constants::KEEPER_DEFAULT_INPUT) < 1e-5f;
  };
  return isNeutral(swipe.startPosition) && isNeutral(swipe.endPosition);
}

}  // namespace

void KeeperAnim::EnableState() {
  DiveMotion::Reset(GetNode(), Scene().keeperTarget);
  StartRoutine(CalculateAnimation());
}

void KeeperAnim::DisableState() {
  StopAllRoutines();
  DiveMotion::Reset(GetNode(), Scene().keeperTarget);
  Remove();
}

engine::Routine KeeperAnim::CalculateAnimation() {
  if (DataManager::GamePlayData::IsMyTurn) {
    // The keeper dives when the opponent's swipe ended, as counted from the kick; a late swipe dives late.
    const float flight = Records().strikerOutputValues.keeperShotDuration;
    const float due = DataManager::GamePlayData::IsBotGame
                          ? flight * engine::Rng().Range(kEarliestBotDive, kLatestBotDive)
                          : Records().keeperOutputValues.swipeTime;
    co_await engine::Until([due] { return Scene().ball->GetBall()->GetLocalTime() >= due; });
  } else if (IsUntouched(Records().keeperInputValues) &&
             Records().keeperOutputValues.save != SaveType::SAVE) {
    co_return;
  }
  PlayAnimation();
}

void KeeperAnim::PlayAnimation() {
  const StrikerOutputValues& shot = Records().strikerOutputValues;
  const KeeperOutputValues& verdict = Records().keeperOutputValues;
  const KeeperAnimations& animations = KeeperAnimations::Get();
  // The dive is planned from where his steps end, as on the other device, and its slide takes him there.
  plan = PlanDive(animations, shot, verdict, Scene().keeper->EndSteps(), Scene().tuning.goal);

  const float reach = shot.keeperShotDuration - Scene().ball->GetBall()->GetLocalTime();
  const bool keeperWon = verdict.save == SaveType::SAVE || verdict.save == SaveType::OUT;
  const auto animator = GetObject().GetInChildren<engine::CharacterAnimator>();
  const float length =
      LoadDive(*animator, *plan.dive, animations.Reactions(plan.dive->celebrationType, keeperWon));
  motion.emplace(GetNode(), Scene().keeperTarget, plan, TimeDive(plan, verdict.save, length, reach));
  FirebaseUtils::KeeperAnimEvent(plan.dive->name);
}

void KeeperAnim::OnUpdate() {
  if (!motion || !motion->Advance(engine::DeltaTime())) return;
  Scene().ball->GetBall()->Save(plan.saves, plan.catches, plan.ballRegion);
  if (plan.catches) {
    Scene().ball->GetNode().SetParent(motion->HoldPoint());
    Scene().ball->GetNode().SetLocalPosition({});
  }
}

void KeeperAnim::OnFixedUpdate() {
  BallFlight* const flight = Scene().ball->GetPhysics()->Flight();
  if (motion && !plan.saves && flight && motion->LiesInTheWayOf(flight->Position()))
    flight->GlanceOffKeeper();
}
