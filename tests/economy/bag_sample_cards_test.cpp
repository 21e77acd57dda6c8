#include <gtest/gtest.h>

#include "economy/bag_opening/bag_lab_cards.h"
#include "support/game/game_driver.h"

namespace {

using BagOpening::ShowCards;

TEST(BagSampleCards, FillTheirFaceAndRowsAndGrowIntoView) {
  GameDriver game({.scene = "bag_sample_cards_lab"});
  game.WaitFor("sampleFace");
  game.Frames(2);
  EXPECT_EQ(game.TextOf("sampleFace"), "Testing Level 99 Unlocked");
  const Color picture = game.Find("sampleFace/bagCardPicture").As<engine::Image>().GetColor();
  EXPECT_TRUE(picture == (Color{0, 0, 0, 1}) || picture == (Color{1, 1, 1, 1}));

  EXPECT_EQ(game.Find("skillRow").Children().size(), 4u);
  EXPECT_EQ(game.Find("ballRow").Children().size(), static_cast<std::size_t>(ShowCards::kBalls));
  // A skill card reads its level as a number on its badge.
  EXPECT_EQ(game.TextOf("skillRow"), "1 1/10 2 2/10 3 3/10 4 4/10");
  // The last one has no stat below the top left to raise, so it counts its cards towards no level.
  EXPECT_EQ(game.TextOf("ballRow"),
            "2 3 4 Level 1 0/5 3 4 5 Level 2 1/5 4 5 6 Level 3 2/5 5 6 7 Level 4 MAX");

  const engine::Widget cards = game.Find("sampleCards");
  engine::Find<ShowCards>()->StartShowing();
  game.Frames(1);
  EXPECT_NEAR(cards.Scale().x, ShowCards::kStartScale, 0.02f);
  game.Wait(ShowCards::kShowSeconds / 2);
  EXPECT_GT(cards.Scale().x, ShowCards::kStartScale + 0.02f);
  EXPECT_LT(cards.Scale().x, 0.98f);
  game.Wait(ShowCards::kShowSeconds);
  EXPECT_FLOAT_EQ(cards.Scale().x, 1);
}

}  // namespace
