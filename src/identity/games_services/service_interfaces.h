#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "engine/assets/picture.h"

// What the game asks of a games platform. A callback may be empty; otherwise it is called exactly once,
// unless the operation says otherwise.

using DoneCallback = std::function<void(bool success)>;

class IAuthService {
 public:
  virtual ~IAuthService() = default;

  virtual bool IsSignedIn() const = 0;
  virtual void Initialize() = 0;
  virtual void AutoSignIn(DoneCallback done) = 0;
  virtual void ManualSignIn(DoneCallback done) = 0;
  virtual void SignOut() = 0;
  // All three are empty while nobody is signed in.
  virtual std::string GetPlayerId() const = 0;
  virtual std::string GetPlayerDisplayName() const = 0;
  virtual engine::Picture GetPlayerAvatar() const = 0;
};

class IAchievementsService {
 public:
  virtual ~IAchievementsService() = default;

  virtual void Unlock(const std::string& achievementId) = 0;
  virtual void Increment(const std::string& achievementId, int steps) = 0;
  virtual void Reveal(const std::string& achievementId) = 0;
  virtual void ShowUI() = 0;
};

class ILeaderboardsService {
 public:
  virtual ~ILeaderboardsService() = default;

  virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score) = 0;
  // All leaderboards for an empty id.
  virtual void ShowUI(const std::string& leaderboardId) = 0;
};

class ICloudSaveService {
 public:
  // Nothing means that the slot could not be read, which is not the same as an empty slot.
  using LoadCallback = std::function<void(std::optional<base::Bytes>)>;
  using SlotCallback = std::function<void(const std::string& slotName)>;

  virtual ~ICloudSaveService() = default;

  virtual void Save(const std::string& slotName, base::Bytes jsonBytes, std::chrono::milliseconds playedTime,
                    DoneCallback done) = 0;
  virtual void Load(const std::string& slotName, LoadCallback done) = 0;
  // The name is empty when none was chosen. Nothing is shown, or called, while nobody is signed in.
  virtual void ShowSelectUI(int maxToShow, bool allowCreate, bool allowDelete, SlotCallback onSlotChosen) = 0;
};
