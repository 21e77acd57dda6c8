#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/session/data_manager.h"
#include "engine/assets/picture.h"
#include "progression/leagues/league_ladder.h"
#include "progression/leagues/leagues_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "support/temporary_folder.h"

namespace {

namespace UIData = DataManager::UIData;
using Leagues::Move;

TEST(LeagueLadder, ReadsHtmlColoursAndRefusesAnythingElse) {
  EXPECT_EQ(Leagues::ParseHtmlColour("#51AAF3"), Color::FromRgb(0x51AAF3));
  EXPECT_EQ(Leagues::ParseHtmlColour("#51AAF380"), Color::FromRgb(0x51AAF3, 128 / 255.f));
  for (const char* bad : {"", "#", "51AAF3", "#51AAF", "#51AAFG", "#51AAF3C", "red", "#+1AAF3"})
    EXPECT_FALSE(Leagues::ParseHtmlColour(bad)) << bad;
}

TEST(LeagueLadder, ScrollsToTheLeagueUnlessItIsAmongTheTopThree) {
  EXPECT_FLOAT_EQ(Leagues::LadderProgress(2, 21), 1 - 2 / 21.f);
  EXPECT_FLOAT_EQ(Leagues::LadderProgress(10, 21), 1 - 10 / 21.f);
  for (const int top : {18, 19, 20}) EXPECT_FLOAT_EQ(Leagues::LadderProgress(top, 21), 0) << top;
  EXPECT_FLOAT_EQ(Leagues::LadderProgress(0, 0), 0);
  EXPECT_EQ(Leagues::MoveBetween(3, 6), Move::PROMOTED);
  EXPECT_EQ(Leagues::MoveBetween(10, 9), Move::DEMOTED);
  EXPECT_EQ(Leagues::MoveBetween(2, 2), Move::NONE);
}

// A player of so many matches and such a rating, whom the server last showed the league `shown`.
void ArriveRated(GameDriver& game, int matches, int rating, int shown) {
  ReachHome(game, [=](server::Player& server) {
    server.profile.isAdDisabled = true;
    server.profile.totalMatchPlayed = matches;
    server.profile.rankingForMatchMaking = rating;
    server.progress.leagueShown = shown;
  });
}

// A player whom the server last showed the lowest league, and whose rating has since climbed two: the
// ladder comes up over Home.
void ArriveClimbedTwoLeagues(GameDriver& game) {
  ArriveRated(game, 6, 1160, 0);
  game.WaitFor("leaguePanel");
}

void WaitForTheLadderToSettle(GameDriver& game) {
  game.WaitUntil([] { return LeaguesManager::Instance && LeaguesManager::Instance->IsIdle(); });
  // The result fades in.
  game.Wait(0.6f);
}

// The player's picture stands on the track at the height of the league, clear of its name.
void ExpectTheMarkerOn(const GameDriver& game, int league) {
  const auto markers = game.BoxesOf("leaguePanel/leagueMarker");
  const auto cards = game.BoxesOf(fmt::format("leaguePanel/league{}", league));
  const auto names = game.BoxesOf(fmt::format("leaguePanel/league{}/leagueName", league));
  ASSERT_EQ(markers.size(), 1u);
  ASSERT_FALSE(cards.empty());
  ASSERT_FALSE(names.empty());
  const float middle = (markers[0].min.y + markers[0].max.y) / 2;
  EXPECT_GT(middle, cards[0].min.y) << league;
  EXPECT_LT(middle, cards[0].max.y) << league;
  EXPECT_FALSE(markers[0].Meets(names[0])) << league;
}

// A ladder of 21 leagues, so that it scrolls, opened by hand from Home over a climb from the fourth league to
// the seventh.
void OpenALongLadderOnAClimb(GameDriver& game) {
  ReachHome(game, [](server::Player& server) {
    server.profile.isAdDisabled = true;
    server.profile.totalMatchPlayed = 6;
  });
  game.WaitFor("leagueButton");
  game.Wait(1);
  ASSERT_FALSE(game.IsShown("leaguePanel"));
  UIData::leagueNameList.assign(21, "Gold");
  UIData::colorCodeList.assign(21, "#FFC93C");
  UIData::oldLeagueIndex = 3;
  UIData::newLeagueIndex = 6;
  game.Tap("leagueButton");
  game.WaitFor("leaguePanel");
}

class Leagues : public HomeFixture {};

// A climb of more than one league scrolls a little past the new league and back onto it; closing takes half a
// second.
TEST_F(Leagues, AClimbOvershootsTheNewLeagueAndTheCloseTakesHalfASecond) {
  ASSERT_NO_FATAL_FAILURE(OpenALongLadderOnAClimb(game));
  const float target = ::Leagues::LadderProgress(6, 21);
  const float past = ::Leagues::OvershootProgress(6, 21, 1.03f);
  // First down to the league last shown, then up past the new one.
  game.WaitUntil([] { return LeaguesManager::Instance->ScrollProgress() > 0.8f; });
  float furthest = 1;
  game.WaitUntil([&] {
    furthest = std::min(furthest, LeaguesManager::Instance->ScrollProgress());
    return LeaguesManager::Instance->IsIdle();
  });
  EXPECT_LT(past, target - 0.005f);
  EXPECT_NEAR(furthest, past, 0.003f);
  EXPECT_NEAR(LeaguesManager::Instance->ScrollProgress(), target, 0.001f);
  EXPECT_EQ(LeaguesManager::Instance->PlayedMove(), Move::PROMOTED);
  game.Wait(0.6f);

  game.PressBack();
  game.Wait(0.4f);
  EXPECT_TRUE(game.IsShown("leaguePanel"));
  game.WaitUntilGone("leaguePanel", 0.3f);
}

// The ladder opens onto the league last shown, running only a little past it before it settles.
TEST_F(Leagues, TheLadderOpensOntoTheLeagueLastShownWithALittleOvershoot) {
  ReachHome(game, [](server::Player& server) {
    server.profile.isAdDisabled = true;
    server.profile.totalMatchPlayed = 6;
  });
  game.WaitFor("leagueButton");
  UIData::leagueNameList.assign(21, "Gold");
  UIData::colorCodeList.assign(21, "#FFC93C");
  UIData::oldLeagueIndex = UIData::newLeagueIndex = 10;
  game.Tap("leagueButton");
  game.WaitFor("leaguePanel");
  float furthest = 0;
  game.WaitUntil([&] {
    furthest = std::max(furthest, LeaguesManager::Instance->ScrollProgress());
    return LeaguesManager::Instance->IsIdle();
  });
  // An out-back ease of overshoot 0.7 passes its end by less than 2 % of the way.
  const float target = ::Leagues::LadderProgress(10, 21);
  EXPECT_GT(furthest, target + 0.005f);
  EXPECT_LT(furthest, target * 1.02f);
  EXPECT_NEAR(LeaguesManager::Instance->ScrollProgress(), target, 0.001f);
}

TEST(LeagueLadder, AMoveScrollsPastItsLeagueOneWayOrTheOther) {
  // From 0 at the top to 1 at the bottom: a climb goes past upwards, a fall past downwards.
  EXPECT_FLOAT_EQ(::Leagues::OvershootProgress(6, 21, 1.03f), 1 - 6 / 21.f * 1.03f);
  EXPECT_FLOAT_EQ(::Leagues::OvershootProgress(9, 21, 0.97f), 1 - 9 / 21.f * 0.97f);
  // The top three stand at the top, and a climb there goes no further than it.
  EXPECT_FLOAT_EQ(::Leagues::OvershootProgress(19, 21, 1.03f), 0);
  EXPECT_NEAR(::Leagues::OvershootProgress(19, 21, 0.97f), 0.03f, 1e-5f);
}

TEST_F(Leagues, APromotionPlaysOnceThroughTheQueueAndClosingSetsTheButtonToTheNewLeague) {
  ArriveClimbedTwoLeagues(game);
  WaitForTheLadderToSettle(game);
  EXPECT_EQ(LeaguesManager::Instance->PlayedMove(), Move::PROMOTED);
  EXPECT_EQ(game.TextOf("leaguePanel/leagueResult"), "Promoted!");
  ExpectTheMarkerOn(game, 2);
  EXPECT_TRUE(game.Find("leaguePanel/league2").Property("reached").As<bool>());
  EXPECT_FALSE(game.Find("leaguePanel/league3").Property("reached").As<bool>());
  EXPECT_THAT(LoggedEvents("league_event"),
              testing::ElementsAre(
                  R"(current_league="Silver" prev_league="Beginner" total_game_played=6 ELO_rating=1160)"));

  game.PressBack();
  game.WaitUntilGone("leaguePanel");
  EXPECT_EQ(UIData::oldLeagueIndex, 2);
  EXPECT_EQ(game.TextOf("leagueButton/leagueName"), "Silver");
  // Another visit of the Home tab sets the button up again, and queues nothing.
  game.Tap("tabShop");
  game.Wait(0.5f);
  game.Tap("tabHome");
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("leaguePanel"));

