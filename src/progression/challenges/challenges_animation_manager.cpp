#include "progression/challenges/challenges_animation_manager.h"

#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/animation/tween.h"
#include "engine/time.h"
#include "progression/challenges/challenges_manager.h"
#include "progression/challenges/challenges_prefab.h"
#include "progression/challenges/medal_level.h"

REGISTER_BEHAVIOUR(ChallengesAnimationManager);

namespace {
namespace UIData = DataManager::UIData;
constexpr float kSegmentSeconds = 0.25f;
}  // namespace

void ChallengesAnimationManager::OnCreate() {
  if (Instance) return GetObject().Destroy();
  Instance = this;
}

void ChallengesAnimationManager::OnDestroy() { StopAllRoutines(); }

void ChallengesAnimationManager::ClaimStarted() {
  isAnimationsComplete = false;
  isClaimRewardResponseRecieved = false;
  ++challengesRefreshedCount;
}

void ChallengesAnimationManager::ClaimRewardResponseRecieved() {
  isClaimRewardResponseRecieved = true;
  RefreshWhenBothDone();
}

// Whichever of the motion and the reply ends last redraws the list, once for each claim.
void ChallengesAnimationManager::RefreshWhenBothDone() {
  if (!isAnimationsComplete || !isClaimRewardResponseRecieved || challengesRefreshedCount <= 0) return;
  --challengesRefreshedCount;
  if (const auto screen = ChallengesManager::Instance) screen->Refresh();
}

void ChallengesAnimationManager::ChallengeCompleteAnimation(const engine::Ref<ChallengesPrefab>& card,
                                                            int trophy) {
  StartRoutine(CompleteChallenge(card, trophy));
}

engine::Routine ChallengesAnimationManager::CompleteChallenge(engine::Ref<ChallengesPrefab> card,
                                                              int trophy) {
  ++runningMotions;
  const int levels = UIData::seasonObject ? static_cast<int>(UIData::seasonObject->seasonRewards.size()) : 0;
  const Progression::MedalClaim claim =
      Progression::ClaimMedals(UIData::medalsCount, UIData::seasonRewardProgress, levels, trophy);
  if (claim.levelRaised) ChangeRewardLevelAnim(claim.level >= levels - 1);
  UIData::medalsCount = claim.medals;
  UIData::seasonRewardProgress = claim.level;
  if (claim.levelRaised) UIData::rewardUnlockAnimPlay = true;
  if (claim.moved) StartRoutine(FillChallengeProgress(claim.firstFill, kSegmentSeconds));
  if (claim.hasSecondFill) {
    StartRoutine([](ChallengesAnimationManager* self, float fill) -> engine::Routine {
      co_await engine::Seconds(kSegmentSeconds);
      if (const auto screen = ChallengesManager::Instance) screen->MedalFill().SetFillAmount(0);
      co_await self->FillChallengeProgress(fill, kSegmentSeconds);
    }(this, claim.secondFill));
  }
  // The flag waits for the slide as well as for the clip, so that a late slide cannot clear it again.
  co_await MoveClaimedChallengeDown(card, claimDuration);
  --runningMotions;
  if (runningMotions == 0) isAnimationsComplete = true;
  RefreshWhenBothDone();
}

engine::Routine ChallengesAnimationManager::FillChallengeProgress(float fillAmount, float duration) {
  const auto screen = ChallengesManager::Instance;
  if (!screen) co_return;
  const engine::Image fill = screen->MedalFill();
  const float from = fill.FillAmount();
  const float to = Clamp01(fillAmount);
  if (from >= to) co_return;
  for (float t = 0; t < duration; t += engine::DeltaTime()) {
    fill.SetFillAmount(Mix(from, to, t / duration));
    co_await engine::NextFrame();
  }
  fill.SetFillAmount(to);
}

namespace {

// The badge shakes for 0.6 s, ten units at first and fading, eleven times a second, on whole units.
engine::Routine ShakeBadge(engine::Image badge) {
  constexpr float kSeconds = 0.6f, kStrength = 10, kShakes = 11;
  const Vec2 rest = badge.Offset();
  for (float t = 0; t < kSeconds; t += engine::DeltaTime()) {
    if (!badge) co_return;
    const float side = static_cast<int>(t * kShakes) % 2 == 0 ? 1.0f : -1.0f;
    const float size = std::round(kStrength * (1 - t / kSeconds));
    badge.SetOffset(rest + Vec2(side * size, -side * size));
    co_await engine::NextFrame();
  }
  if (badge) badge.SetOffset(rest);
}

}  // namespace

