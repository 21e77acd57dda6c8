#pragma once

#include <memory>

#include "core/records/shop_item.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class ShopCard;

// How a card shows one kind of offer.
class IShopCardState {
 public:
  virtual ~IShopCardState() = default;
  virtual void SetCard(const ShopItem& shopObject, bool isPopUpCard) = 0;
};

// One offer in the shop, or among the deals of a player who is short of money. A tap opens the purchase.
class ShopCard : public engine::Behaviour {
 public:
  // The card draws itself by the offer's own kind. An offer of a kind that the shop has no card for is left
  // out before it gets here.
  void SetShopCard(const ShopItem& shopObject, bool isPopUpCard);

  const engine::Button purchaseButton = Field("purchaseButton");
  const engine::Image itemImage = Field("itemImage");
  const engine::Text priceAmountText = Field("priceAmountText");
  const engine::Text itemDescText = Field("itemDescText");

 private:
  void Tapped();

  std::unique_ptr<IShopCardState> currentState;
  ShopItem shopObject;
  bool isPopUpCard = false;
};

// The offer's name in the player's language; the catalogue's own name for an offer that the texts lack.
std::string ShopItemName(const ShopItem& item);
// Whether the player owns the outfit item or the ball that the offer sells; never for other offers.
bool IsOwned(const ShopItem& item);
// The gem price, as cards and buttons show it.
std::string GemPrice(const ShopItem& item);
// The picture of an offer: a coin pack from the home atlas, a consumable from its folder.
engine::Picture ShopItemPicture(const ShopItem& item);
