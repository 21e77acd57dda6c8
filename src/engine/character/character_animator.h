#pragma once

#include "engine/behaviour.h"
#include "engine/character/state_player.h"
#include "engine/node.h"

namespace engine {

// Poses the bones of the Rig it is attached to: plays a controller's states on the world's clock
// (engine::WorldTime), then turns the head and bends the arms towards their targets.
//
// Fields: `controller` (a data asset), `clips` (a model asset), and optionally `lookTarget` and `lookWeight`.
class CharacterAnimator : public Behaviour {
 public:
  // Draws a socket of a hand towards a node.
  struct ArmGoal {
    std::string socket;
    Node target;
  };

  CharacterAnimator();

  // These take effect at once, and throw for a parameter that the controller lacks.
  void SetInteger(const std::string& name, int value) { states.SetParameter(name, value); }
  void SetBool(const std::string& name, bool value) { states.SetParameter(name, value); }
  bool GetBool(const std::string& name) const { return states.Parameter(name) != 0; }
  // Does nothing unless a transition from the current state waits for it.
  void SetTrigger(const std::string& name) { states.Trigger(name); }
  const std::string& CurrentState() const { return states.StateName(); }
  // Back in the controller's first state, posed at once: for a character that is shown again.
  void Restart() {
    states.Restart();
    ShowPose();
  }

  void SetSpeed(float factor) { speed = factor; }
  float Speed() const { return speed; }

  // Puts a clip into one of the controller's slots.
  void OverrideClip(const std::string& slot, const std::string& clip) { states.FillSlot(slot, clip); }
  bool HasClip(std::string_view clip) const { return states.Library().Has(clip); }
  float LengthOfSlot(const std::string& slot) const { return states.ClipIn(slot).length; }

  // Raised when a clip passes the event of this name.
  Event<>& On(const std::string& event) { return events[event]; }

  // Throws for an unknown name. Things may be hung on a bone.
  const Node& Bone(std::string_view name) const { return bones[states.Library().Bones().Find(name)]; }

  void LookAt(Node target, float weight);
  void SetArmGoals(std::vector<ArmGoal> goals) { armGoals = std::move(goals); }
  // From 0, as animated, to 1, on the goals.
  void SetArmWeight(float weight) { armWeight = Clamp01(weight); }

 private:
  void OnEnable() override { ShowPose(); }
  void OnUpdate() override;
  // Late, so that the targets have been moved.
  void OnLateUpdate() override { ShowPose(); }
  void ShowPose();

  Node rig = GetObject().As<Node>();
  StatePlayer states;
  std::vector<Node> bones;
  std::map<std::string, Event<>> events;
  float speed = 1;
  Node lookTarget = Field("lookTarget").Or(Node());
  float lookWeight = Field("lookWeight").Or(1.0f);
  std::vector<ArmGoal> armGoals;
  float armWeight = 0;
};

}  // namespace engine
