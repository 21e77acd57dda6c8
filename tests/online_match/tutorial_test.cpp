/*
 * Plays matches against the bot and checks which lesson is up and how far the stored progress has
 * moved. The fixture splits a turn in two: one step waits for the player's own shot and reads the
 * title, the other shoots and waits for the next turn. They alternate, since a lesson has to be
 * read before the shot that answers it.
 */
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "match_fixture.h"

namespace {

class MatchTutorial : public MatchFixture {
 protected:
  bool ShowsHand() { return game.IsShown("tutorialHand"); }
  // At the player's next shot.
  std::string Lesson() {
    WaitForOwnShot(game);
    game.Frames(5);
    return game.IsShown("tutorialTitle") ? game.TextOf("tutorialTitle") : "";
  }
  void Take(const Shot& shot) {
    Shoot(game, shot);
    EXPECT_FALSE(game.IsShown("tutorialSwipe"));
    WaitForNextTurn(game);
  }
};

TEST_F(MatchTutorial, TeachesThreeSwipesAndGivesUpOnOneThatIsNotLearnt) {
  game.Server()->Settings().botSkill = 0;
  Enter();
  const Shot slowAndWide{.aim = {5.2f, 1}, .drawSpeed = 1};

  EXPECT_EQ(Lesson(), engine::Localise("Swipe_on_screen_to_strike_the_ball"));
  Take(slowAndWide);
  // The swipe sets no curve, so this lesson comes back once and is then given up, after two
  // showings.
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_EQ(Lesson(), engine::Localise("Try_curved_swipe_to_spin_the_ball"));
    Take(slowAndWide);
  }
  EXPECT_EQ(engine::prefs::GetInt("current_tutorial"), 1);
  EXPECT_EQ(Lesson(), engine::Localise("Swipe_faster_to_increase_ball_speed"));
  Take({.aim = {5.2f, 1}, .drawSpeed = 4});
  EXPECT_EQ(engine::prefs::GetInt("current_tutorial"), 3);

  // From now on only a striker who hesitates is helped.
  EXPECT_EQ(Lesson(), "");
  // The hand is still hidden after 4.7 seconds and out by 5.1 (4.7 + 0.4).
  game.Wait(4.7f);
  EXPECT_FALSE(ShowsHand());
  game.Wait(0.4f);
  EXPECT_TRUE(ShowsHand());
  Shoot(game, slowAndWide);
  EXPECT_FALSE(ShowsHand());
}

TEST_F(MatchTutorial, TheKeepersLessonIsPassedByHisOwnSaveOnly) {
  game.Server()->Settings().botSkill = 1;
  Enter();
  // The bot saves this one.
  Shoot(game, {.aim = {0, 1}, .drawSpeed = 1});
  game.WaitUntil(CanDive, 30);
  game.Frames(2);
  EXPECT_TRUE(ShowsHand());
  DiveCorrectly(game, 180);
  EXPECT_FALSE(ShowsHand());
  EXPECT_EQ(engine::prefs::GetInt("current_keeper_tutorial"), 0);

  WaitForNextTurn(game);
  DiveCorrectly(game);
  EXPECT_EQ(engine::prefs::GetInt("current_keeper_tutorial"), 1);
}

}  // namespace
