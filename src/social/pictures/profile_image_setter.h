#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// A badge that shows a player's picture. It keeps what it shows until it gets another.
class ProfileImageSetter : public engine::Behaviour {
 public:
  // The picture stored under a user id; an empty id changes nothing.
  void SetImage(const std::string& uid);
  void SetImage(const engine::Picture& picture);
  // The picture at a web address.
  void FetchImage(const std::string& uri);

 private:
  engine::Image profileImage = Field("profileImage");
};

// A picture badge with the player's level.
class ProfileImageLevelSetter final : public ProfileImageSetter {
 public:
  void SetLevel(int level) { levelText.SetText(std::to_string(level)); }

 private:
  engine::Text levelText = Field("level");
};

// The picture of either player of a friendly match.
class FriendProfileImageSetter final : public engine::Behaviour {
 public:
  // The opponent's picture is also kept for the match.
  void SetImageAndLevel(const std::string& uid, bool isPlayer);

 private:
  void SetOpponentImage(const engine::Picture& picture);

  engine::Image profileImage = Field("profileImage");
};
