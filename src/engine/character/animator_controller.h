#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/record.h"

namespace engine {

// A character's states and what leads from one to another, as an asset describes them.
struct AnimatorController {
  struct Event {
    std::string name;
    float time = 0;

    RECORD_FIELDS(name, time)
  };

  struct State {
    std::string clip;  // A clip of the library, or the name of a slot that the game fills.
    bool loops = false;
    std::string mirror;  // The flag that, when the state is entered, says whether to mirror it.
    // Picks up where the previous state left the character, and on the same side.
    bool continues = false;
    std::vector<Event> events;

    RECORD_FIELDS(clip, loops, mirror, continues, events)
  };

  // Taken on its trigger, or when its parameter has the value, or, with neither, at the end of the clip.
  struct Transition {
    std::string from;  // Empty for any other state.
    std::string to;
    std::string trigger;
    std::string parameter;
    int value = 1;
    float fade = 0;  // Seconds.

    RECORD_FIELDS(from, to, trigger, parameter, value, fade)
  };

  std::string start;
  std::map<std::string, int> parameters;         // With their first values; a flag is 0 or 1.
  std::map<std::string, std::string> clipSlots;  // With their first clips.
  std::map<std::string, State> states;
  std::vector<Transition> transitions;

  RECORD_FIELDS(start, parameters, clipSlots, states, transitions)
};

}  // namespace engine
