/*
 * Tests sound from the file up to the device. Clips and readers are checked on small files written
 * on the spot, and the clock of sources on a silent mixer that moves only when Advance is called.
 * The device tests point OpenAL at a driver that records into a file, then look for bytes other
 * than zero in it. A source takes no mixer as an argument, and each test makes the mixer first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <thread>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

// Tests below rely on this sound lasting one second when they work out positions and rounds.
std::shared_ptr<const AudioClip> OneSecondClip() {
  return std::make_shared<AudioClip>(base::AssetsFolder() / "sounds/timer_loop.ogg");
}

// A sound file of 16-bit samples, with the channels interleaved.
base::Path WriteWave(const TemporaryFolder& folder, int rate, int channels,
                     const std::vector<std::int16_t>& values) {
  std::string bytes;
  // Appends the lowest `size` bytes of the value, low byte first, as RIFF files need: put(16, 4)
  // gives 10 00 00 00 in hex.
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  const auto dataSize = static_cast<std::uint32_t>(values.size() * sizeof(std::int16_t));
  bytes += "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk and 8 of the
  // data chunk's header, then the samples. Six samples make 36 + 12 = 48.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  bytes += "data";
  put(dataSize, 4);
  for (const std::int16_t value : values) put(static_cast<std::uint16_t>(value), 2);
  // The name holds only rate and channels, so a second file with the same two in one folder
  // replaces the first.
  const base::Path file = folder.Path() / fmt::format("{}x{}.wav", rate, channels);
  base::WriteFile(file, bytes);
  return file;
}

// Makes OpenAL read `settings` in place of the machine's own.
void ConfigureOpenAl(const TemporaryFolder& folder, std::string_view settings) {
  const base::Path file = folder.Path() / "openal.conf";
  base::WriteFile(file, settings);
  setenv("ALSOFT_CONF", file.c_str(), 1);
  // This variable would take precedence over the drivers named in the file.
  unsetenv("ALSOFT_DRIVERS");
}

TEST(AudioSource, FollowsTheClockThroughDelayPitchAndPause) {
  AudioMixer mixer(AudioMixer::Output::Silent);
  AudioSource source(OneSecondClip());
  source.SetPitch(2);
  source.Play(0.5f);
  // The first half second uses up the delay. The next quarter, at pitch 2, moves the position by
  // 0.5.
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

  // Another quarter at pitch 2 brings the position from 0.5 to the end at 1, and resuming a
  // finished source does not start it again.
  mixer.Advance(0.25f);
  source.Resume();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, FinishesItsRoundWhenLoopingIsSwitchedOff) {
  AudioMixer mixer(AudioMixer::Output::Silent);
  AudioSource source(OneSecondClip());
  source.SetLooping(true);
  source.Play();
  // Two rounds are over and the third is at 0.25. With looping off, the next half second reaches
  // 0.75, still playing, and the one after passes the end.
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
  // With looping on, a clip that yields no sound must still stop rather than go round for ever.
  source.SetLooping(true);
  for (int attempt = 0; attempt < 2; ++attempt) {
    source.Play();
    mixer.Advance(0.1f);
    EXPECT_FALSE(source.IsPlaying());
  }
  EXPECT_EQ(log.Count("Cannot read the sound"), 1);
  EXPECT_FALSE(source.Clip().Decode());
}

// Its length is read from its first and last pages alone, so the fault shows when it is decoded.
TEST(AudioClip, ASoundSpoiltInsideIsReportedOnceWhenDecoded) {
  const TemporaryFolder folder;
  std::string spoilt = *base::ReadFile(OneSecondClip()->File());
  // Byte 5 opens the Vorbis setup header, which the decoder needs. The + 1 steps over it to the
  // first letter of "vorbis".
  spoilt[spoilt.find("\x05vorbis") + 1] = 'V';
  base::WriteFile(folder.Path() / "spoilt.ogg", spoilt);
  const LogCapture log;
  const AudioClip clip(folder.Path() / "spoilt.ogg");
  EXPECT_FLOAT_EQ(clip.Length(), OneSecondClip()->Length());
  EXPECT_EQ(log.Count("Cannot read the sound"), 0);
  // Copied before anything is decoded, so the single report at the end shows that copies share the
  // outcome.
  const AudioClip copy = clip;
  EXPECT_FALSE(clip.Decode());
  EXPECT_FALSE(copy.Decode());
  EXPECT_FALSE(AudioClipReader(copy).IsOpen());
  EXPECT_EQ(log.Count("Cannot read the sound"), 1);
}

TEST(AudioClipReader, ReadsBlocksFromAnyPointAndGoesRoundOnlyWhenLooping) {
  const TemporaryFolder folder;
  // At 100 frames a second, each sample is its frame's number.
  std::vector<std::int16_t> ramp(100);
  std::iota(ramp.begin(), ramp.end(), 0);
  const AudioClip clip(WriteWave(folder, 100, 1, ramp));
  EXPECT_FALSE(clip.IsLong());

  struct Case {
    float from;
    bool loop;
    std::vector<std::pair<int, int>> blocks;  // Start and frames.
  };
  // A start of 0.9 s is frame 90. The block there ends with the clip after 10 frames instead of
  // wrapping inside the buffer, and the next begins at 0. Without looping, reads at the end keep
  // giving start 100 and no frames. A negative start counts as 0.
  for (const auto& [from, loop, blocks] : {
           Case{0, false, {{0, 40}, {40, 40}, {80, 20}, {100, 0}, {100, 0}}},
           Case{0.9f, true, {{90, 10}, {0, 40}, {40, 40}}},
           Case{0.95f, false, {{95, 5}, {100, 0}}},
           Case{5, true, {{0, 40}}},
           Case{-1, false, {{0, 40}}},
       }) {
    AudioClipReader reader(clip);
    ASSERT_TRUE(reader.IsOpen());
    reader.Seek(from);
    for (const auto& [start, frames] : blocks) {
      std::vector<std::int16_t> values(40);
      const AudioClipReader::Block block = reader.Read(values, loop);
      EXPECT_EQ(std::pair(static_cast<int>(block.start), block.frames), std::pair(start, frames)) << from;
      for (int i = 0; i < block.frames; ++i) EXPECT_EQ(values[i], start + i);
    }
  }
}

TEST(AudioClipReader, ReadsWholeFramesOfStereoAndNothingOfADamagedFile) {
  const TemporaryFolder folder;
  const AudioClip stereo(WriteWave(folder, 100, 2, {1, -1, 2, -2, 3, -3}));
  AudioClipReader reader(stereo);
  // Five values have room for two stereo frames. The odd value is left over, and the third frame
  // comes with the next read.
  std::vector<std::int16_t> values(5);
  EXPECT_EQ(reader.Read(values, false).frames, 2);
  EXPECT_THAT(std::span(values).first(4), testing::ElementsAre(1, -1, 2, -2));
  EXPECT_EQ(reader.Read(values, false).frames, 1);

  base::WriteFile(folder.Path() / "noise.ogg", "not a sound");
  const LogCapture log;
  AudioClipReader damaged(AudioClip(folder.Path() / "noise.ogg"));
  EXPECT_FALSE(damaged.IsOpen());
  EXPECT_EQ(damaged.Read(values, true).frames, 0);
}

TEST(AudioDevice, ItsAbsenceIsQuiet) {
  const TemporaryFolder folder;
  ConfigureOpenAl(folder, "drivers = alsa\n[alsa]\ndevice = no-such-card\n");
  // Capturing starts before the device is opened, because the audio libraries may write their
  // complaints straight to stderr.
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
    // The file's header is not zero, so the search for sound starts beyond it. Silence in float
    // samples is all zero bytes.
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
  // The muted source gets about 0.3 s to prove silent. The 2000 steps further down are only an
  // upper limit, as the wait ends at the first sound.
  EXPECT_FALSE(isHeardWithin(30));
  source.SetMuted(false);
  EXPECT_TRUE(isHeardWithin(2000));
}

// A clip too long to keep decoded plays as it is read: it loops, pauses, resumes and stops as a short one
// does.
TEST(AudioDevice, PlaysALongClipAsItIsRead) {
  const TemporaryFolder folder;
  const base::Path recording = folder.Path() / "recording.wav";
  ConfigureOpenAl(folder,
                  "drivers = wave\nsample-type = float32\n[wave]\nfile = " + recording.native() + "\n");
  // A second and a half of a square wave, at a high rate so that it is long in bytes but short to wait for.
  constexpr int kRate = 192'000;
  // Both channels share the array: 576,000 values are 288,000 frames, or 1.5 s. Each half wave
  // takes 400 values, which is 200 frames, so left and right stay equal.
  std::vector<std::int16_t> square(kRate * 3);
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 400) % 2 == 0 ? 8000 : -8000;
  const auto clip = std::make_shared<AudioClip>(WriteWave(folder, kRate, 2, square));
  ASSERT_TRUE(clip->IsLong());

  AudioMixer mixer(AudioMixer::Output::Loudspeaker);
  AudioSource source(clip);
  // Whether the last 20 ms that the device wrote hold any sound.
  const auto isSounding = [&] {
    // At 48,000 frames a second, 20 ms are 960 frames of two 4-byte floats, or 7680 bytes.
    constexpr std::streamoff kTail = 48'000 / 50 * 2 * sizeof(float);
    std::ifstream file(recording, std::ios::binary | std::ios::ate);
    // The device may not have created the file yet, or not have written enough, which counts as
    // silence.
    if (!file || file.tellg() < 1000 + kTail) return false;
    file.seekg(-kTail, std::ios::end);
    std::string tail(kTail, '\0');
    file.read(tail.data(), kTail);
    return tail.find_first_not_of('\0') != std::string::npos;
  };
  // Sleeps as long as it advances the mixer, to keep its clock in step with the device.
  const auto playFor = [&](float seconds) {
    for (float played = 0; played < seconds; played += 0.01f) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      mixer.Advance(0.01f);
    }
  };
  const auto becomes = [&](bool sounding, float withinSeconds) {
    for (float waited = 0; waited < withinSeconds; waited += 0.01f) {
      if (isSounding() == sounding) return true;
      playFor(0.01f);
    }
    return false;
  };

  source.SetLooping(true);
  source.Play();
  EXPECT_TRUE(becomes(true, 3));
  // Into the second round.
  playFor(1.8f);
  EXPECT_TRUE(isSounding());

  source.Pause();
  // Sound already handed to the device may still come out, so silence is given time to set in.
  EXPECT_TRUE(becomes(false, 1));
  source.Resume();
  EXPECT_TRUE(becomes(true, 1));

  source.SetLooping(false);
  // The round under way lasts 1.5 s at most, which fits the limit. The stretch after it would
  // reveal a source that starts over.
  EXPECT_TRUE(becomes(false, 2.5f));
  playFor(0.5f);
  EXPECT_FALSE(isSounding());

  source.Play();
  EXPECT_TRUE(becomes(true, 1));
  source.Stop();
  EXPECT_TRUE(becomes(false, 1));
  playFor(0.3f);
  EXPECT_FALSE(isSounding());
}

}  // namespace
}  // namespace engine
