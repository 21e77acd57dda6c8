/*
 * Works out what the player changed by comparing two lists kept per costume: the snapshot that
 * SetDetails copies from the profile, and the choices that UpdateCostume records afterwards.
 * SetDetails has to run first, since both differences are measured against its snapshot. A newly
 * unlocked item skips the comparison: it is stored by itself and its request goes out at once.
 */
#include "economy/customise/customisation_reader.h"

#include "base/log.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "net/requests/request_handler_manager.h"

namespace UIData = DataManager::UIData;

namespace {

// Gives a pointer into the list itself, or null when the costume has no entry. Adding to the list
// can move its entries, so don't keep the pointer across an emplace_back.
template <class List>
auto* Lookup(List& list, CostumeType type) {
  const auto found = std::ranges::find(list, type, &List::value_type::first);
  return found == list.end() ? nullptr : &found->second;
}

}  // namespace

void CustomisationReader::SetDetails() {
  const UserDetails& player = UIData::playerDetails;
  _originalBallID = player.ballDetails.selectedBall.id;
  _originalCostumes = {
      {CostumeType::MALE_STRIKER, SetCostume(player.maleStriker, CostumeType::MALE_STRIKER)},
      {CostumeType::FEMALE_STRIKER, SetCostume(player.femaleStriker, CostumeType::FEMALE_STRIKER)}};
  _updatedCostumes.clear();
  originalUnexplored = player.unexploredAssetList.size();
}

SelectedCostumeInfo CustomisationReader::SetCostume(const PlayerKitAttributes& kit, CostumeType type) {
  SelectedCostumeInfo costume = SelectedCostumeInfo::CreateCostume(type);
  costume.UpdateItem(KitType::MODEL, kit.model.selectedId)
      .UpdateItem(KitType::SHIRT, kit.shirt.selectedId)
      .UpdateItem(KitType::SHORTS, kit.pant.selectedId)
      .UpdateItem(KitType::SOCKS, kit.socks.selectedId)
      .UpdateItem(KitType::SHOES, kit.shoes.selectedId);
  // Gloves are copied only for costume types with an even enum value, so renumbering CostumeType
  // changes who gets them.
  if (static_cast<int>(type) % 2 == 0) costume.UpdateItem(KitType::GLOVES, kit.gloves.selectedId);
  return costume;
}

void CustomisationReader::UpdateCostume(const std::string& id, CostumeType type) {
  const auto kit = KitTypeOf(id);
  if (!kit) return base::log::Error("Cannot record {}: it is of no outfit category", id);
  SelectedCostumeInfo* costume = Lookup(_updatedCostumes, type);
  // The first change to a costume creates its entry; later ones overwrite the item of the same
  // category there.
  if (!costume)
    costume = &_updatedCostumes.emplace_back(type, SelectedCostumeInfo::CreateCostume(type)).second;
  costume->UpdateItem(*kit, id);
}

void CustomisationReader::UpdateNewCostumeInfo(const std::string& id, CostumeType type) {
  const auto kit = KitTypeOf(id);
  if (!kit) return base::log::Error("Cannot report {} as new: it is of no outfit category", id);
  newCostumeInfo = SelectedCostumeInfo::CreateCostume(type).UpdateItem(*kit, id);
  RequestHandlerManager::SendRequest(NetworkConstants::NEW_COSTUME_ADDED);
}

void CustomisationReader::UpdateNewBallId(const std::string& id) {
  newBallId = id;
  RequestHandlerManager::SendRequest(NetworkConstants::NEW_BALL_ADDED);
}

std::optional<std::string> CustomisationReader::GetBallDiff() const {
  if (_updatedBallID.empty() || _updatedBallID == _originalBallID) return std::nullopt;
  return _updatedBallID;
}

// Compares end states, not steps: with shirt A in the snapshot, choosing B and then A again leaves
// no difference.
bool CustomisationReader::GetCustomisationDiff(std::vector<SelectedCostumeInfo>& changed) const {
  changed.clear();
  for (const auto& [type, updated] : _updatedCostumes) {
    const SelectedCostumeInfo* const original = Lookup(_originalCostumes, type);
    if (!original) {
      base::log::Error("Updated an Item which was originally not stored");
      return false;
    }
    SelectedCostumeInfo difference = SelectedCostumeInfo::CreateCostume(type);
    for (const auto& [kit, id] : updated.kitInfoByTypeMap.items()) {
      const auto was = original->kitInfoByTypeMap.find(kit);
      // A category that the snapshot lacks counts as changed.
      if (was != original->kitInfoByTypeMap.end() && *was == id) continue;
      difference.kitInfoByTypeMap[kit] = id;
    }
    if (!difference.kitInfoByTypeMap.empty()) changed.push_back(std::move(difference));
  }
  return !changed.empty();
}

// Only the counts are compared: with 5 at the snapshot, 4 now gives true, while 5 or 6 gives
// false.
bool CustomisationReader::HasUnexploredShrunk() const {
  return UIData::playerDetails.unexploredAssetList.size() < originalUnexplored;
}
