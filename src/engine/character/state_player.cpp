/*
 * Runs a controller as a state machine over the clips of a library. Triggers, parameters and the
 * end of a clip all go through Follow, which enters the target of the first transition that is
 * due. Enter freezes the pose shown so far, and CurrentPose blends from it to the new clip until
 * the fade is over.
 */
#include "engine/character/state_player.h"

#include <fmt/format.h>

namespace engine {
namespace {

template <class Map>
auto& Named(Map& map, const std::string& name, std::string_view kind) {
  const auto found = map.find(name);
  if (found == map.end()) throw std::out_of_range(fmt::format("The animator has no {} {}", kind, name));
  return found->second;
}

}  // namespace

StatePlayer::StatePlayer(AnimatorController description, std::shared_ptr<const ClipLibrary> clips)
    : controller(std::move(description)), firstParameters(controller.parameters), library(std::move(clips)) {
  // Names are checked up front, so a misspelt one fails on construction and not when its state or
  // transition is first reached.
  for (const auto& [name, state] : controller.states) {
    ClipOf(state);
    if (!state.mirror.empty()) Named(controller.parameters, state.mirror, "parameter");
  }
  for (const Transition& transition : controller.transitions) {
    Named(controller.states, transition.to, "state");
    if (!transition.from.empty()) Named(controller.states, transition.from, "state");
    if (!transition.parameter.empty()) Named(controller.parameters, transition.parameter, "parameter");
  }
  Enter(controller.start, 0);
}

void StatePlayer::Restart() {
  controller.parameters = firstParameters;
  // Without a clip, Enter starts from the rest pose, so nothing of the earlier play carries over.
  // The parameters are reset before, because entering may read the mirror flag.
  clip = nullptr;
  Enter(controller.start, 0);
}

template <class Predicate>
bool StatePlayer::Follow(Predicate isDue) {
  for (const Transition& transition : controller.transitions) {
    // An open transition skips the state it leads to, or it would enter that state again and
    // again. One that names its origin may lead back to it.
    const bool leadsFromHere =
        transition.from.empty() ? transition.to != stateName : transition.from == stateName;
    if (leadsFromHere && isDue(transition)) {
      Enter(transition.to, transition.fade);
      // At most one transition is taken per call, and the order in the controller decides between
      // several that are due.
      return true;
    }
  }
  return false;
}

void StatePlayer::SetParameter(const std::string& name, int value) {
  Named(controller.parameters, name, "parameter") = value;
  FollowParameters();
}

void StatePlayer::FillSlot(const std::string& slot, const std::string& clipName) {
  // Throws for an unknown clip before the slot changes. A filled slot shows when a state using it
  // is next entered; the clip being played stays.
  library->Find(clipName);
  Named(controller.clipSlots, slot, "slot") = clipName;
}

void StatePlayer::Trigger(const std::string& name) {
  Follow([&](const Transition& transition) { return transition.trigger == name; });
}

std::vector<std::string> StatePlayer::Advance(float seconds) {
  timeInState += seconds;
  // Collected before any transition, since Enter replaces the cues and the events of the state
  // being left would be lost.
  std::vector<std::string> passed = playhead.Advance(seconds, cues);
  const auto waitsForTheEnd = [](const Transition& way) {
    return way.trigger.empty() && way.parameter.empty();
  };
  // The end of the clip goes first; parameters are looked at only if it led nowhere.
  if (!playhead.IsFinished() || !Follow(waitsForTheEnd)) FollowParameters();
  return passed;
}

Pose StatePlayer::CurrentPose() const {
  // Also catches a fade of 0, for which smoothstep is undefined.
  if (timeInState >= fade) return ClipPose();
  // With a fade of 0.2 seconds, 0.05 seconds in gives a share of about 0.16.
  return Blend(fadingOut, ClipPose(), glm::smoothstep(0.0f, fade, timeInState));
}

const BodyClip& StatePlayer::ClipOf(const AnimatorController::State& state) const {
  const auto slot = controller.clipSlots.find(state.clip);
  return library->Find(slot == controller.clipSlots.end() ? state.clip : slot->second);
}

void StatePlayer::FollowParameters() {
  Follow(
      [&](const Transition& way) { return !way.parameter.empty() && Parameter(way.parameter) == way.value; });
}

void StatePlayer::Enter(const std::string& name, float fadeSeconds) {
  const AnimatorController::State& state = Named(controller.states, name, "state");
  // Must come before the fields below change, as it reads the old state's clip, playhead and fade.
  // An interrupted fade goes on from the blend it had reached.
  fadingOut = clip ? CurrentPose() : library->Bones().RestPose();
  stateName = name;
  clip = &ClipOf(state);
  playhead = Playhead(clip->length, state.loops);
  cues.clear();
  for (const auto& event : state.events) cues.push_back({event.time, event.name});
  timeInState = 0;
  fade = fadeSeconds;
  shift = {};
  if (state.continues) {
    // Needs the new clip and playhead and a cleared shift. If the character stood at x = 2 and the
    // clip starts at 0.5, the shift is 1.5 in x. `mirrored` keeps its value here.
    shift = X_Z(fadingOut.root - ClipPose().root);
  } else {
    mirrored = !state.mirror.empty() && Parameter(state.mirror) != 0;
  }
}

Pose StatePlayer::ClipPose() const {
  Pose pose = clip->Sample(playhead.Time());
  // Mirrored before shifting, because the shift was measured between poses that were already
  // mirrored.
  if (mirrored) pose = library->Bones().Mirrored(pose);
  pose.root += shift;
  return pose;
}

}  // namespace engine
