#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/record.h"

// The points that a ball adds to its owner's attributes.
struct BallStats {
  int power = 0;
  int accuracy = 0;
  int curve = 0;

  RECORD_FIELDS(power, accuracy, curve)
};

// No upgrade takes an attribute or a ball past level 6, nor a ball's stat past 5.
inline constexpr int kHighestUpgradeLevel = 6;
inline constexpr int kHighestBallStat = 5;

// One ball, owned or in the catalogue.
struct BallDetailsContent {
  std::string id;  // Also names its texture.
  std::string name;
  std::string url;
  int level = 0;
  std::string type;  // "STANDARD", "PREMIUM" or "VIP".
  BallStats stats;
  int attributeCardsCount = 0;  // Collected towards the next upgrade.
  int cardsRequired = 0;
  int coinsRequired = 0;
  int nextAttribute = 0;  // What the next upgrade raises: 0 power, 1 accuracy, 2 curve.

  // Whether a level is still to be had: a ball whose three stats are at the top has none left to raise.
  bool CanRise() const {
    return level < kHighestUpgradeLevel &&
           std::min({stats.power, stats.accuracy, stats.curve}) < kHighestBallStat;
  }
  bool HasCardsForUpgrade() const { return CanRise() && attributeCardsCount >= cardsRequired; }

  RECORD_FIELDS(id, name, url, level, type, stats, attributeCardsCount, cardsRequired, coinsRequired,
                nextAttribute)
};

// The balls that the player owns, and the one in use.
struct BallDetails {
  std::vector<BallDetailsContent> ballDetailsContent;
  BallDetailsContent selectedBall;
  int standardBallsCount = 0;
  int premiumBallsCount = 0;
  int vipBallsCount = 0;
  int totalBallUpgrades = 0;

  RECORD_FIELDS(ballDetailsContent, selectedBall, standardBallsCount, premiumBallsCount, vipBallsCount,
                totalBallUpgrades)
};
