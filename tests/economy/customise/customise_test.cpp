#include <gmock/gmock.h>

#include "core/session/data_manager.h"
#include "support/game/driven_server.h"
#include "support/game/home_fixture.h"

namespace {

namespace UIData = DataManager::UIData;
using testing::HasSubstr;

class Customise : public HomeFixture {
 protected:
  void OpenHub() {
    game.Tap("tabCustomise");
    game.WaitFor("customiseScreen");
    game.Wait(0.5f);
  }

  server::Player Stored() { return game.Server()->FindPlayer(player.userId).value(); }
};

TEST_F(Customise, EveryPageIsReachedByTapsAndLeftByTheBackButtonOrKey) {
  Arrive();
  OpenHub();
  for (const char* card : {"skill0", "skill1", "skill2", "skill3", "displayBallCard"}) {
    EXPECT_TRUE(game.IsShown(card)) << card;
  }

  game.Tap("stylesButton");
  game.WaitFor("stylesScreen");
  game.WaitFor("item_104limestrike");
  game.PressBack();
  game.WaitFor("customiseScreen");

  game.Tap("displayBallCard");
  game.WaitFor("myAttributesScreen");
  game.WaitFor("ball_777dkg0bo2gc4qw");
  game.Tap("myAttributesScreen/backButton");
  game.WaitFor("customiseScreen");

  game.Tap("consumablesButton");
  game.WaitFor("consumablesScreen");
  game.WaitFor("Consumable_rabona");
  EXPECT_THAT(game.TextOf("Consumable_rabona"), HasSubstr("X1"));
  game.PressBack();
  game.WaitFor("customiseScreen");
  EXPECT_TRUE(game.IsShown("tabBar"));
}

}  // namespace

namespace {

using CustomiseTour = Customise;

TEST_F(CustomiseTour, EveryPageAndPopup) {
  Arrive([](UserDetails& profile) {
    profile.userPlayingAttributes.power.cards = 10;
    profile.ballDetails.ballDetailsContent[0].attributeCardsCount = 10;
    profile.unexploredAssetList = {"104redstripes", "105white00000"};
    profile.maleStriker.shirt.enabledIds.push_back("104redstripes");
  });
  OpenHub();
  game.Screenshot("customise_hub");
  game.Tap("modelRight");
  game.Wait(0.5f);
  game.Screenshot("customise_hub_next_body");

  game.Tap("skill0");
  game.WaitFor("attributePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_skill_popup");
  game.PressBack();
  game.WaitUntilGone("attributePopup");

  game.Tap("stylesButton");
  game.WaitFor("item_104limestrike");
  game.Wait(0.5f);
  game.Screenshot("customise_styles_shirts");
  game.Tap("socks");
  game.Wait(0.5f);
  game.Screenshot("customise_styles_socks");
  game.PressBack();

  game.Tap("displayBallCard");
  game.WaitFor("ball_777dkg0bo2gc4qw");
  game.Wait(0.5f);
  game.Screenshot("customise_balls");
  game.Tap("ball_777dkg0bo2gc4qw");
  game.WaitFor("attributePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_ball_popup");
  game.PressBack();
  game.WaitUntilGone("attributePopup");
  game.PressBack();

  game.Tap("consumablesButton");
  game.WaitFor("consumablesScreen");
  game.Screenshot("customise_consumables_loading");
  game.WaitFor("Consumable_rabona");
  game.Wait(0.4f);
  game.Screenshot("customise_consumables");
  game.Tap("Consumable_rabona");
  game.WaitFor("consumablePopup");
  game.Wait(0.4f);
  game.Screenshot("customise_consumable_popup");
}

}  // namespace
