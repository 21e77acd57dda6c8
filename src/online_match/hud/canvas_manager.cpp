/*
 * Connects the match's events to the parts of the HUD. OnEnable sends simple events straight to
 * the timers and buttons, while those that touch several parts pass through the handlers here.
 * Shot results become banners through ShowIGC, which also keeps the local goal lists up to date
 * until the server's lists arrive. IsMyTurn decides throughout whose card and list are meant, and
 * a nonzero GameResult shuts out late shots, exits and pauses.
 */
#include "online_match/hud/canvas_manager.h"

#include "ads_analytics/analytics/game_end_events.h"
#include "ads_analytics/analytics/screen_events.h"
#include "ads_analytics/promotion/match_tracker.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "match/game_manager.h"
#include "net/connection/ping.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "online_match/client/score.h"
#include "online_match/hud/crowd_sounds.h"
#include "online_match/hud/result_banner.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace GamePlay {

using namespace DataManager;
using GamePlayData::IsMyTurn;

namespace {

OnlineSession& Match() { return *DependencyManager::Instance()->Online(); }

bool IsMatchOver() { return Match().GameResult != 0; }

// The other results reach the cards with the server's lists, at the next turn.
std::optional<int> ScoreMarkFor(FEEDBACKS banner) {
  using enum FEEDBACKS;
  if (banner == GOAL) return kGoal;
  if (banner == SAVED || banner == OUT || banner == TIME_OUT || banner == STOPPER) return kNoGoal;
  // Banners such as COUNT_DOWN or YOU_WIN must not count as a miss, so they give no mark at all
  // rather than kNoGoal.
  return std::nullopt;
}

}  // namespace

void CanvasManager::OnEnable() {
  // The match controller has to exist before this component is enabled.
  GameManager& match = *GameManager::Instance();
  match.OnZureVodorAction.Add(this, &CanvasManager::ZureVodor);
  match.SwitchTurnAction.Add(this, &CanvasManager::SwitchTurnLogic);
  match.OnSwipeUnderway.Add(nonInteractableUI.Get(), &NonInteractableUI::StopTimers);
  match.OnStrikerResponseAction.Add(nonInteractableUI.Get(), &NonInteractableUI::StopTimers);
  match.OnStrikerResponseAction.Add(interactableUI.Get(), &InteractableUI::ShowSpeedometer);
  match.OnStrikerShootAction.Add(interactableUI.Get(), &InteractableUI::HideSpecialMoveToggle);
  match.OnTimeOutAction.Add(interactableUI.Get(), &InteractableUI::HideSpecialMoveToggle);
  match.OnShotSpeed.Add(interactableUI.Get(), &InteractableUI::ShowSpeed);
  match.OnShotResult.Add(this, &CanvasManager::ShotResultLogic);
  match.OnGameOver.Add(this, &CanvasManager::EndGameLogic);
  interactableUI->quitAction.Add(this, &CanvasManager::ExitBtnClick);
}

void CanvasManager::OnStart() {
  GameManager::Instance()->OnKeeperMistimed.Add(this, [this](SaveType timing) {
    // Mistiming only shows a banner; the mark on the card comes with the result of the shot.
    ShowIGC(timing == SaveType::TOO_EARLY ? FEEDBACKS::TOO_EARLY : FEEDBACKS::TOO_LATE);
  });
  // The pause button and the cards stay hidden until ZureVodor brings them in.
  interactableUI->ShowPauseButton(false);
  nonInteractableUI->ShowPlayersCards(false);
  ShowIGC(FEEDBACKS::COUNT_DOWN);
  FirebaseUtilsUI::ScreenEvents::ScreenView("GamePlay");
}

void CanvasManager::ZureVodor() {
  interactableUI->ShowPauseButton(true);
  nonInteractableUI->ShowPlayersCards(true);
  nonInteractableUI->SetCardDetails(UIData::PName, true);
  nonInteractableUI->SetCardDetails(UIData::OName, false);
  nonInteractableUI->UpdatePlayerGoalTally();
  interactableUI->ShowTransitBlackScreen(false);
}

