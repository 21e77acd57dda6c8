/*
 * Leaves a match or practice in several ways and checks at home that the music plays and both
 * ambiences are silent. The exits from a match run one after another in the same game, so each
 * starts from what the last one left behind.
 */
#include <gtest/gtest.h>

#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/game/result_flows.h"
#include "ui/sound/audio_manager.h"

namespace {

using namespace AudioConstants;

// However the player leaves a pitch, its sound stays behind.
class Ambience : public testing::Test {
 protected:
  Ambience() { ReachHome(game); }

  // The sound must be loaded, as the result of the lookup is dereferenced unchecked.
  static bool IsHeard(std::string_view name) {
    return AudioManager::Instance()->FindLoaded(name)->IsPlaying();
  }

  void ExpectOnlyMusicAtHome() {
    WaitForHome(game);
    // Gives an ambience that is still fading out time to stop before it is checked.
    game.Wait(6);
    EXPECT_TRUE(IsHeard(BACKGROUND_MUSIC));
    EXPECT_FALSE(IsHeard(STADIUM_AMBIANCE));
    EXPECT_FALSE(IsHeard(PRACTICE_AMBIANCE));
  }

  void KickOff() {
    EnterMatch(game);
    WaitForOwnShot(game);
    EXPECT_TRUE(IsHeard(STADIUM_AMBIANCE));
  }

  GameDriver game;
};

TEST_F(Ambience, EndsWithAMatchThatIsQuitCutOffOrPlayedOut) {
  KickOff();
  game.Tap("pauseButton");
  game.Tap("quitButton");
  ExpectOnlyMusicAtHome();

  KickOff();
  game.Server().DropConnections();
  ExpectOnlyMusicAtHome();

  KickOff();
  PlayMatch(game, Outcome::Win);
  GoHomeFromResult(game);
  ExpectOnlyMusicAtHome();
}

TEST_F(Ambience, EndsWhenALostConnectionEndsPractice) {
  game.Tap("practiceButton");
  WaitForLevel(game);
  EXPECT_TRUE(IsHeard(PRACTICE_AMBIANCE));
  game.Server().DropConnections();
  ExpectOnlyMusicAtHome();
}

}  // namespace
