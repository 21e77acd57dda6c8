#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/node.h"

namespace BagOpening {

// The end of an opening: every card of the bag in centred rows, fading in one by one. The rows are measured
// on the screen, between the title and the prompt below: three cards to a row, two where three side by side
// would be too narrow to read, and the cards as large as that room lets them be.
class BagHolders : public engine::Behaviour {
 public:
  static constexpr int kPerRow = 3;

  struct Placement {
    // Where each card goes, in the holder's own plane, in order.
    std::vector<Vec2> places;
    // The cards' scale there.
    float scale = 1;
  };
  Placement Layout(int count) const;
  // Moves the cards into the layout and reveals them.
  void SetCardPosition(const std::vector<engine::Node>& cards);

 private:
  engine::Routine Reveal(std::vector<engine::Node> cards);
  engine::Routine RevealCard(engine::Node card);

  // A card at scale 1, in metres.
  Vec2 cardDimensions = Field("cardDimensions");
  // Canvas units: what the cards leave clear at the top, at the bottom and at each side, and between them.
  float topSpace = Field("topSpace");
  float bottomSpace = Field("bottomSpace");
  float sideSpace = Field("sideSpace");
  float gap = Field("gap");
  // The widest that a card is drawn, in canvas units.
  float largestWidth = Field("largestWidth");
  // The narrowest card whose words still read, in pixels of the screen.
  float readableWidth = Field("readableWidth");
  float delayBetweenAnimation = Field("delayBetweenAnimation");
  float revealTime = Field("revealTime");
  Vec3 offset = Field("offset");
  engine::Node node = GetObject().As<engine::Node>();
};

}  // namespace BagOpening
