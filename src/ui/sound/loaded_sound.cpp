/*
 * Builds a sound's audio sources from its stored description, then plays, stops and fades them.
 * Playing, muting and stopping reach each source, fading only the first. The fade routine and
 * stopsAfterFade work together: the flag tells a running fade whether to stop the sound at its
 * end.
 */
#include "ui/sound/loaded_sound.h"

#include "engine/assets/asset_index.h"
#include "engine/time.h"
#include "ui/animations/progress.h"
#include "ui/sound/audio_constants.h"

namespace {

constexpr float kClipOverlapPoint = 0.6f;

}  // namespace

std::unique_ptr<LoadedSound> LoadedSound::Load(std::string_view name) {
  const std::string address =
      fmt::format("{}{}{}", AudioConstants::AUDIO_SO_ADDRESS, name, AudioConstants::ASSET_EXTENSION);
  try {
    return std::make_unique<LoadedSound>(engine::LoadData<AudioSO>(address));
  } catch (const std::exception& error) {
    base::log::Error("Failed to load. {}", error.what());
    return nullptr;
  }
}

LoadedSound::LoadedSound(AudioSO description) : asset(std::move(description)) {
  // FirstSource and ConfiguredVolume take the front element without a check, so an empty list is
  // refused here. Load turns the exception into null.
  if (asset.clips.empty()) throw std::invalid_argument(Name() + " has no clips");
  for (const SoundClip& clip : asset.clips) {
    auto source = std::make_unique<engine::AudioSource>(
        std::make_shared<engine::AudioClip>(engine::RequireAsset(engine::AssetKind::Sound, clip.clip)));
    source->SetVolume(clip.volume);
    source->SetPitch(clip.pitch);
    source->SetLooping(asset.loop);
    sources.push_back(std::move(source));
  }
}

bool LoadedSound::IsPlaying() const { return std::ranges::any_of(sources, &engine::AudioSource::IsPlaying); }

void LoadedSound::PlayAudioClips(float waitTime) {
  CancelFadeOut();
  for (const auto& source : sources) {
    source->Play(waitTime);
    // With a wait of 1 and clips of 10 and 5 seconds, the starts are at 1, at 1 + 6 = 7 and, for a
    // third clip, at 7 + 3 = 10.
    waitTime += kClipOverlapPoint * source->Clip().Length();
  }
}

void LoadedSound::Stop() {
  for (const auto& source : sources) source->Stop();
}

void LoadedSound::SetMuted(bool muted) {
  for (const auto& source : sources) source->SetMuted(muted);
}

void LoadedSound::StopLooping() {
  for (const auto& source : sources) source->SetLooping(false);
}

void LoadedSound::FadeTo(float volume, float duration) {
  fade.Stop();
  // Clears what an earlier FadeOut left, or the sound would stop at the end of this fade.
  stopsAfterFade = false;
  fade = engine::StartRoutine(this, Fade(volume, duration));
}

void LoadedSound::FadeOut(float volume, float duration) {
  fade.Stop();
  stopsAfterFade = true;
  fade = engine::StartRoutine(this, Fade(volume, duration));
}

void LoadedSound::CancelFadeOut() {
  // A plain FadeTo is left running; only a pending stop is called off.
  if (!std::exchange(stopsAfterFade, false)) return;
  fade.Stop();
  FirstSource().SetVolume(ConfiguredVolume());
}

engine::Routine LoadedSound::Fade(float target, float duration) {
  // Going from 0.8 to 0, a quarter of the way gives 0.6.
  co_await Progress(duration, [this, start = FirstSource().Volume(), target](float t) {
    FirstSource().SetVolume(std::lerp(start, target, t));
  });
  if (!std::exchange(stopsAfterFade, false)) co_return;
  FirstSource().Stop();
  FirstSource().SetVolume(ConfiguredVolume());
}
