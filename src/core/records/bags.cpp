#include "core/records/bags.h"

namespace BagConstants {

std::optional<std::string_view> GetBagType(PopUpRewardTypeEnum rewardTypeEnum) {
  switch (rewardTypeEnum) {
    case PopUpRewardTypeEnum::BASIC_BAG: return BagType::BASIC;
    case PopUpRewardTypeEnum::ADVANCE_BAG: return BagType::ADVANCE;
    case PopUpRewardTypeEnum::PRO_BAG: return BagType::PRO;
    default: return std::nullopt;
  }
}

std::optional<int> IndexOf(std::string_view bagType) {
  if (bagType == BagType::BASIC) return 0;
  if (bagType == BagType::ADVANCE) return 1;
  if (bagType == BagType::PRO) return 2;
  return std::nullopt;
}

std::string_view NextBagUp(std::string_view bagType) {
  if (bagType == BagType::BASIC) return BagType::ADVANCE;
  if (bagType == BagType::ADVANCE) return BagType::PRO;
  return bagType;
}

}  // namespace BagConstants