  // Opened by hand, the ladder stands on the new league and plays nothing.
  game.Tap("leagueButton");
  WaitForTheLadderToSettle(game);
  EXPECT_EQ(LeaguesManager::Instance->PlayedMove(), Move::NONE);
  EXPECT_FALSE(game.IsShown("leaguePanel/leagueResult"));
  ExpectTheMarkerOn(game, 2);
}

// Every league of the ladder wears an emblem of its own, and the home button wears the player's.
TEST_F(Leagues, EachLeagueHasItsOwnEmblem) {
  ArriveClimbedTwoLeagues(game);
  WaitForTheLadderToSettle(game);
  std::set<std::string> emblems;
  const int leagues = static_cast<int>(UIData::leagueNameList.size());
  ASSERT_EQ(leagues, 6);
  for (int league = 0; league < leagues; ++league) {
    const std::string sprite = game.Find(fmt::format("leaguePanel/league{}/leagueEmblem", league))
                                   .Property("sprite")
                                   .As<std::string>();
    EXPECT_TRUE(engine::Picture::Load(sprite)) << sprite;
    emblems.insert(sprite);
  }
  EXPECT_EQ(emblems.size(), 6u);
  const std::string silver =
      game.Find("leaguePanel/league2/leagueEmblem").Property("sprite").As<std::string>();
  game.PressBack();
  game.WaitUntilGone("leaguePanel");
  EXPECT_EQ(game.Find("leagueButton/leagueEmblem").Property("sprite").As<std::string>(), silver);
}

