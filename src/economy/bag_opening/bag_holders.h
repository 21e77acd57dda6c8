#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/node.h"

namespace BagOpening {

// The end of an opening: every card of the bag in centred rows, fading in one by one. The rows are measured
// on the screen, between the title and the prompt below: three cards to a row, two where three side by side
// would be too narrow to read, and the cards as large as that room lets them be. A bag whose cards would all
// together be drawn too small to read lies out in pages of as many as still read, each tap after the end
// showing the next page.
class BagHolders : public engine::Behaviour {
 public:
  static constexpr int kPerRow = 3;

  struct Placement {
    // Where each card goes, in the holder's own plane, in order.
    std::vector<Vec2> places;
    // The cards' scale there.
    float scale = 1;
  };
  // The layout of `count` cards on one screen.
  Placement Layout(int count) const;
  // How many of `count` cards a page holds: all of them, or as many as still read, shared out evenly over the
  // fewest pages.
  int PageSize(int count) const;

  // Moves the cards into the layout of their first page and reveals them.
  void SetCardPosition(const std::vector<engine::Node>& cards);
  bool HasAnotherPage() const { return page + 1 < std::ssize(pages); }
  // Puts the page on show away and reveals the next; false, changing nothing, after the last.
  bool ShowNextPage();

 private:
  // The width of each of `count` cards on one screen, in canvas units, and how many stand in a row.
  float CardWidth(int count, int& perRow) const;
  void ShowPage(int index);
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
  // In pixels of the screen: a card narrower than the first is read more easily two to a row, and none is
  // drawn narrower than the second while a page of fewer cards would draw them wider.
  float readableWidth = Field("readableWidth");
  float smallestWidth = Field("smallestWidth");
  float delayBetweenAnimation = Field("delayBetweenAnimation");
  float revealTime = Field("revealTime");
  Vec3 offset = Field("offset");
  engine::Node node = GetObject().As<engine::Node>();

  std::vector<std::vector<engine::Node>> pages;
  int page = 0;
};

}  // namespace BagOpening
