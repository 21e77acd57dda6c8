#include "economy/shop/shop_card.h"

#include "base/text.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/services/atlas_manager.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ShopCard);

namespace {

namespace UIData = DataManager::UIData;

constexpr char kCoinPile[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large";
constexpr char kAnyConsumable[] = "Sprites/Icons/ball";

// The four looks of a card. Consumables differ only in what they are.
class CardState : public IShopCardState {
 public:
  explicit CardState(const ShopCard& card) : shopCard(card) {}

 protected:
  const ShopCard& shopCard;
};

class CoinsCardState final : public CardState {
 public:
  using CardState::CardState;
  void SetCard(const ShopItem& shopObject, bool) override {
    shopCard.itemDescText.SetText(base::WithThousands(shopObject.count()) + " <sprite=0>");
    shopCard.priceAmountText.SetText(GemPrice(shopObject));
    shopCard.itemImage.SetPicture(ShopItemPicture(shopObject));
  }
};

class ConsumableCardState : public CardState {
 public:
  using CardState::CardState;
  void SetCard(const ShopItem& shopObject, bool) override {
    shopCard.itemDescText.SetText(ShopItemName(shopObject));
    shopCard.priceAmountText.SetText(GemPrice(shopObject));
    shopCard.itemImage.SetPicture(ShopItemPicture(shopObject));
  }
};

class SpecialShotCardState final : public ConsumableCardState {
  using ConsumableCardState::ConsumableCardState;
};
class BoostersCardState final : public ConsumableCardState {
  using ConsumableCardState::ConsumableCardState;
};
class SpecialEffectCardState final : public ConsumableCardState {
  using ConsumableCardState::ConsumableCardState;
};

std::unique_ptr<IShopCardState> StateFor(ShopItem::Type type, const ShopCard& card) {
  switch (type) {
    case ShopItem::kSpecialShot: return std::make_unique<SpecialShotCardState>(card);
    case ShopItem::kBooster: return std::make_unique<BoostersCardState>(card);
    case ShopItem::kSpecialEffect: return std::make_unique<SpecialEffectCardState>(card);
    case ShopItem::kCoins: return std::make_unique<CoinsCardState>(card);
    default: return nullptr;
  }
}

}  // namespace

std::string ShopItemName(const ShopItem& item) {
  const std::string key = "Shop_Item_" + item.itemId();
  return engine::FindText(key, engine::kDefaultLocale) ? LanguageUtils::GetLocaleString(key)
                                                       : item.itemName();
}

std::string GemPrice(const ShopItem& item) { return base::WithThousands(item.price()) + " <sprite=1>"; }

// An offer that names a picture the game lacks still shows what it sells.
engine::Picture ShopItemPicture(const ShopItem& item) {
  if (item.itemType == ShopItem::kCoins) {
    const engine::Picture pack = AtlasManager::GetHomeSprite(item.imageId());
    return pack ? pack : engine::Picture::Load(kCoinPile);
  }
  const engine::Picture consumable =
      engine::Picture::Load(std::string(NonRetina::consumableFolder) + item.imageId());
  return consumable ? consumable : engine::Picture::Load(kAnyConsumable);
}

void ShopCard::SetShopCard(const ShopItem& offer, bool popUpCard) {
  currentState = StateFor(offer.itemType, *this);
  if (!currentState) throw std::invalid_argument("The shop has no card for this kind of offer");
  shopObject = offer;
  isPopUpCard = popUpCard;
  // Tests and the monkey find a card by its offer.
  GetObject().SetName(offer.itemId());
  currentState->SetCard(shopObject, isPopUpCard);
  purchaseButton.OnClick().Add(this, &ShopCard::Tapped);
}

void ShopCard::Tapped() {
  ShopTransactionHandler::ShowPurchasePopUp(shopObject);
  Sound::Play(AudioConstants::NAVIGATION);
  if (UIData::playerDetails.cash < shopObject.price() && !isPopUpCard)
    UIData::notEnoughMoneyLocation = "shop";
}
