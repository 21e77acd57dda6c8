#pragma once

#include <functional>

#include "economy/currency/currency_lerping.h"
#include "net/session/login_result.h"
#include "online_match/matchmaking/player_match_making.h"
#include "online_match/result/game_end_animation_manager.h"
#include "online_match/result/gauge/gauge_multiplier.h"
#include "online_match/result/rematch_logic.h"

namespace GameEnd {

// The result screen of an online match. It returns to the lobby zone as it opens, so its chat, its friend
// request and its bonus all travel on a new connection.
class CanvasManager : public engine::Behaviour {
 public:
  static inline engine::Ref<CanvasManager> Instance;

  void SetOpponentChat(int chatId) { chatSelectionManager->ShowOpponentMessage(chatId); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void SetReferences();
  void EndGameRoutine();
  void WinLoseUI();
  void ShowBag() const;
  void UpdateGaugeMultiplierUI();

  void SendGameEndLogin(LOGIN_RESULT result);
  void SendChat(int id);
  void AddFriend();

  void MultiplyRewardButton(int extraCoins);
  void OnBonusEarned(int extraCoins);
  void PayBonus();

  void GoHome();
  void PlayAgain();
  void Leave();

  // At once if the lobby has answered. What is sent before that is lost.
  void WhenInLobby(std::function<void()> action);

  const engine::Button homeButton = Field("homeButton");
  const engine::Button playAgainButton = Field("playAgainButton");
  const engine::Button addFriendButton = Field("addFriendButton");
  const engine::Text addFriendText = Field("addFriendText");
  const engine::Ref<RematchLogic> rematchButton = Field("rematchButton");
  const engine::Ref<GaugeMultiplier> gaugeMultiplier = Field("gaugeMultiplier");
  const engine::Ref<AnimationManager> gameEndAnim = Field("gameEndAnim");
  const engine::Ref<ChatSelectionManager> chatSelectionManager = Field("chatSelectionManager");
  const engine::Ref<CurrencyLerping> coinLerping = Field("coinLerping").Or(engine::Ref<CurrencyLerping>());
  const engine::Ref<PlayerMatchMaking> player = Field("player");
  const engine::Ref<PlayerMatchMaking> opponent = Field("opponent");
  const engine::Widget playerBadge = Field("playerBadge");
  const engine::Widget opponentBadge = Field("opponentBadge");
  const engine::Text scoreText = Field("scoreText");
  const engine::Text playerCoins = Field("playerCoins");
  const engine::Widget bag = Field("bag");
  const engine::Image bagImage = Field("bagImage");
  const engine::Text bagText = Field("bagText");

  Rewards rewards;
  bool hasEarnedBonus = false;
  bool isLeaving = false;
};

}  // namespace GameEnd
