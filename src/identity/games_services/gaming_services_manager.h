#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "identity/games_services/player_save_data.h"

namespace Brellix::SignInServices {

// Keeps a copy of the player's id in the cloud slot, and reads it back once on a fresh install.
//
// The slot may hold the only way back to an account, so it is written only after it has been read, and never
// over the id of another account.
class GamingServicesManager {
 public:
  using Callback = std::function<void()>;

  static constexpr double MIN_SAVE_INTERVAL = 10;
  static GamingServicesManager& Instance();

  // Both call back exactly once, whatever fails.
  void OnAutoSignInAndLoad(Callback onSuccess);
  void OnManualSignInAndLoad(Callback onSuccess);

  // Unless forced, a save is dropped when the last one was less than MIN_SAVE_INTERVAL seconds ago.
  void RequestSave(const PlayerSaveData& data, bool forceSave);
  void OnPickSlotAndLoad();
  void DeleteAllSlotsData();

  void OnSignOut();
  void OnShowAchievements();
  void OnShowLeaderboards();
  void OnUnlockFirstWin(const std::string& achievementId);
  void OnSubmitScore(const std::string& leaderboardId, std::int64_t score);

  // What was read from the slot in this visit of the loading screen.
  std::optional<PlayerSaveData> playerSaveData;

 private:
  std::function<void(bool)> LoadAfterSignIn(std::string kind, Callback onSuccess);
  void OnLoad(Callback onSuccess);
  void PerformSave(const PlayerSaveData& data);
  void DeleteSlot(const std::string& slotId);

  double lastSaveTime = -MIN_SAVE_INTERVAL;
};

namespace GameServicesSaveUtils {

// Empty when no record has been read.
std::string GetUserId();
void Save(const std::string& userId);

}  // namespace GameServicesSaveUtils

}  // namespace Brellix::SignInServices
