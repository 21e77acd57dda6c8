#include "ads_analytics/ads/ad_manager.h"
#include "ads_analytics/analytics/customise_events.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "economy/outfit/character_modifier.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "ui/home/home_dependency_manager.h"
#include "ui/language/language_utils.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/sound.h"

namespace {

namespace UIData = DataManager::UIData;

struct Category {
  std::string_view imageName;
  std::string_view label;
  std::string_view code;
  SelectedAndEnabledIds PlayerKitAttributes::*slot;
  KitProperties Kits::*catalogue;  // Null for the bodies, of which only the owned are shown.
};

constexpr std::array<Category, 6> kCategories{{
    {"avatars", "AVATARS", "102", &PlayerKitAttributes::model, nullptr},
    {"tshirts", "TSHIRTS", "104", &PlayerKitAttributes::shirt, &Kits::shirt},
    {"shorts", "SHORTS", "105", &PlayerKitAttributes::pant, &Kits::pant},
    {"socks", "SOCKS", "106", &PlayerKitAttributes::socks, &Kits::socks},
    {"shoes", "SHOES", "107", &PlayerKitAttributes::shoes, &Kits::shoes},
    {"gloves", "GLOVES", "108", &PlayerKitAttributes::gloves, &Kits::gloves},
}};
constexpr std::size_t kShirts = 1;

std::optional<std::size_t> CategoryOf(std::string_view id) {
  const auto found = std::ranges::find(kCategories, id.substr(0, 3), &Category::code);
  if (found == kCategories.end()) return std::nullopt;
  return static_cast<std::size_t>(found - kCategories.begin());
}

std::vector<int> CalculateNewAssets() {
  std::vector<int> counts(kCategories.size());
  for (const std::string& id : UIData::playerDetails.unexploredAssetList) {
    if (const auto category = CategoryOf(id)) ++counts[*category];
  }
  return UIData::newItemsCount = counts;
}

bool Holds(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

bool IsFemaleModel(std::string_view id) {
  return Holds(UIData::playerDetails.femaleStriker.model.enabledIds, id);
}

std::vector<std::string> OwnedOf(const Category& category) {
  const UserDetails& player = UIData::playerDetails;
  std::vector<std::string> owned = (player.maleStriker.*category.slot).enabledIds;
  if (!category.catalogue)
    std::ranges::copy(player.femaleStriker.model.enabledIds, std::back_inserter(owned));
  return owned;
}

// An outfit item that a rewarded ad unlocked: both bodies own it from now on, and the server hears of it at
// once. It holds even when the page was left while the ad played.
void GrantOutfit(const std::string& id) {
  const auto category = CategoryOf(id);
  if (!category || !kCategories[*category].catalogue) return;
  UserDetails& player = UIData::playerDetails;
  for (PlayerKitAttributes* outfit : {&player.maleStriker, &player.femaleStriker}) {
    auto& owned = (outfit->*kCategories[*category].slot).enabledIds;
    if (!Holds(owned, id)) owned.push_back(id);
  }
  UIData::customisationReader.UpdateNewCostumeInfo(id, CostumeType::MALE_STRIKER);
}

// The styles page: choosing an item dresses the home figures at once, and leaving tells the server.
class StylesManager : public engine::Behaviour {
 public:
  static inline engine::Ref<StylesManager> Instance;

  // After the ad: puts on the item, if this page still shows it.
  void WearUnlocked(const std::string& id) {
    const auto category = CategoryOf(id);
    if (category && *category == shownCategory) BuildRow(*category);
    Choose(id);
  }

 private:
  void OnEnable() override {
    if (Instance && Instance.Get() != this) Instance->GetObject().Destroy();
    Instance = this;
    const auto home = ZureVodorDependencyManager::Instance;
    if (home) home->SetKeeper(false);
    UIData::customisationReader.SetDetails();
    if (home) home->SetKeeper(true);
    CreateCosmeticCategoryToggles();
  }

  void OnDisable() override {
    if (const auto home = ZureVodorDependencyManager::Instance) home->SetKeeper(false);
  }

  void CreateCosmeticCategoryToggles() {
    categoryParent.DestroyChildren();
    toggles.clear();
    for (std::size_t index = 0; index < kCategories.size(); ++index) {
      const Category& category = kCategories[index];
      const auto toggle = engine::Instantiate(togglePrefab, categoryParent).As<engine::Toggle>();
      toggle.SetName(std::string(category.imageName));
      toggle.Set("caption", LanguageUtils::GetLocaleString(category.label));
      toggle.Set("picture", std::string(NonRetina::clothingType) + std::string(category.imageName));
      toggle.OnChange().Add(this, [this, toggle, index] {
        if (toggle.IsOn()) UpdateCosmeticCategory(index);
      });
      toggles.push_back(toggle);
    }
    RefreshBadges();
    toggles[kShirts].SetOn(true);
  }

  void RefreshBadges() {
    const std::vector<int> counts = CalculateNewAssets();
    for (std::size_t index = 0; index < toggles.size(); ++index) {
      const auto badge = toggles[index].Property("badge").As<engine::Object>();
      badge.SetActive(counts[index] > 0);
      if (counts[index] > 0) badge.Set("caption", std::to_string(counts[index]));
    }
  }

  void UpdateCosmeticCategory(std::size_t index) {
    BuildRow(index);
    // Opening a category counts as looking at its new items; new bodies are marked off one by one.
    if (index != 0) {
      std::erase_if(UIData::playerDetails.unexploredAssetList,
                    [&](const std::string& id) { return id.starts_with(kCategories[index].code); });
    }
    for (const auto& [id, tile] : tiles)
      tile.Set("fresh", Holds(UIData::playerDetails.unexploredAssetList, id));
    RefreshBadges();
    Sound::Play(AudioConstants::NAVIGATION);
    FirebaseUtilsUI::CustomiseEvents::StyleSwapEvent(static_cast<int>(index));
  }

  void BuildRow(std::size_t index) {
    const Category& category = kCategories[index];
    shownCategory = index;
    itemParent.DestroyChildren();
    tiles.clear();
    const std::vector<std::string> owned = OwnedOf(category);
    std::vector<std::string> order = owned;
    if (category.catalogue) {
      for (const KitListDetail& item : (UIData::customisationTable.kits.*category.catalogue).listDetails) {
        if (!Holds(order, item.id)) order.push_back(item.id);
      }
    }
    const std::string folder = fmt::format("{}{}/", NonRetina::outfitsFolder, category.code);
    for (const std::string& id : order) {
      const auto tile = engine::Instantiate(tilePrefab, itemParent).As<engine::Button>();
      tile.SetName("item_" + id);
      tile.Set("picture", folder + id);
      tile.Set("locked", !Holds(owned, id));
      tile.Set("fresh", Holds(UIData::playerDetails.unexploredAssetList, id));
      tile.OnClick().Add(this, [this, id, isOwned = Holds(owned, id)] { OnItemClick(id, isOwned); });
      tiles.emplace_back(id, tile);
    }
    previousId = (UIData::playerDetails.WornKit().*category.slot).selectedId;
    Focus(previousId);
  }

  void OnItemClick(const std::string& id, bool owned) {
    if (owned) return Choose(id);
    const auto& ads = AdManager::Instance();
    if (!ads) return;
    ads->GetRewardedAd().ShowRewardedAd([id] {
      GrantOutfit(id);
      if (Instance) Instance->WearUnlocked(id);
    });
  }

  // Any choice marks the outfit changed, even the item already worn: what differs is worked out on leaving.
  void Choose(const std::string& id) {
    const auto category = CategoryOf(id);
    if (!category) return;
    Sound::Play(AudioConstants::BACK);
    UIData::hasCostumeChanged = true;
    std::erase(UIData::playerDetails.unexploredAssetList, id);
    UpdateCosmetic(id, *category);
    Focus(id);
    RefreshBadges();
    if (previousId != id) {
      FirebaseUtilsUI::CustomiseEvents::StyleChangeEvent(true, static_cast<int>(*category), id, previousId);
    }
    previousId = id;
  }

  void UpdateCosmetic(const std::string& id, std::size_t index) {
    UserDetails& player = UIData::playerDetails;
    const Category& category = kCategories[index];
    if (!category.catalogue) {
      const bool female = IsFemaleModel(id);
      (female ? player.femaleStriker : player.maleStriker).model.selectedId = id;
      player.selectedKitType = female ? 1 : 0;
    } else {
      for (PlayerKitAttributes* outfit : {&player.maleStriker, &player.femaleStriker}) {
        (outfit->*category.slot).selectedId = id;
      }
    }
    // Recorded for both strikers: the outfit goes on whichever body is worn.
    UIData::customisationReader.UpdateCostume(id, CostumeType::MALE_STRIKER);
    UIData::customisationReader.UpdateCostume(id, CostumeType::FEMALE_STRIKER);
    Redress(id, !category.catalogue);
  }

  static void Redress(const std::string& id, bool isModel) {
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

  void Focus(const std::string& id) {
    for (const auto& [tileId, tile] : tiles) {
      tile.Set("focused", tileId == id);
      if (tileId == id) tile.Set("fresh", false);
    }
    const auto found = std::ranges::find(tiles, id, &std::pair<std::string, engine::Button>::first);
    if (found == tiles.end() || tiles.size() < 2) return;
    const float place = static_cast<float>(found - tiles.begin()) / static_cast<float>(tiles.size() - 1);
    itemScroll.SetProgress({place, 0});
  }

  engine::Object categoryParent = Field("categoryParent");
  engine::Object itemParent = Field("itemParent");
  engine::ScrollView itemScroll = Field("itemScroll");
  std::string togglePrefab = Field("togglePrefab");
  std::string tilePrefab = Field("tilePrefab");
  std::vector<engine::Toggle> toggles;
  std::vector<std::pair<std::string, engine::Button>> tiles;
  std::size_t shownCategory = kShirts;
  std::string previousId;
};

}  // namespace

REGISTER_BEHAVIOUR(StylesManager);
