/*
 * Drives the bag_cards_lab scene through GameDriver and checks what a bag card shows, how it turns
 * over and how long the bag routines run. The fixture fills the shared player data and the
 * customisation table, then waits for the card. Tests hand cards to Show and read the faces back
 * by widget name. One card object serves a whole test, so what an earlier Show left on a face can
 * matter to a later check.
 */
#include <gtest/gtest.h>

#include "core/records/asset_keys/non_retina.h"
#include "core/records/ui_constants.h"
#include "core/session/data_manager.h"
#include "economy/bag_cards/flat_bag_cards.h"
#include "engine/assets/asset_index.h"
#include "engine/assets/localisation.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

namespace UIData = DataManager::UIData;

class FlatBagCards : public testing::Test {
 protected:
  // The game member is already constructed when this body runs, and the wait comes last so that a
  // test starts with both the data and the card in place. Volt sits among the player's own balls
  // and Frost only in the customisation table, which makes the tests cover both places a ball is
  // looked up. Frost gets no card count and is expected to read 0/10.
  FlatBagCards() {
    UserDetails& player = UIData::playerDetails;
    player.userPlayingAttributes.accuracy = {.playerLevel = 3, .cards = 2, .cardsRequired = 4};
    BallDetailsContent volt{.id = "777v4volt8q3hwk", .name = "Volt", .stats = {7, 5, 3}};
    volt.attributeCardsCount = 1;
    volt.cardsRequired = 5;
    player.ballDetails.ballDetailsContent = {volt};
    BallDetailsContent frost{.id = "777f9frost2b7gy", .name = "Frost", .stats = {2, 8, 6}};
    frost.cardsRequired = 10;
    UIData::customisationTable.balls = {frost};
    game.WaitFor("bagCard");
  }

  // Steps one frame after setting the card, so checks that follow see the result.
  void Show(const CardDetailsContent& card) {
    engine::Find<ManageBagCards>()->SetCard(card);
    game.Frames(1);
  }

  // What a progress bar of the lab shows.
  float Fill(std::string_view bar) const {
    // Relies on the fill image being the first child of the bar.
    return game.Find(bar).Children().front().As<engine::Image>().FillAmount();
  }

  GameDriver game{{.scene = "bag_cards_lab"}};
};

TEST_F(FlatBagCards, EachKindOfCardShowsOnItsOwnFace) {
  const struct {
    CardDetailsContent card;
    const char* face;
    std::string texts;
  } cases[] = {
      {{"1", std::string(UIConstants::ACCURACY_ID), "playerAttribute"},
       "attributeFace",
       "Accuracy 3 2/4 cards unlocked"},
      {{"1", "777v4volt8q3hwk", "ballAttribute"}, "ballFace", "Volt 7 5 3 1/5 cards unlocked"},
      {{"1", "777f9frost2b7gy", "ballAttribute"}, "ballFace", "Frost 2 8 6 0/10 cards unlocked"},
      {{"250", "coin", "coin"}, "assetFace", "COIN 250"},
      {{"12", "cash", "cash"}, "assetFace", "CASH 12"},
  };
  for (const auto& [card, face, texts] : cases) {
    Show(card);
    for (const char* each : {"attributeFace", "ballFace", "assetFace"}) {
      // Comparing through string_view matches the characters; two plain const char pointers would
      // compare addresses. Checking all three faces also proves that the face of the previous card
      // was hidden again.
      EXPECT_EQ(game.IsShown(each), each == std::string_view(face)) << card.cardId << " on " << each;
    }
    EXPECT_EQ(game.TextOf(face), texts) << card.cardId;
  }
  // A bar's fill is owned cards over required ones: Volt's 1 of 5 gives 0.2, accuracy's 2 of 4
  // gives 0.5. Volt is also the last ball drawn properly here, and the closing ballFace check
  // depends on that.
  Show({"1", "777v4volt8q3hwk", "ballAttribute"});
  EXPECT_FLOAT_EQ(Fill("ballFill"), 0.2f);
  Show({"1", std::string(UIConstants::ACCURACY_ID), "playerAttribute"});
  EXPECT_FLOAT_EQ(Fill("skillFill"), 0.5f);
  EXPECT_EQ(game.Find("skillPicture").As<engine::Image>().GetPicture().Key(),
            engine::NormaliseKey(NonRetina::accuracyIcon));

  // What the card cannot name is said in the log, and the face keeps what it showed.
  LogCapture log;
  // The capture starts after the good cards, so the counts below belong to these three: an unknown
  // attribute, an unknown ball and an unknown kind of card.
  Show({"1", "301nosuchthing", "playerAttribute"});
  Show({"1", "777nosuchball00", "ballAttribute"});
  Show({"1", "x", "trophy"});
  EXPECT_EQ(log.Count("Wrong attribute ID"), 1);
  EXPECT_EQ(log.Count("Wrong Ball ID"), 1);
  EXPECT_EQ(log.Count("parse error"), 1);
  EXPECT_EQ(game.TextOf("ballFace"), "Volt 7 5 3 1/5 cards unlocked");
}

