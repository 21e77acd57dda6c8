/*
 * Drives scene switches from the home screen and checks which scenes are loaded, whether taps
 * still count and when listeners are told. Arrive has to come first, followed by a wait that lets
 * the opening switch settle. Loaded turns the set of loaded scenes into one string, so a leftover
 * scene shows up as an extra name.
 */
#include "core/scenes/game_scene_manager.h"
#include "engine/canvas/screen.h"
#include "engine/preferences.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"

namespace {

using enum GameSceneManager::Scenes;

class SceneFlow : public HomeFixture, public base::Tracked {
 protected:
  static std::string Loaded() {
    std::string names;
    // Relies on PRACTICE_MODE being the last scene and on the values having no gaps. Names come
    // out in enum order, not load order, with a space after each.
    for (int i = 0; i <= static_cast<int>(PRACTICE_MODE); ++i) {
      const std::string_view name = GameSceneManager::NameOf(static_cast<GameSceneManager::Scenes>(i));
      if (engine::IsSceneLoaded(name)) names += fmt::format("{} ", name);
    }
    return names;
  }
};

TEST_F(SceneFlow, OverlappingSwitchesEndInTheLastOneWithNothingLeftOver) {
  Arrive();
  const auto scenes = GameSceneManager::Instance();
  // With 0 frames between them the four requests fall together; larger gaps let the next one
  // arrive further into a switch. The bootstrap request is made twice in a row to cover a repeat
  // as well.
  for (int framesBetween = 0; framesBetween < 6; ++framesBetween) {
    game.Wait(2);
    for (const auto request : {&GameSceneManager::LoadLoadingScene, &GameSceneManager::LoadBootStrapScene,
                               &GameSceneManager::LoadBootStrapScene, &GameSceneManager::LoadZureVodor}) {
      (*scenes.*request)();
      game.Frames(framesBetween);
    }
    game.Wait(2);
    EXPECT_EQ(Loaded(), "BOOTSTRAP GAME_START ") << framesBetween;
    EXPECT_TRUE(game.CanTap("playButton"));
  }
}

TEST_F(SceneFlow, ASceneOnItsWayOutTakesNoMoreTaps) {
  Arrive();
  game.Wait(2);
  // Measured before the switch, while the tab can still be found, and kept as a fraction of the
  // canvas for both taps.
  const Vec2 shopTab = game.Find("tabShop").Position() / engine::CanvasSize();
  GameSceneManager::Instance()->LoadLoadingScene();
  game.TapAt(shopTab);
  EXPECT_EQ(LoggedEvents("bottom_option_clicked_event").size(), 0u);

  WaitForHome(game);
  game.Wait(1);
  // The same tap now counts, which shows that the first one was aimed correctly. A total of 1 also
  // shows that the first was not merely logged late.
  game.TapAt(shopTab);
  EXPECT_EQ(LoggedEvents("bottom_option_clicked_event").size(), 1u);
}

TEST_F(SceneFlow, ARestartAnnouncesTheLoadingSceneAfterASecondAndForgetsAnOldPracticeCount) {
  Arrive();
  game.Wait(2);
  engine::prefs::SetInt("practice_mode_played_count", 4);
  engine::prefs::SetString("practice_mode_played_time", "2026-03-01");
  int changes = 0;
  GameSceneManager::Instance()->OnSceneChange.Add(this, [&] { ++changes; });
  GameSceneManager::Instance()->LoadBootStrapScene();
  // LOADING is already loaded at 0.9 seconds, but the event must not have fired. The wait below
  // then allows it until about 1.4 seconds.
  game.Wait(0.9f);
  EXPECT_EQ(Loaded(), "BOOTSTRAP LOADING ");
  EXPECT_EQ(changes, 0);
  game.WaitUntil([&] { return changes == 1; }, 0.5f);
  EXPECT_EQ(engine::prefs::GetInt("practice_mode_played_count"), 0);
}

}  // namespace
