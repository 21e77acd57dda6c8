#pragma once

#include <vector>

#include "core/records/shop_item.h"
#include "engine/assets/templates.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// One list of the catalogue under its heading.
class ShopSection : public engine::Behaviour {
 public:
  // The heading follows the first offer that has a card, and each card its own offer. Offers of a kind
  // without a card are left out; a section with none left stays hidden.
  void SetSection(const std::vector<ShopItem>& shopObjects);

  static std::string GetHeading(ShopItem::Type type);
  // None for a kind that the shop has no card for.
  static std::optional<engine::Template> GetShopCard(ShopItem::Type type);

 private:
  engine::Text headingText = Field("headingText");
  engine::Object shopItems = Field("shopItems");
};

// The shop tab: a spinner until the catalogue is there, then its sections.
class ShopManager : public engine::Behaviour {
 public:
  enum class ShopState { Loading, DataRecieved };

  // While the tab is open.
  static inline engine::Ref<ShopManager> Instance;

  void SetShopState(ShopState state);

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateState();
  void BuildSections();

  engine::Object scrollView = Field("scrollView");
  engine::Object content = Field("content");
  ShopState shopState = ShopState::Loading;
  std::vector<engine::Object> sections;
};
