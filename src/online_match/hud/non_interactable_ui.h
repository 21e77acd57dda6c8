#pragma once

#include <span>

#include "online_match/hud/score_card.h"
#include "online_match/hud/wind_panel.h"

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
  void OnCreate() override;
  void OnStart() override { SetIcon(); }
  void SetIcon();
  // His picture may come only once the match is under way.
  void ShowOpponentPicture();
  ScoreCard& Card(bool player) const { return player ? *playerCard : *opponentCard; }

  engine::Image Icon = Field("icon");
  engine::Ref<ScoreCard> playerCard = Field("playerCard");
  engine::Ref<ScoreCard> opponentCard = Field("opponentCard");
  engine::Ref<WindPanel> windPanel = Field("windPanel");
};