// The flat cards word their progress as the bag opening's cards do, and group an amount as the language does.
TEST_F(FlatBagCards, TheLanguageOnShowWordsTheProgressAndGroupsTheAmount) {
  ASSERT_TRUE(engine::SelectLocale("de"));
  Show({"1", std::string(UIConstants::ACCURACY_ID), "playerAttribute"});
  // Only the ending is compared, which leaves the translated name of the attribute open.
  EXPECT_TRUE(game.TextOf("attributeFace").ends_with(" 3 2/4 Karten gesammelt"))
      << game.TextOf("attributeFace");
  Show({"12500", "coin", "coin"});
  EXPECT_EQ(game.TextOf("assetFace"), "COIN 12.500");
}

TEST_F(FlatBagCards, AnOutfitCardTurnsOverOnceAndJoinsTheWardrobe) {
  const std::string shirt = "104stripes0001";
  Show({"", shirt, "asset"});
  // The picture stands for the kind of item, a shirt, and not for this particular one.
  EXPECT_EQ(game.Find("assetPicture").As<engine::Image>().GetPicture().Key(),
            engine::NormaliseKey("Sprites/Icons/shirt"));
  int turned = 0;
  const auto card = engine::Find<CardAnims>();
  // The callback holds a reference to the local counter, so it is valid only while this test body
  // runs.
  card->rotationComplete.Add(card.Get(), [&] { ++turned; });
  const engine::Widget face = game.Find("assetFace");
  game.Tap("turnButton");
  // A quarter of a second lands in the middle of the turn: the angle has left 0 and the bloom is
  // under the 0.55 that BloomAt gives at the start.
  game.Wait(0.25f);
  EXPECT_GT(face.Rotation(), 0);
  EXPECT_LT(face.Property("bloom").As<float>(), 0.3f);
  game.Wait(0.5f);
  EXPECT_FLOAT_EQ(face.Rotation(), 180);
  // A second tap on a turned card must neither move it nor raise rotationComplete again, hence a
  // full second of waiting before the counter is read.
  game.Tap("turnButton");
  game.Wait(1);
  EXPECT_FLOAT_EQ(face.Rotation(), 180);
  EXPECT_EQ(turned, 1);

  // Runs twice because adding the same shirt again must not leave a duplicate id.
  for (int times = 0; times < 2; ++times) engine::Find<AssetBagCard>()->UpdateOutfits();
  EXPECT_EQ(UIData::playerDetails.maleStriker.shirt.enabledIds, std::vector<std::string>{shirt});

  // The flash dips to almost nothing at the middle of the turn.
  EXPECT_FLOAT_EQ(CardAnims::BloomAt(0, 1), 0.55f);
  EXPECT_NEAR(CardAnims::BloomAt(0.5f, 1), 0.025f, 1e-5f);
  EXPECT_NEAR(CardAnims::BloomAt(1, 1), 0.55f, 1e-5f);
}

// The controllers hold the bag's cards, and their routines only wait their time.
TEST_F(FlatBagCards, TheControllersHoldTheCardsAndOnlyWait) {
  const auto cards = engine::Find<BagOpenCards>();
  const auto manager = engine::Find<BagOpenManager>();
  // Stops the test here if a controller is absent, since the lines below dereference them.
  ASSERT_TRUE(cards && manager && engine::Find<ClickCallBack>());
  EXPECT_EQ(cards->cards.size(), 1u);
  const struct {
    engine::Task task;
    float seconds;
  } waits[] = {
      {cards->StartRoutine(cards->ExitAutomaticallyAfterOpen()), BagOpenCards::kExitAfterOpenSeconds},
      {manager->StartRoutine(manager->ExitAutomatically()), BagOpenManager::kExitSeconds},
      {manager->StartRoutine(manager->DriftUp()), BagOpenManager::kDriftSeconds}};
  float waited = 0;
  for (const auto& [task, seconds] : waits) EXPECT_TRUE(task.IsRunning()) << seconds;
  // Looks 0.1 s before and after the marks, so frame steps need not hit them exactly. For the mark
  // 5 the clock stands at 2.1, waits 2.8 to reach 4.9, then 0.2 to reach 5.1. A 5 s routine must
  // run at the first look (5 >= 5) and be over at the second (5 > 5 is false).
  for (const float until : {2.f, 5.f, 25.f}) {
    game.Wait(until - waited - 0.1f);
    waited = until - 0.1f;
    for (const auto& [task, seconds] : waits) EXPECT_EQ(task.IsRunning(), seconds >= until) << seconds;
    game.Wait(0.2f);
    waited += 0.2f;
    for (const auto& [task, seconds] : waits) EXPECT_EQ(task.IsRunning(), seconds > until) << seconds;
  }
  // The card is still up after about 25 s, so the exit routines ran out without closing it.
  EXPECT_TRUE(game.IsShown("bagCard"));
}

}  // namespace
