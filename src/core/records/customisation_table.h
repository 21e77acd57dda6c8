#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "core/records/balls.h"

// One outfit item.
struct KitListDetail {
  std::string id;
  std::string uri;

  RECORD_FIELDS(id, uri)
};

// The items of one outfit category, in the order in which they are shown.
struct KitProperties {
  std::string kitType;
  std::vector<KitListDetail> listDetails;

  RECORD_FIELDS(kitType, listDetails)
};

// Every outfit item. The profile spells the last two categories differently.
struct Kits {
  KitProperties hair, model, beard, shirt, pant, socks, shoes, gloves, accessories, tatto, flag;

  RECORD_FIELDS(hair, model, beard, shirt, pant, socks, shoes, gloves, accessories, tatto, flag)
};

// The price of one attribute level.
struct StatsLevel {
  int level = 0;
  int cards = 0;
  int valueInCoins = 0;

  RECORD_FIELDS(level, cards, valueInCoins)
};

// The levels of one attribute.
struct StatsAttributes {
  std::string uri;
  std::vector<StatsLevel> levels;

  RECORD_FIELDS(uri, levels)
};

// The upgrade levels of all four attributes.
struct Stats {
  StatsAttributes shotPower, accuracy, curve, goalKeeping;

  RECORD_FIELDS(shotPower, accuracy, curve, goalKeeping)
};

// The price of a pack of drinks.
struct DrinkPurchaseDetail {
  int count = 0;
  int cost = 0;

  RECORD_FIELDS(count, cost)
};

// One energy drink.
struct Drinks {
  std::string drink_id;
  int power = 0;
  int accuracy = 0;
  int curve = 0;
  int goalKeeping = -1;
  std::string type;
  std::string name;
  std::vector<DrinkPurchaseDetail> purchaseDetails;

  RECORD_FIELDS(drink_id, power, accuracy, curve, goalKeeping, type, name, purchaseDetails)
};

// One emote.
struct EmotesListDetails {
  std::string _id;
  std::string uri;

  RECORD_FIELDS(_id, uri)
};

// The emotes for one occasion.
struct EmoteDetails {
  std::vector<EmotesListDetails> listDetails;
  std::string uri;

  RECORD_FIELDS(listDetails, uri)
};

// Every emote.
struct Emotes {
  EmoteDetails victory, ready;

  RECORD_FIELDS(victory, ready)
};

// One character set.
struct Gender {
  std::string genderId, uri, genderType;

  RECORD_FIELDS(genderId, uri, genderType)
};

// The catalogue of all that a player can wear, use or unlock.
struct CustomisationTable {
  std::vector<BallDetailsContent> balls;
  Stats stats;
  std::vector<Drinks> drinksList;
  Kits kits;
  Emotes emotes;
  std::vector<Gender> gender;

  RECORD_FIELDS(balls, stats, drinksList, kits, emotes, gender)
};
