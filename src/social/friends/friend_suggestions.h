#pragma once

#include <string>
#include <vector>

#include "core/records/friends.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "social/pictures/profile_image_setter.h"

// Asks the player to be a friend and takes him off the suggestions, which would offer him again.
void AskToBeFriends(const std::string& userId);

// A player whom the server suggests, with the button that asks him to be a friend.
class FriendSuggestedCard : public engine::Behaviour {
 public:
  void SetData(const FriendInfo& info);
  const FriendInfo& Data() const { return data; }
  void SetImage(const engine::Picture& sprite) { picture->SetImage(sprite); }

 private:
  void SendFriendRequest();
  void ShowProfileButton();

  FriendInfo data;

  engine::Ref<ProfileImageLevelSetter> picture = Field("picture");
  engine::Text userName = Field("userName");
  engine::Button profileButton = Field("profileButton");
  engine::Button cardButton = Field("cardButton");
  engine::Text cardButtonText = Field("cardButtonText");
  engine::Template profilePopup = Field("profilePopup");
};

// The players whom the server suggests, under the friends. Those asked already are left out of the next
// build, which comes with each showing and with each new list from the server.
class FriendSuggestCardManager : public engine::Behaviour {
 public:
  const std::vector<engine::Ref<FriendSuggestedCard>>& Cards() const { return cards; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Build();
  // One picture at a time, in the cards' order; a pass ends once a newer one has begun or the panel is off.
  void SetImagesForAllCards(std::size_t next, int pass);

  std::vector<engine::Ref<FriendSuggestedCard>> cards;
  int fillPass = 0;

  engine::Template suggestFriendCard = Field("suggestFriendCard");
  engine::Object content = Field("content");
  engine::Widget heading = Field("heading");
};
