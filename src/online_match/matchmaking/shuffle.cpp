/*
 * Moves two images upward in fixed steps under a small state machine: Start speeds up, End brakes,
 * Finished hides the reel and runs the callback, and Idle rests. SetState serves the callers,
 * while SlowDown and Finish make the last two changes themselves. The opponent's picture goes in
 * when an image wraps round at low speed, and that image is the one brought to rest at offset 0.
 */
#include "online_match/matchmaking/shuffle.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/scenes/game_scene_manager.h"
#include "core/services/sprite_atlas_manager.h"
#include "core/session/data_manager.h"
#include "engine/input.h"
#include "engine/time.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(Shuffle);

namespace {

// kFinalSpeed must stay above kCrawlSpeed: braking only draws near the crawl, so otherwise isFinal
// would never be set and the reel would not stop.
constexpr float kTopSpeed = 30, kFinalSpeed = 15, kCrawlSpeed = 5;
constexpr float startChangeSpeed = 40, endChangeSpeed = 5;
constexpr float kLoopSoundDelay = 0.2f;
constexpr int kPortraits = 25;

void ShowStranger(const engine::Image& image) {
  const auto& atlases = SpriteAtlasManager::Instance();
  if (!atlases) return;
  image.SetPicture(
      atlases->GetSprite("Matchmaking", std::to_string(engine::Rng().Range(1, kPortraits + 1))).picture);
}

}  // namespace

void Shuffle::OnCreate() {
  profile2.SetOffset({0, -length});
  ShowStranger(profile1);
  ShowStranger(profile2);
}

void Shuffle::SetState(State next) {
  state = next;
  // Spin and SlowDown share this flag, so clearing it lets the new state play its sounds once.
  hasAudioTriggered = false;
}

void Shuffle::OnUpdate() {
  const bool isDeveloperScene = !GameSceneManager::Instance();
  if (isDeveloperScene && state == State::Start && engine::KeyPressed(engine::Key::Space))
    SetState(State::End);
}

void Shuffle::OnFixedUpdate() {
  switch (state) {
    case State::Start: return Spin();
    case State::End: return SlowDown();
    case State::Finished: return Finish();
    case State::Idle: return;
  }
}

void Shuffle::Spin() {
  Turn(kTopSpeed, startChangeSpeed);
  if (std::exchange(hasAudioTriggered, true)) return;
  Sound::Play(AudioConstants::START_SHUFFLE);
  loopSound.Stop();
  loopSound = After(kLoopSoundDelay, [] { Sound::Play(AudioConstants::LOOP_SHUFFLE); });
}

void Shuffle::SlowDown() {
  if (!std::exchange(hasAudioTriggered, true)) {
    // The pending task is stopped as well as the sound: with an end inside the first 0.2 seconds,
    // the loop would otherwise start after the reel's closing sound.
    loopSound.Stop();
    Sound::Stop(AudioConstants::LOOP_SHUFFLE);
    Sound::Play(AudioConstants::END_SHUFFLE);
  }
  Turn(kCrawlSpeed, endChangeSpeed);
  if (speed < kFinalSpeed) isFinal = true;
  // The final image comes from below, so an offset above 0 means it has arrived. Setting it to 0
  // takes away the overshoot of the last step.
  if (!finalImage || finalImage.Offset().y <= 0) return;
  finalImage.SetOffset({0, 0});
  (finalImage == profile1 ? profile2 : profile1).SetOffset({0, -length});
  speed = 0;
  state = State::Finished;
}

void Shuffle::Turn(float targetSpeed, float changeSpeed) {
  // Closes a share of the gap per step. With a DeltaTime of 0.02, braking takes a tenth: 30 goes
  // to 27.5, and falls below 15 at the ninth step.
  speed = Lerp(speed, targetSpeed, engine::DeltaTime() * changeSpeed);
  for (const engine::Image& image : {profile1, profile2}) image.SetOffset(image.Offset() + Vec2(0, speed));
  Wrap(profile1, profile2);
  Wrap(profile2, profile1);
}

void Shuffle::Wrap(const engine::Image& image, const engine::Image& other) {
  if (image.Offset().y <= length) return;
  // Placing it by the other image keeps the gap exact despite overshoot: with a length of 200 and
  // offsets of 203 and 3, it goes to -197.
  image.SetOffset({0, other.Offset().y - length});
  if (!isFinal || finalImage) return ShowStranger(image);
  const engine::Picture& opponent = DataManager::UIData::opponentProfile;
  image.SetPicture(opponent ? opponent : engine::Picture::Load(NonRetina::defaultProfile));
  finalImage = image;
}

void Shuffle::Finish() {
  // The state changes before the callback runs, so a later step can't run it again.
  state = State::Idle;
  // The card's own picture lies beneath, and it also gets a download that came too late for the reel.
  GetObject().SetActive(false);
  if (foundSequence) foundSequence();
}
