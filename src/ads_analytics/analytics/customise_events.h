#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/balls.h"

// The analytics events of the customise pages.
namespace FirebaseUtilsUI::CustomiseEvents {

void StyleChangeEvent(bool striker, int type, std::string_view newId, std::string_view previousId);
void StyleSwapEvent(int type);
void BallUpgradeEvent(std::string_view id, int coinsSpent, int level, int cardsLeft);
void SkillsUpgradeEvent(std::string_view id, int coinsSpent, int level, int cardsLeft);
// The player's totals: his levels with the selected ball's stats.
void AttributeChangeEvent();
void AttributeChangeEvent(int power, int curve, int accuracy, int goalkeeping);
// Then remembers the skin as the one before the next.
void SkinUpdate(std::string_view newSkinId);
void SetPreviousSkin(std::string skinId);
// Before the selection changes.
void BallChangeEvent(const BallDetailsContent& newBall);
// One count for each consumable shown, by its item id, 0 for those the player has none of. Each is keyed by
// the name the analytics give its kind ("rabona", "wall").
void SpecialShotTabEvent(const std::vector<std::pair<int, int>>& counts);

}  // namespace FirebaseUtilsUI::CustomiseEvents
