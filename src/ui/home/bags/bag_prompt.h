#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/home/bags/bag_state.h"
#include "ui/home/bags/skip_button.h"

// The parts of the bag prompt's template. One of the two prompts below is attached to it.
class BagPromptView : public engine::Behaviour {
 public:
  engine::Object root = GetObject();
  engine::Image background = Field("background");
  engine::Image bagImage = Field("bagImage");
  engine::Text tierText = Field("tierText");
  engine::Text bagTypeText = Field("bagTypeText");
  engine::Text cardCountText = Field("cardCountText");
  engine::Text unlockTimeText = Field("unlockTimeText");
  engine::Button closeButton = Field("closeButton");
  engine::Button skipButton = Field("skipButton");
  engine::Text skipText = Field("skipText");
  engine::Image skipIcon = Field("skipIcon");
  engine::Button featureButton = Field("featureButton");
  engine::Text featureText = Field("featureText");
};

// What both prompts show: the bag, its tier, its cards and its wait.
class BagPopUp : public BagState {
 public:
  void SetState() final;
  void RemoveState() final;
  virtual void OnFeatureButtonClicked() = 0;

  void SetButtonText(bool bagLocked) const;
  static std::string_view GetBackgroundImage(int type);

 protected:
  void OnCreate() override { view = GetObject().Get<BagPromptView>(); }
  using BagState::SetData;
  // Fills what both prompts show, part by part in this order.
  void SetData();
  void SetBagInfo() const;
  void SetBagImage() const;
  void SetCardsCount() const;
  void SetCloseButton();
  void SetUnlockText() const;
  // Plays the ad, and skips the wait of this prompt's bag once it has paid out, even when the prompt or the
  // home screen has gone meanwhile.
  void WatchAdToSkip();
  // Once a request is on its way, the prompt takes no more taps.
  void Freeze() const;
  // The first bag's wait is shorter than any skip: its prompt offers none.
  void HideSkipOfTheFirstBag() const;

  HomeScreen::BagSlotData data;
  engine::Ref<BagPromptView> view;
};

// For a locked bag while no other unlocks: start unlocking, or skip part of the wait by an ad.
class LockedBagPopUp final : public BagPopUp {
 public:
  void SetData(HomeScreen::BagSlotData record) override;
  void OnFeatureButtonClicked() override;

 private:
  void StartUnlocking();

  SkipButton skip;
  engine::Button skipButton;
  engine::Button startUnlockingButton;
};

// For an unlocking bag, or a locked one while another unlocks: open now for gems, or skip by an ad.
class UnlockedBagpopUp final : public BagPopUp {
 public:
  void SetData(HomeScreen::BagSlotData record) override;
  void OnFeatureButtonClicked() override;
  // The price shown and asked: the locked price by type, else the unlocking one.
  int GetGemsToOpen() const;

 private:
  void SetSkipButton(const HomeScreen::BagSlotData& record) const;
  void OpenNow();
  void Tick();

  SkipButton _skip;
  engine::Button _adButton;
  engine::Button _openNowButton;
};
