/*
 * Runs the audio manager inside a game scene and checks loading, muting, fading and delayed starts
 * on the real audio sources. Tests get the manager through Start, which waits until it exists, and
 * then look up sounds by name. Loading a scene's list replaces the scene sounds loaded before it,
 * so a lookup depends on which list came last. Volumes and positions are compared with game time,
 * which moves on through the driver's waits.
 */
#include "ui/sound/audio_manager.h"

#include <gtest/gtest.h>

#include "engine/assets/asset_index.h"
#include "engine/preferences.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

using namespace AudioConstants;

class AudioManagerTest : public testing::Test {
 protected:
  AudioManager& Start() {
    game.WaitUntil([] { return static_cast<bool>(AudioManager::Instance()); });
    return *AudioManager::Instance();
  }
  static const LoadedSound* Find(std::string_view name) { return AudioManager::Instance()->FindLoaded(name); }
  static engine::AudioSource& SourceOf(std::string_view name) {
    // Turns a missing sound into a failure that names it, where FirstSource would be called on a
    // null pointer.
    if (!Find(name)) throw std::runtime_error(fmt::format("{} is not loaded", name));
    return Find(name)->FirstSource();
  }

  GameDriver game{{.scene = "services"}};
};

TEST_F(AudioManagerTest, EverySoundLoadsAndDecodes) {
  AudioManager& audio = Start();
  for (const std::span<const std::string_view> list :
       std::initializer_list<std::span<const std::string_view>>{zureVodor, practiceMode, matchMaking,
                                                                gamePlay, gameEnd}) {
    audio.LoadSceneSounds(list);
    // Checked inside the loop, because the next list pushes this one's sounds out.
    for (const std::string_view name : list) EXPECT_TRUE(Find(name)) << name;
  }
  for (const std::string& key : engine::ListAssets(engine::AssetKind::Sound, "Sounds")) {
    const auto samples = engine::AudioClip(engine::RequireAsset(engine::AssetKind::Sound, key)).Decode();
    ASSERT_TRUE(samples) << key;
    // Looks at the highest sample of the decoded clip, so a file that decodes well but holds next
    // to nothing still fails.
    EXPECT_GT(std::ranges::max(samples->values), 4000) << key << " is all but silent";
  }
}

TEST_F(AudioManagerTest, OfTwoQuickLoadsOnlyTheNewerScenesSoundsRemain) {
  AudioManager& audio = Start();
  audio.LoadSceneSounds(zureVodor);
  // Follows the first load without a pause. The unknown name must not keep BALL_KICK, which comes
  // after it, from loading.
  audio.LoadSceneSounds(std::array<std::string_view, 2>{"NoSuchSound", BALL_KICK});
  game.Wait(1);

  const LogCapture log;
  audio.Play(SOCIAL);
  audio.PlayOneOf({BALL_KICK});
  audio.Play(NAVIGATION);
  // One miss for three plays: NAVIGATION is not in the newer list either, yet it stays playable
  // across scene loads.
  EXPECT_EQ(log.Count("not found!"), 1);
  EXPECT_TRUE(log.Contains("Sound: Social not found!"));
  EXPECT_TRUE(SourceOf(BALL_KICK).IsPlaying());
  EXPECT_TRUE(SourceOf(NAVIGATION).IsPlaying());
}

TEST_F(AudioManagerTest, ComingHomeNeitherRestartsNorLosesTheMusic) {
  AudioManager& audio = Start();
  audio.LoadAudio(GameSceneManager::Scenes::GAME_START);
  const engine::AudioSource& music = SourceOf(BACKGROUND_MUSIC);
  const float full = music.Volume();
  // Starts a five-second fade to silence that the second LoadAudio interrupts after two seconds.
  audio.ExistStaticFade(BACKGROUND_MUSIC, 5, 0);
  game.Wait(2);
  audio.LoadAudio(GameSceneManager::Scenes::GAME_START);
  game.Wait(5);
  // 2 + 5 seconds of unbroken play. A restart at the second load would give about 5, and a
  // completed fade would have stopped the music.
  EXPECT_NEAR(music.Position(), 7, 0.1f);
  EXPECT_EQ(music.Volume(), full);
}

