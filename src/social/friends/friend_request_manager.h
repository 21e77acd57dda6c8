#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"

class FriendRequestManager;

// One received friend request, with its accept and reject buttons.
class FriendRequestSetter : public engine::Behaviour {
 public:
  void SetRequest(const FriendInfo& info, FriendRequestManager& manager);
  const FriendInfo& Info() const { return info; }
  // The row after a decision: an accepted one says so, a rejected one goes.
  void AcceptBehaviour();
  void RejectBehaviour();

 private:
  void AddFriend();
  void RejectFriend();
  void OpenProfile();

  FriendInfo info;
  engine::Ref<FriendRequestManager> manager;

  engine::Ref<ProfileImageLevelSetter> profileImageLevel = Field("profileImageLevel");
  engine::Text userName = Field("userName");
  engine::Widget description = Field("description");
  engine::Widget buttonParent = Field("buttonParent");
  engine::Button rejectButton = Field("rejectButton");
  engine::Button acceptButton = Field("acceptButton");
  engine::Button profileButton = Field("profileButton");
  engine::Template profilePopup = Field("profilePopup");
};

// The popup of the friend requests received, each accepted or rejected on its own or all at once.
class FriendRequestManager : public engine::Behaviour {
 public:
  static inline engine::Ref<FriendRequestManager> Instance;

  void SetRequests(const std::vector<FriendInfo>& listOfRequests);
  void AcceptRequest(const FriendInfo& info);
  void RejectRequest(const FriendInfo& info);
  // The oldest decision not yet sent, for the request that carries it.
  std::optional<FriendInfo> GetAcceptRequest();
  std::optional<FriendInfo> GetRejectRequest();
  void AcceptAllRequest();
  void RejectAllRequest();

  int RequestCount() const { return requestCount; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void UpdateText();
  void ShowEmpty();

  std::deque<FriendInfo> acceptedFriendInfos, rejectedFriendInfos;
  std::vector<engine::Ref<FriendRequestSetter>> friendRequests;
  int requestCount = 0;

  engine::Text count = Field("count");
  engine::Template friendRequestPrefab = Field("friendRequestPrefab");
  engine::Object friendRequestContent = Field("friendRequestContent");
  engine::Widget friendRequestList = Field("friendRequestList");
  engine::Button acceptAllButton = Field("acceptAllButton");
  engine::Button rejectAllButton = Field("rejectAllButton");
  engine::Button closeButton = Field("closeButton");
};

// Asks whether to remove a friend, and removes him once the server confirms it.
class RemoveFriendPopup : public engine::Behaviour {
 public:
  static inline engine::Ref<RemoveFriendPopup> Instance;

  void SetDetails(const std::string& userId);
  // The server has removed `userId`; the popup closes only when it asked about him.
  static void RemoveFriend(const std::string& userId);
  const FriendInfo& GetFriendInfo() const { return friendInfo; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Close();
  void KeepFriend();

  FriendInfo friendInfo;
};
