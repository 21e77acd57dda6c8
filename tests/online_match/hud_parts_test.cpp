/*
 * Tries the transition screen, the tutorial captions and the consumable strip on their own in the
 * HudLab scene, without a match. Each test finds its part in the scene, sets it off and checks it
 * after fixed waits.
 */
#include <gtest/gtest.h>

#include "core/records/constants.h"
#include "engine/canvas/screen.h"
#include "online_match/consumables/consumable_managers.h"
#include "online_match/hud/transition_screen.h"
#include "online_match/tutorial/tutorial_igc.h"
#include "support/game/game_driver.h"

namespace {

class HudParts : public testing::Test {
 protected:
  void SetUp() override { game.Frames(3); }

  GameDriver game{{.scene = "HudLab"}};
};

TEST_F(HudParts, TheTransitionActsOnceInTheMiddleOfTheBlack) {
  const auto screen = engine::Find<TransitionScreen>();
  const auto cover = screen->GetObject().As<engine::Widget>();
  std::vector<float> alphaAtAction;
  // Noting the alpha at each call shows both how often the action ran and how dark the screen was
  // then.
  screen->PlayAnimation([&] { alphaAtAction.push_back(cover.Alpha()); });
  game.Wait(1.2f);
  EXPECT_TRUE(alphaAtAction.empty());
  game.Wait(1.5f);
  EXPECT_EQ(alphaAtAction, std::vector{1.0f});
  EXPECT_EQ(cover.Alpha(), 0);
}

TEST_F(HudParts, ACaptionStaysButPraiseLeavesByItself) {
  const auto caption = engine::Find<TutorialIGC>();
  const auto isOnScreen = [&] {
    const auto panel = caption->GetObject().As<engine::Widget>();
    // The panel is out of sight once its lower edge reaches the top of the canvas: 100 high and
    // centred at 1130, it has just left a canvas of 1080.
    return panel.Position().y - panel.Size().y / 2 < engine::CanvasSize().y;
  };
  EXPECT_FALSE(isOnScreen());
  caption->ShowIGC(TutorialState::ShootOver);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("caption"), "Great shot!");
  game.Wait(3);
  EXPECT_FALSE(isOnScreen());

  caption->ShowIGC(TutorialState::Shoot);
  game.Wait(5);
  EXPECT_TRUE(isOnScreen());

  // This one would leave by itself, but it takes the place of one already shown and stays.
  caption->ShowIGC(TutorialState::KeeperSetup);
  game.Wait(5);
  EXPECT_EQ(game.TextOf("caption"), "Now let's play as the goalkeeper");
  EXPECT_TRUE(isOnScreen());
}

TEST_F(HudParts, ThePlainStripTintsItsButtonsAndSwellsOnATap) {
  const engine::Button button = engine::Find<ConsumableManagers>()->AddButton(2);
  // The button gets its name here so that Tap can find it.
  button.SetName("rabona");
  EXPECT_NEAR(button.Property("tint").As<Color>().g, Constants::rabona.g, 0.01f);
  game.Tap("rabona");
  game.Wait(1.1f);
  EXPECT_FLOAT_EQ(game.Find("strip").Scale().x, 1.2f);
}

}  // namespace
