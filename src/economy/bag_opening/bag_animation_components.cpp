/*
 * Carries out the steps of an opening sequence. A delayed step turns its delay into milliseconds
 * when it is made, and its Fire() gives the action to AfterMilliseconds. The waiting actions of
 * most steps hold `this`, so a step has to outlive its wait or the owner must end first. Timeline
 * steps also share one `play` flag, so a reset of one holds back the waiting starts of the others
 * until one fires again.
 */
#include "economy/bag_opening/bag_animation_components.h"

#include <cmath>

#include "base/log.h"

namespace BagOpening {

namespace {

constexpr char kSkip[] = "SKIP";

// Runs `action` now without a delay, else after it; it ends with `owner`.
void AfterMilliseconds(const base::Tracked* owner, int delay, std::function<void()> action) {
  if (delay == 0) return action();
  engine::After(owner, static_cast<float>(delay) / 1000, std::move(action));
}

}  // namespace

// The small addition makes up for float error: a product of 1999.9999 would be cut to 1999, but
// with 0.001 added it gives 2000.
int ToMilliseconds(float seconds) { return static_cast<int>(std::trunc(seconds * 1000 + 1e-3f)); }

TriggerAnimation::TriggerAnimation(const base::Tracked* owner, engine::Ref<engine::Animator> animator,
                                   std::string triggerName, float delay, bool repeat)
    : owner(owner),
      animator(std::move(animator)),
      triggerName(std::move(triggerName)),
      delay(ToMilliseconds(delay)),
      repeat(repeat) {}

void TriggerAnimation::Fire() {
  AfterMilliseconds(owner, delay, [this] {
    // Checked when the delay ends, not when Fire() is called, so two calls within one delay still
    // play a non-repeating step once. Without an animator hasPlayed stays false.
    if (!animator || (!repeat && hasPlayed)) return;
    animator->SetTrigger(triggerName);
    hasPlayed = true;
  });
}

void TriggerAnimation::Reset() {
  // hasPlayed is kept, so a non-repeating step stays spent after a reset.
  if (animator) animator->SetTrigger(kSkip);
}

void ParticleSystemAnimation::Fire() {
  if (particleSystem) particleSystem->Play();
}

void ParticleSystemAnimation::Reset() {
  if (particleSystem) particleSystem->Stop();
}

FunctionTriggerAnimation::FunctionTriggerAnimation(const base::Tracked* owner, std::function<void()> action,
                                                   float delay)
    : owner(owner), action(std::move(action)), delay(ToMilliseconds(delay)) {}

void FunctionTriggerAnimation::Fire() { AfterMilliseconds(owner, delay, action); }

TimeLineAnimation::TimeLineAnimation(const base::Tracked* owner, CardTimelines timelines, float initialDelay,
                                     std::vector<float> timeSkip)
    : owner(owner),
      timelines(std::move(timelines)),
      timeSkip(std::move(timeSkip)),
      initialDelay(ToMilliseconds(initialDelay)) {
  base::log::Debug("Initial Delay: {}", this->initialDelay);
  play = true;
}

void TimeLineAnimation::Fire() {
  play = true;
  // The card is taken now: by the time the delay is over, a quick player may have brought the next one, which
  // must not start again from the beginning.
  AfterMilliseconds(owner, initialDelay, [this, card = timelines.latest()] {
    iterator = 0;
    playable = card;
    if (playable && !playable->IsPlaying() && playable->Time() == 0) PlayAnimation(0);
  });
}

void TimeLineAnimation::Reset() {
  if (!playable) playable = timelines.latest();
  if (!playable) return;
  play = false;
  // Without skip times a reset freezes the timeline where it stands and lets go of it, so the next
  // reset takes the newest card afresh.
  if (timeSkip.empty()) {
    playable->SetSpeed(0);
    playable = {};
    return;
  }
  // One reset makes at most one jump: with skip times 1.5 and 3 and the timeline at 0.4, the first
  // goes to 1.5 and a prompt second one to 3.
  if (iterator < timeSkip.size() && playable->Time() < timeSkip[iterator])
    PlayAnimation(timeSkip[iterator++]);
}

void TimeLineAnimation::PlayAnimation(float time) {
  // Time 0 means a normal start, which gives way to a reset that came during its delay. A jump
  // must go on, as Reset() has just lowered `play` itself.
  if (time == 0 && !play) return;
  timelines.showCard(playable);
  if (time == 0) return playable->Play(kClip);
  // A card whose delayed start has not come yet is started here, so that the jump passes all its cues.
  if (!playable->IsPlaying()) playable->Play(kClip);
  playable->SkipTo(time);
}

BagAudioAnimationComponent::BagAudioAnimationComponent(const base::Tracked* owner,
                                                       engine::Ref<BagAnimationAudio> audio,
                                                       BagAnimationAudio::BagAudio audioType, float delay)
    : owner(owner), audio(std::move(audio)), audioType(audioType), delay(ToMilliseconds(delay)) {}

void BagAudioAnimationComponent::Fire() {
  AfterMilliseconds(owner, delay, [this] {
    if (audio) audio->StartAudio(audioType);
  });
}

}  // namespace BagOpening
