#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/bag_opening/bag_animation_audio.h"
#include "engine/animation/animator.h"
#include "engine/world/particles.h"

namespace BagOpening {

// One step of an opening sequence. Starting a sequence fires its steps in order; stopping it resets them.
// A delay is awaited on the game's clock, and a step without one acts within Fire().
class IBagAnimationComponent {
 public:
  virtual ~IBagAnimationComponent() = default;
  virtual void Fire() = 0;
  virtual void Reset() = 0;
};

using Sequence = std::vector<std::unique_ptr<IBagAnimationComponent>>;

// Seconds as the whole milliseconds that the steps wait.
int ToMilliseconds(float seconds);

// Starts the animator's clip of `triggerName`; a reset sends it to its "SKIP" clip, its resting pose.
class TriggerAnimation : public IBagAnimationComponent {
 public:
  // With `repeat` false it plays once, however often the sequence starts.
  TriggerAnimation(const base::Tracked* owner, engine::Ref<engine::Animator> animator,
                   std::string triggerName, float delay, bool repeat);
  void Fire() override;
  void Reset() override;

 private:
  const base::Tracked* owner;
  engine::Ref<engine::Animator> animator;
  std::string triggerName;
  int delay;
  bool repeat;
  bool hasPlayed = false;
};

class ParticleSystemAnimation : public IBagAnimationComponent {
 public:
  explicit ParticleSystemAnimation(engine::Ref<engine::Particles> particleSystem)
      : particleSystem(std::move(particleSystem)) {}
  void Fire() override;
  void Reset() override;

 private:
  engine::Ref<engine::Particles> particleSystem;
};

class FunctionTriggerAnimation : public IBagAnimationComponent {
 public:
  FunctionTriggerAnimation(const base::Tracked* owner, std::function<void()> action, float delay);
  void Fire() override;
  void Reset() override {}

 private:
  const base::Tracked* owner;
  std::function<void()> action;
  int delay;
};

// What a card timeline step needs of the scene.
struct CardTimelines {
  // The newest card's timeline, or null.
  std::function<engine::Ref<engine::Animator>()> latest;
  // Shows the card that the timeline belongs to.
  std::function<void(const engine::Ref<engine::Animator>&)> showCard;
};

// Plays the newest card's timeline. A reset jumps the card once to each of its skip times that it has not
// reached yet, raising the cues that it passes, so that a hurried player still sees the card filled and
// hears it. Once reset, a start still waiting for its delay does nothing.
class TimeLineAnimation : public IBagAnimationComponent {
 public:
  static constexpr char kClip[] = "Reveal";

  TimeLineAnimation(const base::Tracked* owner, CardTimelines timelines, float initialDelay,
                    std::vector<float> timeSkip);
  void Fire() override;
  void Reset() override;

 private:
  void PlayAnimation(float time);

  const base::Tracked* owner;
  CardTimelines timelines;
  std::vector<float> timeSkip;
  int initialDelay;
  engine::Ref<engine::Animator> playable;
  std::size_t iterator = 0;
  // Shared by all the steps of a scene, as the sequences hand the same card from one to the next.
  static inline bool play = true;
};

class BagAudioAnimationComponent : public IBagAnimationComponent {
 public:
  BagAudioAnimationComponent(const base::Tracked* owner, engine::Ref<BagAnimationAudio> audio,
                             BagAnimationAudio::BagAudio audioType, float delay);
  void Fire() override;
  void Reset() override {}

 private:
  const base::Tracked* owner;
  engine::Ref<BagAnimationAudio> audio;
  BagAnimationAudio::BagAudio audioType;
  int delay;
};

}  // namespace BagOpening
