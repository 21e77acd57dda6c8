/*
 * Keeps achievements, best scores and the last save in one JSON profile, and the content of each
 * saved game in a file of its own. A change to the profile goes through EditProfile, which loads
 * it, applies the edit and writes it back whole, so nothing is cached between calls. The
 * responders decide whether a request succeeds; a write that they refuse leaves the files
 * untouched.
 */
#include "platform/identity/local_games_services.h"

#include "base/record.h"
#include "platform/named_files.h"

namespace platform {
namespace {

constexpr char kProfileFile[] = "profile.json";

// The two counts are independent: ReportProgress raises `percent`, IncrementAchievement adds to
// `steps`, and neither is worked out from the other.
struct Achievement {
  double percent = 0;
  std::int64_t steps = 0;
  RECORD_FIELDS(percent, steps)
};

struct LastSave {
  std::string slot;
  std::string description;
  std::int64_t playedMilliseconds = 0;
  RECORD_FIELDS(slot, description, playedMilliseconds)
};

}  // namespace

struct LocalGamesServices::Profile {
  std::map<std::string, Achievement> achievements;
  std::map<std::string, std::int64_t> bestScores;
  LastSave lastSave;
  RECORD_FIELDS(achievements, bestScores, lastSave)
};

LocalGamesServices::Profile LocalGamesServices::LoadProfile() const {
  const auto text = base::ReadFile(folder / kProfileFile);
  // A profile that is missing or does not decode counts as an empty one, so the first edit needs
  // no setup.
  return text ? base::Decode<Profile>(*text, "the games profile").value_or(Profile()) : Profile();
}

bool LocalGamesServices::EditProfile(const std::function<void(Profile&)>& edit) const {
  Profile profile = LoadProfile();
  edit(profile);
  return base::WriteFile(folder / kProfileFile, base::Encode(profile, 2));
}

void LocalGamesServices::Report(std::function<void(Profile&)> edit, Done done) {
  writes.Respond([this, edit = std::move(edit), done = std::move(done)](bool succeeds) {
    // A refused request skips the edit; otherwise `done` hears whether the profile was written.
    done(succeeds && EditProfile(edit));
  });
}

void LocalGamesServices::SignIn(SignInKind, Done done) {
  signIn.Respond([this, done = std::move(done)](bool succeeds) {
    // A failed sign-in does not clear the account of an earlier one.
    if (succeeds) account = Account{.id = "local", .displayName = "Local player"};
    done(succeeds);
  });
}

void LocalGamesServices::ReportProgress(const std::string& achievementId, double percent, Done done) {
  const auto raise = [=](Profile& profile) {
    // Looking up an unknown achievement creates it at 0, so even a report of 0 leaves an entry.
    // After that progress cannot fall: 40 followed by 25 stays 40.
    double& reached = profile.achievements[achievementId].percent;
    reached = std::max(reached, percent);
  };
  Report(raise, std::move(done));
}

void LocalGamesServices::IncrementAchievement(const std::string& achievementId, int steps, Done done) {
  Report([=](Profile& profile) { profile.achievements[achievementId].steps += steps; }, std::move(done));
}

void LocalGamesServices::ShowAchievements() {
  base::log::Info("Achievements: {}", base::Encode(LoadProfile().achievements));
}

void LocalGamesServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
  const auto keepBest = [=](Profile& profile) {
    // The first score is stored as it is instead of being compared with 0, so a first score of -5
    // is kept as -5.
    std::int64_t& best = profile.bestScores.try_emplace(leaderboardId, score).first->second;
    best = std::max(best, score);
  };
  Report(keepBest, std::move(done));
}

void LocalGamesServices::ShowLeaderboard(const std::string& leaderboardId) {
  const Profile profile = LoadProfile();
  for (const auto& [id, score] : profile.bestScores) {
    if (leaderboardId.empty() || id == leaderboardId) base::log::Info("Best score on {}: {}", id, score);
  }
}

base::Path LocalGamesServices::SlotFile(const std::string& slot) const {
  // The slot's name is percent-encoded into a single file name, so "a/b" becomes "a%2Fb.bin" and
  // makes no subfolder.
  return FileNamed(folder / "slots", slot);
}

void LocalGamesServices::WriteSlot(const std::string& slot, SavedGame game, Done done) {
  writes.Respond([this, slot, game = std::move(game), done = std::move(done)](bool succeeds) {
    const auto describe = [&](Profile& profile) {
      profile.lastSave = {slot, game.description, game.playedTime.count()};
    };
    // The order matters: the profile names this slot as the last one only after its content was
    // written, so ChooseSlot is not led to a save that failed.
    done(succeeds && base::WriteFile(SlotFile(slot), base::AsText(game.content)) && EditProfile(describe));
  });
}

void LocalGamesServices::ReadSlot(const std::string& slot,
                                  std::function<void(std::optional<base::Bytes>)> done) {
  reads.Respond([file = SlotFile(slot), done = std::move(done)](bool succeeds) {
    std::error_code error;
    // A file that is surely absent reads as empty content. If the check itself fails, the slot
    // does not count as new and the read below decides.
    const bool isNew = !std::filesystem::exists(file, error) && !error;
    const auto content = isNew ? std::string() : base::ReadFile(file);
    if (!succeeds || !content) return done(std::nullopt);
    done(base::Bytes(content->begin(), content->end()));
  });
}

void LocalGamesServices::ChooseSlot(ChooserOptions, std::function<void(std::string)> done) {
  // The name is also empty when nothing has been saved yet.
  reads.Respond(
      [this, done = std::move(done)](bool succeeds) { done(succeeds ? LoadProfile().lastSave.slot : ""); });
}

}  // namespace platform
