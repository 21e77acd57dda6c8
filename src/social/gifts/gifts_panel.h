#pragma once

#include <string>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class BloomUI;

// The home screen's gifts panel: cards that show what giving a friend coins looks like. It asks the server
// for nothing; the friends' real gifts are the gift buttons of the friend cards.

// Opens the panel over the home screen.
class GiftsPanelOpener : public engine::Behaviour {
 public:
  void SpawnGifts();
  void OnGiftButtonClick() {}

 private:
  void OnCreate() override;

  engine::Template giftsPanel = Field("giftsPanel");
  engine::Button giftsButton = Field("giftsButton");
};

// Puts the panel away.
class CloseGiftButton : public engine::Behaviour {
 public:
  void CloseGift();

 private:
  void OnCreate() override;

  engine::Object closeObject = Field("closeObject");
  engine::Button closeButton = Field("closeButton");
};

enum class GiftCardState { Send = 0, Accept = 1, SendBack = 2 };

struct GiftCardData {
  std::string uid;
  engine::Picture profile;
  std::string userName;
  std::string starLevel;
  GiftCardState state = GiftCardState::Send;
};

// One card of the panel, in one of three states: a gift to send, one to accept, and one to send back.
class GiftCard : public engine::Behaviour {
 public:
  GiftCard();

  void SetCard(const GiftCardData& data, bool accept);
  void SetState();
  void OnGiftButtonClick();

  const GiftCardData& Data() const { return data; }
  int AnalyticsGiftValue() const { return analyticsGiftValue; }

 private:
  void OnCreate() override;
  void OnStart() override;

  GiftCardData data;
  std::string value = Field("value").Or(std::string("100"));
  std::vector<std::string> descriptionTexts;
  std::vector<std::string> buttonTexts;
  Color tempColor;
  int analyticsGiftValue = 0;

  engine::Image profileImage = Field("profileImage");
  engine::Text starLevelText = Field("starLevelText");
  engine::Text userNameText = Field("userNameText");
  engine::Text descriptionText = Field("descriptionText");
  engine::Widget descriptionCoin = Field("descriptionCoin");
  engine::Button giftButton = Field("giftButton");
  engine::Text giftButtonText = Field("giftButtonText");
  engine::Image giftButtonImage = Field("giftButtonImage");
  engine::Widget giftButtonCoin = Field("giftButtonCoin");
  engine::Picture sendSprite = Field("sendSprite");
  engine::Picture acceptGiftSprite = Field("acceptGiftSprite");
  engine::Ref<BloomUI> buttonAnimation = Field("buttonAnimation");
};
