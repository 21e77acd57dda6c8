#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/leaderboard/leaderboard_layout.h"
#include "ui/popups/server_notifications.h"

namespace Leaderboard {

// Tells a player the rank secured on a finished board, and collects its bag.
class LeaderboardRewardPopup final : public engine::Behaviour {
 public:
  // A rank below 1 is shown as 1, the least that a prize is won at.
  void SetPopup(int rank, LeaderBoardState state, std::function<void()> callBack);
  // The board's word, in lower case, as it stands in a sentence.
  static std::string GetLeaderboard(LeaderBoardState state);

  // Queues the popup of a board's prize, once a session for each prize. Home shows it in turn.
  static void Schedule(const std::string& notificationId, const LeaderRewardBag& reward);

 private:
  void OnCreate() override;
  void Collect();

  std::function<void()> action;
  bool collected = false;

  engine::Image crownImage = Field("crownImage");
  engine::Text crownRankText = Field("crownRankText");
  engine::Text contentHeader = Field("contentHeader");
  engine::Text descriptionText = Field("descriptionText");
  engine::Button button = Field("button");
};

}  // namespace Leaderboard
