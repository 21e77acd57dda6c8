#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "core/session/bag_slot_data.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class BagState;

namespace HomeScreen {

// The state of one slot as the row shows it.
enum class Status { EMPTY, LOCKED, UNLOCKED, READY };

// One slot of the row. It carries the behaviour of its state on a child made from that state's template.
class Bags : public engine::Behaviour {
 public:
  void SetData(BagSlotData record);
  Status GetStatus() const { return status; }
  const BagSlotData& Data() const { return data; }

  // For the state behaviours.
  const engine::Button& Button() const { return slotButton; }
  const engine::Object& Content() const { return content; }

  std::string uid;

 private:
  void SetBag();

  engine::Button slotButton = Field("slotButton");
  engine::Object content = Field("content");
  engine::Template emptyState = Field("emptyState");
  engine::Template lockedState = Field("lockedState");
  engine::Template unlockingState = Field("unlockingState");
  engine::Template readyState = Field("readyState");

  engine::Ref<BagState> bagStateBehaviour;
  Status status = Status::EMPTY;
  BagSlotData data;
};

// The home screen's row of four bag slots, and the requests that move a bag on. It exists only while the home
// screen does; a server reply that comes while it does not only updates the profile.
class BagsManager : public engine::Behaviour {
 public:
  // What the local bag notifications are planned from.
  struct BagsDataForNotif {
    bool isBagReady;
    bool isBagUnlocking;
    base::TimePoint bagReadyTime;  // When the last unlocking bag of the row is done.
  };
  enum class NotificationType { Bag_available = 6, Bag_forgot_to_unlock = 7 };
  struct BagNotification {
    NotificationType type;
    base::TimePoint time;
    bool operator==(const BagNotification&) const = default;
  };

  static engine::Ref<BagsManager> Instance() { return instance; }

  void CreateBags();
  // One record a slot, always four: what the server leaves out is an empty slot.
  static std::vector<BagSlotData> GetData();
  static std::vector<BagSlotData> NoDataReceivedFromBE();
  void Clean();
  // The bag notification that is due when the player leaves the game now, if any.
  std::optional<BagNotification> UpdateNotificationForBags() const;
  void ShowBags(bool show) const;
  bool anyBagUnlocked() const { return anyUnlocking; }
  const std::vector<engine::Ref<Bags>>& SlotCards() const { return slotCards; }
  const std::optional<BagsDataForNotif>& NotificationSummary() const { return bagsDataForNotif; }

  // The prompt that a tap on a slot opened; a rebuild of the row closes it, and nothing else.
  void SetOpenPrompt(engine::Object prompt) { openPrompt = std::move(prompt); }

  // These only need the session, so that a reward earned while the home screen was away is still paid.
  static void SendBagUnlockRequest(const std::string& uid);
  static void SendReadyBagRequest(const std::string& uid, int cost, bool rewardedBag);
  static void SendBagOpenRequest(int tier, const std::string& uid);

  // The bag family calls these on each reply, once it has stored what the reply holds.
  void ReceiveBagUnlockResponse(bool canOpen);
  void ReceiveBagReadyResponse(bool result);
  void ReceiveBagOpenResponse(bool result);

  // The countdown of a bag asks the server to make it ready once its time is up. When the server does not
  // agree yet, the next try waits longer, so that two clocks that disagree cause no flood of requests.
  static bool MayAskForReady(const std::string& uid);
  static void AskedForReady(const std::string& uid);
  static void ForgetReadyAttempts();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  static inline engine::Ref<BagsManager> instance;

  engine::Template bagCardPrefab = Field("bagCardPrefab");
  std::vector<engine::Ref<Bags>> slotCards;
  std::optional<BagsDataForNotif> bagsDataForNotif;
  engine::Object openPrompt;
  bool anyUnlocking = false;
  bool built = false;
};

// The coins and cards that a bag promises.
class BagPromptRewardSetter : public engine::Behaviour {
 public:
  void SetRewards(int tier, int type, int coins);
  int CardCount() const { return cardCount; }

 private:
  engine::Text rewardText1 = Field("rewardText1");
  engine::Text rewardText2 = Field("rewardText2");
  int cardCount = 0;
};

}  // namespace HomeScreen
