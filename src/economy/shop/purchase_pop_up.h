/*
 * Declares the popup that holds one offer between the tap on a card and the purchase; SetPopUp
 * must run before the player can confirm, because Buy sends whatever offer is stored.
 */
#pragma once

#include "core/records/shop_item.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Asks the player to confirm one purchase.
class PurchasePopUp : public engine::Behaviour {
 public:
  void SetPopUp(const ShopItem& shopObject);

 private:
  void OnCreate() override;
  void Buy();
  void CloseButtonFunction();
  void Close();

  engine::Button closeButton = Field("closeButton");
  engine::Image itemImage = Field("itemImage");
  engine::Text itemName = Field("itemName");
  engine::Text itemValue = Field("itemValue");
  engine::Button actionButton = Field("actionButton");
  engine::Text actionText = Field("actionText");
  ShopItem shopObject;
};
