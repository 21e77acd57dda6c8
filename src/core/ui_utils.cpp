#include "core/ui_utils.h"

#include <algorithm>
#include <optional>

#include "core/records/ui_constants.h"
#include "core/session/ui_data.h"
#include "ui/language/language_utils.h"

namespace UiUtils {
namespace {

using DataManager::UIData::customisationTable;
using DataManager::UIData::playerDetails;

std::optional<std::size_t> AttributeIndex(std::string_view id) {
  const auto found = std::ranges::find(UIConstants::attributeIds, id);
  if (found == UIConstants::attributeIds.end()) return std::nullopt;
  return found - UIConstants::attributeIds.begin();
}

}  // namespace

engine::Picture GetBagSprite(std::string_view bagType) {
  constexpr int kProBag = 2;
  return engine::Picture::Load(UIConstants::CardSprites[BagConstants::IndexOf(bagType).value_or(kProBag)]);
}

BallDetailsContent* FindBall(std::string_view id) {
  for (auto* balls : {&playerDetails.ballDetails.ballDetailsContent, &customisationTable.balls}) {
    const auto found = std::ranges::find(*balls, id, &BallDetailsContent::id);
    if (found != balls->end()) return &*found;
  }
  return nullptr;
}

UserPlayingAttributesContent* MatchAttributeID(std::string_view id) {
  auto& all = playerDetails.userPlayingAttributes;
  const auto index = AttributeIndex(id);
  return index ? std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}[*index] : nullptr;
}

engine::Picture GetAttributeSprite(std::string_view id) {
  const auto index = AttributeIndex(id);
  // The attribute's own icon: the game has no separate card art for them.
  constexpr std::array icons{NonRetina::powerIcon, NonRetina::accuracyIcon, NonRetina::curveIcon,
                             NonRetina::goalkeepingIcon};
  return index ? engine::Picture::Load(icons[*index]) : engine::Picture();
}

std::string GetAttributeName(std::string_view id) {
  const auto index = AttributeIndex(id);
  return index ? LanguageUtils::GetFirstCapitalizedLocaleString(UIConstants::attributesLocaliseKey[*index])
               : "";
}

}  // namespace UiUtils
