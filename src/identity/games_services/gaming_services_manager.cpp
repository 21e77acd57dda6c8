/*
 * Signs the player in, reads the default cloud slot until one read has succeeded, and writes the
 * guest id back to it. Sign-in leads to OnLoad, which fills playerSaveData, and
 * GameServicesSaveUtils hands the id in it to the login code. Two preference keys outlast the run:
 * one records that the slot was read, the other that it held a different id. Saving and deleting
 * the default slot both depend on them.
 */
#include "identity/games_services/gaming_services_manager.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"
#include "identity/games_services/gaming_platform.h"

namespace Brellix::SignInServices {
namespace {

constexpr char kSlotWasRead[] = "GPGS_Loaded";
// The id found in the slot when this install had already taken another, after an earlier read had failed.
constexpr char kOtherAccount[] = "GPGS_OtherAccount";
constexpr int kMaxSlotsShown = 5;

// Makes the platform object on first use, so callers need no set-up step of their own.
GamingPlatform& EnsurePlatformReady() {
  GamingPlatform::Bootstrap();
  return *GamingPlatform::Instance;
}

bool SlotWasRead() { return engine::prefs::GetInt(kSlotWasRead) == 1; }
// Until a read has succeeded, the slot may hold an id this install has not seen, and a write would
// replace it. The same holds once the slot is known to carry another id.
bool MayWriteSlot() { return SlotWasRead() && !engine::prefs::HasKey(kOtherAccount); }

}  // namespace

GamingServicesManager& GamingServicesManager::Instance() {
  static GamingServicesManager instance;
  return instance;
}

void GamingServicesManager::OnAutoSignInAndLoad(Callback onSuccess) {
  EnsurePlatformReady().Auth().AutoSignIn(LoadAfterSignIn("Auto", std::move(onSuccess)));
}

void GamingServicesManager::OnManualSignInAndLoad(Callback onSuccess) {
  EnsurePlatformReady().Auth().ManualSignIn(LoadAfterSignIn("Manual", std::move(onSuccess)));
}

// Builds the handler that both ways of signing in share. Despite its name, onSuccess also runs
// when sign-in or loading fails, so the caller's flow goes on in every case.
DoneCallback GamingServicesManager::LoadAfterSignIn(std::string kind, Callback onSuccess) {
  return [this, kind = std::move(kind), onSuccess = std::move(onSuccess)](bool signedIn) {
    base::log::Debug("{} Sign-in: {}", kind, signedIn);
    if (signedIn) return OnLoad(onSuccess);
    base::log::Warning("[GPGS] {} sign-in failed, proceeding without sign-in.", kind);
    onSuccess();
  };
}

void GamingServicesManager::OnLoad(Callback onSuccess) {
  // Any record from an earlier load is dropped first, so when the slot is not read again GetUserId
  // gives an empty string and the id stored on the device has to serve.
  playerSaveData.reset();
  if (SlotWasRead()) {
    base::log::Debug("[GPGS] Already gpgs loaded and not the first time app open");
    return onSuccess();
  }
  const auto take = [this, onSuccess = std::move(onSuccess)](const std::optional<base::Bytes>& content) {
    // No content means the read failed: the flag stays unset, so a later load tries again and the
    // slot stays closed to writing. Content that yields no record still counts as read.
    if (content) {
      playerSaveData = PlayerSaveData::FromBytes(*content);
      engine::prefs::SetInt(kSlotWasRead, 1);
      const std::string found = GameServicesSaveUtils::GetUserId();
      const std::string own = engine::prefs::GetString(PlayerPrefsConstant::GuestUserID);
      // If the slot holds "A" and the device already uses "B", "A" is noted and writing stops.
      // When either is empty or both are equal there is no conflict.
      if (!found.empty() && !own.empty() && found != own) engine::prefs::SetString(kOtherAccount, found);
    }
    onSuccess();
  };
  EnsurePlatformReady().CloudSave().Load(GamingPlatform::defaultSlot, take);
}

void GamingServicesManager::RequestSave(const PlayerSaveData& data, bool forceSave) {
  // Forcing skips only the minimum interval; PerformSave still applies the rule on writing.
  if (forceSave || engine::RealTime() - lastSaveTime >= MIN_SAVE_INTERVAL) PerformSave(data);
}

void GamingServicesManager::PerformSave(const PlayerSaveData& data) {
  if (!MayWriteSlot()) return base::log::Info("[GPGS] The cloud slot is left as it is");
  GamingPlatform& platform = EnsurePlatformReady();
  platform.CloudSave().Save(GamingPlatform::defaultSlot, data.ToBytes(), platform.GetPlayedTime(),
                            [](bool success) { base::log::Debug("Cloud save: {}", success); });
  // Counted from the request, not from its result, so a failed save also holds back the next
  // unforced one.
  lastSaveTime = engine::RealTime();
}

void GamingServicesManager::OnPickSlotAndLoad() {
  EnsurePlatformReady().CloudSave().ShowSelectUI(kMaxSlotsShown, true, true, [](const std::string& slot) {
    if (slot.empty()) return;
    // The slot's name is captured by copy, because the reference passed in need not outlive this
    // callback.
    EnsurePlatformReady().CloudSave().Load(slot, [slot](const std::optional<base::Bytes>& content) {
      // The record is only tested for and reported; neither playerSaveData nor the player's id
      // changes.
      const bool hasRecord = content && PlayerSaveData::FromBytes(*content);
      base::log::Info("Slot {} holds a record: {}", slot, hasRecord);
    });
  });
}

void GamingServicesManager::DeleteAllSlotsData() {
  // Erasing follows the same rule as saving, so a slot that is unread or holds another id is left
  // alone.
  if (MayWriteSlot()) DeleteSlot(GamingPlatform::defaultSlot);
  playerSaveData.reset();
  base::log::Info("All user data deleted");
}

void GamingServicesManager::DeleteSlot(const std::string& slotId) {
  // Deleting means saving empty content with no played time under the same name.
  EnsurePlatformReady().CloudSave().Save(
      slotId, {}, {}, [slotId](bool success) { base::log::Info("Slot {} deleted: {}", slotId, success); });
}

void GamingServicesManager::OnSignOut() { EnsurePlatformReady().Auth().SignOut(); }
void GamingServicesManager::OnShowAchievements() { EnsurePlatformReady().Achievements().ShowUI(); }
void GamingServicesManager::OnShowLeaderboards() { EnsurePlatformReady().Leaderboards().ShowUI({}); }

void GamingServicesManager::OnUnlockFirstWin(const std::string& achievementId) {
  EnsurePlatformReady().Achievements().Unlock(achievementId);
}

void GamingServicesManager::OnSubmitScore(const std::string& leaderboardId, std::int64_t score) {
  EnsurePlatformReady().Leaderboards().SubmitScore(leaderboardId, score);
}

std::string GameServicesSaveUtils::GetUserId() {
  const auto& record = GamingServicesManager::Instance().playerSaveData;
  return record ? record->userId : std::string();
}

void GameServicesSaveUtils::Save(const std::string& userId) {
  // Forced, so that a new id is not turned away because another save was made shortly before.
  GamingServicesManager::Instance().RequestSave(PlayerSaveData::MadeNow(userId), true);
}

}  // namespace Brellix::SignInServices
