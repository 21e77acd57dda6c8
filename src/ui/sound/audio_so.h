#pragma once

#include <string>
#include <vector>

#include "base/record.h"

// One clip of a sound, and how it is played.
struct SoundClip {
  std::string clip;  // An asset key.
  float volume = 1;
  float pitch = 1;
  RECORD_FIELDS(clip, volume, pitch)
};

// A sound as it is stored in the assets: its name and its clips, in playing order.
struct AudioSO {
  std::string audioName;
  std::vector<SoundClip> clips;
  bool loop = false;
  RECORD_FIELDS(audioName, clips, loop)
};
