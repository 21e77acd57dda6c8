/*
 * Walks through the tiers, the modes and the search once for each tour language and takes a
 * screenshot at each stop. The tests hold no expectations of their own and fail only if a step
 * cannot be carried out. Each one first reaches the tiers with a chosen level and purse, then
 * moves on by taps and waits.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/game/driven_server.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

// The parameter is the language.
class MatchmakingTour : public testing::TestWithParam<std::string> {
 protected:
  void Arrive(int level, int coins) {
    CurrentLanguage::SetCode(GetParam());
    ReachHome(game, [=](server::Player& player) {
      player.profile.level = level;
      player.profile.currentCoins = coins;
    });
    OpenTiers(game);
  }

  // The pause lets a screen settle before it is taken. The language ends the name, so
  // "tiers_first" becomes "tiers_first_en" for "en" and the languages do not overwrite each other.
  void Screenshot(std::string_view name, float after = 0.6f) {
    game.Wait(after);
    game.Screenshot(fmt::format("{}_{}", name, GetParam()));
  }

  GameDriver game;
};

INSTANTIATE_TEST_SUITE_P(In, MatchmakingTour, testing::ValuesIn(TourLanguages()));

TEST_P(MatchmakingTour, TheTiersOfABrokeNewcomer) {
  Arrive(1, 150);
  Screenshot("tiers_first");
  game.Tap("tier1/enterButton");
  game.WaitFor("notEnoughCoins");
  Screenshot("tiers_free_coins");
  // Each pop-up must be gone before the next swipe, or it would still cover the tiers in the next
  // picture.
  game.Tap("notEnoughCoins/closeButton");
  game.WaitUntilGone("notEnoughCoins");
  SwipeToTier(game, 2);
  Screenshot("tiers_too_dear");
  game.Tap("tier2/enterButton");
  game.WaitFor("notEnoughMoneyPopUp");
  Screenshot("tiers_too_dear_deals");
  game.Tap("notEnoughMoneyPopUp/closeButton");
  game.WaitUntilGone("notEnoughMoneyPopUp");
  SwipeToTier(game, 3);
  Screenshot("tiers_locked");
}

TEST_P(MatchmakingTour, TheModesAndTheirRules) {
  Arrive(7, 9000);
  SwipeToTier(game, 3);
  Screenshot("modes_button");
  game.Tap("gameModeButton");
  Screenshot("modes_panel");
  game.Tap("mode1/infoButton");
  game.WaitFor("rulesPage1");
  Screenshot("modes_rules");
}

TEST_P(MatchmakingTour, TheSearchAndTheOpponent) {
  // Twelve seconds leave time for the cancel button, which takes more than ten to appear, before a
  // bot ends the search. The picture of the button is then taken without a pause.
  game.Server()->Settings().botWaitSeconds = 12;
  Arrive(10, 9000);
  StartSearch(game, 2);
  Screenshot("search_1_running", 2);
  game.WaitFor("cancelSearchButton");
  Screenshot("search_2_cancel", 0);
  game.WaitUntilGone("portraitReel");
  Screenshot("search_3_found", 1.2f);
  game.WaitFor("startCountdown");
  Screenshot("search_4_countdown", 0.4f);
}

}  // namespace
