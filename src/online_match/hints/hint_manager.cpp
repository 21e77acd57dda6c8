/*
 * Deals tips from two lists drawn when the manager is created, and listens to the match session
 * for skills the player shows. Each handler turns a shot, swipe or save into yes-or-no conditions,
 * and Count stores the hits in the preferences and drops tips that are no longer needed.
 */
#include "online_match/hints/hint_manager.h"

#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/preferences.h"
#include "match/match_session.h"

REGISTER_BEHAVIOUR(HintManager);

using namespace PlayerPrefsConstant;

void HintManager::OnStart() {
  OnlineSession::PlayerShotData.Add(this, &HintManager::CheckShot);
  OnlineSession::PlayerShotInputData.Add(this, &HintManager::CheckSwipe);
  OnlineSession::PlayerSaveData.Add(this, &HintManager::CornerSave);
}

std::string HintManager::GetHint() {
  // Without a scene manager the loading tips are used.
  const bool isLoading =
      !GameSceneManager::Instance() || GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING);
  return (isLoading ? loadingHints : matchmakingHints).GetNext().GetDescription();
}

void HintManager::CheckShot(const StrikerOutputValues& shot) {
  Count(HINT_BALL_SPEED, shot.GroundSpeed() > 20);
  Count(HINT_GRAVITY, shot.gameGravity >= 6);
}

void HintManager::CheckSwipe(const StrikerInputValues& swipe) {
  // Length over speed gives the duration: 3 / 4 is 0.75 s, a slow swipe. Exactly 1 s counts
  // neither as slow nor as held.
  const float seconds = swipe.drawLength / swipe.drawSpeed;
  Count(HINT_DX, swipe.deltaX > 0.3f);
  Count(HINT_HOLD_SWIPE, seconds > 1);
  Count(HINT_SLOW_SWIPE, seconds > 0.5f && seconds < 1);
}

void HintManager::CornerSave(const KeeperOutputValues& verdict) {
  const bool isCorner =
      verdict.animIndex == Anims::A || verdict.animIndex == Anims::E || verdict.animIndex == Anims::M;
  Count(HINT_GOAL_SAVED_CORNER, verdict.save == SaveType::SAVE && isCorner);
}

void HintManager::Count(std::string_view counter, bool wasShown) {
  if (!wasShown) return;
  // The counter must be stored before the lists are filtered, because IsDiscarded reads it back
  // from the preferences. Neither list can run empty this way, as both hold strategy tips, which
  // have no condition.
  engine::prefs::SetInt(counter, engine::prefs::GetInt(counter) + 1);
  for (CyclicList<Hint>* hints : {&loadingHints, &matchmakingHints}) {
    std::erase_if(hints->GetList(), std::mem_fn(&Hint::IsDiscarded));
  }
}
