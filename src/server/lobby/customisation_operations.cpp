#include "base/text.h"
#include "core/records/consumables.h"
#include "core/records/costume_info.h"
#include "core/records/ownership.h"
#include "server/lobby/operations.h"

// What a player wears and owns. Each operation checks the whole request against the stored player before it
// changes anything: a refusal answers "result" false and leaves him as he was, and so does a request that
// would change nothing, such as a repeat.
namespace server {
namespace {

using namespace NetworkConstants;
using Ownership::SlotOf;

wire::Object Verdict(bool done) { return {{SFSCustom::RESULT, done}}; }

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

// The kit type that a member of a costume record names, when it names one by its number and its item agrees.
std::optional<KitType> KitOfMember(const std::string& key, const base::Json& item) {
  const auto number = base::ParseNumber<int>(key);
  if (!number || !item.is_string()) return std::nullopt;
  const auto kit = KitTypeOf(item.get<std::string>());
  if (!kit || static_cast<int>(*kit) != *number) return std::nullopt;
  return kit;
}

// A shorter list of the ids that the player has not looked at yet. Nothing when it names one that he does
// not have: the client may only clear ids. An empty text leaves the list as it is.
std::optional<std::vector<std::string>> Unexplored(const wire::Object& params, const UserDetails& profile) {
  const std::string text = params.GetString(UPDATE_UNEXPLORED_ASSET);
  if (text.empty()) return profile.unexploredAssetList;
  const auto ids = base::Decode<std::vector<std::string>>(text, "the unexplored items");
  if (!ids) return std::nullopt;
  std::vector<std::string> kept;
  for (const std::string& id : profile.unexploredAssetList) {
    if (Holds(*ids, id)) kept.push_back(id);
  }
  if (std::ranges::any_of(*ids, [&](const std::string& id) { return !Holds(kept, id); })) return std::nullopt;
  return kept;
}

PlayerKitAttributes* OutfitOf(UserDetails& profile, int costumeType) {
  switch (static_cast<CostumeType>(costumeType)) {
    case CostumeType::MALE_STRIKER: return &profile.maleStriker;
    case CostumeType::FEMALE_STRIKER: return &profile.femaleStriker;
    default: return nullptr;  // Keepers wear their striker's outfit.
  }
}

bool OwnsModel(const UserDetails& profile, std::string_view id) {
  return Holds(profile.maleStriker.model.enabledIds, id) || Holds(profile.femaleStriker.model.enabledIds, id);
}

// Puts on what the costume records name; false, with the profile half changed, when one of them is not the
// player's to wear.
bool Wear(UserDetails& profile, const std::vector<SelectedCostumeInfo>& costumes) {
  for (const SelectedCostumeInfo& costume : costumes) {
    PlayerKitAttributes* const outfit = OutfitOf(profile, costume.genderWithPlayerType);
    if (!outfit || !costume.kitInfoByTypeMap.is_object()) return false;
    for (const auto& [key, item] : costume.kitInfoByTypeMap.items()) {
      // A member that names no item by its id names nothing to wear.
      if (!item.is_string()) return false;
      const auto kit = KitOfMember(key, item);
      SelectedAndEnabledIds* const slot = kit ? SlotOf(*outfit, *kit) : nullptr;
      const std::string id = item.get<std::string>();
      if (slot && Holds(slot->enabledIds, id)) {
        slot->selectedId = id;
      } else if (!(kit == KitType::MODEL && OwnsModel(profile, id))) {
        return false;
      }
      // A model is owned in the record of its own body, and only goes on that body. Clients name the body
      // they chose for both records, so the other one is passed over.
    }
  }
  return true;
}

// Saves the edited player when the edit holds and changes something.
Reply Commit(const Request& request, Player& player, const UserDetails& before, bool holds) {
  const bool changed = holds && base::ToJson(player.profile) != base::ToJson(before);
  if (changed) request.services.players.Save(player);
  return Verdict(changed);
}

}  // namespace

Reply SelectBall(const Request& request) {
  Player player = request.Sender();
  const UserDetails before = player.profile;
  const auto unexplored = Unexplored(request.params, player.profile);
  const std::string id = request.params.GetString(SELECTED_BALL_ID);
  BallDetails& balls = player.profile.ballDetails;
  const auto ball = std::ranges::find(balls.ballDetailsContent, id, &BallDetailsContent::id);
  // An empty id keeps the ball in use.
  const bool holds = unexplored && (id.empty() || ball != balls.ballDetailsContent.end());
  if (holds) {
    player.profile.unexploredAssetList = *unexplored;
    if (!id.empty()) balls.selectedBall = *ball;
  }
  return Commit(request, player, before, holds);
}

Reply SelectCostume(const Request& request) {
  Player player = request.Sender();
  const UserDetails before = player.profile;
  const auto unexplored = Unexplored(request.params, player.profile);
  const int kit = request.params.GetInt(SELECTED_KIT);
  const std::string text = request.params.GetString(SELECTED_COSTUME_INFO);
  const auto costumes = text.empty() ? std::vector<SelectedCostumeInfo>()
                                     : base::Decode<std::vector<SelectedCostumeInfo>>(text, "the costumes");
  const bool holds = unexplored && costumes && (kit == 0 || kit == 1) && Wear(player.profile, *costumes);
  if (holds) {
    player.profile.unexploredAssetList = *unexplored;
    player.profile.selectedKitType = kit;
  }
  return Commit(request, player, before, holds);
}

Reply AddCostume(const Request& request) {
  Player player = request.Sender();
  const UserDetails before = player.profile;
  const auto costume =
      base::Decode<SelectedCostumeInfo>(request.params.GetString(NEW_COSTUME_INFO), "a costume");
  const auto type = costume ? costume->genderWithPlayerType : 0;
  bool holds = costume && type >= static_cast<int>(CostumeType::MALE_STRIKER) &&
               type <= static_cast<int>(CostumeType::FEMALE_KEEPER) &&
               costume->kitInfoByTypeMap.is_object() && costume->kitInfoByTypeMap.size() == 1;
  if (holds) {
    // Read through the map's own iterator: one into a temporary items() view would dangle.
    const auto only = costume->kitInfoByTypeMap.begin();
    const std::string key = only.key();
    const auto& item = only.value();
    const auto kit = KitOfMember(key, item);
    // Models come with the account; the rest of the outfit is owned in both bodies' records at once.
    holds = kit && kit != KitType::MODEL &&
            request.services.content.upgrades.IsAdUnlock(item.get<std::string>()) &&
            Ownership::GrantOutfitItem(player.profile, item.get<std::string>());
  }
  return Commit(request, player, before, holds);
}

Reply AddBall(const Request& request) {
  Player player = request.Sender();
  const UserDetails before = player.profile;
  const std::string id = request.params.GetString(NEW_BALL_INFO);
  const Content& content = request.services.content;
  const auto& catalogue = content.customisation.balls;
  const auto listed = std::ranges::find(catalogue, id, &BallDetailsContent::id);
  const bool holds = listed != catalogue.end() && content.upgrades.IsAdUnlock(id) &&
                     Ownership::GrantBall(player.profile, *listed);
  return Commit(request, player, before, holds);
}

Reply GetInventory(const Request& request) {
  const Player player = request.Sender();
  std::vector<ConsumableObject> inventory;
  for (const ConsumableRule& rule : request.services.content.matches.consumables) {
    inventory.push_back({.consumableType = static_cast<int>(rule.category),
                         .consumableId = rule.id,
                         .consumableCount = player.consumables.at(rule.id)});
  }
  return wire::Object{{INVENTORY_LIST, base::Encode(inventory)}};
}

}  // namespace server
