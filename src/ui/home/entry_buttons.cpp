/*
 * Handles the home screen's two play buttons, one for online matches and one for practice. Each
 * adds its click handler as it comes up, and a click plays the sound, opens what comes next and
 * then logs the event.
 */
#include "ui/home/entry_buttons.h"

#include "ads_analytics/analytics/home_screen_events.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "online_match/tiers/game_play_login.h"
#include "practice/hud/level_counters.h"
#include "practice/levels/level_progress.h"
#include "practice/lives/life_recharge_popup.h"
#include "practice/lives/lives_manager.h"
#include "ui/home/tab_switch.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(PlayButton);
REGISTER_BEHAVIOUR(HomeCareerButton);

void PlayButton::OnCreate() {
  GetObject().As<engine::Button>().OnClick().Add(this, &PlayButton::PlayClicked);
}

void PlayButton::PlayClicked() {
  Sound::Play(AudioConstants::PLAY_BUTTON);
  DataManager::UIData::isTierVisible ? TabSwitch::Instance->ShowTierScreen()
                                     : GamePlayLogin::TierSelection(1);
  FirebaseUtilsUI::HomeScreenEvents::PlayButtonClickedEvent();
}

void HomeCareerButton::OnStart() {
  // Read once at the start; a level gained while this button exists does not change the caption.
  levelText.SetText(LevelCaption(FSPreferanceManager::GetLevelData().DisplayLevel));
  GetObject().As<engine::Button>().OnClick().Add(this, &HomeCareerButton::CareerButtonClicked);
}

void HomeCareerButton::CareerButtonClicked() {
  Sound::Play(AudioConstants::PLAY_BUTTON);
  // Without a life the click offers a recharge instead of loading practice.
  if (LivesManager::Instance()->Lives() > 0) {
    GameSceneManager::Instance()->LoadPracticeMode();
  } else {
    LifeRechargePopup::OpenForOneLife();
  }
  FirebaseUtilsUI::HomeScreenEvents::CareerButtonClicked();
}
