/*
 * Declares one object that stands behind four service interfaces, so that sign-in, achievements,
 * leaderboards and cloud saves share a single platform pointer and a single sign-in state. The
 * account getters keep no copy: they ask for the account on each call, so their results follow the
 * sign-in state.
 */
#pragma once

#include <string_view>
#include <vector>

#include "base/ref.h"
#include "identity/games_services/service_interfaces.h"
#include "platform/identity/games_services.h"

// The games services on top of Play Games.
class GpgsPlatformService final : public base::Tracked,
                                  public IAuthService,
                                  public IAchievementsService,
                                  public ILeaderboardsService,
                                  public ICloudSaveService {
 public:
  // Gives the flag as the last sign-in answer or SignOut left it, without asking the platform.
  bool IsSignedIn() const override { return isSignedIn; }
  void Initialize() override;
  // One sign-in is out at a time; its answer goes to all who asked meanwhile, in their order.
  void AutoSignIn(DoneCallback done) override;
  void ManualSignIn(DoneCallback done) override;
  void SignOut() override;
  // Account() gives a default account while signed out, so the three getters can be called before
  // Initialize without touching the null pointer.
  std::string GetPlayerId() const override { return Account().id; }
  std::string GetPlayerDisplayName() const override { return Account().displayName; }
  // The image is decoded again on each call, so a caller that needs it often should keep the
  // result.
  engine::Picture GetPlayerAvatar() const override { return engine::Picture::Decode(Account().avatar); }

  void Unlock(const std::string& achievementId) override;
  void Increment(const std::string& achievementId, int steps) override;
  void Reveal(const std::string& achievementId) override;
  void ShowUI() override;

  void SubmitScore(const std::string& leaderboardId, std::int64_t score) override;
  void ShowUI(const std::string& leaderboardId) override;

  void Save(const std::string& slotName, base::Bytes jsonBytes, std::chrono::milliseconds playedTime,
            DoneCallback done) override;
  void Load(const std::string& slotName, LoadCallback done) override;
  void ShowSelectUI(int maxToShow, bool allowCreate, bool allowDelete, SlotCallback onSlotChosen) override;

 private:
  using Services = platform::GamesServices;

  void EnsureInitialized();
  void SignIn(Services::SignInKind kind, DoneCallback done);
  // Logs the named operation when it refuses. A true result also means that services is set.
  bool RequireSignIn(std::string_view operation) const;
  Services::Account Account() const;

  Services* services = nullptr;  // Null until initialised.
  bool isSignedIn = false;
  std::vector<DoneCallback> pendingAuthCallbacks;  // Not empty while a sign-in is out.
};
