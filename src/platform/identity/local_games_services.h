#pragma once

#include "base/files.h"
#include "platform/identity/games_services.h"

namespace platform {

// One account, kept in a folder that stands for the cloud and so lies outside the game's own data. Having no
// screens, it shows achievements and scores in the log, and chooses the slot that was written last.
class LocalGamesServices final : public GamesServices {
 public:
  explicit LocalGamesServices(base::Path folder) : folder(std::move(folder)) {}

  void SignIn(SignInKind kind, Done done) override;
  std::optional<Account> LocalAccount() const override { return account; }

  void ReportProgress(const std::string& achievementId, double percent, Done done) override;
  void IncrementAchievement(const std::string& achievementId, int steps, Done done) override;
  void ShowAchievements() override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

  void WriteSlot(const std::string& slot, SavedGame game, Done done) override;
  void ReadSlot(const std::string& slot, std::function<void(std::optional<base::Bytes>)> done) override;
  void ChooseSlot(ChooserOptions options, std::function<void(std::string)> done) override;

  base::Path SlotFile(const std::string& slot) const;

  Responder signIn;
  Responder reads;
  Responder writes;

 private:
  struct Profile;
  Profile LoadProfile() const;
  bool EditProfile(const std::function<void(Profile&)>& edit) const;
  void Report(std::function<void(Profile&)> edit, Done done);

  base::Path folder;
  std::optional<Account> account;
};

}  // namespace platform
