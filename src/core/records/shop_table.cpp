#include "core/records/shop_table.h"

const std::string& CardDefinition::GetAppropriateItemUID() const {
  switch (tradeItemType) {
    case ItemType::Currency: return currencyDefinition.itemUID;
    case ItemType::Ball: return ballDefinition.itemUID;
    case ItemType::Clothing: return clothingDefinition.itemUID;
    case ItemType::Attribute: return attributeDefinition.itemUID;
    case ItemType::Set: return sUID;
  }
  return sUID;
}

std::string CardDefinition::GetAppropriatePath() const {
  using enum ClothingDefinitions::ClothingType;
  switch (tradeItemType) {
    case ItemType::Currency:
      return currencyDefinition.itemUID.starts_with("201") ? "UI/GeneralCurrency/" : "UI/PremiumCurrency/";
    case ItemType::Ball: return "UI/Balls/";
    case ItemType::Clothing:
      switch (clothingDefinition.clothingType) {
        case Shirt: return "UI/Outfits/104/";
        case Gloves: return "UI/Outfits/108/";
        case Shorts: return "UI/Outfits/105/";
        case Kneepads: return "UI/Outfits/106/";
        case Shoes: return "UI/Outfits/107/";
      }
      return "";
    case ItemType::Attribute: return "UI/AttributeImages";
    case ItemType::Set: return "UI/Sets";
  }
  return "";
}
