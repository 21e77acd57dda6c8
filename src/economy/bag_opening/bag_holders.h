#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/node.h"

namespace BagOpening {

// The end of an opening: every card of the bag in rows of three, each row centred, fading in one by one.
class BagHolders : public engine::Behaviour {
 public:
  static constexpr int kPerRow = 3;

  // Where each of `count` cards goes, in the holder's own plane, in order.
  std::vector<Vec2> Layout(int count) const;
  // Moves the cards into the layout and reveals them.
  void SetCardPosition(const std::vector<engine::Node>& cards);

 private:
  engine::Routine Reveal(std::vector<engine::Node> cards);
  engine::Routine RevealCard(engine::Node card);

  Vec2 cardDimensions = Field("cardDimensions");
  Vec2 centerTopPos = Field("centerTopPos");
  Vec2 innerPadding = Field("innerPadding");
  float delayBetweenAnimation = Field("delayBetweenAnimation");
  float revealTime = Field("revealTime");
  Vec3 offset = Field("offset");
  float scale = Field("scale");
  engine::Node node = GetObject().As<engine::Node>();
};

}  // namespace BagOpening
