#pragma once

#include <cstdint>

#include "engine/canvas/widgets.h"
#include "progression/leaderboard/rank_setter.h"
#include "social/friends/friend_card.h"

// A friend among ranked rows: the rank row with his availability and a PLAY button. No screen ranks the
// friends yet; the row is ready for one.
class FriendsRankSetter final : public Leaderboard::RankSetter {
 public:
  using RankSetter::SetRankData;
  void SetRankData(const FriendCardData& data, std::int64_t rank);
  void SetStatus(int status);
  // A cooling-down button keeps what it shows.
  void SetChallengeButton(FriendCard::ChallengeStatus status);

 private:
  engine::Graphic statusDot = Field("statusDot");
  engine::Text statusText = Field("statusText");
  engine::Button challengeButton = Field("challengeButton");
  engine::Text challengeLabel = Field("challengeLabel");
};
