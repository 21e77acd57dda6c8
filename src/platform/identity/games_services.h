#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "platform/service.h"

namespace platform {

// The player's account on the device's games platform, with its achievements, leaderboards and saved games.
class GamesServices : public Service {
 public:
  using Done = std::function<void(bool success)>;

  enum class SignInKind { Silent, Interactive };

  struct Account {
    std::string id;
    std::string displayName;
    base::Bytes avatar;  // An encoded picture, or empty.
  };

  struct SavedGame {
    base::Bytes content;
    std::string description;
    std::chrono::milliseconds playedTime{0};
  };

  struct ChooserOptions {
    std::string title;
    int maxToShow = 0;
    bool allowCreate = false;
    bool allowDelete = false;
  };

  virtual void SignIn(SignInKind kind, Done done) = 0;
  // Nothing until a sign-in has succeeded.
  virtual std::optional<Account> LocalAccount() const = 0;

  // From 0, which reveals the achievement, to 100, which unlocks it.
  virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
  virtual void IncrementAchievement(const std::string& achievementId, int steps, Done done) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
  // All of them for an empty id.
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;

  virtual void WriteSlot(const std::string& slot, SavedGame game, Done done) = 0;
  // A slot that was never written is empty; nothing means that it could not be read.
  virtual void ReadSlot(const std::string& slot, std::function<void(std::optional<base::Bytes>)> done) = 0;
  // Gives an empty name when the player chooses none.
  virtual void ChooseSlot(ChooserOptions options, std::function<void(std::string slot)> done) = 0;
};

}  // namespace platform
