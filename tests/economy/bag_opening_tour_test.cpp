/*
 * Takes screenshots of the bag opening for people to look at, and makes no assertions of its own.
 * Each test arrives home with a prepared profile, hands over its cards, loads the scene and taps
 * through it, waiting for rest between taps. Pictures are taken at set moments of the movement or
 * once a card has settled. A run fails through a wait that is never met, not through what a
 * picture shows.
 */
#include "core/records/ui_constants.h"
#include "core/scenes/game_scene_manager.h"
#include "economy/bag_opening/bag_holders.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "support/game/bag_flows.h"
#include "support/game/home_fixture.h"

namespace {

using State = BagOpening::BagOpeningAnimation::BagAnimationState;

class BagOpeningTour : public HomeFixture {
 protected:
  // Arrives home afresh for every bag, so the profile below is set each time. The cards must be
  // handed over before the scene loads.
  void Open(std::vector<CardDetailsContent> cards, int bagType) {
    Arrive([](UserDetails& profile) {
      profile.userPlayingAttributes.power = {.playerLevel = 6, .cards = 9, .cardsRequired = 25};
      profile.userPlayingAttributes.accuracy = {.playerLevel = 3, .cards = 4, .cardsRequired = 12};
      profile.userPlayingAttributes.curve = {.playerLevel = 2, .cards = 6, .cardsRequired = 10};
      profile.userPlayingAttributes.goalKeeping = {.playerLevel = 5, .cards = 11, .cardsRequired = 20};
      // The id matches the ball cards used below, so those count towards a ball that the player
      // owns.
      BallDetailsContent ball{.id = "777m7magma5s9iu", .name = "Magma", .level = 2, .type = "PREMIUM"};
      ball.attributeCardsCount = 3;
      ball.cardsRequired = 8;
      profile.ballDetails.ballDetailsContent = {ball};
    });
    DataManager::UIData::openBagData.SetOpenBagData(std::move(cards), OpenBagData::BagSource::DEFAULT,
                                                    bagType);
    GameSceneManager::Instance()->LoadBagOpenScene();
    game.WaitFor("bagOpenScene");
    game.WaitUntil(
        [] { return BagOpenSceneManager::Instance && BagOpenSceneManager::Instance->bagAnimation; });
  }
  State Now() const { return BagOpenSceneManager::Instance->bagAnimation->State(); }
  void WaitForRest() {
    // After the last card the state goes to END_SEQUENCE and not back to BREATHING, so both count
    // as rest.
    game.WaitUntil([&] { return Now() == State::BREATHING || Now() == State::END_SEQUENCE; });
  }
  void Strip(std::string_view name, std::initializer_list<float> moments) {
    float now = 0;
    int frame = 0;
    // Moments are measured from the call and must rise, because only the difference is waited for:
    // 0.1 and 0.25 give waits of 0.1 and 0.15 seconds.
    for (const float moment : moments) {
      game.Wait(moment - now);
      now = moment;
      game.Screenshot(fmt::format("{}_{:02}", name, frame++));
    }
  }

