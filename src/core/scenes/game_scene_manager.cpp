#include "core/scenes/game_scene_manager.h"

#include <utility>

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/device_events.h"
#include "base/log.h"
#include "core/scenes/practice_play_count.h"
#include "core/session/data_manager.h"
#include "core/utils/main_thread_dispatcher.h"
#include "engine/input.h"
#include "net/session/ui_login.h"
#include "ui/loading/loading_canvas_manager.h"
#include "ui/sound/audio_manager.h"

REGISTER_BEHAVIOUR(GameSceneManager);

using enum GameSceneManager::Scenes;

namespace {

// New players see the splash on their way into matchmaking.
constexpr int kMatchesWithSplash = 5;

void ResetFriendChallengeTime() { DataManager::UIData::friendLastChallengedTime.clear(); }

void RemoveBanner() {
  if (const auto& ads = AdManager::Instance()) ads->GetBannerAd().DestroyBannerView();
}

}  // namespace

std::string_view GameSceneManager::NameOf(Scenes scene) {
  constexpr std::string_view kNames[] = {"BOOTSTRAP",  "LOADING",      "GAME_START", "MATCH_MAKING",
                                         "GAME_PLAY",  "GAME_END",     "BAG_OPEN",   "ADD_STADIUM",
                                         "SIMULATION", "PRACTICE_MODE"};
  return kNames[static_cast<int>(scene)];
}

void GameSceneManager::OnStart() {
  MainThreadDispatcher::Initialize();
  switching = StartRoutine(Init());
}

void GameSceneManager::OnQuit() { FirebaseUtils::DeviceEvents::AppQuit(); }

engine::Routine GameSceneManager::Init() {
  co_await engine::NextFrame();
  ActiveScene = PreviousScene = BOOTSTRAP;
  firstLogin = true;
  LoadLoadingScene();
}

void GameSceneManager::LoadLoadingScene() {
  if (ActiveScene == LOADING) return;
  Loading::CanvasManager::PaintAhead();
  DataManager::UIData::canEnterMatchmaking = true;
  ResetPracticeModePlayedData();
  UnloadStadium();
  SwitchTo(LOADING, false);
  if (!std::exchange(initAdBypass, false)) RemoveBanner();
}

void GameSceneManager::LoadZureVodor() {
  RemoveBanner();
  if (ActiveScene == GAME_START) return;
  UnloadStadium();
  SwitchTo(GAME_START, ActiveScene == MATCH_MAKING || ActiveScene == GAME_END);
}

void GameSceneManager::LoadMatchMaking(bool isSplashScreenActive) {
  if (ActiveScene != GAME_START && ActiveScene != GAME_END && ActiveScene != PRACTICE_MODE) return;
  SwitchTo(MATCH_MAKING,
           isSplashScreenActive || DataManager::UIData::playerDetails.totalMatchPlayed < kMatchesWithSplash);
  StartRoutine(LoadStadium());
  if (const auto& ads = AdManager::Instance()) ads->GetInterstitial().LoadInterstitialAd();
  RemoveBanner();
}

void GameSceneManager::LoadGamePlay() {
  if (ActiveScene != GAME_PLAY) SwitchTo(GAME_PLAY, false);
}

void GameSceneManager::GameEnd() {
  if (ActiveScene == GAME_END) return;
  SwitchTo(GAME_END, false);
  if (const auto& ads = AdManager::Instance()) ads->GetBannerAd().LoadAd();
}

void GameSceneManager::LoadBagOpenScene() {
  if (ActiveScene == BAG_OPEN) return;
  SwitchTo(BAG_OPEN, false);
  RemoveBanner();
  UnloadStadium();
}

void GameSceneManager::LoadPracticeMode() {
  RemoveBanner();
  if (ActiveScene == PRACTICE_MODE) return;
  UpdatePracticeModePlayedData();
  SwitchTo(PRACTICE_MODE, false);
}

void GameSceneManager::LoadBootStrapScene() {
  restarting = true;
  UpdatePrevious(BOOTSTRAP);
  switching.Stop();
  switching = StartRoutine(LoadBootStrap());
}

engine::Routine GameSceneManager::LoadBootStrap() {
  co_await swapping;
  swapping = StartRoutine(SwapPrimaryScene(BOOTSTRAP));
  co_await swapping;
  co_await engine::NextFrame();
  co_await Init();
}

void GameSceneManager::UpdatePrevious(Scenes scene) {
  PreviousScene = std::exchange(ActiveScene, scene);
  // The old scene stays up for a few frames more, and a second tap must not reach it.
  engine::BlockInput(true);
  if (const auto& audio = AudioManager::Instance()) audio->LoadAudio(scene);
}

void GameSceneManager::SwitchTo(Scenes scene, bool withSplash) {
  if (restarting && scene != LOADING) {
    base::log::Debug("The game is restarting: {} is not loaded", NameOf(scene));
    return;
  }
  restarting = false;
  UpdatePrevious(scene);
  if (withSplash) splash->ShowSplashScreen(true);
  switching.Stop();
  switching = StartRoutine(LoadScene(scene));
}

engine::Routine GameSceneManager::LoadScene(Scenes scene) {
  // The swap is a routine of its own, so that it is never left half done when this one is replaced.
  co_await swapping;
  swapping = StartRoutine(SwapPrimaryScene(scene));
  co_await swapping;
  engine::BlockInput(false);
  if (!firstLogin && (scene == MATCH_MAKING || scene == LOADING)) ResetFriendChallengeTime();

  co_await engine::Seconds(scene == GAME_PLAY ? 2 : 1);
  firstLogin = false;
  splash->ShowSplashScreen(false);
  if (scene == LOADING) UILogin::Instance()->Initialize();
  OnSceneChange.SafeInvoke();
}

// The new scene starts running before the old one goes, so the screen is never empty. The search and the
// match replace the scene before them in one frame instead: both are drawn whole from their first frame, over
// the stadium, and each opens with the most to upload and compile of a match, which then reaches its highest
// without what the scene before it held.
engine::Routine GameSceneManager::SwapPrimaryScene(Scenes scene) {
  const std::optional<Scenes> old = std::exchange(shownScene, scene);
  if (old && old != scene && old != BOOTSTRAP && (scene == MATCH_MAKING || scene == GAME_PLAY)) {
    co_await engine::ReplaceScene(NameOf(scene), NameOf(*old));
    base::log::Debug("Activating {} in place of {}", NameOf(scene), NameOf(*old));
    engine::SetActiveScene(NameOf(scene));
    co_return;
  }
  co_await engine::LoadScene(NameOf(scene));
  base::log::Debug("Activating {}", NameOf(scene));
  engine::SetActiveScene(NameOf(scene));
  if (old && old != scene && old != BOOTSTRAP) co_await engine::UnloadScene(NameOf(*old));
}

engine::Routine GameSceneManager::LoadStadium() {
  co_await stadiumUnload;
  engine::LoadScene(NameOf(ADD_STADIUM));
}

void GameSceneManager::UnloadStadium() { stadiumUnload = engine::UnloadScene(NameOf(ADD_STADIUM)); }