void CanvasManager::SwitchTurnLogic() {
  // The turn's data has to be stored before SwitchTurnAction fires, since value() throws when
  // there is none.
  const SwitchTurn& turn = Match().switchTurnData.value();
  interactableUI->SwitchTurn(turn);
  nonInteractableUI->UpdatePlayerGoalTally();
  nonInteractableUI->ClearTimers();
  nonInteractableUI->StartTimer(IsMyTurn);
  nonInteractableUI->ShowWind(turn.wind);
  // The exchange returns the old flag, so the first turn leaves the black screen alone and each
  // later turn lifts it.
  if (std::exchange(zureVodored, true)) interactableUI->ShowTransitBlackScreen(false);
  // A splash left over from a pause ends here, once the new turn is already drawn beneath it.
  EndLoadingScreen();
}

void CanvasManager::ShowIGC(FEEDBACKS feedBack) {
  inGameCommunication->AddFeedback(feedBack, IsMyTurn);
  if (const auto mark = ScoreMarkFor(feedBack)) {
    // The mark goes to whoever is shooting: SAVED on the local player's turn adds 0 to
    // playerGoals, and GOAL on the opponent's adds 1 to opponentGoals. This has to run before
    // IsMyTurn changes for the next turn.
    std::vector<int>& score = IsMyTurn ? GamePlayData::playerGoals : GamePlayData::opponentGoals;
    score.push_back(*mark);
    nonInteractableUI->UpdatePlayerScore(score, IsMyTurn);
  }
}

void CanvasManager::ShotResultLogic(SHOT_RESULT shotResult) {
  // A ball that lands after a forfeit is in no list of the server's.
  if (IsMatchOver()) return;
  PlayCrowdSound(shotResult, IsMyTurn);
  ShowIGC(BannerFor(shotResult));
}

void CanvasManager::EndGameLogic(bool won) {
  nonInteractableUI->ShowFinalScore();
  interactableUI->EndMatch();
  EndLoadingScreen();
  // What piled up while the app was away would outlast the scene.
  inGameCommunication->ClearQueue();
  // This banner has to follow ClearQueue, or it would be cleared along with the rest. It adds no
  // mark, so the final score stands.
  ShowIGC(won ? FEEDBACKS::YOU_WIN : FEEDBACKS::YOU_LOSE);
  After(finalBowSeconds, [this] { interactableUI->ShowTransitBlackScreen(true); });
}

void CanvasManager::ExitBtnClick() {
  // The result is in, and its screen is on the way.
  if (IsMatchOver()) return;

  // Leaving counts as a loss at once, without waiting for the server's verdict. The forfeit event
  // takes its goals from the local lists, so those must still hold the match's marks at this
  // point.
  Sound::StopStatic(AudioConstants::STADIUM_AMBIANCE);
  nonInteractableUI->ClearTimers();
  Ping::Instance()->EndPing();
  MatchTracker::LogNewMatchStatus(MatchTracker::MatchStatus::LOSS);
  RequestHandlerManager::SendRequest(NetworkConstants::GO_HOME);
  UILogin::Instance()->AttemptConnection();
  FirebaseUtils::GameForfeitEvent(
      CountGoals(GamePlayData::playerGoals), CountGoals(GamePlayData::opponentGoals),
      GamePlayData::IsBotGame ? "Bot" : UIData::OUserId, UIData::user_id, UIData::roomName);
}

// The match goes on while the app is away, so the splash hides the pitch until the next turn begins.
void CanvasManager::OnPause(bool paused) {
  // Once the match is over no further turn would come to take the splash away, so it is not
  // raised.
  if (IsMatchOver()) return;
  LoadingSplashScreen.SetActive(true);
  // The splash goes up on leaving and again on return, but its bar runs only once the player is
  // back.
  if (!paused) loadingBar->LoadingBarAnim();
}

void CanvasManager::EndLoadingScreen() {
  // This is called at every turn, mostly with no splash up, so the bar is told to leave only when
  // there is one.
  if (LoadingSplashScreen.IsActive()) loadingBar->RemoveLoadingScreen();
}

}  // namespace GamePlay

REGISTER_BEHAVIOUR(GamePlay::CanvasManager);
