#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/records/costume_info.h"
#include "core/records/outfit.h"

// Tracks what the player changes on the customise pages: a snapshot of the worn outfit and ball when a page
// opens, every later change per costume, and the difference that leaving sends. It also holds the one item
// that a rewarded ad has just unlocked, which its request reports at once.
class CustomisationReader {
 public:
  // Takes the snapshot from the profile.
  void SetDetails();
  static SelectedCostumeInfo SetCostume(const PlayerKitAttributes& kit, CostumeType type);

  // Both ignore an id of another category.
  void UpdateCostume(const std::string& id, CostumeType type);
  // Sends "ncadd".
  void UpdateNewCostumeInfo(const std::string& id, CostumeType type);
  const std::optional<SelectedCostumeInfo>& GetNewCostumeInfo() const { return newCostumeInfo; }
  void ResetNewCostumeInfo() { newCostumeInfo.reset(); }

  // Sends "nballA".
  void UpdateNewBallId(const std::string& id);
  const std::optional<std::string>& GetNewBallInfo() const { return newBallId; }
  void ResetNewBallInfo() { newBallId.reset(); }

  void UpdateBallId(const std::string& id) { _updatedBallID = id; }
  // The ball equipped since the snapshot, when it is another than the one worn then.
  std::optional<std::string> GetBallDiff() const;
  // The changed items of each costume; false when nothing differs from the snapshot, or when a costume was
  // changed that the snapshot does not hold.
  bool GetCustomisationDiff(std::vector<SelectedCostumeInfo>& changed) const;
  // Items were looked at since the snapshot, which the server has to hear of even when nothing was worn.
  bool HasUnexploredShrunk() const;

 private:
  std::vector<std::pair<CostumeType, SelectedCostumeInfo>> _originalCostumes;
  std::vector<std::pair<CostumeType, SelectedCostumeInfo>> _updatedCostumes;  // In the order first changed.
  std::string _originalBallID;
  std::string _updatedBallID;  // Never cleared: after an equip it equals the next snapshot's ball.
  std::size_t originalUnexplored = 0;
  std::optional<SelectedCostumeInfo> newCostumeInfo;
  std::optional<std::string> newBallId;
};
