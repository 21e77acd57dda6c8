#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/animation/ease.h"

// The parts of the keyframe player that widgets, bones and tuning curves share.
namespace engine {

// A value over time: a float, Vec2, Vec3, Quat or Color.
template <class T>
struct Keyframes {
  struct Key {
    float time;
    T value;
    // Of the way to this key from the one before.
    Ease ease = Ease::Linear;
  };

  // In order of time.
  std::vector<Key> keys;

  // Holds the first value before the first key and the last after the last. There must be a key.
  T At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.at(0).value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
};

// A named moment of a clip.
struct Cue {
  float time = 0;
  std::string event;
};

// A position in a clip. However long a step is, every cue is passed exactly once a round.
class Playhead {
 public:
  Playhead() = default;
  Playhead(float length, bool loops, float start = 0) : length(length), loops(loops), time(start) {}

  float Time() const { return time; }
  float Length() const { return length; }
  bool IsFinished() const { return finished; }

  // Moves on, and returns the events of the cues on the way. `cues` are in order of time.
  std::vector<std::string> Advance(float seconds, std::span<const Cue> cues);

 private:
  float length = 0;
  bool loops = false;
  float time = 0;
  bool finished = false;
};

}  // namespace engine