TEST_F(Leagues, EachSetUpOfTheButtonQueuesOneLadderAtMost) {
  ArriveClimbedTwoLeagues(game);
  WaitForTheLadderToSettle(game);
  game.Tap("leaguePanel/backButton");
  game.WaitUntilGone("leaguePanel");
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("leaguePanel"));
  EXPECT_EQ(LoggedEvents("league_event").size(), 1u);
}

TEST_F(Leagues, ADemotionEmptiesTheBarsDownToTheNewLeague) {
  ArriveRated(game, 9, 1160, 4);
  game.WaitFor("leaguePanel");
  // The league left goes out at once, to the size of a league never reached, while the one below still
  // shines.
  const auto circle = [&](int league) {
    return game.Find(fmt::format("leaguePanel/league{}/leagueCircle", league)).Property("scale").As<float>();
  };
  const engine::Object left = game.Find("leaguePanel/league4");
  game.WaitUntil([&] { return !left.Property("reached").As<bool>(); });
  EXPECT_FLOAT_EQ(circle(4), circle(5));
  EXPECT_FLOAT_EQ(circle(3), 1);
  WaitForTheLadderToSettle(game);
  EXPECT_EQ(LeaguesManager::Instance->PlayedMove(), Move::DEMOTED);
  EXPECT_EQ(game.TextOf("leaguePanel/leagueResult"), "Demoted");
  ExpectTheMarkerOn(game, 2);
  EXPECT_TRUE(game.Find("leaguePanel/league2").Property("reached").As<bool>());
  for (const char* above : {"leaguePanel/league3", "leaguePanel/league4"}) {
    EXPECT_FALSE(game.Find(above).Property("reached").As<bool>()) << above;
    EXPECT_FALSE(game.Find(above).Property("filled").As<bool>()) << above;
  }
}

