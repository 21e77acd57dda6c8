#pragma once

#include "engine/animation/tween.h"
#include "engine/behaviour.h"

// The layers of a consumable's button, and their animations.
class ConsumableLooks : public engine::Behaviour {
 public:
  void SetConsumable(int consumableId, int price);
  void ShowIcon(bool isUsable) const;

  void ShowPrice() const;
  void ShowProcessing();
  // Both take away the price, the spinner and the dark cover: at once, or with a wipe and then `done`.
  void KillProcessing();
  void CompleteProcessing(std::function<void()> done);

  void PlayEquip();
  void PlayUnequip();

 private:
  engine::Sequence Wobble() const;
  void Restart();

  engine::Image content = Field("content");
  engine::Graphic ring = Field("ring");
  engine::Graphic layover = Field("layover");
  engine::Image blackLayover = Field("blackLayover");
  engine::Text purchaseText = Field("purchaseText");
  engine::Widget loadingRing = Field("loadingRing");

  int id = 0;
  Color ringColor;
  engine::Tween processing;
  engine::Tween equipping;
};
