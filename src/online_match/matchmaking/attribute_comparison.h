#pragma once

#include <array>
#include <span>

#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

struct UserDetails;

// How good a player is at one thing.
struct AttributeRating {
  int maximum = 1;
  int level = 0;
  int bonus = 0;  // His ball's.

  int Sum() const { return level + bonus; }
};

// Power, accuracy, curve and goalkeeping.
using AttributeRatings = std::array<AttributeRating, 4>;

// From a pairing's list: the four levels, then the ball's three bonuses. What it lacks counts as 0.
AttributeRatings SetAttributeArray(std::span<const int> attribute);
AttributeRatings AttributesOf(const UserDetails& player);

// One attribute of both players, side by side.
class AttributeMatchMaking : public engine::Behaviour {
 public:
  void Compare(std::string_view key, const AttributeRating& player, const AttributeRating& opponent);
  void SetAttribute(int total, int player, int ball, bool isPlayer);

 private:
  struct Side {
    Side(const engine::FieldValue& parts);

    engine::Slider slider;
    engine::Text value;
    engine::Image icon;
    engine::Object arrowHighlight;
  };

  Side playerStats{Field("playerStats")};
  Side opponentStats{Field("opponentStats")};
  engine::Text title = Field("title");
};

// The list of those rows.
class AttributeManagerMatchMaking : public engine::Behaviour {
 public:
  void OnOpponentFound(const AttributeRatings& playerStats, const AttributeRatings& opponentStats);
  // The same with enlarged rows.
  void GameEndAttributeScreen(const AttributeRatings& playerStats, const AttributeRatings& opponentStats);

 private:
  void AddRows(const AttributeRatings& playerStats, const AttributeRatings& opponentStats, float scale);

  engine::Template statsPrefab = Field("statsPrefab");
};
