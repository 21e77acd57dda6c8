#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/session/bag_slot_data.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

namespace HomeScreen {
class Bags;
}

// What a bag slot shows in one state, and what a tap on it does. Each state lives on a template of its own,
// which the slot instantiates inside itself; a change of state is always a rebuild of the row.
class BagState : public engine::Behaviour {
 public:
  // The slot whose look and button this state takes over; set before SetState.
  void SetSlot(engine::Ref<HomeScreen::Bags> owner) { slot = std::move(owner); }

  virtual void SetState() = 0;
  virtual void SetData(HomeScreen::BagSlotData record) = 0;
  // Destroys the state's own object. Nothing in the home flow calls it: the row is rebuilt instead.
  virtual void RemoveState();

  // ---- What every state and prompt shows

  // "Tier 2", in the player's language.
  static std::string GetTierNum(int tier);
  // The English name, for the logs and the analytics.
  static std::string_view GetBagType(int type);
  // The localised name that the screens show.
  static std::string GetBagTypeName(int type);
  static std::string_view GetBagSprite(int type);
  // "3h", "8h" or "12h" by type; "5s" for the account's first bag.
  static std::string GetUnlockTime(const HomeScreen::BagSlotData& record);
  // Seconds until `timeLeft` on the game's clock, negative once past.
  static std::int64_t GetTimeDiff(std::int64_t timeLeft);
  static bool IsTimerOver(std::int64_t timeLeft) { return GetTimeDiff(timeLeft) < 0; }
  static std::string GetRemainingTime(std::int64_t timeLeft) {
    return RemainingTimeText(GetTimeDiff(timeLeft));
  }
  static std::string RemainingTimeText(std::int64_t secondsLeft);
  // For a locked bag the first argument is its type.
  static int GetGemsToOpen(std::int64_t timeLeft, bool isLocked);
  static int LockedPrice(int type);
  // One gem for every ten minutes or part of them; the seconds and the days do not count, nor the last two
  // minutes, which are free.
  static int UnlockingPrice(std::int64_t secondsLeft);

 protected:
  // The slot's own ground: "empty", "opening" or "ready".
  void SetBg(std::string_view name) const;

  engine::Ref<HomeScreen::Bags> slot;
};

class FreeSlotBag final : public BagState {
 public:
  void SetState() override { SetBg("empty"); }
  void SetData(HomeScreen::BagSlotData /*record*/) override {}
  void RemoveState() override {}
};

class LockedBag final : public BagState {
 public:
  void SetState() override;
  void SetData(HomeScreen::BagSlotData record) override;

 private:
  void OnLockedBagClick();

  HomeScreen::BagSlotData data;
  engine::Image bagSprite = Field("bagSprite");
  engine::Text tierText = Field("tierText");
  engine::Text timeToUnlock = Field("timeToUnlock");
};

class UnlockedBag final : public BagState {
 public:
  void SetState() override;
  void SetData(HomeScreen::BagSlotData record) override;

  // Every second while the bag unlocks.
  void SetRemainingTime();
  void RunTimer();

 private:
  void OnUnlockedBagClick();

  HomeScreen::BagSlotData data;
  engine::Image bagSprite = Field("bagSprite");
  engine::Text gemOpenText = Field("gemOpenText");
  engine::Text remaingTimeText = Field("remaingTimeText");
  engine::Task remainingTimer, runTimer;
};

class ReadyBag final : public BagState {
 public:
  void SetState() override;
  void SetData(HomeScreen::BagSlotData record) override;

 private:
  void OnReadyBagClicked();

  HomeScreen::BagSlotData data;
  engine::Image bagSprite = Field("bagSprite");
  engine::Text tierText = Field("tierText");
};
