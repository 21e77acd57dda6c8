/*
 * Looks up what the cards of bags, balls and attributes show, by string id. Ball lookups search
 * either the player's profile or the catalogue and hand back pointers into those live tables, so a
 * write through one changes the shared data. Attribute lookups first turn the id into an index,
 * which then picks the record, the icon or the name key. That works only while all these tables
 * list the attributes in the same order.
 */
#include "core/ui_utils.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

BallDetailsContent* Find(std::vector<BallDetailsContent>& balls, std::string_view id) {
  const auto found = std::ranges::find(balls, id, &BallDetailsContent::id);
  // A pointer into the vector itself, not to a copy, so adding or removing balls can invalidate
  // it.
  return found == balls.end() ? nullptr : &*found;
}

}  // namespace

engine::Picture GetBagSprite(std::string_view bagType) {
  constexpr int kProBag = 2;
  // A type that IndexOf does not know falls back to index 2, so the array access always gets an
  // index.
  return engine::Picture::Load(UIConstants::CardSprites[BagConstants::IndexOf(bagType).value_or(kProBag)]);
}

BallDetailsContent* FindBall(std::string_view id) {
  BallDetailsContent* const own = OwnBall(id);
  return own ? own : CatalogueBall(id);
}

BallDetailsContent* OwnBall(std::string_view id) {
  return Find(playerDetails.ballDetails.ballDetailsContent, id);
}

BallDetailsContent* CatalogueBall(std::string_view id) { return Find(customisationTable.balls, id); }

UserPlayingAttributesContent* MatchAttributeID(std::string_view id) {
  const auto index = AttributeIndex(id);
  return index ? &AttributeAt(*index) : nullptr;
}

UserPlayingAttributesContent& AttributeAt(std::size_t index) {
  auto& all = playerDetails.userPlayingAttributes;
  // The array holds pointers, so the reference returned is to the profile's own field and outlives
  // the temporary array. Index 1 gives accuracy, for example, and the order must stay that of
  // attributeIds.
  return *std::array{&all.power, &all.accuracy, &all.curve, &all.goalKeeping}[index];
}

engine::Picture GetAttributeSprite(std::string_view id) {
  const auto index = AttributeIndex(id);
  // The attribute's own icon: the game has no separate card art for them.
  constexpr std::array icons{NonRetina::powerIcon, NonRetina::accuracyIcon, NonRetina::curveIcon,
                             NonRetina::goalkeepingIcon};
  return index ? engine::Picture::Load(icons[*index]) : engine::Picture();
}

// As its table writes it, which already starts with a capital: a capital on every word is English's habit,
// and would write Russian "Игра вратаря" as "Игра Вратаря".
std::string GetAttributeName(std::string_view id) {
  const auto index = AttributeIndex(id);
  return index ? LanguageUtils::GetLocaleString(UIConstants::attributesLocaliseKey[*index]) : "";
}

}  // namespace UiUtils
