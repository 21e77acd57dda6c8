#include "core/records/ownership.h"
#include "core/records/shop_table.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

// The kind that the client names when it lacks gems. Gems are bought with money, which this shop takes none
// of, so no offer makes up for them.
constexpr int kGems = 4;
// What a client sends for a purchase made in game currency.
constexpr int kPaidInGameCurrency = 1;

wire::Object Refusal() { return wire::Object{{SFSCustom::RESULT, false}}; }

wire::Object DealsReply(bool result, const base::Json& deals) {
  return wire::Object{{SFSCustom::RESULT, result}, {SECONDARY_DEALS, base::PrintJson(deals)}};
}

// Every offer that pays out the currency that ran short, as the catalogue lists it.
base::Json DealsFor(const ShopSections& shop, int currency) {
  base::Json deals = base::Json::array();
  if (currency != ShopOffer::kCoins) return deals;
  for (const auto& section : shop) {
    for (const ShopOffer& offer : section) {
      if (offer.itemType == currency) deals.push_back(base::ToJson(offer));
    }
  }
  return deals;
}

// Gives the player what the offer sells; false, changing nothing, for an item that he owns already.
bool Grant(const Content& content, const ShopOffer& offer, Player& player) {
  UserDetails& profile = player.profile;
  switch (offer.itemType) {
    case ShopOffer::kCoins:
      // Bought coins are not winnings, so the lifetime total stays.
      profile.currentCoins += offer.count;
      return true;
    case ShopOffer::kOutfit:
      // A new item is marked on the Customise tab until he has looked at it.
      if (!Ownership::GrantOutfitItem(profile, offer.itemId)) return false;
      if (std::ranges::find(profile.unexploredAssetList, offer.itemId) == profile.unexploredAssetList.end()) {
        profile.unexploredAssetList.push_back(offer.itemId);
      }
      return true;
    case ShopOffer::kBall: {
      const auto& catalogue = content.customisation.balls;
      const auto ball = std::ranges::find(catalogue, offer.itemId, &BallDetailsContent::id);
      return ball != catalogue.end() && Ownership::GrantBall(profile, *ball);
    }
    default: player.consumables.at(offer.consumableId) += offer.count; return true;
  }
}

}  // namespace

Reply ReadShop(const Request& request) {
  return wire::Object{{SHOP_DETAILS, request.services.catalogues.shop}};
}

// The client takes the gems and shows the goods before it asks; this decides whether they are his.
Reply BuyOffer(const Request& request) {
  const std::string id = request.params.GetString(ITEM_UID);
  const ShopOffer* const offer = FindOffer(request.services.content.shop, id);
  const int quantity = request.params.GetInt(ITEM_QUANTITY);
  // One offer at a time: the client counts that as 0 or 1.
  if (!offer || offer->itemType != request.params.GetInt(ITEM_TYPE_FOR_SHOP) || quantity < 0 ||
      quantity > 1 || request.params.GetInt(TRANSACTION_SUCCESS_CODE) != kPaidInGameCurrency) {
    return Refusal().Put(ITEM_UID, id);
  }

  Player player = request.Sender();
  UserDetails& profile = player.profile;
  // A double tap arrives as a second purchase, which is paid for like the first or refused; an item that
  // is owned already is refused.
  if (profile.cash < offer->price || !Grant(request.services.content, *offer, player)) {
    return Refusal().Put(ITEM_UID, id);
  }
  profile.cash -= offer->price;
  request.services.players.Save(player);
  return wire::Object{{SFSCustom::RESULT, true}, {ITEM_UID, id}};
}

// ---- The card shop

namespace {

// The four attributes in the order of the table's attribute types.
std::array<UserPlayingAttributesContent*, 4> AttributesOf(UserDetails& profile) {
  UserPlayingAttributes& all = profile.userPlayingAttributes;
  return {&all.power, &all.accuracy, &all.curve, &all.goalKeeping};
}

// A card as the screen lays it out, with this player's progress on an attribute card. The texts are the
// client's own, found by the category's uid and the card's kind.
CardDefinition Describe(const CardShopOffer& offer, UserDetails& profile) {
  CardDefinition card{.opensPrompt = offer.prompt,
                      .purchaseCurrency = CardDefinition::PurchaseCurrency::CoinTrade};
  card.price = static_cast<float>(offer.coins);
  if (offer.kind == CardShopOffer::kGems) {
    card.tradeItemType = CardDefinition::ItemType::Currency;
    card.currencyDefinition = {"", ItemDefinition::Rarity::Common, offer.id, offer.amount,
                               CurrencyDefinitions::RecievingCurrencyType::Cash};
    card.secondaryDesc = std::to_string(offer.amount);
  } else {
    const UserPlayingAttributesContent& held = *AttributesOf(profile).at(offer.attribute);
    card.tradeItemType = CardDefinition::ItemType::Attribute;
    card.cType = CardDefinition::CardType::AttributePurchase;
    card.attributeDefinition = {"",
                                ItemDefinition::Rarity::Common,
                                offer.id,
                                static_cast<AttributeDefinition::AttributeType>(offer.attribute),
                                held.cards,
                                held.cardsRequired,
                                held.playerLevel};
    card.secondaryDesc = std::to_string(offer.amount);
  }
  return card;
}

}  // namespace

Reply ReadCardShop(const Request& request) {
  Player player = request.Sender();
  ShopTable table;
  for (const CardShopCategory& category : request.services.content.cardShop.categories) {
    CategoryDefinition& shown = table.categories.emplace_back(CategoryDefinition{.uid = category.uid});
    if (category.promoted) shown.promotedCard = Describe(*category.promoted, player.profile);
    for (const CardShopOffer& offer : category.cards) shown.cards.push_back(Describe(offer, player.profile));
  }
  return wire::Object{{CARD_SHOP_TABLE, base::Encode(table)}};
}

// Paid in coins, and decided here: the client changes nothing before the answer.
Reply BuyCardShopItem(const Request& request) {
  const std::string id = request.params.GetString(ITEM_UID);
  const CardShopOffer* const offer = request.services.content.cardShop.Find(id);
  Player player = request.Sender();
  UserDetails& profile = player.profile;
  if (!offer || profile.currentCoins < offer->coins) return Refusal().Put(ITEM_UID, id);
  profile.currentCoins -= offer->coins;
  if (offer->kind == CardShopOffer::kGems) {
    profile.cash += offer->amount;
  } else {
    AttributesOf(profile).at(offer->attribute)->cards += offer->amount;
  }
  request.services.players.Save(player);
  return wire::Object{{SFSCustom::RESULT, true}, {ITEM_UID, id}, {SFSCustom::JSON, player.PackedProfile()}};
}

Reply GetShopDeals(const Request& request) {
  const ShopSections& shop = request.services.content.shop;
  const ShopOffer* const offer = FindOffer(shop, request.params.GetString(ITEM_UID));
  if (!offer) return DealsReply(false, base::Json::array());
  // Only gems buy in this shop.
  return DealsReply(true, DealsFor(shop, kGems));
}

Reply GetCurrencyDeals(const Request& request) {
  const int currency = request.params.GetInt(ITEM_TYPE_FOR_SHOP);
  if (currency != ShopOffer::kCoins && currency != kGems) return DealsReply(false, base::Json::array());
  return DealsReply(true, DealsFor(request.services.content.shop, currency));
}

}  // namespace server
