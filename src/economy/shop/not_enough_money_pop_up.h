#pragma once

#include <vector>

#include "core/records/shop_item.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Tells a player what he is short of and offers what would make it up. It waits with a spinner until the
// server has answered.
class NotEnoughMoneyPopUp : public engine::Behaviour {
 public:
  void SetLoadingState(bool isLoading);
  // Any answer ends the wait, even one without deals.
  void SetPopUp(const std::vector<ShopItem>& shopObjects, ShopItem::Type shortOf);
  void CloseButtonFunction();

 private:
  void OnCreate() override;
  void SetNoCoins(const std::vector<ShopItem>& shopObjects);
  // A free reward of gems, watched for and paid as the home screen's offer is.
  void TakeFreeGems();

  engine::Button closeButton = Field("closeButton");
  engine::Object glowImage = Field("glowImage");
  engine::Image bgImage = Field("bgImage");
  engine::Text infoText = Field("infoText");
  engine::Text hintText = Field("hintText");
  engine::Object shopCards = Field("shopCards");
  engine::Object loading = Field("loading");
  engine::Button freeGemsButton = Field("freeGemsButton");
  engine::Text freeGemsText = Field("freeGemsText");
  bool isLoading = true;
};
