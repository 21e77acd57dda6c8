#pragma once

#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/friends/friend_card.h"

// The Friends tab: the invite and requests buttons over the list of friends, online ones first.
class FriendsManager : public engine::Behaviour {
 public:
  enum class FriendStates { LOADING, NO_FRIENDS, FRIENDS };

  // While the tab is shown.
  static inline engine::Ref<FriendsManager> Instance;

  // Builds the list afresh from the session's friends and their availability.
  void DisplayFriends();
  // Nothing when the answer carried no list.
  void ReceivePendingRequest(const std::vector<FriendInfo>* list);
  void RemoveUserFromPendingList(const std::string& userID);
  void ClearPendingList();

  const std::vector<engine::Ref<FriendCard>>& Cards() const { return friendCards; }
  FriendStates State() const { return state; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ShowFriends(FriendStates newState);
  void CleanUp();
  void InitializeFriends();
  void SetRequestButtonInteractable(bool interactable, int count);
  void RefreshRequestButton();
  void InviteFriends();
  void ShowRequests();
  // The suggestions or the profile viewers, under the list, as their tabs say.
  void ShowBottomPage();
  // The pictures, one download at a time in the order of the cards.
  void SetImagesForAllCards(std::size_t next, int pass);

  std::vector<engine::Ref<FriendCard>> friendCards;
  FriendStates state = FriendStates::LOADING;
  bool hasPendingList = false;
  int fillPass = 0;  // A newer pass stops the older ones.

  engine::Object friendCardTransform = Field("friendCardTransform");
  engine::Widget list = Field("list");
  engine::Widget content = Field("content");
  engine::Widget inviteFriendsPopup = Field("inviteFriendsPopup");
  engine::Button inviteFriendButton = Field("inviteFriendButton");
  engine::Widget allFriendsText = Field("allFriendsText");
  engine::Text friendListCount = Field("friendListCount");
  engine::Button inviteFriends = Field("inviteFriends");
  engine::Button requestButton = Field("requestButton");
  engine::Widget requestBadge = Field("requestBadge");
  engine::Text requestBadgeText = Field("requestBadgeText");
  engine::Template cardTemplate = Field("cardTemplate");
  engine::Template requestPopup = Field("requestPopup");
  engine::Toggle viewersTab = Field("viewersTab");
  engine::Widget suggestionsPage = Field("suggestionsPage");
  engine::Widget viewersPage = Field("viewersPage");
};

// How many seconds ago the player challenged him, to the whole second; INT_MAX when he never did.
int SecondsSinceChallenged(const std::string& uid);
// The order of the list: online, in a match, offline, anything else.
int MapStatus(int status);
