#include "progression/challenges/challenge_notificaiton.h"

#include <fmt/format.h>

#include "core/records/asset_keys/prefabs.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/assets/templates.h"
#include "engine/canvas/rich_text.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "match/game_manager.h"
#include "progression/spin_wheel/spin_wheel_manager.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/home/tab_switch.h"

REGISTER_BEHAVIOUR(ChallengeNotificaiton);

namespace {

namespace UIData = DataManager::UIData;

// Only a challenge with parts, and a count among them, can be shown moving on by one.
bool CanShow(const ChallengeObject& challenge) {
  return challenge.totalParts > 0 && challenge.partCompleted >= 1 &&
         challenge.partCompleted <= challenge.totalParts;
}

}  // namespace

void ChallengeNotificaiton::ShowAtHome(const ChallengeObject& challenge) {
  const auto home = ZureVodorDependencyManager::Instance;
  if (!home || !home->tabsSwitchManager || !CanShow(challenge)) return;
  engine::Instantiate<ChallengeNotificaiton>(Prefabs::ChallengesNotification,
                                             home->tabsSwitchManager->GetObject())
      ->ShowNotification(challenge);
}

void ChallengeNotificaiton::EnqueueInMatch(const ChallengeObject& challenge) {
  const auto match = GameManager::Instance();
  if (!match || !CanShow(challenge)) return;
  auto& queue = UIData::challengeNotifQueue;
  queue.push_back(challenge);
  if (queue.size() == 1) match->ShowNotification();
}

void ChallengeNotificaiton::ShowNotification(const ChallengeObject& challenge) {
  challengeObject = challenge;
  inMatch = static_cast<bool>(GameManager::Instance());
  if (!CanShow(challengeObject)) return DestroyThis();
  UpdateNotification();
  StartRoutine(AnimateNotification());
}

// A toast always shows one part more than it starts from.
void ChallengeNotificaiton::UpdateNotification() {
  challengeName.SetText(engine::EscapeRichText(challengeObject.notificationHeading));
  // An icon that the game does not have leaves the toast's own.
  if (const auto& atlases = SpriteAtlasManager::Instance()) {
    if (const engine::Picture icon = atlases->GetSprite("Challenges", challengeObject.subCategory).picture)
      challengeIcon.SetPicture(icon);
  }
  const int before = challengeObject.partCompleted - 1;
  ShowBar(static_cast<float>(before) / challengeObject.totalParts, before);
  challengeCompleteSlider.SetActive(false);
  GetObject().As<engine::Widget>().SetAlpha(0);
}

void ChallengeNotificaiton::ShowBar(float fill, int parts) {
  sliderFill.SetFillAmount(fill);
  sliderText.SetText(fmt::format("{} / {}", parts, challengeObject.totalParts));
}

engine::Routine ChallengeNotificaiton::AnimateNotification() {
  // The wheel's spin button sits where the toast comes in: at home the toast waits for the wheel to close,
  // and one that the wheel cuts short plays again from its start once it has.
  const auto wheelOpen = [this] { return !inMatch && SpinWheelManager::Instance; };
  for (;;) {
    co_await engine::Until([wheelOpen] { return !wheelOpen(); });
    engine::Task shown = StartRoutine(PlayOnce());
    co_await engine::Until([shown, wheelOpen] { return !shown.IsRunning() || wheelOpen(); });
    if (!shown.IsRunning()) break;
    shown.Stop();
    engine::KillTweens(GetObject());
    UpdateNotification();
  }
  DestroyThis();
}

engine::Routine ChallengeNotificaiton::PlayOnce() {
  co_await Slide(offset, {}, 1);
  co_await AnimateSlider();
  co_await engine::Seconds(holdSeconds);
  co_await Slide({}, offset, 0);
}

engine::Routine ChallengeNotificaiton::Slide(Vec2 from, Vec2 to, float alpha) {
  const auto toast = GetObject().As<engine::Widget>();
  toast.SetOffset(from);
  engine::FadeTo(toast, alpha, slideSeconds);
  co_await engine::OffsetTo(toast, to, slideSeconds);
}

// A whole bar a second, from the part before to this one.
engine::Routine ChallengeNotificaiton::AnimateSlider() {
  const int parts = challengeObject.totalParts;
  const int done = challengeObject.partCompleted;
  const float target = static_cast<float>(done) / parts;
  for (float fill = static_cast<float>(std::max(done - 1, 0)) / parts; fill < target;
       fill += engine::DeltaTime()) {
    sliderFill.SetFillAmount(fill);
    co_await engine::NextFrame();
  }
  ShowBar(target, done);
  if (done == parts) {
    slider.SetActive(false);
    sliderText.SetActive(false);
    challengeCompleteSlider.SetActive(true);
  }
}

void ChallengeNotificaiton::DestroyThis() {
  auto& queue = UIData::challengeNotifQueue;
  if (inMatch && !queue.empty()) {
    queue.pop_front();
    if (const auto match = GameManager::Instance(); match && !queue.empty()) match->ShowNotification();
  }
  GetObject().Destroy();
}
