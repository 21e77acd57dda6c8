/*
 * Draws one offer as a card and opens its purchase on a tap. SetShopCard picks a state object by
 * the offer's kind, and that state writes the texts and the picture into the card's public
 * widgets. The free functions for name, price, picture and ownership serve the purchase popup and
 * the transaction code as well, so a change to them shows beyond the cards. Ownership is read from
 * the player's record at each call and is not stored in the card.
 */
#include "economy/shop/shop_card.h"

#include "core/records/asset_keys/non_retina.h"
#include "core/records/ownership.h"
#include "core/services/atlas_manager.h"
#include "core/session/data_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(ShopCard);

namespace {

namespace UIData = DataManager::UIData;

// These three are the last resort of ShopItemPicture, for when an offer's own picture can't be
// loaded.
constexpr char kCoinPile[] = "Sprites/NonRetina/ZureVodor/SpinWheel/Rewards/Currency/Coins/coin_large";
constexpr char kAnyConsumable[] = "Sprites/Icons/ball";
constexpr char kAnyOutfit[] = "Sprites/Icons/shirt";

// The four looks of a card. Consumables differ only in what they are.
class CardState : public IShopCardState {
 public:
  // The state keeps a reference to the card. The card owns its state, so the reference stays good
  // for as long as the state lives.
  explicit CardState(const ShopCard& card) : shopCard(card) {}

 protected:
  const ShopCard& shopCard;
};

class CoinsCardState final : public CardState {
 public:
  using CardState::CardState;
  // A coin pack is told by its amount, not by its name as the other kinds are.
  void SetCard(const ShopItem& shopObject, bool) override {
    shopCard.itemDescText.SetText(engine::LocaliseNumber(shopObject.count()) + " <size=42><sprite=0></size>");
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

// An outfit item or a ball: its name, and its price until the player owns it.
class ItemCardState final : public CardState {
 public:
  using CardState::CardState;
  void SetCard(const ShopItem& shopObject, bool) override {
    shopCard.itemDescText.SetText(ShopItemName(shopObject));
    // Read once when the card is drawn. After a purchase the card has to be built again to show
    // the new state, which the shop does by rebuilding its sections.
    const bool owned = IsOwned(shopObject);
    shopCard.GetObject().Set("owned", owned);
    shopCard.priceAmountText.SetText(owned ? LanguageUtils::GetLocaleString("Shop_Owned")
                                           : GemPrice(shopObject));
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

// A new kind needs a case here and a template in ShopSection::GetShopCard. With a template alone,
// SetShopCard would throw.
std::unique_ptr<IShopCardState> StateFor(ShopItem::Type type, const ShopCard& card) {
  switch (type) {
    case ShopItem::kSpecialShot: return std::make_unique<SpecialShotCardState>(card);
    case ShopItem::kBooster: return std::make_unique<BoostersCardState>(card);
    case ShopItem::kSpecialEffect: return std::make_unique<SpecialEffectCardState>(card);
    case ShopItem::kCoins: return std::make_unique<CoinsCardState>(card);
    case ShopItem::kOutfit:
    case ShopItem::kBall: return std::make_unique<ItemCardState>(card);
    default: return nullptr;
  }
}

}  // namespace

std::string ShopItemName(const ShopItem& item) {
  // An offer with id 105012 looks for the text Shop_Item_105012. The default locale decides
  // whether the text exists at all; the player's language then supplies the words.
  const std::string key = "Shop_Item_" + item.itemId();
  return engine::FindText(key, engine::kDefaultLocale) ? LanguageUtils::GetLocaleString(key)
                                                       : item.itemName();
}

// Coins and consumables fall to the default, which is why they can be bought again and again.
bool IsOwned(const ShopItem& item) {
  const UserDetails& player = UIData::playerDetails;
  switch (item.itemType) {
    case ShopItem::kOutfit: return Ownership::OwnsOutfitItem(player, item.itemId());
    case ShopItem::kBall: return Ownership::OwnsBall(player, item.itemId());
    default: return false;
  }
}

std::string GemPrice(const ShopItem& item) {
  return engine::LocaliseNumber(item.price()) + " <size=42><sprite=1></size>";
}

// An offer that names a picture the game lacks still shows what it sells.
engine::Picture ShopItemPicture(const ShopItem& item) {
  if (item.itemType == ShopItem::kCoins) {
    const engine::Picture pack = AtlasManager::GetHomeSprite(item.imageId());
    return pack ? pack : engine::Picture::Load(kCoinPile);
  }
  // Outfit items and balls show the icons of the Customise tab, which go by the item's id.
  if (item.itemType == ShopItem::kOutfit) {
    // The icons lie in one folder per category, named by the first three characters of the id:
    // 105012 is loaded from 105/105012 under the outfits folder.
    const std::string id = item.itemId();
    const engine::Picture icon =
        engine::Picture::Load(fmt::format("{}{}/{}", NonRetina::outfitsFolder, id.substr(0, 3), id));
    return icon ? icon : engine::Picture::Load(kAnyOutfit);
  }
  if (item.itemType == ShopItem::kBall) {
    const engine::Picture icon = engine::Picture::Load(std::string(NonRetina::ballsFolder) + item.itemId());
    return icon ? icon : engine::Picture::Load(kAnyConsumable);
  }
  const engine::Picture consumable =
      engine::Picture::Load(std::string(NonRetina::consumableFolder) + item.imageId());
  return consumable ? consumable : engine::Picture::Load(kAnyConsumable);
}

void ShopCard::SetShopCard(const ShopItem& offer, bool popUpCard) {
  // The kind is checked before the offer is stored, so a refused offer neither replaces the card's
  // current one nor renames the object.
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
  // What he owns is not sold again; the card says so.
  if (IsOwned(shopObject)) return Sound::Play(AudioConstants::BACK);
  ShopTransactionHandler::ShowPurchasePopUp(shopObject);
  Sound::Play(AudioConstants::NAVIGATION);
  // With 40 gems and a price of 50 the shop is noted as the place of the shortage, for the
  // analytics event sent if the player confirms. A card among the deals leaves the note alone, so
  // the screen where the shortage began stays on record.
  if (UIData::playerDetails.cash < shopObject.price() && !isPopUpCard)
    UIData::notEnoughMoneyLocation = "shop";
}
