#include "net/requests/shop_handlers.h"

#include "core/cache/catalogue_cache.h"
#include "core/session/data_manager.h"
#include "net/requests/envelope.h"
#include "net/requests/shop_util.h"

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

namespace {

using JsonList = std::vector<base::Json>;

// Items of an unknown type are left out.
std::vector<ShopItem> ReadItems(const JsonList& list) {
  std::vector<ShopItem> items;
  for (const base::Json& fields : list) {
    const auto type = fields.contains("itemType") ? fields["itemType"] : base::Json();
    if (type.is_number_integer() && type >= int{ShopItem::kSpecialShot} && type <= int{ShopItem::kGems}) {
      items.push_back({type.get<ShopItem::Type>(), fields});
    } else {
      base::log::Warning("Unknown type: {}", base::PrintJson(type));
    }
  }
  return items;
}

}  // namespace

bool ShopUtil::UpdateShopData(std::string_view json) {
  const auto lists = base::Decode<std::vector<JsonList>>(json, "the shop catalogue");
  if (!lists) return false;
  std::vector<ShopSection> sections;
  for (const JsonList& list : *lists) {
    if (sections.emplace_back(ReadItems(list)).size() != list.size()) return false;
  }
  base::log::Debug("shop details recieved: {}", sections.size());
  UIData::shopObjectList = std::move(sections);
  return true;
}

void ShopRequestHandler::SendRequest(std::string_view request) {
  if (request == READ_SHOP_DETAILS) {
    Envelope::Send(request, SHOP_OPERATION, request);
    base::log::Debug("shop details request sent");
  } else if (request == SECONDARY_DEALS_FOR_LESS_CURRENCY) {
    base::log::Debug("secondary deals for less currency request sent");
    Envelope::Send(request, SHOP_OPERATION, request, {{ITEM_TYPE_FOR_SHOP, UIData::currentCurrencyUsedType}});
  }
}

void ShopResponseHandler::ReceiveResponse(const wire::Object& data, std::string_view response) {
  if (response == READ_SHOP_DETAILS) {
    if (!ShopUtil::UpdateShopData(data.GetString(SHOP_DETAILS))) return;
    ShopLocalDataUtil::ReceiveShopDetailsResponse(data, UIData::shopDataVersion);
  } else if (response == SECONDARY_DEALS_FOR_SHOP || response == SECONDARY_DEALS_FOR_LESS_CURRENCY) {
    UIData::secondaryDealsShopList = ReadItems(Envelope::Parse<JsonList>(data, SECONDARY_DEALS));
    base::log::Debug("response received for secondary deals");
  }
}
