/*
 * Fills the confirmation for one offer and carries out the player's answer. SetPopUp keeps its own
 * copy of the offer and draws it with the helpers that the shop cards use, so card and popup agree
 * on name, picture and price. Buy hands that copy to ShopTransactionHandler, which checks
 * ownership and balance; nothing is checked here.
 */
#include "economy/shop/purchase_pop_up.h"

#include "core/session/data_manager.h"
#include "economy/shop/shop_card.h"
#include "economy/shop/shop_transaction_handler.h"
#include "engine/assets/localisation.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(PurchasePopUp);

namespace {

// What an offer gives: coins, units of a consumable, or what kind of item it is.
std::string ValueOf(const ShopItem& offer) {
  if (offer.itemType == ShopItem::kCoins) return engine::LocaliseNumber(offer.count()) + " <sprite=0>";
  if (offer.itemType == ShopItem::kBall) {
    const auto& balls = DataManager::UIData::customisationTable.balls;
    const auto ball = std::ranges::find(balls, offer.itemId(), &BallDetailsContent::id);
    // A ball that the customisation table lacks still gets the general word for balls.
    return ball == balls.end() ? LanguageUtils::GetLocaleString("BALLS")
                               : LanguageUtils::GetLocaleString(ball->type);
  }
  if (offer.itemType == ShopItem::kOutfit) {
    static constexpr std::array<std::pair<std::string_view, const char*>, 5> kCategories{
        {{"104", "TSHIRTS"}, {"105", "SHORTS"}, {"106", "SOCKS"}, {"107", "SHOES"}, {"108", "GLOVES"}}};
    // The first three characters of the id choose the category: an id that starts with 105 reads
    // SHORTS, and one that starts with 109 falls back to Shop_Outfits.
    const std::string id = offer.itemId();
    const auto category = std::ranges::find(kCategories, std::string_view(id).substr(0, 3),
                                            &std::pair<std::string_view, const char*>::first);
    return LanguageUtils::GetLocaleString(category == kCategories.end() ? "Shop_Outfits" : category->second);
  }
  return "X" + engine::LocaliseNumber(offer.count());
}

}  // namespace

void PurchasePopUp::OnCreate() {
  closeButton.OnClick().Add(this, &PurchasePopUp::CloseButtonFunction);
  actionButton.OnClick().Add(this, &PurchasePopUp::Buy);
}

void PurchasePopUp::SetPopUp(const ShopItem& offer) {
  shopObject = offer;
  itemImage.SetPicture(ShopItemPicture(offer));
  itemName.SetText(ShopItemName(offer));
  itemValue.SetText(ValueOf(offer));
  actionText.SetText(GemPrice(offer));
}

// The popup shrinks for a moment before it goes, and a second tap then must not buy again.
void PurchasePopUp::Buy() {
  actionButton.SetInteractable(false);
  closeButton.SetInteractable(false);
  // Closing comes first because the transaction may open the popup for missing gems.
  Close();
  ShopTransactionHandler::HandleTransaction(shopObject);
}

void PurchasePopUp::CloseButtonFunction() {
  Close();
  Sound::Play(AudioConstants::BACK);
}

void PurchasePopUp::Close() {
  if (const auto popups = UI::DependencyManager::instance) popups->ClosePopup(GetObject());
}
