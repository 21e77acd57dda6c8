/*
 * Sends the shop requests, checks the offers that come back and stores them in UIData. What to buy
 * is also read from UIData, so currentPurchaseItem, cardShopPurchase or currentCurrencyUsedType
 * has to be set before the request that needs it. Raw offers pass through ReadItems; the catalogue
 * is then taken whole or not at all, while a list of deals may lose single items.
 */
#include "net/requests/shop_handlers.h"

#include "core/cache/catalogue_cache.h"
#include "core/cache/user_local_data_util.h"
#include "core/session/data_manager.h"
#include "economy/card_shop/card_shop.h"
#include "economy/shop/shop_manager.h"
#include "economy/shop/shop_transaction_handler.h"
#include "economy/transactions/transaction_handler.h"
#include "net/requests/envelope.h"
#include "net/requests/shop_util.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

using JsonList = std::vector<base::Json>;

// A price or a count below nothing would pay the player for buying.
bool HasSoundNumbers(const base::Json& fields) {
  // A missing key passes; one that is there must be an integer from 0 to the largest int. So 0 and
  // 250 pass, while -1, 2.5 and a string fail.
  return std::ranges::all_of(std::array{"price", "count", "quantityPurchased"}, [&](const char* key) {
    const auto field = fields.find(key);
    return field == fields.end() ||
           (field->is_number_integer() && *field >= 0 && *field <= std::numeric_limits<int>::max());
  });
}

// Items of an unknown type, or with numbers that make no sense, are left out.
std::vector<ShopItem> ReadItems(const JsonList& list) {
  std::vector<ShopItem> items;
  for (const base::Json& fields : list) {
    // An entry that is no object or has no itemType gets a null type, which is not an integer and
    // so ends in the first branch. The range test takes kSpecialShot and kBall as the ends of the
    // known types, so a type added outside them needs a new bound.
    const auto type = fields.is_object() && fields.contains("itemType") ? fields["itemType"] : base::Json();
    if (!type.is_number_integer() || type < int{ShopItem::kSpecialShot} || type > int{ShopItem::kBall}) {
      base::log::Warning("Unknown type: {}", base::PrintJson(type));
    } else if (!HasSoundNumbers(fields)) {
      base::log::Warning("An offer with a price or a count out of range: {}", base::PrintJson(fields));
    } else {
      items.push_back({type.get<ShopItem::Type>(), fields});
    }
  }
  return items;
}

}  // namespace

bool ShopUtil::UpdateShopData(std::string_view json) {
  const auto lists = base::Decode<std::vector<JsonList>>(json, "the shop catalogue");
  if (!lists) return false;
  std::vector<ShopItemList> sections;
  for (const JsonList& list : *lists) {
    // ReadItems drops what it cannot use, so a shorter result means a bad offer: 5 entries that
    // give 4 items reject the whole catalogue, and the stored one stays. An empty section passes.
    if (sections.emplace_back(ReadItems(list)).size() != list.size()) return false;
  }
  UIData::shopObjectList = std::move(sections);
  // Comes after the store, so that a shop reacting to the state finds the new sections.
  if (const auto shop = ShopManager::Instance) shop->SetShopState(ShopManager::ShopState::DataRecieved);
  base::log::Debug("shop details recieved: {}", UIData::shopObjectList.size());
  return true;
}

void ShopRequestHandler::SendRequest(std::string_view request) {
  if (request == READ_SHOP_DETAILS) {
    Envelope::Send(request, SHOP_OPERATION, request);
    base::log::Debug("shop details request sent");
  } else if (request == TRANSACTION_HANDLER) {
    const ShopItem& item = UIData::currentPurchaseItem;
    Envelope::Send(request, SHOP_OPERATION, request,
                   {{ITEM_UID, item.itemId()},
                    {ITEM_TYPE_FOR_SHOP, static_cast<int>(item.itemType)},
                    {ITEM_QUANTITY, item.quantityPurchased()},
                    {TRANSACTION_SUCCESS_CODE, UIData::transactionSuccess}});
  } else if (request == READ_CARD_SHOP) {
    Envelope::Send(request, SHOP_OPERATION, request);
  } else if (request == BUY_CARD_SHOP_ITEM) {
    Envelope::Send(request, SHOP_OPERATION, request, {{ITEM_UID, UIData::cardShopPurchase}});
  } else if (request == SECONDARY_DEALS_FOR_SHOP) {
    base::log::Debug("secondary deals request sent");
    Envelope::Send(request, SHOP_OPERATION, request, {{ITEM_UID, UIData::currentPurchaseItem.itemId()}});
  } else if (request == SECONDARY_DEALS_FOR_LESS_CURRENCY) {
    base::log::Debug("secondary deals for less currency request sent");
    Envelope::Send(request, SHOP_OPERATION, request, {{ITEM_TYPE_FOR_SHOP, UIData::currentCurrencyUsedType}});
  }
}

void ShopResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == READ_SHOP_DETAILS) {
    if (!ShopUtil::UpdateShopData(data.GetString(SHOP_DETAILS))) return;
    // Reached only with an accepted catalogue, so a rejected one is not handed on to the cache.
    // The version is the one that the login reply stored.
    ShopLocalDataUtil::ReceiveShopDetailsResponse(data, UIData::shopDataVersion);
  } else if (response == READ_CARD_SHOP) {
    CardShop::Receive(Envelope::Parse<ShopTable>(data, CARD_SHOP_TABLE));
  } else if (response == BUY_CARD_SHOP_ITEM) {
    const bool result = data.GetBool(SFSCustom::RESULT);
    const std::string uid = data.GetString(ITEM_UID);
    // A failed purchase leaves the profile alone. The handler below hears of both outcomes, and of
    // a success only after the new profile is in place.
    if (result) {
      UIData::playerDetails = Envelope::UnpackProfile(data);
      UserLocalDataUtil::UpdateUserDetails();
    }
    if (const auto& handler = TransactionHandler::Instance()) handler->ProcessShopTransaction(uid, result);
  } else if (response == SECONDARY_DEALS_FOR_SHOP || response == SECONDARY_DEALS_FOR_LESS_CURRENCY) {
    UIData::secondaryDealsShopList = ReadItems(Envelope::Parse<JsonList>(data, SECONDARY_DEALS));
    base::log::Debug("response received for secondary deals");
    // SECONDARY_DEALS_FOR_SHOP always counts as short of gems. For the other name,
    // currentCurrencyUsedType must still hold what the request sent: kGems gives gems, any other
    // value gives coins.
    const bool shortOfGems =
        response == SECONDARY_DEALS_FOR_SHOP || UIData::currentCurrencyUsedType == ShopItem::kGems;
    ShopTransactionHandler::SetNotEnoughMoneyPopUp(UIData::secondaryDealsShopList,
                                                   shortOfGems ? ShopItem::kGems : ShopItem::kCoins);
  }
}
