#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/records/bags.h"
#include "core/records/balls.h"
#include "core/records/ui_constants.h"
#include "core/records/user_details.h"
#include "core/session/open_bag_data.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Flat reward cards for what a bag holds, drawn on the canvas: an outfit, coins or gems, an attribute or a
// ball. The bag-open scene shows its own 3D cards; these serve a screen that wants a card without a scene.

// A card that turns over when tapped, with a flash at the middle of the turn.
class CardAnims : public engine::Behaviour {
 public:
  void SetCallBack(std::function<void()> action) { callBackAction = std::move(action); }
  bool IsOpened() const { return opened; }

  engine::Event<> rotationComplete;

  // The flash over `rate` seconds: from 0.55 down to about 0.025 at the middle and back.
  static float BloomAt(float elapsed, float rate);

 private:
  void OnCreate() override;
  void OnTapped();
  engine::Routine Bloom();
  engine::Routine Turn();

  engine::Button cardButton = Field("cardButton");
  // The card's look: its "bloom" property takes the flash.
  engine::Widget cardRender = Field("cardRender");
  bool opened = Field("opened").Or(true);
  float rate = Field("rate").Or(1.0f);
  float rate2 = Field("rate2").Or(2.0f);
  std::function<void()> callBackAction;
};

// An outfit item, coins or gems.
class AssetBagCard : public engine::Behaviour {
 public:
  // With `valueOn` the title names the kind and the value shows the amount.
  void SetAssetBagCard(const CardDetailsContent& card, bool valueOn, bool premiumCurrencyCall);
  // Adds the card's item to what the player's striker may wear.
  void UpdateOutfits() const;

 private:
  void OnStart() override;
  void OnTurned() const;

  engine::Text titleField = Field("titleField");
  engine::Text valueField = Field("valueField");
  engine::Image contentImage = Field("contentImage");
  engine::Ref<CardAnims> cardAnims = Field("cardAnims").Or(engine::Ref<CardAnims>());
  CardDetailsContent cardDetailsContent;
  // The kind of outfit item that the card's id names, if it names one.
  std::optional<UIConstants::OutfitTypes> oType;
  bool isCoinUpdate = false;
};

// A card towards the next level of one of the player's attributes.
class AttributeBagCard : public engine::Behaviour {
 public:
  void SetAttributeCard(const CardDetailsContent& card);

 private:
  engine::Text skillText = Field("skillText");
  engine::Text skillLevel = Field("skillLevel");
  engine::Text cardsUnlockedText = Field("cardsUnlockedText");
  engine::Image skillImage = Field("skillImage");
  engine::Image fillImage = Field("fillImage");
  UserPlayingAttributesContent currentUPAC;
};

// A card towards a ball: the player's own copy when he has one, else the catalogue's.
class BallBagCard : public engine::Behaviour {
 public:
  void SetBallCard(const CardDetailsContent& card);

 private:
  engine::Text ballTitle = Field("ballTitle");
  engine::Image ballImage = Field("ballImage");
  engine::Image fillImage = Field("fillImage");
  engine::Text Power = Field("powerText");
  engine::Text Accuracy = Field("accuracyText");
  engine::Text Curve = Field("curveText");
  engine::Text cardsUnlockedText = Field("cardsUnlockedText");
  BallDetailsContent currentBall;
  // The player's own copy of the ball, when he has one.
  std::optional<BallDetailsContent> ballInPlayerDetails;
  CardDetailsContent cdContent;
};

// Shows one card of a bag on whichever of its three faces suits the card's kind.
class ManageBagCards : public engine::Behaviour {
 public:
  void SetCard(const CardDetailsContent& card) const;

 private:
  engine::Ref<AttributeBagCard> abCardSetter = Field("abCardSetter");
  engine::Ref<AssetBagCard> assetBagCardSetter = Field("assetBagCardSetter");
  engine::Ref<BallBagCard> bbCardSetter = Field("bbCardSetter");
};

// The controllers of a flat bag opening. The bag-open scene does not use them: they hold a bag's cards and
// data, and their routines only wait, ending nothing.
class BagOpenCards : public engine::Behaviour {
 public:
  static constexpr float kExitAfterOpenSeconds = 5;

  // Waits after the cards are open.
  engine::Routine ExitAutomaticallyAfterOpen();

  std::vector<engine::Ref<ManageBagCards>> cards;
  OpenBagData data;
  int callIndex = 0;

 private:
  // The cards under it, in their order.
  void OnCreate() override;
};

class BagOpenManager : public engine::Behaviour {
 public:
  static constexpr float kExitSeconds = 25;
  static constexpr float kDriftSeconds = 2;
  static constexpr float rate = 5.5f;

  engine::Routine ExitAutomatically();
  engine::Routine DriftUp();

  bool tapped = false;
  bool listenForTaps = false;
};

// A card's tap of the flat opening, which asks nothing of it.
class ClickCallBack : public engine::Behaviour {};
