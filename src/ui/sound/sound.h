#pragma once

#include <string_view>
#include <vector>

#include "ui/sound/audio_constants.h"

// The everyday calls on the AudioManager. They do nothing in a run that has none.
namespace Sound {

void Play(std::string_view name, float delay = 0);
void PlayOneOf(const std::vector<std::string_view>& names);
void Stop(std::string_view name);

// For the music and the ambiences.
void PlayStatic(std::string_view name);
void StopStatic(std::string_view name);

}  // namespace Sound
