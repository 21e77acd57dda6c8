#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/records/bags.h"

// The bag that the bag-open scene is to open next: whoever hands a bag over fills this and then loads the
// scene, which reads it and clears it.
class OpenBagData {
 public:
  enum class BagSource {
    DEFAULT,  // A home slot.
    SPIN_WHEEL,
    LEADERBOARD_REWARD,
    ACHIEVEMENT_BAG,
    CHALLENGE_BAG,
    SEASON_BAG,
    FREE_REWARDS,
  };

  // A type outside 0 to 2 is stored as a basic bag.
  void SetBagType(int bagType);
  void SetBagCards(std::vector<CardDetailsContent> cards);
  void SetBagSource(BagSource source) { Source = source; }
  void SetOpenBagData(std::vector<CardDetailsContent> cards, BagSource source, int bagType);
  void ClearOpenBagDetails();

  const std::vector<CardDetailsContent>& Cards() const { return cards; }
  // 0, 1 or 2 for "BASIC", "ADVANCE" or "PRO"; nothing for any other name.
  static std::optional<int> GetBagType(std::string_view bagType);

  BagSource Source = BagSource::DEFAULT;
  int BagType = 0;

 private:
  static int Checked(int bagType);

  std::vector<CardDetailsContent> cards;
};