  void OpenAndShoot(const std::string& type, int bagType) {
    // The fields are written in the order value, id, type, so this is 350 coins.
    Open({{"350", "201coins00000", UIConstants::BAG_CARD_COIN},
          {"1", UIConstants::CURVE_ID, UIConstants::BAG_CARD_PLAYER_ATTRIBUTE},
          {"1", "104redstripes", UIConstants::BAG_CARD_ASSET}},
         bagType);
    Strip("bag_" + type + "_drop", {0.1f, 0.25f, 0.4f, 0.5f, 0.65f, 1.2f});
    WaitForRest();
    game.Tap("bagOpenTapArea");
    const float wait = BagOpening::BagOpeningAnimation::kFirstCardWait[bagType];
    // The pictures are placed around the moment when the first card starts, which differs by bag
    // type: three before it, then five as the card comes out.
    Strip("bag_" + type + "_open", {0.05f, wait * 0.5f, wait - 0.05f, wait + 0.1f, wait + 0.3f, wait + 0.6f,
                                    wait + 1.0f, wait + 1.6f});
    WaitForRest();
    game.Tap("bagOpenTapArea");
    WaitForRest();
    game.Tap("bagOpenTapArea");
    WaitForRest();
    // Three taps have brought out the three cards; this fourth one lays them all out.
    game.Tap("bagOpenTapArea");
    Strip("bag_" + type + "_end", {0.25f, 0.5f, 1.2f});
  }
};

TEST_F(BagOpeningTour, EachBagOpens) {
  for (const auto& [type, index] : {std::pair{"basic", 0}, {"advance", 1}, {"pro", 2}}) {
    OpenAndShoot(type, index);
    // The cards lie open by now, so this tap goes home, where the next bag starts.
    game.Tap("bagOpenTapArea");
    game.WaitFor("homeScreen");
    game.WaitUntilGone("bagOpenScene");
  }
}

TEST_F(BagOpeningTour, EveryKindOfCard) {
  using namespace UIConstants;
  const std::vector<std::pair<std::string, CardDetailsContent>> cards{
      {"coins", {"1500", "201coins00000", BAG_CARD_COIN}},
      {"gems", {"12", "202gems000000", BAG_CARD_CASH}},
      {"power", {"3", POWER_ID, BAG_CARD_PLAYER_ATTRIBUTE}},
      {"accuracy", {"2", ACCURACY_ID, BAG_CARD_PLAYER_ATTRIBUTE}},
      {"curve", {"2", CURVE_ID, BAG_CARD_PLAYER_ATTRIBUTE}},
      {"goalkeeping", {"4", GOALKEEPING_ID, BAG_CARD_PLAYER_ATTRIBUTE}},
      {"ball", {"2", "777m7magma5s9iu", BAG_CARD_BALL_ATTRIBUTE}},
      {"new_ball", {"1", "777v4volt8q3hwk", BAG_CARD_BALL_ATTRIBUTE}},
      {"shirt", {"1", "104goldensash", BAG_CARD_ASSET}},
      {"gloves", {"1", "108crimson000", BAG_CARD_ASSET}},
      {"consumable", {"3", "5", BAG_CARD_CONSUMABLE}},
  };
  std::vector<CardDetailsContent> contents;
  for (const auto& [name, card] : cards) contents.push_back(card);
  Open(contents, 1);
  WaitForRest();
  game.Screenshot("bag_cards_closed");
  // Follows the order in which the cards were handed over, so each picture is named after the card
  // just brought out.
  for (const auto& [name, card] : cards) {
    game.Tap("bagOpenTapArea");
    WaitForRest();
    game.Wait(0.3f);
    game.Screenshot("bag_card_" + name);
  }
  game.Tap("bagOpenTapArea");
  game.WaitUntil([&] { return Now() == State::END_ANIMATION; });
  // The state changes before the cards have come to rest in their places, so the picture waits a
  // little.
  game.Wait(1.5f);
  game.Screenshot("bag_cards_all");
  // A small phone shows them in pages.
  for (int page = 2; engine::Find<BagOpening::BagHolders>()->HasAnotherPage(); ++page) {
    // Another page is known to remain, so this tap turns to it and does not leave the scene.
    game.Tap("bagOpenTapArea");
    game.Wait(1.5f);
    game.Screenshot(fmt::format("bag_cards_all_{}", page));
  }
}

// The end of a bag of the most cards that a bag holds, in the tour's window and language.
TEST_F(BagOpeningTour, AFullBagsEnd) {
  using namespace UIConstants;
  Open({{"1500", "201coins00000", BAG_CARD_COIN},
        {"2", GOALKEEPING_ID, BAG_CARD_PLAYER_ATTRIBUTE},
        {"2", "777m7magma5s9iu", BAG_CARD_BALL_ATTRIBUTE},
        {"3", "8", BAG_CARD_CONSUMABLE}},
       2);
  TapThroughToTheBagsEnd(game);
  game.Screenshot("bag_full_end");
}

}  // namespace
