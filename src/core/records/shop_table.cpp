/*
 * Works out from a card's tradeItemType which item it sells and in which folder the picture of
 * that item lies. Both methods switch on that one field, so a new item type needs a case in each.
 */
#include "core/records/shop_table.h"

#include "core/records/asset_keys/non_retina.h"

// The reference points into the card itself, so it must not outlive the card.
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
      // The uid decides here, not recievingCurrencyType: one that does not begin with 201 gets the
      // premium folder.
      return currencyDefinition.itemUID.starts_with("201") ? "UI/GeneralCurrency/" : "UI/PremiumCurrency/";
    // Balls and outfit items have the icons of the Customise tab, an outfit's in a folder per category.
    case ItemType::Ball: return NonRetina::ballsFolder;
    case ItemType::Clothing:
      // The folder numbers are those of UIConstants::OutfitTypes: Shorts go with PANT, 105, and
      // Kneepads with SOCKS, 106.
      switch (clothingDefinition.clothingType) {
        case Shirt: return std::string(NonRetina::outfitsFolder) + "104/";
        case Gloves: return std::string(NonRetina::outfitsFolder) + "108/";
        case Shorts: return std::string(NonRetina::outfitsFolder) + "105/";
        case Kneepads: return std::string(NonRetina::outfitsFolder) + "106/";
        case Shoes: return std::string(NonRetina::outfitsFolder) + "107/";
      }
      return "";
    case ItemType::Attribute: return "UI/AttributeImages";
    case ItemType::Set: return "UI/Sets";
  }
  return "";
}
