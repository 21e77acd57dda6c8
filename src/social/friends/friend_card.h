#pragma once

#include <climits>
#include <string>

#include "base/clock.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"

// One friend as his card shows him.
struct FriendCardData {
  std::string uid;
  std::string profileURL;  // "default" or empty when he has none.
  std::string userName;
  int level = 0;
  int onlineStatus = 2;
  bool opponentChallenged = false;
  // Whole seconds since the player last challenged him; INT_MAX when never.
  int challengeButtonResetTime = INT_MAX;
  int friendCategory = 0;
};

// A friend in the list: picture, name and availability, the PLAY button that challenges him and the gift
// button that the gifts manager sets.
class FriendCard : public engine::Behaviour {
 public:
  enum class ChallengeStatus { DISABLED, ENABLED, CHALLENGED, WAITING };
  enum class GiftState { GREEN, PURPLE, GREY };

  // How long a challenge keeps the PLAY button asleep, and how long of that it says "Sent".
  static constexpr int kCoolDown = 40;
  static constexpr int kSentTime = 3;

  void SetCard(const FriendCardData& data);
  void SetImage(const engine::Picture& picture) { fpiSetter->SetImage(picture); }
  // Throws std::out_of_range for a state outside GiftState.
  void SetGiftButtonState(GiftState state);
  const FriendCardData& GetFriendInfo() const { return data; }
  ChallengeStatus Challenge() const { return challengeStatus; }
  GiftState Gift() const { return giftState; }

 private:
  void SetChallengeButton(ChallengeStatus status);
  void SetStatus(int status);
  void OnChallengeButtonPressed();
  void SendChallengeRequest();
  void SendGift();
  void ClaimGift();
  void OpenProfile();
  engine::Routine ResetChallengeButton(int duration);
  engine::Routine StartButtonTimer(int duration);

  FriendCardData data;
  ChallengeStatus challengeStatus = ChallengeStatus::ENABLED;
  GiftState giftState = GiftState::GREEN;
  engine::Task challengeRoutine;

  engine::Text userNameText = Field("userNameText");
  engine::Button challengeButton = Field("challengeButton");
  engine::Text challengeLabel = Field("challengeLabel");
  engine::Text timerText = Field("timerText");
  engine::Button cardButton = Field("cardButton");
  engine::Ref<ProfileImageLevelSetter> fpiSetter = Field("fpiSetter");
  engine::Graphic statusDot = Field("statusDot");
  engine::Text statusText = Field("statusText");
  engine::Button giftButton = Field("giftButton");
  engine::Graphic giftIcon = Field("giftIcon");
  engine::Widget giftClaimText = Field("giftClaimText");
  engine::Template profilePopup = Field("profilePopup");
};
