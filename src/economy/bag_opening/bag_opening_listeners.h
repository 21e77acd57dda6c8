#pragma once

#include <array>

#include "economy/bag_opening/bag_animation_audio.h"
#include "economy/bag_opening/bag_opening_animation.h"
#include "engine/animation/animator.h"
#include "engine/node.h"

namespace BagOpening {

// Hears the cues of a 3D card's timeline: its sound, the filling of its face, and the bag coming to rest.
class BagOpeningListeners : public engine::Behaviour {
 public:
  void TriggerAudio();
  void FillDetails();
  void SetBreathingState();

 private:
  void OnCreate() override;

  engine::Ref<engine::Animator> timeline = Field("timeline");
  engine::Object cardCanvas = Field("cardCanvas");
  // The scene's, taken when the card is made.
  engine::Ref<BagOpeningAnimation> bagOpeningAnimation;
  engine::Ref<BagAnimationAudio> bagAnimationAudio;
};

// Tells the opening that the bag has come to rest whenever its animator enters a closed breathing clip.
class SequenceAnimationState : public engine::Behaviour {
 public:
  static constexpr std::array<std::string_view, 2> kRestingClips{"Basic/Advance_BreathingClose",
                                                                 "Pro_BreathingClose"};

 private:
  void OnCreate() override;
  void Entered(const std::string& clip);

  engine::Ref<engine::Animator> animator = Field("animator");
  // The opening is found when the bag first rests: the scene's controller may start after this.
  engine::Ref<BagOpeningAnimation> bagOpeningAnimation;
  bool firstCall = true;
};

// Turns the light rays behind the bag, each a little slower than the one before.
class BagRayAnimation : public engine::Behaviour {
 public:
  enum class Directions { ZRot, YRot, XRot };

 private:
  void OnUpdate() override;

  static constexpr std::array<Vec3, 3> directionArray{kForward, kUp, kRight};
  float speed = Field("speed").Or(15.0f);
  float offset = Field("offset").Or(0.0f);
  Directions direction = Field("direction").Or(Directions::ZRot);
  engine::Node node = GetObject().As<engine::Node>();
};

}  // namespace BagOpening