// The ladder covers the Home tab while its buttons are still coming in; however it is closed, they come
// back whole and take taps.
class LadderClosedOverHome : public HomeFixture, public testing::WithParamInterface<bool> {};

TEST_P(LadderClosedOverHome, GivesBackThePlayAndPracticeButtonsAndTheBagSlots) {
  const bool byBackKey = GetParam();
  ArriveClimbedTwoLeagues(game);
  WaitForTheLadderToSettle(game);
  byBackKey ? game.PressBack() : game.Tap("leaguePanel/backButton");
  game.WaitUntilGone("leaguePanel");
  game.Wait(1);
  for (const char* part : {"playButton", "practiceButton", "emptySlot"})
    EXPECT_TRUE(game.CanTap(part)) << part;
  game.Tap("playButton");
  game.WaitFor("tier1");
}

INSTANTIATE_TEST_SUITE_P(By, LadderClosedOverHome, testing::Values(true, false),
                         [](const auto& way) { return way.param ? "BackKey" : "BackButton"; });

TEST_F(Leagues, APlayerWithNoMatchSeesNoButton) {
  Arrive([](UserDetails& profile) { profile.totalMatchPlayed = 0; });
  game.Frames(5);
  EXPECT_FALSE(game.IsShown("leagueButton"));
}

TEST(LeaguesAcrossARestart, APromotionShownOnceIsNotShownAgain) {
  const TemporaryFolder data;
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = data.Path()});
    ArriveClimbedTwoLeagues(game);
    WaitForTheLadderToSettle(game);
    EXPECT_EQ(LeaguesManager::Instance->PlayedMove(), Move::PROMOTED);
  });
  GameDriver game({.dataFolder = data.Path()});
  WaitForHome(game);
  game.WaitFor("leagueButton");
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("leaguePanel"));
  EXPECT_EQ(UIData::oldLeagueIndex, 2);
  EXPECT_EQ(UIData::newLeagueIndex, 2);
  EXPECT_EQ(game.TextOf("leagueButton/leagueName"), "Silver");
}

// The pictures of the ladder: the button, the climb as it plays and the settled ladder.
class LeagueTour : public HomeFixture {};

TEST_F(LeagueTour, TheButtonAndAPromotion) {
  ArriveClimbedTwoLeagues(game);
  for (int frame = 0; frame < 3; ++frame) {
    game.Wait(0.7f);
    game.Screenshot(fmt::format("league_ladder_{}", frame));
  }
  WaitForTheLadderToSettle(game);
  game.Wait(0.6f);
  game.Screenshot("league_promoted");
  game.PressBack();
  game.WaitFor("leagueButton");
  game.Wait(0.8f);
  game.Screenshot("league_home_button");
}

// A ladder longer than the screen: the climb scrolls up past the new league and settles back onto it.
TEST_F(LeagueTour, ALongLadderScrollsPastTheNewLeague) {
  OpenALongLadderOnAClimb(game);
  // Near the furthest that the opening scroll runs past the league last shown.
  game.Wait(1.9f);
  game.Screenshot("league_opening_scroll");
  game.WaitUntil([] { return LeaguesManager::Instance->ScrollProgress() > 0.8f; });
  const float past = ::Leagues::OvershootProgress(6, 21, 1.03f);
  game.WaitUntil([&] { return LeaguesManager::Instance->ScrollProgress() <= past + 0.002f; });
  game.Screenshot("league_scroll_past");
  WaitForTheLadderToSettle(game);
  game.Screenshot("league_scroll_settled");
}

// A climb from the foot of the ladder to its top: the ladder scrolls up past the new league and back.
TEST_F(LeagueTour, AClimbScrollsTheLadder) {
  ArriveRated(game, 30, 1800, 0);
  game.WaitFor("leaguePanel");
  for (int frame = 0; frame < 6; ++frame) {
    game.Wait(0.6f);
    game.Screenshot(fmt::format("league_climb_{}", frame));
  }
  WaitForTheLadderToSettle(game);
  game.Screenshot("league_climb_settled");
}

}  // namespace
