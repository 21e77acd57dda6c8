#pragma once

#include <string>

#include "economy/bag_opening/bag_card.h"
#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

// Two components for trying out the look of bag cards on a lab scene; the bag-open scene does not use them.
namespace BagOpening {

// Fills the card face that it sits on with fixed sample texts and a black or white picture, chosen at random
// when it starts, so that a face's layout can be judged without a bag behind it.
class BagCardSetter : public engine::Behaviour {
 public:
  static constexpr char kHeader[] = "Testing";
  static constexpr char kLevel[] = "Level 99";
  static constexpr char kBottom[] = "Unlocked";

 private:
  void OnStart() override;
};

// Lays out flat skill cards, one for each attribute, in its top row and ball cards in its bottom row, all
// with sample data, and grows into view when asked.
class ShowCards : public engine::Behaviour {
 public:
  static constexpr int kBalls = 4;
  static constexpr float kStartScale = 0.75f;
  static constexpr float kShowSeconds = 0.5f;

  // Scales the cards from three quarters of their size to their full size.
  void StartShowing();

 private:
  void OnStart() override;

  engine::Object topRow = Field("topRow");
  engine::Object bottomRow = Field("bottomRow");
  std::string skillCardPrefab = Field("skillCardPrefab");
  std::string ballCardPrefab = Field("ballCardPrefab");
  engine::Widget widget = GetObject().As<engine::Widget>();
};

}  // namespace BagOpening
