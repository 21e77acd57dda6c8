/*
 * Folds the server's settlement of a match into the stored profile and works out what the result
 * screen has to show. The old profile is kept as a snapshot, the update is parsed over the current
 * one, and new bags and XP are read off as differences between the two.
 */
#include "online_match/client/settlement.h"

#include <algorithm>

#include "core/records/string_parser.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"

using namespace DataManager;

namespace {

// The type of the last bag that is new among `after`. A type that the game does not know counts as the best.
int GetNewBagID(const std::vector<BagDetailsContent>& before, const std::vector<BagDetailsContent>& after) {
  const auto isNew = [&](const BagDetailsContent& bag) {
    return !bag.bagId.empty() &&
           std::ranges::find(before, bag.bagId, &BagDetailsContent::bagId) == before.end();
  };
  // The search runs from the back, so with bag a before and a, b, c after, the type of c is
  // returned. Entries with an empty id never count as new.
  const auto bag = std::find_if(after.rbegin(), after.rend(), isNew);
  if (bag == after.rend()) return LastMatch::kNoBag;
  return BagConstants::IndexOf(bag->bagType).value_or(*BagConstants::IndexOf(BagConstants::BagType::PRO));
}

}  // namespace

void ApplySettlement(std::string_view updatedInfoKeyWise, int levelUpReward, int medalsEarned) {
  // The snapshot has to be taken before parsing, because `after` is overwritten in place while
  // `before` refers to the copy.
  const UserDetails& before = UIData::previousPlayerDetails = UIData::playerDetails;
  UserDetails& after = UIData::playerDetails;
  const bool isApplied = !updatedInfoKeyWise.empty() && StringParser::TryParse(after, updatedInfoKeyWise);

  UIData::levelUpReward = isApplied ? levelUpReward : 0;
  UIData::medalsEarned = isApplied ? medalsEarned : 0;
  UIData::newBagType = GetNewBagID(before.bagDetails.bags, after.bagDetails.bags);
  LastMatch::MatchXPDiff = static_cast<int>(after.userXP - before.userXP);
}
