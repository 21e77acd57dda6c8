#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

std::shared_ptr<const AudioClip> OneSecondClip() {
  return std::make_shared<AudioClip>(base::AssetsFolder() / "sounds/timer_loop.ogg");
}

// Makes OpenAL read `settings` in place of the machine's own.
void ConfigureOpenAl(const TemporaryFolder& folder, std::string_view settings) {
  const base::Path file = folder.Path() / "openal.conf";
  base::WriteFile(file, settings);
  setenv("ALSOFT_CONF", file.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
}

TEST(AudioSource, FollowsTheClockThroughDelayPitchAndPause) {
  AudioMixer mixer(AudioMixer::Output::Silent);
  AudioSource source(OneSecondClip());
  source.SetPitch(2);
  source.Play(0.5f);
  mixer.Advance(0.5f);
  mixer.Advance(0.25f);
  EXPECT_FLOAT_EQ(source.Position(), 0.5f);

  source.Pause();
  mixer.Advance(5);
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  mixer.SetSuspended(true);
  mixer.Advance(5);
  mixer.SetSuspended(false);
  EXPECT_FLOAT_EQ(source.Position(), 0.5f);

  mixer.Advance(0.25f);
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, FinishesItsRoundWhenLoopingIsSwitchedOff) {
  AudioMixer mixer(AudioMixer::Output::Silent);
  AudioSource source(OneSecondClip());
  source.SetLooping(true);
  source.Play();
  mixer.Advance(2.25f);
  source.SetLooping(false);
  mixer.Advance(0.5f);
  EXPECT_TRUE(source.IsPlaying());
  mixer.Advance(0.5f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, ADamagedFileIsReportedOnceAndPlaysNothing) {
  const TemporaryFolder folder;
  base::WriteFile(folder.Path() / "noise.ogg", "not a sound");
  const LogCapture log;
  AudioMixer mixer(AudioMixer::Output::Silent);
  AudioSource source(std::make_shared<AudioClip>(folder.Path() / "noise.ogg"));
  source.SetLooping(true);
  for (int attempt = 0; attempt < 2; ++attempt) {
    source.Play();
    mixer.Advance(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_EQ(log.Count("Cannot read the sound"), 1);
  EXPECT_FALSE(source.Clip().Decode());
}

TEST(AudioDevice, ItsAbsenceIsQuiet) {
  const TemporaryFolder folder;
  ConfigureOpenAl(folder, "drivers = alsa\n[alsa]\ndevice = no-such-card\n");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(AudioDevice::Open());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AudioDevice, ReceivesASourceOnlyOnceItIsUnmuted) {
  const TemporaryFolder folder;
  const base::Path recording = folder.Path() / "recording.wav";
  ConfigureOpenAl(folder,
                  "drivers = wave\nsample-type = float32\n[wave]\nfile = " + recording.native() + "\n");
  AudioMixer mixer(AudioMixer::Output::Loudspeaker);
  AudioSource source(OneSecondClip());
  // The device mixes in real time, on a thread of its own.
  const auto isHeardWithin = [&](int steps) {
    constexpr std::size_t kHeaderSize = 100;
    for (int step = 0; step < steps; ++step) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      mixer.Advance(0.01f);
      const std::string bytes = base::ReadFile(recording).value();
      if (bytes.find_first_not_of('\0', kHeaderSize) != std::string::npos) return true;
    }
    return false;
  };

  source.SetLooping(true);
  source.SetMuted(true);
  source.Play();
  EXPECT_FALSE(isHeardWithin(30));
  source.SetMuted(false);
  EXPECT_TRUE(isHeardWithin(2000));
}

}  // namespace
}  // namespace engine
