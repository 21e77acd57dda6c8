/*
 * Binds the clip's cues to methods by name, so the clip's timing decides when the attribute sound
 * and the countdown come. The match is loaded at the end of that countdown, so a clip without the
 * "StartTimer" cue would never lead to it. The bindings must exist before the clip plays.
 */
#include "online_match/matchmaking/sequence_animation.h"

#include "core/scenes/game_scene_manager.h"
#include "ui/animations/progress.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(SequenceAnimation);

void SequenceAnimation::OnStart() {
  playableDirector->On("PlayAttributeDisplayAudio").Add(this, &SequenceAnimation::PlayAttributeDisplayAudio);
  playableDirector->On("StartTimer").Add(this, &SequenceAnimation::StartTimer);
}

void SequenceAnimation::OpponentFoundAnimation() {
  Sound::Play(AudioConstants::PLAYER_SELECTED);
  playableDirector->Play("OpponentFound");
}

void SequenceAnimation::PlayAttributeDisplayAudio() { Sound::Play(AudioConstants::ATTRIBUTE_DISPLAY); }

engine::Routine SequenceAnimation::CountDown() {
  constexpr int kSeconds = 1;
  timerText.SetText(LanguageUtils::GetSmartString("MATCH_START_TIME", {{"t", std::to_string(kSeconds)}}));
  co_await engine::NextFrame();
  // The ring empties as time passes: a quarter of the way through, its fill is 0.75.
  co_await Progress(kSeconds, [this](float passed) { timerRing.SetFillAmount(1 - passed); });
  GameSceneManager::Instance()->LoadGamePlay();
}
