#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"

class ProfileViewer;

// One player who has looked at this one's profile: tap him for his profile, or ask him to be a friend.
class ProfileViewerCard : public engine::Behaviour {
 public:
  enum class ButtonState { ADD_FRIEND = 0, REQUESTED = 1, FRIENDS = 2 };

  void SetData(const FriendInfo& info, ProfileViewer& owner);
  const FriendInfo& Data() const { return data; }
  const std::string& GetProfileUrl() const { return data.profileURL; }
  void SetImage(const engine::Picture& image) { picture->SetImage(image); }
  ButtonState GetButtonState() const { return buttonState; }

 private:
  void SetButtonState(ButtonState state);
  void SendFriendRequest();
  void ShowProfileButton();

  FriendInfo data;
  engine::Ref<ProfileViewer> manager;
  ButtonState buttonState = ButtonState::ADD_FRIEND;

  engine::Ref<ProfileImageLevelSetter> picture = Field("picture");
  engine::Text userName = Field("userName");
  engine::Button profileButton = Field("profileButton");
  engine::Button cardButton = Field("cardButton");
  engine::Text cardButtonText = Field("cardButtonText");
  engine::Template profilePopup = Field("profilePopup");
};

// The players who have looked at this one's profile lately, newest first. A linked player sees the first
// three as cards; a guest sees how many there are and the button that links his account. The panel waits
// for the viewers and for the requests already sent, and takes no room while there are no viewers.
class ProfileViewer : public engine::Behaviour {
 public:
  enum class ProfileViewerState { DISABLED = 0, HIDDEN = 1, VISIBLE = 2 };
  static constexpr int Limit = 3;
  static constexpr Color HiddenColor = Color::FromRgb(0xEBDE94);
  static constexpr Color DisplayColor = Color::FromRgb(0xE0E6EB);

  void SetProfileViewer(const std::vector<FriendInfo>& list);
  void UpdatePendingList(const std::vector<std::string>& list);
  bool HasSentFriendRequest(const std::string& id) const;
  void SetState(ProfileViewerState newState);

  ProfileViewerState State() const { return state; }
  // Until both the viewers and the requests already sent are in, whichever came first or more than once.
  bool IsWaiting() const { return !profiles || !pendingSentFriendRequestList; }
  const std::vector<engine::Ref<ProfileViewerCard>>& Cards() const { return visibleCards; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void CheckAndUpdateList();
  void SetDisabledState(bool isDisabled);
  void SetVisibleState();
  void SetCountText();
  void LinkAccount();
  // The pictures, one download at a time in the order of the cards.
  void SetAllImages(std::size_t next, int pass);

  ProfileViewerState state = ProfileViewerState::DISABLED;
  std::optional<std::vector<FriendInfo>> profiles;
  std::optional<std::vector<std::string>> pendingSentFriendRequestList;
  std::vector<engine::Ref<ProfileViewerCard>> visibleCards;
  int requestCount = 0;  // Answers since the requests went out.
  int fillPass = 0;      // A newer pass, or a disabled panel, stops the older ones.

  engine::Widget contentParent = Field("contentParent");
  engine::Graphic backgroundImage = Field("backgroundImage");
  engine::Widget loadingScreen = Field("loadingScreen");
  engine::Widget emptyText = Field("emptyText");
  engine::Widget hiddenPanel = Field("hiddenPanel");
  engine::Text countText = Field("countText");
  engine::Button linkButton = Field("linkButton");
  engine::Widget displayPanel = Field("displayPanel");
  engine::Object cardRow = Field("cardRow");
  engine::Template cardTemplate = Field("cardTemplate");
};
