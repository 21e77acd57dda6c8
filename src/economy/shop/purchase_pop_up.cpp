#include "economy/shop/purchase_pop_up.h"

#include "base/text.h"
#include "economy/shop/shop_card.h"
#include "economy/shop/shop_transaction_handler.h"
#include "ui/popups/dependency_manager.h"
#include "ui/sound/sound.h"

REGISTER_BEHAVIOUR(PurchasePopUp);

void PurchasePopUp::OnCreate() {
  closeButton.OnClick().Add(this, &PurchasePopUp::CloseButtonFunction);
  actionButton.OnClick().Add(this, &PurchasePopUp::Buy);
}

void PurchasePopUp::SetPopUp(const ShopItem& offer) {
  shopObject = offer;
  itemImage.SetPicture(ShopItemPicture(offer));
  itemName.SetText(ShopItemName(offer));
  itemValue.SetText(offer.itemType == ShopItem::kCoins ? base::WithThousands(offer.count()) + " <sprite=0>"
                                                       : "X" + base::WithThousands(offer.count()));
  actionText.SetText(GemPrice(offer));
}

// The popup shrinks for a moment before it goes, and a second tap then must not buy again.
void PurchasePopUp::Buy() {
  actionButton.SetInteractable(false);
  closeButton.SetInteractable(false);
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
