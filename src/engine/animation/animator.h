#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/behaviour.h"
#include "engine/node.h"

namespace engine {

// Plays the keyframed clips of a template, one at a time, on the game's clock (a 3D node's on the world's).
// It serves as an animator and as a timeline:
//
//   Animator {
//       autoplay: "Idle"
//       Clip {
//           name: "Show"; trigger: "SetTransition"; next: "Idle"
//           Track { target: title; property: "scale"; keys: [[0, 0.5], [0.3, 1, "OutBack"]] }
//           Cue { time: 0.3; event: "Shown" }
//       }
//   }
//
// A track drives a number, a colour or a flag of its target, or a widget's offsetX, offsetY (upwards), scaleX
// or scaleY; "visible" is the active flag. Deactivating the object stops the clip.
class Animator : public Behaviour {
 public:
  Animator();

  // Shows the clip at `start` seconds at once (on the beat, at the next beat), and plays on from there.
  // Throws for an unknown clip.
  void Play(std::string_view clip, float start = 0);
  // Plays the clip that has this trigger.
  void SetTrigger(std::string_view trigger);
  // Moves the playing clip on to `time` at once, raising every cue on the way, each once. A clip that is past
  // it already stays where it is.
  void SkipTo(float time);
  void Stop() { current = nullptr; }
  // 0 pauses.
  void SetSpeed(float factor) { speed = factor; }

  bool IsPlaying() const { return current && !playhead.IsFinished(); }
  float Time() const { return playhead.Time(); }
  float LengthOf(std::string_view clip) const { return Find(&Clip::name, clip).length; }

  // Raised at the cues with this event. Throws when no clip has one, since it would never come.
  Event<>& On(std::string_view event);

  Event<const std::string&> clipEntered;
  Event<const std::string&> clipFinished;

 private:
  struct Clip {
    std::string name;
    std::string trigger;
    std::string next;
    bool loops = false;
    float length = 0;
    std::vector<std::function<void(float)>> tracks;
    std::vector<Cue> cues;
  };

  static Clip ReadClip(const FieldValue& source);
  const Clip& Find(std::string Clip::*by, std::string_view value) const;
  void Show() const;
  void Advance(float seconds);

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  std::vector<Clip> clips;
  std::string autoplay = Field("autoplay");
  float speed = Field("speed");
  std::map<std::string, Event<>, std::less<>> events;
  const Clip* current = nullptr;
  Playhead playhead;
  int playCount = 0;
  // A 3D node's animator plays on the world's clock (engine::WorldTime), a widget's on the game's.
  bool inTheWorld = Node::Accepts(GetObject());
  // A decoration's animator shows its clip only on the decorations' beats, with the time gone since.
  bool onTheBeat = Field("onTheBeat");
  double shownBeat = 0;
  float unshown = 0;
};

}  // namespace engine
