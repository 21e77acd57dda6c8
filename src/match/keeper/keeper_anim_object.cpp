/*
 * Finds dives in a table that is loaded once and kept until the program ends, so references into
 * it stay valid. A region's number is its index, so the table has to be in the order of Anims. A
 * failed lookup throws.
 */
#include "match/keeper/keeper_anim_object.h"

#include <stdexcept>

#include "engine/assets/asset_index.h"

const KeeperAnimations& KeeperAnimations::Get() {
  static const auto shipped = engine::LoadData<KeeperAnimations>("Tuning/KeeperDives");
  return shipped;
}

const KeeperAnimObject& KeeperAnimations::Of(Anims region) const {
  if (region >= Anims::OUT) throw std::out_of_range("No dive leads out of the goal");
  return jumpAnimations.at(static_cast<std::size_t>(region));
}

const KeeperAnimObject& KeeperAnimations::Named(std::string_view name) const {
  const auto found = std::ranges::find(jumpAnimations, name, &KeeperAnimObject::name);
  if (found == jumpAnimations.end()) throw std::out_of_range(fmt::format("There is no dive '{}'", name));
  return *found;
}

std::vector<std::string> KeeperAnimations::Reactions(KeeperAnimObject::ReactionType ending,
                                                     bool keeperWon) const {
  using enum KeeperAnimObject::ReactionType;
  // Only a side fall has a choice by result; after other endings a beaten keeper has a single
  // reaction.
  if (ending == SIDE_FALL) return keeperWon ? winStand : lossStand;
  if (!keeperWon) return {lossCenterStand};
  return ending == CENTER_CATCH_STAND ? winCatchStand : winAfterStand;
}
