/*
 * Implements the four service interfaces without any state or platform behind them. Sign-in, save
 * and load requests are answered with failure before the call returns, so code that waits for them
 * can go on, and the other requests do nothing.
 */
#pragma once

#include "identity/games_services/service_interfaces.h"

namespace Brellix::SignInServices {

// For devices without a games platform: nobody ever signs in.
class NoopPlatformService final : public IAuthService,
                                  public IAchievementsService,
                                  public ILeaderboardsService,
                                  public ICloudSaveService {
 public:
  bool IsSignedIn() const override { return false; }
  void Initialize() override {}
  void AutoSignIn(DoneCallback done) override { Refuse(done); }
  void ManualSignIn(DoneCallback done) override { Refuse(done); }
  void SignOut() override {}
  std::string GetPlayerId() const override { return {}; }
  std::string GetPlayerDisplayName() const override { return {}; }
  engine::Picture GetPlayerAvatar() const override { return {}; }

  void Unlock(const std::string&) override {}
  void Increment(const std::string&, int) override {}
  void Reveal(const std::string&) override {}
  void ShowUI() override {}

  void SubmitScore(const std::string&, std::int64_t) override {}
  void ShowUI(const std::string&) override {}

  void Save(const std::string&, base::Bytes, std::chrono::milliseconds, DoneCallback done) override {
    Refuse(done);
  }
  void Load(const std::string&, LoadCallback done) override {
    // This is nothing rather than empty bytes, so the caller sees a slot that could not be read,
    // not one without a save.
    if (done) done(std::nullopt);
  }
  // The callback is left uncalled, as the interface lays down while nobody is signed in.
  void ShowSelectUI(int, bool, bool, SlotCallback) override {}

 private:
  // The test is needed because calling an empty std::function throws.
  static void Refuse(const DoneCallback& done) {
    if (done) done(false);
  }
};

}  // namespace Brellix::SignInServices
