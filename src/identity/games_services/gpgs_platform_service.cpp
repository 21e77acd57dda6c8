/*
 * Turns the game's sign-in, achievement, leaderboard and cloud save requests into calls on
 * platform::GamesServices. Both kinds of sign-in go through SignIn, which shares one platform
 * answer among the callers waiting in pendingAuthCallbacks. That answer sets isSignedIn, and
 * RequireSignIn tests the flag before an operation may use the services pointer. The flag can turn
 * true only after EnsureInitialized has set the pointer, so the guarded operations do not test it
 * for null. When the guard stops them, Save and Load still answer their callback, while the
 * achievement and leaderboard calls just log.
 */
#include "identity/games_services/gpgs_platform_service.h"

#include "base/log.h"
#include "engine/time.h"
#include "platform/service.h"

namespace {

// Unlock and Reveal make the same ReportProgress call and differ only in which of these two values
// they pass.
constexpr double kUnlocked = 100;
constexpr double kRevealed = 0;

// Achievement and score calls take no callback from the game, so this makes one that logs the
// platform's result. The text is moved into the lambda, as the answer may come after the caller
// has returned.
DoneCallback LogResult(std::string what) {
  return [what = std::move(what)](bool success) { base::log::Info("[GPGS] {}: {}", what, success); };
}

}  // namespace

void GpgsPlatformService::Initialize() {
  // A repeated call keeps the pointer already held, which lets EnsureInitialized run this before
  // every sign-in and sign-out.
  if (services) return;
  services = &platform::Get<Services>();
  base::log::Debug("[GPGS] Platform initialized. Call AutoSignIn() or ManualSignIn() to authenticate.");
}

void GpgsPlatformService::EnsureInitialized() {
  if (!services) base::log::Warning("[GPGS] Initialize() wasn’t called yet. Calling now.");
  Initialize();
}

void GpgsPlatformService::AutoSignIn(DoneCallback done) {
  SignIn(Services::SignInKind::Silent, std::move(done));
}

void GpgsPlatformService::ManualSignIn(DoneCallback done) {
  SignIn(Services::SignInKind::Interactive, std::move(done));
}

void GpgsPlatformService::SignIn(Services::SignInKind kind, DoneCallback done) {
  EnsureInitialized();
  const bool isSilent = kind == Services::SignInKind::Silent;
  const char* const operation = isSilent ? "AutoSignIn" : "ManualSignIn";
  // Here the callback runs inside this call, and the platform is not asked again, whichever kind
  // was requested.
  if (isSignedIn) {
    base::log::Debug("[GPGS] {}: Already signed in", operation);
    if (done) done(true);
    return;
  }
  // An empty callback is queued too, because the size of the list is what marks a sign-in as out.
  // Skipping it would let a second request start beside the first.
  pendingAuthCallbacks.push_back(std::move(done));
  // The first caller finds a size of 1 and goes on to ask the platform. A second one makes it 2
  // and only waits for the first one's answer, even if it asked for the other kind.
  if (pendingAuthCallbacks.size() > 1) {
    return base::log::Debug("[GPGS] {}: Authentication already in progress, queuing callback", operation);
  }
  const auto answer = [this, isSilent](bool success) {
    isSignedIn = success;
    base::log::Debug("[GPGS] {}: {}", isSilent ? "Auto-auth" : "Manual auth", success);
    // The list is emptied before any callback runs. A callback that tries again after a failure
    // therefore finds it empty and starts a new request, and does not change the vector being
    // walked.
    for (const DoneCallback& waiting : std::exchange(pendingAuthCallbacks, {})) {
      if (waiting) waiting(success);
    }
  };
  services->SignIn(kind, base::WhileAlive(this, answer));
}

void GpgsPlatformService::SignOut() {
  EnsureInitialized();
  // Only the flag is cleared: guarded operations refuse and the account reads as empty until a
  // later sign-in sets it again.
  isSignedIn = false;
  base::log::Warning(
      "[GPGS] SignOut(): Play Games v2 no longer exposes programmatic sign-out. Ask users to switch accounts "
      "via "
      "the Google Play Games app.");
}

bool GpgsPlatformService::RequireSignIn(std::string_view operation) const {
  if (!isSignedIn) base::log::Warning("[GPGS] {}: not signed in.", operation);
  return isSignedIn;
}

platform::GamesServices::Account GpgsPlatformService::Account() const {
  // Being signed out and having no account from the platform both end in a default Account. The
  // flag is tested first because services may still be null while it is false.
  return (isSignedIn ? services->LocalAccount() : std::nullopt).value_or(Services::Account());
}

void GpgsPlatformService::Unlock(const std::string& achievementId) {
  if (!RequireSignIn("Unlock")) return;
  services->ReportProgress(achievementId, kUnlocked, LogResult("Unlock " + achievementId));
}

void GpgsPlatformService::Increment(const std::string& achievementId, int steps) {
  if (!RequireSignIn("Increment")) return;
  services->IncrementAchievement(achievementId, steps,
                                 LogResult(fmt::format("Increment {} +{}", achievementId, steps)));
}

void GpgsPlatformService::Reveal(const std::string& achievementId) {
  if (!RequireSignIn("Reveal")) return;
  services->ReportProgress(achievementId, kRevealed, LogResult("Reveal " + achievementId));
}

void GpgsPlatformService::ShowUI() {
  if (RequireSignIn("Show Achievements UI")) services->ShowAchievements();
}

void GpgsPlatformService::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
  if (!RequireSignIn("SubmitScore")) return;
  services->ReportScore(leaderboardId, score,
                        LogResult(fmt::format("SubmitScore {}={}", leaderboardId, score)));
}

void GpgsPlatformService::ShowUI(const std::string& leaderboardId) {
  if (RequireSignIn("Show Leaderboards UI")) services->ShowLeaderboard(leaderboardId);
}

void GpgsPlatformService::Save(const std::string& slotName, base::Bytes jsonBytes,
                               std::chrono::milliseconds playedTime, DoneCallback done) {
  // Replacing an empty callback here lets both the refusal and the platform's answer call done
  // without a test.
  if (!done) done = [](bool) {};
  if (!RequireSignIn("Save")) return done(false);
  const std::string description = "Saved " + base::FormatTime(engine::Now(), "yyyy-MM-dd HH:mm:ss'Z'");
  services->WriteSlot(slotName, {std::move(jsonBytes), description, playedTime}, [done](bool success) {
    base::log::Debug("[GPGS] Commit save: {}", success);
    done(success);
  });
}

void GpgsPlatformService::Load(const std::string& slotName, LoadCallback done) {
  if (!done) done = [](const auto&) {};
  if (!RequireSignIn("Load")) return done(std::nullopt);
  // The optional is passed on as it came, so the caller can tell a failed read from a slot with no
  // bytes.
  services->ReadSlot(slotName, [slotName, done](std::optional<base::Bytes> content) {
    if (!content) base::log::Warning("[GPGS] Read failed: {}", slotName);
    done(std::move(content));
  });
}

void GpgsPlatformService::ShowSelectUI(int maxToShow, bool allowCreate, bool allowDelete,
                                       SlotCallback onSlotChosen) {
  if (!RequireSignIn("Show Select UI")) return;
  services->ChooseSlot({"Select saved game", maxToShow, allowCreate, allowDelete},
                       [onSlotChosen](const std::string& slot) {
                         base::log::Debug("[GPGS] Select UI: {}", slot);
                         if (onSlotChosen) onSlotChosen(slot);
                       });
}
