/*
 * Holds the card shop as plain records: a table has categories, a category has cards, and a card
 * carries one definition for each kind of item it could sell. The card's tradeItemType says which
 * of those definitions counts, and the two lookups of the card go by it. RECORD_FIELDS names the
 * members by which a record is read and visited, so a new member has to be added to that list as
 * well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/record.h"

// The table that lays out the card shop: categories of cards, each card selling one item.

// What every item on sale has.
struct ItemDefinition {
  enum class Rarity { Common, Uncommon, Rare, Legendary, Mythic };

  // For a currency the beginning matters too: GetAppropriatePath picks the picture's folder by it.
  std::string itemUID;
  std::string itemName;
  Rarity itemRarity = Rarity::Common;

  RECORD_FIELDS(itemUID, itemName, itemRarity)
};

// A card that sells progress in one of the player's attributes.
struct AttributeDefinition : ItemDefinition {
  enum class AttributeType { Power, Accuracy, Curve, Goalkeeping };

  AttributeDefinition() = default;
  // The name comes first and the uid third, while ItemDefinition is filled uid first. Both are
  // strings, so swapping them still compiles.
  AttributeDefinition(std::string itemName, Rarity itemRarity, std::string itemUID,
                      AttributeType attributeType, int currentProgress, int maxProgress, int level)
      : ItemDefinition{std::move(itemUID), std::move(itemName), itemRarity},
        attributeType(attributeType),
        currentProgress(currentProgress),
        maxProgress(maxProgress),
        level(level) {}

  AttributeType attributeType = AttributeType::Power;
  int currentProgress = 0;
  int maxProgress = 0;
  int level = 0;

  // The list repeats the three inherited fields in front of the record's own.
  RECORD_FIELDS(itemUID, itemName, itemRarity, attributeType, currentProgress, maxProgress, level)
};

struct BallDefinition : ItemDefinition {
  BallDefinition() = default;
  // Takes name, rarity and uid in the same order as the other definitions, then power, accuracy
  // and curve.
  BallDefinition(std::string itemName, Rarity itemRarity, std::string itemUID, int ballPower,
                 int ballAccuracy, int ballCurve)
      : ItemDefinition{std::move(itemUID), std::move(itemName), itemRarity},
        ballPower(ballPower),
        ballAccuracy(ballAccuracy),
        ballCurve(ballCurve) {}

  int ballPower = 0;
  int ballAccuracy = 0;
  int ballCurve = 0;

  RECORD_FIELDS(itemUID, itemName, itemRarity, ballPower, ballAccuracy, ballCurve)
};

struct ClothingDefinitions : ItemDefinition {
  // GetAppropriatePath has a folder for each of these; a type without a case there gets an empty
  // path.
  enum class ClothingType { Shirt, Gloves, Shorts, Kneepads, Shoes };

  ClothingDefinitions() = default;
  ClothingDefinitions(std::string itemName, Rarity itemRarity, std::string itemUID, ClothingType clothingType)
      : ItemDefinition{std::move(itemUID), std::move(itemName), itemRarity}, clothingType(clothingType) {}

  ClothingType clothingType = ClothingType::Shirt;

  RECORD_FIELDS(itemUID, itemName, itemRarity, clothingType)
};

struct CurrencyDefinitions : ItemDefinition {
  enum class RecievingCurrencyType { Coins, Cash };

  CurrencyDefinitions() = default;
  CurrencyDefinitions(std::string itemName, Rarity itemRarity, std::string itemUID, int value,
                      RecievingCurrencyType recievingCurrencyType)
      : ItemDefinition{std::move(itemUID), std::move(itemName), itemRarity},
        value(value),
        recievingCurrencyType(recievingCurrencyType) {}

  // How much of the currency the card gives; what it costs is the card's own price.
  int value = 0;
  // Which balance grows. The picture's folder does not depend on it but on the uid.
  RecievingCurrencyType recievingCurrencyType = RecievingCurrencyType::Coins;

  RECORD_FIELDS(itemUID, itemName, itemRarity, value, recievingCurrencyType)
};

// One card: what it sells, for how much, and how it shows it.
struct CardDefinition {
  // Picks the definition that counts: with Ball, GetAppropriateItemUID returns
  // ballDefinition.itemUID and ignores the other three. A Set has no definition and uses sUID.
  enum class ItemType { Currency, Ball, Clothing, Attribute, Set };
  enum class CardType { SinglePurchase, AttributePurchase };
  // What the player pays with, as opposed to recievingCurrencyType, which is what a currency card
  // pays out.
  enum class PurchaseCurrency { CoinTrade, CashTrade };

  ItemType tradeItemType = ItemType::Currency;
  CardType cType = CardType::SinglePurchase;
  std::string sUID;  // The item of a Set.
  bool opensPrompt = false;
  PurchaseCurrency purchaseCurrency = PurchaseCurrency::CoinTrade;
  // All four definitions are held by value and exist in every card; those that tradeItemType does
  // not pick may simply keep their defaults.
  AttributeDefinition attributeDefinition;
  BallDefinition ballDefinition;
  ClothingDefinitions clothingDefinition;
  CurrencyDefinitions currencyDefinition;
  std::string title;
  std::string imgURL;
  std::string buttonText;
  // An amount for a currency card; the item's name for a ball or a piece of clothing.
  std::string secondaryDesc;
  std::string strikethroughValue;
  // A float holds whole numbers exactly only up to 16,777,216.
  float price = 0;
  int discountPercentage = 0;
  bool newItem = false;

  // The uid of the item that `tradeItemType` picks.
  const std::string& GetAppropriateItemUID() const;
  // The folder of the card's picture, which is named after that uid.
  std::string GetAppropriatePath() const;

  RECORD_FIELDS(tradeItemType, cType, sUID, opensPrompt, purchaseCurrency, attributeDefinition,
                ballDefinition, clothingDefinition, currencyDefinition, title, imgURL, buttonText,
                secondaryDesc, strikethroughValue, price, discountPercentage, newItem)
};

struct CategoryDefinition {
  std::string uid;
  std::string title;
  std::string promptText;
  std::string description;
  bool timed = false;
  std::int64_t openingTime = 0;  // Unix seconds.
  // Empty when the category promotes nothing, so test it before use. It is a card of its own, not
  // an index into `cards`.
  std::optional<CardDefinition> promotedCard;
  std::vector<CardDefinition> cards;

  RECORD_FIELDS(uid, title, promptText, description, timed, openingTime, promotedCard, cards)
};

struct ShopTable {
  ShopTable() = default;
  // Explicit, so that a list of categories does not turn into a table unnoticed. The list is moved
  // in.
  explicit ShopTable(std::vector<CategoryDefinition> categories) : categories(std::move(categories)) {}
  // A stand-in that holds nothing.
  explicit ShopTable(std::string_view /*mock*/) {}

  std::vector<CategoryDefinition> categories;

  RECORD_FIELDS(categories)
};