void ChallengesAnimationManager::ChangeRewardLevelAnim(bool reachesLast) {
  const auto screen = ChallengesManager::Instance;
  if (!screen) return;
  const engine::Image badge = screen->LevelBadge();
  StartRoutine(ShakeBadge(badge));
  engine::ScaleTo(badge, 1.1f, 0.5f);
  engine::After(this, 0.5f, [badge] {
    if (badge) engine::ScaleTo(badge, 1, 0.5f);
  });
  // Cleared first, so that a second level in the same visit flares again.
  badge.Set("celebrating", false);
  badge.Set("celebrating", true);
  if (reachesLast) {
    if (const auto& atlases = SpriteAtlasManager::Instance())
      badge.SetPicture(atlases->GetSprite("Challenges", "claimed_icon").picture);
    return screen->LevelText().SetActive(false);
  }
  // The old number rises away over a second as the new one rises into its place.
  badge.Set("leavingLevel", screen->LevelText().GetText());
  screen->LevelText().SetText(std::to_string(UIData::seasonRewardProgress + 2));
  badge.Set("rises", badge.Property("rises").As<int>() + 1);
}

// The claimed card slides below the cards that are still to be claimed while they close up on its place, all
// in the time of its clip; a card with only claimed cards below it stays where it is.
engine::Routine ChallengesAnimationManager::MoveClaimedChallengeDown(engine::Ref<ChallengesPrefab> card,
                                                                     float duration) {
  const auto screen = ChallengesManager::Instance;
  if (!screen || !card) co_return;
  const engine::Button pressed = card->GetClaimButton();
  ClaimButtonInteractableToggle(false, pressed);
  // The card's own clip: a press, then a dim while it travels.
  const engine::Widget body = card->Body();
  engine::Sequence(this)
      .Append(engine::ScaleTo(body, 0.94f, duration * 0.3f))
      .Append(engine::ScaleTo(body, 1, duration * 0.2f))
      .AppendCallback([body, duration] {
        if (body) engine::FadeTo(body, 0.35f, duration * 0.5f);
      });
  // Its place: just above the first daily card that is claimed, or last.
  const std::vector<engine::Object> rows = screen->Content().Children();
  const auto own = std::ranges::find(rows, card->GetObject());
  int place = static_cast<int>(rows.size()) - 1;
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i] == card->GetObject()) continue;
    const auto other = rows[i].Get<ChallengesPrefab>();
    if (other && !other->IsAchievement() && other->State() == ChallengeState::Claimed) {
      place = i;
      break;
    }
  }
  const auto next = own == rows.end() ? own : std::next(own);
  const auto nextCard = next == rows.end() ? engine::Ref<ChallengesPrefab>() : next->Get<ChallengesPrefab>();
  if (next == rows.end() || (nextCard && nextCard->State() == ChallengeState::Claimed)) {
    // Nothing moves, so nothing holds the other claims back; the card still plays its clip.
    ClaimButtonInteractableToggle(true, pressed);
    co_await engine::Seconds(duration);
    if (card) engine::FadeTo(body, 1, 0.15f);
    co_return;
  }
  // Each row starts from where it stood and glides, at an even pace, to where the list now puts it.
  std::vector<std::pair<engine::Widget, Vec2>> before;
  for (const engine::Object& row : rows) {
    const engine::Widget widget = row.As<engine::Widget>();
    before.emplace_back(widget, widget.LocalPosition() - widget.Offset());
  }
  card->GetObject().SetSiblingIndex(place);
  screen->Content().As<engine::Widget>().LayOutNow();
  for (const auto& [widget, was] : before) {
    const Vec2 now = widget.LocalPosition() - widget.Offset();
    if (now == was) continue;
    widget.SetOffset(was - now);
    engine::OffsetTo(widget, {}, duration).SetEase(engine::Ease::Linear);
  }
  co_await engine::Seconds(duration);
  if (card) engine::FadeTo(body, 1, 0.15f);
  ClaimButtonInteractableToggle(true, pressed);
}

void ChallengesAnimationManager::ClaimButtonInteractableToggle(
    bool isInteractable, const engine::Button& currentPressedButton) const {
  const auto screen = ChallengesManager::Instance;
  if (!screen) return;
  for (const auto& card : screen->Cards()) {
    if (!card) continue;
    const engine::Button button = card->GetClaimButton();
    if (button && button != currentPressedButton && card->State() == ChallengeState::Finished)
      button.SetInteractable(isInteractable);
  }
}

void ChallengesAnimationManager::UnlockChallengesWithGemAnimation() { StartRoutine(UnlockChallenges(0.6f)); }

engine::Routine ChallengesAnimationManager::UnlockChallenges(float disappearTime) {
  const auto screen = ChallengesManager::Instance;
  if (!screen) co_return;
  if (lockedStatePrefab) engine::FadeTo(lockedStatePrefab->Body(), 0, disappearTime);
  StartRoutine(screen->InstantiateUnlockedChallenges());
  co_await engine::Seconds(disappearTime);
  if (lockedStatePrefab) lockedStatePrefab->GetObject().Destroy();
}
