/*
 * Moves a playhead through a clip and collects the cues it passes, round by round when the clip
 * loops.
 */
#include "engine/animation/keyframes.h"

namespace engine {

std::vector<std::string> Playhead::Advance(float seconds, std::span<const Cue> cues) {
  std::vector<std::string> passed;
  if (seconds < 0) {  // Going backwards passes no cues.
    time = loops && length > 0 ? Repeat(time + seconds, length) : std::max(time + seconds, 0.0f);
    return passed;
  }
  // From 0.8 by 0.5 in a looping clip of length 1, this takes the cues from 0.8 to 1, then those
  // from 0 to just before 0.3.
  for (float target = time + seconds; !finished; target -= length) {
    const bool reachesEnd = target >= length;
    for (const Cue& cue : cues) {
      if (cue.time >= time && (reachesEnd || cue.time < target)) passed.push_back(cue.event);
    }
    finished = reachesEnd && (!loops || length <= 0);
    time = !reachesEnd ? target : finished ? length : 0;
    if (!reachesEnd) break;
  }
  return passed;
}

}  // namespace engine