TEST_F(AudioManagerTest, ClipsOfOneSoundAreStaggered) {
  AudioManager& audio = Start();
  audio.LoadSceneSounds(gameEnd);
  audio.Play(DOUBLE_HISS, 0.5f);
  const auto& sources = Find(DOUBLE_HISS)->Sources();
  // A negative position is the time left before the clip starts. With a first clip of 2 seconds,
  // the second would stand at -0.5 - 1.2 = -1.7.
  EXPECT_FLOAT_EQ(sources.at(0)->Position(), -0.5f);
  EXPECT_FLOAT_EQ(sources.at(1)->Position(), -0.5f - 0.6f * sources[0]->Clip().Length());
}

TEST_F(AudioManagerTest, ALoopFinishesItsRoundAfterItsSceneHasGone) {
  AudioManager& audio = Start();
  audio.LoadSceneSounds(gamePlay);
  audio.Play(TIMER);
  game.Wait(1.2f);
  // This reference turns false when the sound is destroyed, so the test can follow it after its
  // scene's list is replaced. The cast is there because Find returns a pointer to const.
  const base::Ref<LoadedSound> timer(const_cast<LoadedSound*>(Find(TIMER)));
  audio.LoadSceneSounds(gameEnd);
  game.Wait(0.5f);
  // The loop is 1.7 seconds in and still sounding. By 3.2 seconds it has ended and the object has
  // been released.
  EXPECT_TRUE(timer->IsPlaying());
  game.Wait(1.5f);
  EXPECT_FALSE(timer);
}

TEST_F(AudioManagerTest, TheSplashDoesNotUnmuteWhatThePlayerSwitchedOff) {
  engine::prefs::SetInt("soundEffect", 0);
  AudioManager& audio = Start();
  audio.LoadSceneSounds(matchMaking);
  // Asks for the preloaded sounds to be unmuted. The effects stay muted because of the stored
  // setting, while the music follows its own setting and is heard.
  audio.MuteTogglePreloadedSounds(false);
  EXPECT_TRUE(SourceOf(NAVIGATION).IsMuted());
  EXPECT_TRUE(SourceOf(BACK).IsMuted());
  EXPECT_TRUE(SourceOf(STADIUM_AMBIANCE).IsMuted());
  EXPECT_FALSE(SourceOf(BACKGROUND_MUSIC).IsMuted());
  EXPECT_EQ(engine::prefs::GetInt("music"), 1);

  audio.CheckForSoundEffect(true);
  EXPECT_FALSE(SourceOf(BACK).IsMuted());
}

TEST_F(AudioManagerTest, UnmutingLeavesSwitchedOffMusicOff) {
  engine::prefs::SetInt("music", 0);
  AudioManager& audio = Start();
  audio.MuteOn();
  audio.MuteOff();
  EXPECT_TRUE(SourceOf(BACKGROUND_MUSIC).IsMuted());
}

TEST_F(AudioManagerTest, AFadeOutStopsTheSoundUnlessItIsWantedAgain) {
  AudioManager& audio = Start();
  const engine::AudioSource& crowd = SourceOf(STADIUM_AMBIANCE);
  const float full = crowd.Volume();
  audio.PlayStatic(STADIUM_AMBIANCE);
  audio.ExistStaticFade(STADIUM_AMBIANCE, 5, 0);
  game.Wait(2.5f);
  // The fade is linear: 2.5 of 5 seconds leaves half the volume.
  EXPECT_NEAR(crowd.Volume(), full / 2, 0.01f);
  game.Wait(2.6f);
  EXPECT_FALSE(crowd.IsPlaying());
  // The volume is put back once the sound has stopped, or its next play would be silent.
  EXPECT_EQ(crowd.Volume(), full);

  audio.ExistStaticFade(STADIUM_AMBIANCE, 5, 0);
  // Must cancel the fade-out just begun and start from near silence. The wait of 6 seconds
  // outlasts both fades, so a fade-out still alive would have stopped the sound by then.
  audio.PlayStaticFade(STADIUM_AMBIANCE, 3);
  EXPECT_LT(crowd.Volume(), 0.01f);
  game.Wait(6);
  EXPECT_TRUE(crowd.IsPlaying());
  EXPECT_EQ(crowd.Volume(), full);
}

}  // namespace
