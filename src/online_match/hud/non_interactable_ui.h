#pragma once

#include <span>

#include "engine/assets/picture.h"
#include "online_match/hud/timer_mask_controller.h"
#include "online_match/hud/wind_panel.h"

// One player's side of the scoreboard: who he is, his timer, and how his shots went.
class ScoreCard : public engine::Behaviour {
 public:
  void Show(bool show);
  void SetDetails(std::string_view playerName, const engine::Picture& picture);
  // Gives the entries from `first` on a dot each. Of more than there are dots, the latest are shown.
  void Draw(std::span<const int> score, int first);
  TimerMaskController& Timer() const { return *timer; }

 private:
  engine::Image profile = Field("profile");
  engine::Text name = Field("name");
  engine::Text count = Field("count");
  engine::Widget goalTally = Field("goalTally");
  std::vector<engine::Graphic> tallyDots = Field("tallyDots");
  engine::Widget twoInARow = Field("twoInARow");
  std::vector<engine::Graphic> streakDots = Field("streakDots");
  engine::Graphic streakMarker = Field("streakMarker");
  engine::Ref<TimerMaskController> timer = Field("timer");
};

// The part of the match's HUD that is only looked at: the scoreboard and the wind. It keeps no score itself.
class NonInteractableUI : public engine::Behaviour {
 public:
  void ShowPlayersCards(bool show);
  // `player`: the local player's card, else his opponent's.
  void SetCardDetails(std::string_view name, bool player);
  // Draws the five shots that the present turn belongs to.
  void UpdatePlayerScore(std::span<const int> score, bool player);
  // The same for both cards, from the session's lists.
  void UpdatePlayerGoalTally();
  void ShowFinalScore();

  void StartTimer(bool player) { Card(player).Timer().StartTimerWrapper(); }
  void StopTimers();
  void ClearTimers();
  // For the striker's timer.
  void SetHealth(float timef);

  void ShowWind(float wind);

 private:
  void OnStart() override { SetIcon(); }
  void SetIcon();
  ScoreCard& Card(bool player) const { return player ? *playerCard : *opponentCard; }

  engine::Image Icon = Field("icon");
  engine::Ref<ScoreCard> playerCard = Field("playerCard");
  engine::Ref<ScoreCard> opponentCard = Field("opponentCard");
  engine::Ref<WindPanel> windPanel = Field("windPanel");
};
