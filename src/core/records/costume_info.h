#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/record.h"

// The outfit categories, as the costume records number them.
enum class KitType {
  MODEL = 1,
  HAIR,
  BEARD,
  SHIRT,
  SHORTS,
  SOCKS,
  SHOES,
  GLOVES,
  ACCESSORIES,
  FLAGS,
  TATTOOS
};

// Whose outfit a costume record changes. Odd ones are strikers, even ones keepers.
enum class CostumeType { MALE_STRIKER = 1, MALE_KEEPER, FEMALE_STRIKER, FEMALE_KEEPER };

// The kit type that an item id's first three characters name; nothing for the categories that have none.
inline std::optional<KitType> KitTypeOf(std::string_view id) {
  const std::string_view code = id.substr(0, 3);
  if (code == "102") return KitType::MODEL;
  if (code == "104") return KitType::SHIRT;
  if (code == "105") return KitType::SHORTS;
  if (code == "106") return KitType::SOCKS;
  if (code == "107") return KitType::SHOES;
  if (code == "108") return KitType::GLOVES;
  return std::nullopt;
}

// The items of one costume, one per kit type. In JSON the kit types are the names of an object's members,
// written as decimal numbers, in the order in which they were first given.
struct SelectedCostumeInfo {
  int genderWithPlayerType = 0;  // A CostumeType.
  base::Json kitInfoByTypeMap = base::Json::object();

  static SelectedCostumeInfo CreateCostume(CostumeType type) { return {static_cast<int>(type)}; }

  // Adds the item, or replaces the one of its kit type.
  SelectedCostumeInfo& UpdateItem(KitType kit, const std::string& id) {
    kitInfoByTypeMap[std::to_string(static_cast<int>(kit))] = id;
    return *this;
  }
  // Empty when it holds none of that type.
  std::string ItemOf(KitType kit) const {
    const auto item = kitInfoByTypeMap.find(std::to_string(static_cast<int>(kit)));
    return item != kitInfoByTypeMap.end() && item->is_string() ? item->get<std::string>() : std::string();
  }
  const base::Json& GetKitInfoByTypeMap() const { return kitInfoByTypeMap; }
  CostumeType GetGenderWithPlayerType() const { return static_cast<CostumeType>(genderWithPlayerType); }

  RECORD_FIELDS(genderWithPlayerType, kitInfoByTypeMap)
};
