#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "core/records/customisation_table.h"
#include "core/records/user_details.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// The outfit categories of the styles page, in the order of their toggles.
namespace Styles {

struct Category {
  std::string_view imageName;
  std::string_view label;
  std::string_view code;
  SelectedAndEnabledIds PlayerKitAttributes::*slot;
  KitProperties Kits::*catalogue;  // Null for the bodies, of which only the owned are shown.
};

inline constexpr std::array<Category, 6> kCategories{{
    {"avatars", "AVATARS", "102", &PlayerKitAttributes::model, nullptr},
    {"tshirts", "TSHIRTS", "104", &PlayerKitAttributes::shirt, &Kits::shirt},
    {"shorts", "SHORTS", "105", &PlayerKitAttributes::pant, &Kits::pant},
    {"socks", "SOCKS", "106", &PlayerKitAttributes::socks, &Kits::socks},
    {"shoes", "SHOES", "107", &PlayerKitAttributes::shoes, &Kits::shoes},
    {"gloves", "GLOVES", "108", &PlayerKitAttributes::gloves, &Kits::gloves},
}};
inline constexpr int kAvatars = 0;

// The category of an item id, by its first three characters.
std::optional<int> CategoryOf(std::string_view id);

}  // namespace Styles

// Snap scrolling of a row of equal tiles (the kit's SnapRow): the tile nearest the middle is magnified, a
// released row settles on the tile nearest the middle, and SetFocus brings a tile there.
class ItemScrollHandler : public engine::Behaviour {
 public:
  // The tiles, in their order along the row.
  void SetCards(std::vector<engine::Widget> cards);
  // Puts a tile in the middle and magnifies it: at once, or by gliding there.
  void SetFocus(int index, bool glide = false);
  // Magnifies the tile nearest the middle or, when told to keep it, the focused one.
  void FocusThirdCosmetic(bool keepIndex);
  int FocusElement() const { return focusElement; }

 private:
  void OnUpdate() override { LerpToNearest(); }
  void LerpToNearest();
  float PlaceOf(int index) const;
  void Magnify(float place) const;

  engine::ScrollView scroll = Field("scroll");
  // How fast a released row closes on its target, as a share of the gap per second.
  float snapRate = Field("snapRate");
  float magnification = Field("magnification");
  std::vector<engine::Widget> cards;
  float targetScroll = 0;
  int focusElement = 0;
  engine::Widget currentCard;
  bool dragged = false;
};

// One tile of the styles page: an outfit item or a body. One not owned yet is unlocked by a rewarded ad.
class OutfitItem : public engine::Behaviour {
 public:
  using Chosen = std::function<void(const std::string& id, bool unlocked)>;

  void SetItem(const std::string& itemId, const std::string& picture, bool owned, Chosen onChosen);
  // Shows the dot of an item not looked at yet.
  void CheckFirstTimeUse();
  void OnItemClick(bool unlocked);
  void SetFocus(bool focus);
  const std::string& Id() const { return id; }

 private:
  void OnCreate() override;
  void Tapped();

  // Where the picture grows from: the middle of an item, the feet of a body.
  static constexpr Vec2 outfitPivot{0.5f, 0.5f};
  static constexpr Vec2 modelPivot{0.5f, 0};

  engine::Image content = Field("content");
  engine::Object rewardedAdLayer = Field("rewardedAdLayer");
  engine::Object priceLayer = Field("priceLayer");
  engine::Text priceText = Field("priceText");
  engine::Object ring = Field("ring");
  engine::Object unusedItem = Field("unusedItem");
  engine::Button button = GetObject().As<engine::Button>();
  std::string id;
  bool generated = false;
  bool isOutfitEnabled = false;
  Chosen chosen;
};

// Builds the row of items of one category: the owned first, then the rest of the catalogue.
class OutfitContentGenerator : public engine::Behaviour {
 public:
  using UpdateSelectedOutfit = std::function<void(const std::string& id, bool unlocked)>;

  void GenerateOutfitContent(int category, UpdateSelectedOutfit handler, const std::string& equippedUID);
  // A tile was chosen: apply it, then move the focus to it.
  void UpdateFocus(const std::string& equippedUID, bool unlocked);
  int Type() const { return type; }

 private:
  engine::Routine SetFocus(std::string equippedUID);

  engine::Object itemParent = Field("itemParent");
  engine::Ref<ItemScrollHandler> scrollHandler = Field("scrollHandler");
  std::string tilePrefab = Field("tilePrefab");
  std::vector<std::string> stringContent;
  std::vector<std::string> sortedCostumeStringIds;
  std::vector<engine::Ref<OutfitItem>> tiles;
  UpdateSelectedOutfit updateSelectedOutfitAction;
  std::string previousID;
  int type = 0;
  bool shown = false;
};

// One category toggle and its count of new items. Opening it builds the row; a chosen item is applied here.
class CosmeticCategorySetter : public engine::Behaviour {
 public:
  void SetCosmeticCategorySetter(std::string_view imageName, int category,
                                 engine::Ref<OutfitContentGenerator> generator);
  void SetNotify(int category);
  void UpdateCosmetic(const std::string& itemId, bool unlocked);
  // Builds the row of this category when the toggle turned on.
  void UpdateCosmeticCategory(bool isOn);

 private:
  engine::Text labelText = Field("labelText");
  engine::Image labelImage = Field("labelImage");
  engine::Object notify = Field("notify");
  engine::Toggle toggle = GetObject().As<engine::Toggle>();
  engine::Ref<OutfitContentGenerator> contentGenerator;
  std::string id;
  int type = 0;
};

// The row of category toggles.
class CreateCosmeticCategories : public engine::Behaviour {
 public:
  void CreateCosmeticCategoryToggles();
  // The toggle of a category, to apply what an ad unlocked after its tile went.
  engine::Ref<CosmeticCategorySetter> SetterOf(int category) const;

 private:
  void OnDisable() override { toggleParent.DestroyChildren(); }

  engine::Object toggleParent = Field("toggleParent");
  std::string togglePrefab = Field("togglePrefab");
  engine::Ref<OutfitContentGenerator> contentGenerator = Field("contentGenerator");
  std::vector<engine::Ref<CosmeticCategorySetter>> setters;
};

// The styles page: choosing an item dresses the home figures at once, and leaving tells the server.
class StylesManager : public engine::Behaviour {
 public:
  static inline engine::Ref<StylesManager> Instance;

  // An item unlocked by an ad whose tile has gone: worn all the same while this page shows.
  void WearUnlocked(const std::string& id);

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<CreateCosmeticCategories> clothingCategory = Field("clothingCategory");
  engine::Ref<OutfitContentGenerator> contentGenerator = Field("contentGenerator");
};

// Grants an item that a rewarded ad unlocked, by the rule the server keeps, and reports it to the server.
// False when it was owned already.
bool GrantUnlockedOutfit(const std::string& id);
