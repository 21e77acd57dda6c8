/*
 * Sorts a shot's result into one of three tables of clips, for a score, a miss and a save. Each
 * table holds two lists, and isMyTurn picks between the striker's side and the other. A time-out
 * has a sound of its own, and a stopper leaves the crowd silent.
 */
#include "online_match/hud/crowd_sounds.h"

#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

using namespace AudioConstants;

namespace {

struct Reactions {
  std::vector<std::string_view> toOwnShot;
  std::vector<std::string_view> toOpponentsShot;

  void Play(bool isMyTurn) const { Sound::PlayOneOf(isMyTurn ? toOwnShot : toOpponentsShot); }
};

const Reactions kScore{{CHEER_1, CHEER_2, CHEER_3, CHANT_3, NO_REACTION},
                       {CHANT_2, DISAPPOINTED_CROWD_1, DISAPPOINTED_CROWD_2, NO_REACTION}};
const Reactions kMiss{{CHANT_1, DISAPPOINTED_CROWD_3, NO_REACTION}, {CHANT_3, NO_REACTION}};
const Reactions kSave{{CHANT_2, DISAPPOINTED_CROWD_1, DISAPPOINTED_CROWD_3, NO_REACTION},
                      {CHEER_3, CHANT_1, NO_REACTION}};

}  // namespace

void PlayCrowdSound(SHOT_RESULT result, bool isMyTurn) {
  switch (result) {
    case SHOT_RESULT::GOAL:
    case SHOT_RESULT::HIT: return kScore.Play(isMyTurn);
    case SHOT_RESULT::MISSED:
    case SHOT_RESULT::MISS: return kMiss.Play(isMyTurn);
    case SHOT_RESULT::SAVED: return kSave.Play(isMyTurn);
    // The ticking from TimerMaskController may still be running when time is up, so it is cut
    // before the time-out sound starts.
    case SHOT_RESULT::TIMEOUT: Sound::Stop(TIMER); return Sound::Play(TIME_OUT);
    case SHOT_RESULT::STOPPER: return;
  }
}
