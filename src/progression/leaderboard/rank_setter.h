#pragma once

#include <optional>

#include "core/records/leaderboard.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/leaderboard/leaderboard_layout.h"

namespace Leaderboard {

// Whether a row's player can be asked to be a friend.
enum class FriendType { CAN_SEND = 0, REQUESTED = 1, FRIEND = 2 };

// A row of a ranked list: the rank on its plate, the player's picture and level, and the name.
class RankSetter : public engine::Behaviour {
 public:
  virtual void SetRankData(const LeaderDetails& data);
  const LeaderDetails& Details() const { return details; }
  // The fetched picture, or the default one for an empty picture.
  void SetImageProfile(const engine::Picture& picture);
  void SetOpacity(float opacity) const { body.SetAlpha(opacity); }

 protected:
  void SetRank(std::int64_t rank);

  LeaderDetails details;

  engine::Widget body = Field("body");
  engine::Widget background = Field("background");
  engine::Image rankBorder = Field("rankBorder");
  engine::Text rankText = Field("rankText");
  engine::Image picture = Field("picture");
  engine::Text levelText = Field("levelText");
  engine::Text nameText = Field("nameText");
};

// A row of the leaderboard: a rank row with the board's score, the prize icon and the add-friend button.
class LeaderboardRankSetter final : public RankSetter {
 public:
  void SetRankData(const LeaderDetails& data) override;
  void SetFriendButton(std::optional<FriendType> type) const;
  // Plays the row's way in.
  void Enter() const { GetObject().Set("entered", true); }
  bool IsOwn() const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void RowTapped();
  void FriendTapped();
  void RefreshFriendButton();

  engine::Button button = Field("button");
  engine::Text xpText = Field("xpText");
  engine::Button friendButton = Field("friendButton");
  engine::Text friendLabel = Field("friendLabel");
  engine::Image rewardIcon = Field("rewardIcon");
};

// The count of the players that the list leaves out, with arrows that point where they are.
class PlayerCountSetter final : public engine::Behaviour {
 public:
  enum class PlayerCountType { PLAYERS_AFTER_TOP_100 = 0, BOTTOM_PLAYERS = 1 };
  void SetPlayerCount(std::int64_t count, PlayerCountType type) const;

 private:
  engine::Widget leftArrow = Field("leftArrow");
  engine::Text playerCountText = Field("playerCountText");
  engine::Widget rightArrow = Field("rightArrow");
};

}  // namespace Leaderboard
