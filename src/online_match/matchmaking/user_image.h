#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A simple search screen: it flips through stand-by pictures until it is told that the opponent is there.
class UserImage : public engine::Behaviour {
 public:
  static const engine::Ref<UserImage>& GetInstance() { return instance; }

  void StopMatchMakingTimer();
  // Downloads the picture of the player or of the opponent, and names the opponent.
  void MatchMakingDataFillUp(const std::string& url, bool player);
  void ChangeImage();
  void CloseGame();

 private:
  static constexpr float kWaitSeconds = 60;
  static inline engine::Ref<UserImage> instance;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  std::vector<engine::Picture> userImage = Field("userImage");
  engine::Image Opponent = Field("opponent");
  engine::Image PlayerImage = Field("playerImage");
  engine::Text Timer = Field("timer");
  engine::Text PlayerName = Field("playerName");
  engine::Text OppontName = Field("opponentName");
  engine::Button closeButton = Field("closeButton");
  std::string tickSound = Field("tickSound");
  bool stop = false;
  float waitTime = kWaitSeconds;
  int shown = 0;
};
