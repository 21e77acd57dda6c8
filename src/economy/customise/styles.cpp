/*
 * Runs the styles page, from its category toggles to the clothes on the home figures. Enabling the
 * page builds one toggle per category and turns the shirts on; a toggle turning on has the shared
 * OutfitContentGenerator build its row, with UpdateCosmetic as the handler for a chosen item.
 * UpdateCosmetic writes the choice to playerDetails, reports it through customisationReader and
 * redresses the figures last, because a new body is dressed from that same record.
 */
#include "economy/customise/styles.h"

#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/ownership.h"
#include "core/session/data_manager.h"
#include "economy/outfit/character_modifier.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(StylesManager);
REGISTER_BEHAVIOUR(CreateCosmeticCategories);
REGISTER_BEHAVIOUR(CosmeticCategorySetter);

namespace {

namespace UIData = DataManager::UIData;
using Styles::kCategories;

constexpr int kShirts = 1;

// Counts the unexplored items per category and also stores the result in UIData::newItemsCount.
// Two ids starting with 104 and one with 107 give 0, 2, 0, 0, 1, 0; ids of no known category are
// left out.
std::vector<int> CalculateNewAssets() {
  std::vector<int> counts(kCategories.size());
  for (const std::string& id : UIData::playerDetails.unexploredAssetList) {
    if (const auto category = Styles::CategoryOf(id)) ++counts[*category];
  }
  return UIData::newItemsCount = counts;
}

// An id missing from the female list counts as male, even if neither record holds it.
bool IsFemaleModel(std::string_view id) {
  const auto& female = UIData::playerDetails.femaleStriker.model.enabledIds;
  return std::ranges::find(female, id) != female.end();
}

void Redress(const std::string& id, bool isModel) {
  const auto home = ZureVodorDependencyManager::Instance;
  if (!home) return;
  for (const engine::Object& figure : {home->keeper, home->striker}) {
    const auto dresser = figure ? figure.GetInChildren<CharacterModifier>() : nullptr;
    if (!dresser) continue;
    // A new body wears its own record's outfit, which the item chosen is part of.
    if (isModel) {
      dresser->SetPlayerMaterial();
    } else {
      dresser->UpdateAsset(id);
    }
  }
}

}  // namespace

// An id starting with 107 gives 4, the place of the shoes. An empty or shorter id matches no code
// and gives nullopt.
std::optional<int> Styles::CategoryOf(std::string_view id) {
  const auto found = std::ranges::find(kCategories, id.substr(0, 3), &Category::code);
  if (found == kCategories.end()) return std::nullopt;
  return static_cast<int>(found - kCategories.begin());
}

// The early return keeps an item from being reported twice when both its tile and UpdateCosmetic
// grant it.
bool GrantUnlockedOutfit(const std::string& id) {
  if (!Ownership::GrantOutfitItem(UIData::playerDetails, id)) return false;
  UIData::customisationReader.UpdateNewCostumeInfo(id, CostumeType::MALE_STRIKER);
  return true;
}

void StylesManager::OnEnable() {
  // An older page is destroyed before this one takes its place as Instance.
  if (Instance && Instance.Get() != this) Instance->GetObject().Destroy();
  Instance = this;
  const auto home = ZureVodorDependencyManager::Instance;
  if (home) home->SetKeeper(false);
  UIData::customisationReader.SetDetails();
  if (home) home->SetKeeper(true);
  clothingCategory->CreateCosmeticCategoryToggles();
}

void StylesManager::OnDisable() {
  if (const auto home = ZureVodorDependencyManager::Instance) home->SetKeeper(false);
}

void StylesManager::WearUnlocked(const std::string& id) {
  const auto category = Styles::CategoryOf(id);
  const auto setter = category ? clothingCategory->SetterOf(*category) : nullptr;
  if (!setter) return;
  UIData::hasCostumeChanged = true;
  setter->UpdateCosmetic(id, true);
  // If this category's row is on show it is rebuilt, so that the item appears as owned. Any other
  // row is built afresh when its toggle turns on.
  if (contentGenerator->Type() == *category) setter->UpdateCosmeticCategory(true);
}

