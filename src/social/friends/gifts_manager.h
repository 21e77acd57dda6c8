#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/consumables.h"
#include "core/records/friends.h"
#include "engine/behaviour.h"
#include "social/friends/friend_card.h"

// Ties the gift buttons of the friend cards to the server's lists and to its answers to sends and claims.
class GiftsManager : public engine::Behaviour {
 public:
  static inline engine::Ref<GiftsManager> Instance;

  void SetRequestList(std::vector<std::string> sentRequest, std::vector<std::string> receivedRequest);
  void SetGiftButton(const std::vector<engine::Ref<FriendCard>>& friendCards);
  void RequestSendGift(const std::string& uid);
  void RequestClaimGift(const std::string& uid);
  void ResponseSendGift(const std::string& uid, bool success);
  void ResponseClaimGift(const std::string& uid, bool isReturn, const ConsumableObject& consumableObject);

  // The friend of the send or claim under way.
  const FriendInfo& RequestInfo() const { return requestInfo; }
  const std::vector<std::string>& GiftedList() const { return giftedList; }
  const std::vector<std::string>& GiftReceived() const { return giftReceived; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  static std::optional<FriendInfo> TryGetFriendInfo(const std::string& uid);
  engine::Ref<FriendCard> TryGetFriendCard(const std::string& uid) const;
  void ApplyStates();
  static void ShowGiftSent(const std::string& name);

  std::vector<std::string> giftedList;
  std::vector<std::string> giftReceived;
  std::vector<engine::Ref<FriendCard>> cards;
  FriendInfo requestInfo;
};
