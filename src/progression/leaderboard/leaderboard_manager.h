#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "core/records/leaderboard.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "progression/leaderboard/leaderboard_layout.h"
#include "progression/leaderboard/rank_setter.h"

namespace Leaderboard {

class LeaderboardScrollManager;

// Counts down to the board's reset, in the player's language.
class RefreshTimer final : public engine::Behaviour {
 public:
  void SetTimer(std::int64_t timeDifference);
  // Counts down to the next midnight UTC, when the daily board resets.
  void RefreshDaily();
  void CleanUp();
  std::int64_t TimeOfRefresh() const { return timeOfRefresh; }

 private:
  void SetTimerText();

  std::int64_t timeOfRefresh = 0;
  engine::Task repeating;
  engine::Text timerText = Field("timerText");
  engine::Widget clock = Field("clock");
};

// The leaderboard tab: the daily and the weekly board, one at a time, asked of the server and shown as a list
// around the player's own row, with the time to the board's reset.
class LeaderboardManager final : public engine::Behaviour {
 public:
  using LeaderBoardState = Leaderboard::LeaderBoardState;

  // While the tab is open.
  static inline engine::Ref<LeaderboardManager> Instance;

  // A board arrived.
  void ReceiveData(const LeaderboardContent& content);
  // The ids that this player's friend requests wait on.
  void ReceivePendingRequestData(const std::vector<std::string>& pending);
  void RequestLeaderboard();
  // Opens the player's profile popup, which asks the server for his record.
  void RequestProfile(const std::string& userId);
  void FriendRequest(const std::string& userId);
  std::optional<FriendType> FriendRequestType(const std::string& userId) const;
  void UpdateLeaderboardCard(const std::string& userId);
  // Whether the player is in the top hundred, where rows offer friendship.
  bool IsUserEligible() const;

  // Whether the name prompt is due: at most once a day, and only to a player still under a guest name.
  static bool HasNameNotEdited(std::int64_t now);

  LeaderBoardState GetState() const { return state; }
  const LeaderboardContent& GetLeaderboardContent() const { return content; }
  // Raised when the pending requests arrive; the rows listen while they are enabled.
  base::Event<> RefreshPendingRequest;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void ShowBoard(LeaderBoardState board);
  void SetStateData();
  void SetHeader(bool enabled);
  void ShowNamePopup();

  LeaderBoardState state = LeaderBoardState::LOADING_DATA;
  LeaderBoardState targetState = LeaderBoardState::SHOWING_DAILY;
  LeaderboardContent content;
  std::optional<std::vector<std::string>> pendingRequests;

  engine::Toggle dailyToggle = Field("dailyToggle");
  engine::Toggle weeklyToggle = Field("weeklyToggle");
  engine::Ref<RefreshTimer> refreshTimer = Field("refreshTimer");
  engine::Ref<LeaderboardScrollManager> scrollManager = Field("scrollManager");
  engine::Object loadingScreen = Field("loadingScreen");
  engine::Template profilePopup = Field("profilePopup");
  engine::Object popup = Field("popup");
};

}  // namespace Leaderboard