void CreateCosmeticCategories::CreateCosmeticCategoryToggles() {
  toggleParent.DestroyChildren();
  setters.clear();
  for (std::size_t index = 0; index < kCategories.size(); ++index) {
    const auto setter = engine::Instantiate<CosmeticCategorySetter>(togglePrefab, toggleParent);
    setter->GetObject().SetName(std::string(kCategories[index].imageName));
    setter->SetCosmeticCategorySetter(kCategories[index].imageName, static_cast<int>(index),
                                      contentGenerator);
    // Kept in category order, since SetterOf uses the category as the index.
    setters.push_back(setter);
  }
  // Comes last: turning the toggle on is what builds the first row, and its handler is attached in
  // the loop.
  setters[kShirts]->GetObject().As<engine::Toggle>().SetOn(true);
}

// Gives null for a category outside the row, and for every category while no toggles have been
// built.
engine::Ref<CosmeticCategorySetter> CreateCosmeticCategories::SetterOf(int category) const {
  return category >= 0 && category < static_cast<int>(setters.size()) ? setters[category] : nullptr;
}

void CosmeticCategorySetter::SetCosmeticCategorySetter(std::string_view imageName, int category,
                                                       engine::Ref<OutfitContentGenerator> generator) {
  contentGenerator = std::move(generator);
  type = category;
  id = imageName;
  labelText.SetText(LanguageUtils::GetLocaleString(kCategories[category].label));
  labelImage.SetPicture(std::string(NonRetina::clothingType) + id);
  // Removed first, so that setting up the same toggle again doesn't leave two handlers that would
  // each build the row.
  toggle.OnChange().RemoveAll(this);
  toggle.OnChange().Add(this, [this] { UpdateCosmeticCategory(toggle.IsOn()); });
  SetNotify(type);
}

void CosmeticCategorySetter::SetNotify(int category) {
  const std::vector<int> counts = CalculateNewAssets();
  notify.SetActive(false);
  if (counts[category] > 0) {
    notify.Set("caption", std::to_string(counts[category]));
    notify.SetActive(true);
  }
}

void CosmeticCategorySetter::UpdateCosmeticCategory(bool isOn) {
  if (!isOn) return;
  const auto found = std::ranges::find(kCategories, id, &Styles::Category::imageName);
  const int index = found == kCategories.end() ? 0 : static_cast<int>(found - kCategories.begin());
  const Styles::Category& category = kCategories[index];
  contentGenerator->GenerateOutfitContent(
      index, [this](const std::string& item, bool unlocked) { UpdateCosmetic(item, unlocked); },
      (UIData::playerDetails.WornKit().*category.slot).selectedId);
  // Opening a category counts as looking at its new items; new bodies are marked off one by one.
  if (index != Styles::kAvatars) {
    std::erase_if(UIData::playerDetails.unexploredAssetList,
                  [&](const std::string& item) { return item.starts_with(category.code); });
  }
  // Has to follow the erase, because SetNotify recounts the list: opening the shirts with 3 new
  // ones clears their badge, while new bodies keep their count.
  SetNotify(index);
  Sound::Play(AudioConstants::NAVIGATION);
  FirebaseUtilsUI::CustomiseEvents::StyleSwapEvent(index);
}

void CosmeticCategorySetter::UpdateCosmetic(const std::string& itemId, bool unlocked) {
  const auto category = Styles::CategoryOf(itemId);
  if (!category) return;
  UserDetails& player = UIData::playerDetails;
  if (*category == Styles::kAvatars) {
    // The body decides which record is worn: its id goes into that record alone, and
    // selectedKitType follows, 1 for female and 0 for male.
    const bool female = IsFemaleModel(itemId);
    (female ? player.femaleStriker : player.maleStriker).model.selectedId = itemId;
    player.selectedKitType = female ? 1 : 0;
  } else {
    for (PlayerKitAttributes* outfit : {&player.maleStriker, &player.femaleStriker})
      (outfit->*kCategories[*category].slot).selectedId = itemId;
    // The tile granted it when the ad paid out; this holds for an unlock that reached no tile.
    if (unlocked) GrantUnlockedOutfit(itemId);
    SetNotify(*category);
  }
  // Recorded for both strikers: the outfit goes on whichever body is worn.
  UIData::customisationReader.UpdateCostume(itemId, CostumeType::MALE_STRIKER);
  UIData::customisationReader.UpdateCostume(itemId, CostumeType::FEMALE_STRIKER);
  Redress(itemId, *category == Styles::kAvatars);
}
