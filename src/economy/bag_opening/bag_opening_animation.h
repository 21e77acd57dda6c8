#pragma once

#include <array>

#include "economy/bag_opening/bag_animation_components.h"
#include "economy/bag_opening/bag_holders.h"
#include "engine/canvas/widgets.h"

namespace BagOpening {

// Plays a bag's opening as four sequences of steps: the drop, the opening with the first card, each further
// card, and the end layout. A tap moves on to the next sequence, a tap during one skips ahead, and the bag's
// animator and each card's timeline tell it when the bag is at rest again.
class BagOpeningAnimation : public engine::Behaviour {
 public:
  enum class BagAnimationState {
    IDLE,
    INITIALISE,
    BREATHING,
    OPEN_BAG,
    CARD_SHOW,
    END_SEQUENCE,
    END_ANIMATION
  };

  // Seconds from the opening to the first card's timeline, by bag type.
  static constexpr std::array<float, 3> kFirstCardWait{0.4f, 1.65f, 2.25f};
  // Where a skipped card jumps to on its timeline.
  static constexpr float kCardSkipTime = 2.667f;

  // Only from IDLE, once a scene.
  void StartAnimation(int count, int bagType);
  // The bag is at rest again: it breathes while cards remain, or waits for the end.
  void SetBreathingState();
  void ShowAllCards();
  void ShowEndText();
  // The tap of the player, wherever it lands.
  void OnTap();

  BagAnimationState State() const { return state; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Init(int count, int bagType);
  void BuildSequences();
  static void StartSequence(Sequence& sequence);
  static void StopSequence(Sequence& sequence);
  CardTimelines Timelines() const;
  void SetInfo(std::string_view text) const { infoText.SetText(text); }

  engine::Ref<engine::Particles> particles = Field("particles");
  // One bag for each type; the others stay hidden.
  std::array<engine::Ref<engine::Animator>, 3> bagAnimators = Field("bagAnimators");
  engine::Ref<engine::Animator> spikes = Field("spikes");
  engine::Ref<engine::Animator> shadow = Field("shadow");
  engine::Ref<engine::Animator> Lightning = Field("lightning");
  engine::Text infoText = Field("infoText");
  engine::Text cardsGotText = Field("cardsGotText");
  engine::Ref<BagHolders> bagHolder = Field("bagHolder");

  BagAnimationState state = BagAnimationState::IDLE;
  engine::Ref<engine::Animator> bagAnimator;
  engine::Ref<BagAnimationAudio> audio;
  int click = 0;
  bool isBagOpen = false;
  bool isLeaving = false;
  Sequence initialSequence, openBagSequence, showCardSequence, endSequence;
  float firstCardWait = kFirstCardWait[0];
  int totalCards = 0;
  int iterator = 0;
};

}  // namespace BagOpening
