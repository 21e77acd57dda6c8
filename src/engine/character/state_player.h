#pragma once

#include <memory>

#include "engine/character/animator_controller.h"
#include "engine/character/clip_library.h"

namespace engine {

// Runs an animator controller: follows its transitions, keeps the time and gives the pose. A change of a
// parameter takes effect at once, and a trigger that no transition wants is dropped.
class StatePlayer {
 public:
  // Throws std::out_of_range when the controller names a state, parameter or clip that does not exist.
  StatePlayer(AnimatorController controller, std::shared_ptr<const ClipLibrary> library);

  // All of these throw std::out_of_range for an unknown name.
  void SetParameter(const std::string& name, int value);
  int Parameter(const std::string& name) const { return controller.parameters.at(name); }
  // The clip plays from the next time that a state with this slot is entered.
  void FillSlot(const std::string& slot, const std::string& clip);
  const BodyClip& ClipIn(const std::string& slot) const {
    return library->Find(controller.clipSlots.at(slot));
  }

  void Trigger(const std::string& name);
  // Back in the first state with the first parameters, at once, as if new.
  void Restart();
  // Gives the names of the events that were passed.
  std::vector<std::string> Advance(float seconds);

  const std::string& StateName() const { return stateName; }
  const ClipLibrary& Library() const { return *library; }
  Pose CurrentPose() const;

 private:
  using Transition = AnimatorController::Transition;

  const BodyClip& ClipOf(const AnimatorController::State& state) const;
  template <class Predicate>
  bool Follow(Predicate isDue);
  void FollowParameters();
  void Enter(const std::string& name, float fadeSeconds);
  Pose ClipPose() const;

  AnimatorController controller;
  std::map<std::string, int> firstParameters;
  std::shared_ptr<const ClipLibrary> library;

  std::string stateName;
  const BodyClip* clip = nullptr;
  Playhead playhead;
  std::vector<Cue> cues;
  bool mirrored = false;
  Vec3 shift{};
  Pose fadingOut;
  float fade = 0;
  float timeInState = 0;
};

}  // namespace engine
