/*
 * Finds an offer by scanning the sections in order; the pointer it returns aims into the caller's
 * `shop`.
 */
#include "server/content/shop_rules.h"

namespace server {

const ShopOffer* FindOffer(const ShopSections& shop, std::string_view itemId) {
  for (const auto& section : shop) {
    const auto offer = std::ranges::find(section, itemId, &ShopOffer::itemId);
    if (offer != section.end()) return &*offer;
  }
  return nullptr;
}

}  // namespace server
