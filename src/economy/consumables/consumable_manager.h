#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/consumables.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// One consumable as the game describes it.
struct ConsumableInfo {
  int itemId = 0;  // A ShotType number.
  int category = 0;
  std::string nameKey, descriptionKey, picture;
};

// The consumables page: the player's inventory, by category. It waits for two things, in either order: its
// descriptions and the server's inventory.
class ConsumableManager : public engine::Behaviour {
 public:
  enum class ManagerState { FETCHING_DATA, SHOWING_DATA };
  static inline engine::Ref<ConsumableManager> Instance;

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
  void ShowCategory(std::size_t index);

  engine::Object loading = Field("loading");
  engine::Object scrollView = Field("scrollView");
  engine::Object categoryParent = Field("categoryParent");
  std::string categoryPrefab = Field("categoryPrefab");
  std::string cardPrefab = Field("cardPrefab");
  std::vector<std::vector<ConsumableInfo>> consumablesList;  // By category.
  std::optional<std::vector<ConsumableObject>> consumableData;
  ManagerState state = ManagerState::FETCHING_DATA;
  int currentProcess = 0;
};
