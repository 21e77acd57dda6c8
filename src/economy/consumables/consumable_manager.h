#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "core/records/consumables.h"
#include "core/records/protocol/switch_turn.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

namespace ZureVodor::CustomizationClasses {
using ::ConsumableObject;
}

// Whom a consumable serves.
enum class CategorySubType { STRIKER, KEEPER };

// One consumable as the game describes it, and the player's record of it once the inventory is in.
struct ConsumableScriptableObject {
  int ItemID = 0;  // A ShotType number.
  CategoryType Category = CategoryType::SPECIAL_SHOT;
  CategorySubType SubCategory = CategorySubType::STRIKER;
  std::string ItemName;  // Text keys, and a picture key.
  std::string Description;
  std::string ImageSprite;
  std::optional<ConsumableObject> Data;  // None while the player has none.

  int CategoryID() const { return static_cast<int>(Category); }
  int SubCategoryID() const { return static_cast<int>(SubCategory); }
};

// The consumables page: the player's inventory, by category. It waits for two things, in either order: its
// descriptions and the server's inventory.
class ConsumableManager : public engine::Behaviour {
 public:
  enum class ManagerState { FETCHING_DATA, SHOWING_DATA };
  static inline engine::Ref<ConsumableManager> Instance;
  // The categories shown, in order; the i-th block takes the i-th title, whatever it names.
  static constexpr std::array ControlNode{CategoryType::SPECIAL_SHOT, CategoryType::BOOSTERS,
                                          CategoryType::SPECIAL_EFFECTS};
  static constexpr int DataToProcess = 2;

  // The second and later inventories are ignored.
  void SetData(std::vector<ConsumableObject> consumableObjects);
  ManagerState State() const { return state; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  engine::Routine LoadDescriptions();
  void Arrived();
  void SetBehaviour(ManagerState newState);

  engine::Object loading = Field("loading");
  engine::Object scrollView = Field("scrollView");
  engine::Object categoryParent = Field("categoryParent");
  std::string categoryPrefab = Field("categoryPrefab");
  std::vector<std::vector<ConsumableScriptableObject>> consumablesList;  // By block.
  std::optional<std::vector<ConsumableObject>> consumableData;
  ManagerState state = ManagerState::FETCHING_DATA;
  int currentProcess = 0;
};

// One block of the page: its title over a grid of cards, as high as its rows.
class ConsumableCategorySetter : public engine::Behaviour {
 public:
  void SetCategory(const std::vector<ConsumableScriptableObject>& cards, const std::string& categoryName);

 private:
  float HeaderSize = Field("headerSize");
  float BottomSize = Field("bottomSize");
  engine::Text categoryTitle = Field("categoryTitle");
  engine::Object cardHolder = Field("cardHolder");
  // The grid's cells: their count across and their height.
  int gridColumns = Field("gridColumns");
  float gridCellHeight = Field("gridCellHeight");
  std::string cardPrefab = Field("cardPrefab");
};

// One consumable and how many the player owns. A tap tells what it does.
class ConsumableCard : public engine::Behaviour {
 public:
  static constexpr Color GreenColor{0.56f, 0.93f, 0.38f, 1};
  static constexpr Color RedColor{0.89f, 0.11f, 0.11f, 1};

  void SetCard(const ConsumableScriptableObject& cardData);
  void SetCount(const std::optional<ConsumableObject>& obj);

 private:
  void OnCreate() override;
  void OpenPopup();

  engine::Text titleText = Field("titleText");
  engine::Image itemImage = Field("itemImage");
  engine::Text countText = Field("countText");
  engine::Button cardButton = GetObject().As<engine::Button>();
  std::string popupPrefab = Field("popupPrefab");
  ConsumableScriptableObject info;
};

// What one consumable does.
class ConsumablePopup : public engine::Behaviour {
 public:
  void SetPopup(const ConsumableScriptableObject& popupData);

 private:
  engine::Text titleText = Field("titleText");
  engine::Text descriptionText = Field("descriptionText");
  engine::Image iconImage = Field("iconImage");
  engine::Button closeButton = Field("closeButton");
  ConsumableScriptableObject data;
};
