/*
 * Checks the tips shown while the player waits: how many a selection holds, when a tip is dropped
 * and which language it is in. Rotation gathers what HintManager hands out, and the tests compare
 * such sets before and after a change.
 */
#include <gmock/gmock.h>

#include "core/scenes/game_scene_manager.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "match/match_session.h"
#include "online_match/hints/hint_manager.h"
#include "support/game/game_driver.h"

namespace {

using testing::Contains;
using testing::Not;

class Hints : public testing::Test {
 protected:
  Hints() { game.WaitFor("hint"); }

  static std::set<std::string> Rotation() {
    std::set<std::string> tips;
    for (int i = 0; i < 10; ++i) tips.insert(HintManager::Instance()->GetHint());
    return tips;
  }

  GameDriver game;
};

TEST_F(Hints, ASelectionHoldsTenDifferentTipsWithATextHoweverManyAreDiscarded) {
  for (const char* counter : {"hint_none", "hint_ball_speed", "hint_dx", "hint_goal_saved_corner",
                              "hint_gravity", "hint_hold_swipe", "hint_slow_swipe"}) {
    // Counters set in earlier passes keep their 5, so each pass selects with one more counter
    // raised than the last.
    engine::prefs::SetInt(counter, 5);
    for (int round = 0; round < 20; ++round) {
      for (const auto select : {HintLibrary::GetLoadingScreenHints, HintLibrary::GetMatchmakingScreenHints}) {
        std::set<std::string_view> keys;
        for (const Hint& hint : select(engine::Rng())) {
          EXPECT_TRUE(!hint.IsDiscarded() && engine::FindText(hint.key, "en")) << hint.key;
          keys.insert(hint.key);
        }
        EXPECT_EQ(keys.size(), 10u);
      }
    }
  }
}

TEST_F(Hints, TheThirdFastShotTakesItsTipOutOfTheRotation) {
  game.WaitFor("namePanel");
  GameSceneManager::Instance()->ActiveScene = GameSceneManager::Scenes::MATCH_MAKING;
  const std::string tip = engine::Localise("Swipe_fast_boost_your_speed");
  // Only the speed towards the goal counts, and 20 is not enough, so two of these three shots are
  // fast. By its whole length, {0, 9, 20} would be about 21.9 and beat the last shot's 21.
  for (const float speed : {21.0f, 20.0f, 21.0f})
    OnlineSession::PlayerShotData.SafeInvoke({.velocity = {0, 9, speed}});
  EXPECT_THAT(Rotation(), Contains(tip));
  OnlineSession::PlayerShotData.SafeInvoke({.velocity = {0, 0, 21}});
  EXPECT_THAT(Rotation(), Not(Contains(tip)));
}

TEST_F(Hints, TipsFollowAChangeOfLanguage) {
  const std::set<std::string> english = Rotation();
  engine::SelectLocale("es");
  // A single tip kept from before the change would be found in the English set and fail here.
  for (const std::string& tip : Rotation()) EXPECT_THAT(english, Not(Contains(tip)));
}

}  // namespace
