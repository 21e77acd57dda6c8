/*
 * Drives a running game against a scripted server from the home screen through the tiers and the
 * search into a match, and checks the ways a search can end: a pairing, a cancel, a time-out or a
 * lost connection. A fixture owns the game; its tests bring the player home with a known account,
 * then start a search. Results are read from the screen, from the client's static UIData and from
 * the server's own profile. Settings of the server and of the picture responder must be made
 * before the step that uses them. The last test skips the login and works on a single prefab.
 */
#include <gmock/gmock.h>

#include "core/records/asset_keys/non_retina.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/assets/localisation.h"
#include "engine/time.h"
#include "net/connection/data_smartfox.h"
#include "online_match/matchmaking/user_image.h"
#include "online_match/tiers/game_mode_content.h"
#include "online_match/tiers/game_play_login.h"
#include "platform/pictures/local_picture_services.h"
#include "platform/service.h"
#include "support/game/driven_server.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/log_capture.h"

namespace {

namespace UIData = DataManager::UIData;
using enum GameSceneManager::Scenes;
using testing::HasSubstr;

class Matchmaking : public testing::Test {
 protected:
  // Enough for the dearest fee that the mode tests pay, 2500. A fee that is charged twice, or not
  // at all, ends in a different sum: tier 1 must leave 2600, not 2200 or 3000.
  static constexpr int kCoins = 3000;

  void Arrive() {
    ReachHome(game, [](server::Player& player) {
      player.profile.level = 10;
      player.profile.currentCoins = kCoins;
    });
  }

  // With a bot wait of 1000 seconds no bot turns up while a test runs, so the search goes on until
  // the test itself ends it. The wait is set before the search starts; a test that wants a pairing
  // after all lowers it again.
  void SearchInVain() {
    game.Server()->Settings().botWaitSeconds = 1000;
    Arrive();
    OpenTiers(game);
    StartSearch(game);
  }

  // The extra second gives a late charge or a late pairing time to show. The coins are compared on
  // the client and on the server, since a fee taken on one side alone would otherwise go unseen,
  // and a room count of 0 shows that the given-up search left no room behind.
  void ExpectHomeWithNothingLost() {
    WaitForHome(game);
    game.Wait(1);
    EXPECT_EQ(UIData::playerDetails.currentCoins, kCoins);
    EXPECT_EQ(ProfileOnServer(game).currentCoins, kCoins);
    EXPECT_EQ(ProfileOnServer(game).totalMatchPlayed, 0);
    EXPECT_EQ(game.Server()->RoomCount(), 0);
  }

  GameDriver game;
};

// The parameter is a mode's number. Each mode is played on another tier.
class TheRoadIntoAMatch : public Matchmaking, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Mode, TheRoadIntoAMatch, testing::Range(0, kGameModeCount));

TEST_P(TheRoadIntoAMatch, LeadsToTheChosenTierAndMode) {
  // Mode 1, for example, is played on tier 2 for a fee of 1000: the prize reads 2000, twice the
  // fee, and 3000 - 1000 = 2000 coins are left once the match has begun. The array holds one fee
  // for each mode, so a further mode needs a further entry here.
  const int mode = GetParam(), tier = mode + 1, fee = std::array{400, 1000, 2500}[mode];
  Arrive();
  OpenTiers(game);
  ChooseMode(game, static_cast<GameModes>(mode));
  StartSearch(game, tier);
  EXPECT_EQ(game.TextOf("ownCard"), "Robin");
  EXPECT_THAT(game.TextOf("ownStake"), HasSubstr(engine::LocaliseNumber(fee)));
  EXPECT_EQ(game.TextOf("prize"), engine::LocaliseNumber(2 * fee));
  game.PressKey(' ');
  game.Wait(2);
  EXPECT_TRUE(game.IsShown("portraitReel")) << "the space bar is for developers";

  game.WaitFor("modeAnnouncement");
  EXPECT_EQ(game.Find("modeName").As<engine::Text>().GetText(),
            fmt::format("<b>GAME MODE<color=#C3FD50><br><size=50>{}</color><br>",
                        GameModeContent::GetGameModeHeader(mode)));
  game.WaitUntilGone("portraitReel");
  EXPECT_EQ(game.TextOf("opponentCard"), UIData::OName);
  EXPECT_EQ(game.Find("opponentCard/portrait").As<engine::Image>().GetPicture(), UIData::opponentProfile);
  // The comparison above would also hold if the card and UIData both had the default face, so that
  // case is ruled out here.
  EXPECT_NE(UIData::opponentProfile, engine::Picture::Load(NonRetina::defaultProfile));

  WaitForMatch(game);
  EXPECT_EQ(GameModeData::currentGameMode, static_cast<GameModes>(mode));
  EXPECT_EQ(UIData::playerDetails.currentCoins, kCoins - fee);
  EXPECT_EQ(game.Server().CountRequests("update_busy_status_by_id"), 1);
  for (const char* event :
       {"game_tier_selected_event", "user_matching_started_event", "user_match_found_event"}) {
    EXPECT_EQ(LoggedEvents(event).size(), 1u) << event;
  }
}

// The opponent's picture is the match's and the result's too: one that comes only once the search's scene has
// gone is still kept for them, and the scoreboard of the match shows it as it comes.
TEST_F(Matchmaking, AnOpponentsPictureThatComesLateIsStillKept) {
  Arrive();
  // The picture is asked for when the opponent is found, so the delay has to be set before the
  // search. Twelve seconds must outlast the way to the pause button, for the checks below expect
  // the default face to be still there at that point.
  platform::Get<platform::LocalPictureStorage>().responder.delay = 12;
  OpenTiers(game);
  StartSearch(game);
  WaitForMatch(game);
  game.WaitFor("pauseButton");
  const auto scoreboardPicture = [&] {
    return game.Find("opponentCard/avatarPicture").As<engine::Image>().GetPicture();
  };
  const engine::Picture fallback = engine::Picture::Load(NonRetina::defaultProfile);
  EXPECT_EQ(UIData::opponentProfile, fallback);
  EXPECT_EQ(scoreboardPicture(), fallback);
  game.WaitUntil([&] { return UIData::opponentProfile != fallback; }, 15);
  EXPECT_EQ(scoreboardPicture(), UIData::opponentProfile);
}

// A picture may come so late that its match has been given up and the next one found by then. It is the
// first opponent's, and the next match's scoreboard keeps to the next opponent's own picture, or to the
// default face until that has come.
struct PictureOfAGivenUpMatch {
  const char* name;
  float first, next;  // Seconds after each is asked for until it comes; below 0 never.
};

class APictureThatComesInTheNextMatch : public Matchmaking,
                                        public testing::WithParamInterface<PictureOfAGivenUpMatch> {
 protected:
  // Both fields are written on every call, so neither the delay nor the stall that was set for one
  // opponent carries over to the next.
  void AskAfter(float seconds) {
    auto& responder = platform::Get<platform::LocalPictureStorage>().responder;
    responder.stalls = seconds < 0;
    responder.delay = seconds;
  }

  engine::Picture Scoreboard() {
    return game.Find("opponentCard/avatarPicture").As<engine::Image>().GetPicture();
  }
};

INSTANTIATE_TEST_SUITE_P(Case, APictureThatComesInTheNextMatch,
                         testing::Values(PictureOfAGivenUpMatch{"WhoseOwnNeverComes", 30, -1},
                                         PictureOfAGivenUpMatch{"BeforeItsOwn", 30, 40},
                                         PictureOfAGivenUpMatch{"AfterItsOwn", 30, 10}),
                         [](const auto& info) { return info.param.name; });

TEST_P(APictureThatComesInTheNextMatch, IsNotShownThere) {
  const auto [first, next] = std::pair{GetParam().first, GetParam().next};
  Arrive();
  AskAfter(first);
  // Each picture is asked for as its opponent is found, between the search's start and the match's.
  const double searched = engine::RealTime();
  EnterMatch(game);
  // The request for the first picture falls between the two clock readings, so that picture comes
  // no earlier than searched + first and no later than found + first. The earlier bound serves the
  // assertion below, the later one the end of the watch.
  const double found = engine::RealTime();
  game.WaitFor("pauseButton");
  game.Tap("pauseButton");
  game.Tap("quitButton");
  game.Tap("quitButton");
  WaitForHome(game);

  AskAfter(next);
  EnterMatch(game);
  const double foundAgain = engine::RealTime();
  game.WaitFor("pauseButton");
  // If this fails, the run was too slow to say anything about a picture that comes in the wrong
  // match, so the test stops here instead of passing for no reason.
  ASSERT_LT(engine::RealTime(), searched + first) << "the first picture came before the next match";

  // What the next match took for its opponent's picture, and what its scoreboard showed, one change after the
  // other, until both pictures have come.
  std::vector<engine::Picture> taken, shown;
  const auto note = [](std::vector<engine::Picture>& changes, const engine::Picture& picture) {
    // Only changes are recorded. A picture that stays up for a hundred frames makes one entry, and
    // a wrong one that shows only briefly between two frames of the right one still makes its own.
    if (changes.empty() || changes.back() != picture) changes.push_back(picture);
  };
  // The latest moment at which either picture can come, and a second more. With found at 20,
  // foundAgain at 45, first 30 and next 40 that is max(50, 85) + 1 = 86. A picture that never
  // comes has -1, which counts as 0 here.
  const double end = std::max(found + first, foundAgain + std::max(next, 0.0f)) + 1;
  game.WaitUntil(
      [&] {
        note(taken, UIData::opponentProfile);
        note(shown, Scoreboard());
        // The condition samples both pictures each time it is asked and turns true only when the
        // time is up. The limit passed below lies a second later, so the wait ends by the
        // condition and not by running out.
        return engine::RealTime() > end;
      },
      end - engine::RealTime() + 1);
  const engine::Picture fallback = engine::Picture::Load(NonRetina::defaultProfile);
  using Changes = testing::Matcher<const std::vector<engine::Picture>&>;
  // A picture of the first opponent would add an entry: a second one where the own picture never
  // comes, a third one where it does. Both lists therefore fail on it, whichever of the two
  // pictures comes first.
  const Changes expected = next < 0 ? Changes(testing::ElementsAre(fallback))
                                    : Changes(testing::ElementsAre(fallback, testing::Ne(fallback)));
  EXPECT_THAT(taken, expected);
  EXPECT_THAT(shown, expected);
  // The matchers accept any picture but the default one, so this ties the scoreboard's last
  // picture to the one kept in UIData.
  EXPECT_EQ(taken.back(), shown.back());
}

// A friendly match against a friend that a bot stands in for leaves its mark behind; the next tier match is
// no such match, and its bot shows his own picture.
TEST_F(Matchmaking, ATierBotAfterAFriendlyOneAgainstABotShowsHisPicture) {
  Arrive();
  // The mark is set by hand in place of a whole friendly match, and after the login, just before
  // the tiers are opened.
  UIData::isAsyncBotMatch = true;
  OpenTiers(game);
  StartSearch(game);
  game.WaitUntilGone("portraitReel");
  // Without a bot as the opponent the picture would prove nothing about the mark, so this is an
  // assertion and not an expectation.
  ASSERT_TRUE(DataManager::GamePlayData::IsBotGame);
  EXPECT_NE(UIData::opponentProfile, engine::Picture::Load(NonRetina::defaultProfile));
}

TEST_F(Matchmaking, ACancelledSearchCostsNothingAndCanBeRepeated) {
  SearchInVain();
  // At 10.5 seconds the countdown has reached 0 but the button is not there yet; it has to come
  // shortly afterwards for the tap to succeed.
  game.Wait(10.5f);
  EXPECT_EQ(game.TextOf("searchCountdown"), "0s");
  EXPECT_FALSE(game.IsShown("cancelSearchButton"));
  game.Tap("cancelSearchButton", 1);
  game.Wait(0.2f);
  EXPECT_TRUE(GameSceneManager::IsIn(GAME_START));
  ExpectHomeWithNothingLost();
  EXPECT_FALSE(game.Shows("Unable to find a match"));
  EXPECT_EQ(LoggedEvents("match_cancel_button_event").size(), 1u);

  // The second search needs an opponent, so the 1000 seconds from SearchInVain give way to one.
  // Reaching the match shows that the cancelled search left nothing in the way of a new one.
  game.Server()->Settings().botWaitSeconds = 1;
  EnterMatch(game);
}

TEST_F(Matchmaking, AnUnansweredCancelLeavesAfterThreeSeconds) {
  SearchInVain();
  game.WaitFor("cancelSearchButton");
  // The long delay is in force only around the tap, so it holds back the answer to the cancel and
  // not the requests that the way home needs. The two waits then enclose the three seconds: still
  // searching at 2.7, at home by 3.2.
  game.Server().DelayReplies(60);
  game.Tap("cancelSearchButton");
  game.Server().DelayReplies(0);
  game.Wait(2.7f);
  EXPECT_TRUE(GameSceneManager::IsIn(MATCH_MAKING));
  game.Wait(0.5f);
  EXPECT_TRUE(GameSceneManager::IsIn(GAME_START));
  ExpectHomeWithNothingLost();
}

TEST_F(Matchmaking, APairingThatCrossesTheCancelWins) {
  SearchInVain();
  game.WaitFor("cancelSearchButton");
  // The server pairs within the two frames, as the bot wait is now 0, but its message takes a
  // second to arrive. The cancel is tapped in between, when the client does not know of the
  // pairing yet. The match must start, and the cancel must not be logged as one.
  game.Server().DelayReplies(1);
  game.Server()->Settings().botWaitSeconds = 0;
  game.Frames(2);
  game.Tap("cancelSearchButton");
  game.Server().DelayReplies(0);
  WaitForMatch(game);
  EXPECT_EQ(LoggedEvents("match_cancel_button_event").size(), 0u);
}

TEST_F(Matchmaking, ASearchThatFindsNobodyEndsAtHomeWithAnApology) {
  SearchInVain();
  // Together with the wait of one second below this puts the time-out between 20.5 and about 21.5
  // seconds after the search began.
  game.Wait(20.5f);
  EXPECT_TRUE(GameSceneManager::IsIn(MATCH_MAKING));
  game.WaitForText("Unable to find a match", 1);
  ExpectHomeWithNothingLost();
}

TEST_F(Matchmaking, AClientThatIsStillConnectingAtTheTimeOutNeverJoins) {
  Arrive();
  OpenTiers(game);
  // Until the logout has been answered, and no further.
  game.Server().onRequest = [&](const std::string&) {
    // Setting the delay through a callback lets the request that called the hook be answered at
    // the old speed; only replies after it are 25 seconds late. That is longer than the search
    // lasts, so the client is still connecting when the search gives up.
    engine::After(nullptr, 0, [&] { game.Server().DelayReplies(25); });
  };
  StartSearch(game);
  game.Wait(1);
  // The hook goes first, or another request would bring the delay of 25 seconds back after it has
  // been reset.
  game.Server().onRequest = {};
  game.Server().DelayReplies(0);
  game.WaitForText("Unable to find a match", 21);
  // The delayed replies arrive about 26 seconds after the start, some time after the apology. The
  // wait goes past that point, so a client that still acted on them would be caught asking to
  // join.
  game.Wait(15);
  EXPECT_EQ(game.Server().CountRequests("join_room"), 0);
  ExpectHomeWithNothingLost();
}

TEST_F(Matchmaking, AConnectionLostDuringTheSearchEndsAtHome) {
  SearchInVain();
  game.Wait(2);
  game.Server().DropConnections();
  game.Tap("cancelSearchButton");
  ExpectHomeWithNothingLost();
}

TEST_F(Matchmaking, AConnectionLostBetweenPairingAndMatchRestartsAndCostsNothing) {
  Arrive();
  OpenTiers(game);
  StartSearch(game);
  game.WaitFor("modeAnnouncement");
  // The fee is already off the client's count here, 3000 - 400 = 2600. Without this the full 3000
  // at the end would not show that anything was given back.
  ASSERT_EQ(UIData::playerDetails.currentCoins, kCoins - 400);
  game.Server().DropConnections();
  game.WaitUntil([] { return GameSceneManager::IsIn(LOADING); });
  ExpectHomeWithNothingLost();
}

TEST_F(Matchmaking, APairingIsCheckedAndReadFromTheRightSide) {
  SearchInVain();
  game.Wait(2);
  // The player, Robin, is in the fields that end in 2. His coins must become 2600 from cC2 and not
  // 5 from cC1, while the opponent's level, 33, comes from pl1. The name with a tag in it has to
  // reach the card as plain text, and the -4 among the attributes must not be shown.
  wire::Object pairing{{"pi", 1},   {"t", 1},       {"cgm", 7},  {"pn1", "<b>Max"},          {"pn2", "Robin"},
                       {"pl1", 33}, {"cC2", 2600L}, {"cC1", 5L}, {"at1", std::vector{9, -4}}};
  LogCapture log;
  game.Server().Push("opponent_joined", pairing);
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("searchCountdown")) << "there is no such mode";
  EXPECT_EQ(UIData::playerDetails.currentCoins, kCoins);

  game.Server().Push("opponent_joined", pairing.Put("cgm", 2));
  game.WaitUntilGone("portraitReel");
  EXPECT_EQ(game.TextOf("opponentCard"), "<b>Max");
  EXPECT_EQ(UIData::playerDetails.currentCoins, 2600);
  EXPECT_EQ(UIData::opponentDetails.level, 33);
  EXPECT_TRUE(DataManager::GamePlayData::IsMyTurn);
  EXPECT_THAT(game.TextOf("attributeRow0"), HasSubstr("9"));
  EXPECT_THAT(game.TextOf("attributeRow1"), Not(HasSubstr("-4")));
}

TEST_F(Matchmaking, AFriendlySearchNamesBothPlayersAndEndsWhenTheFriendStaysAway) {
  Arrive();
  // These fields stand in for a challenge that has been accepted. They have to be filled before
  // TierSelection, as the join request checked below carries their values.
  UIData::isFriendlyMatch = true;
  UIData::challengeInitiatedID = "friend";
  UIData::challengeKey = "secret-key";
  UIData::friendsData = {.friends = {{.friendCategory = FriendInfo::kBotCategory, .userId = "friend"}}};
  // Capturing starts before the search, so the check that the challenge key never gets into the
  // log covers the join request as well.
  LogCapture log;
  GamePlayLogin::TierSelection(1);
  game.WaitUntil([&] { return game.Server().CountRequests("join_room") == 1; });

  const wire::Object request = game.Server().Requests("join_room").front();
  EXPECT_EQ(request.GetString("gid"), "friendly");
  EXPECT_EQ(request.GetString("challenge_key"), "secret-key");
  EXPECT_EQ(request.GetString("challenge_initiated_id"), "friend");
  EXPECT_EQ(request.GetString("challenged_id"), kKnownUserId);
  EXPECT_TRUE(request.GetBool("ifbg"));
  EXPECT_EQ(game.TextOf("prize"), "0");
  EXPECT_FALSE(log.Contains("secret-key"));

  game.Server().Push("friend_did_not_join", {});
  ExpectHomeWithNothingLost();
}

TEST(SimpleSearchTour, NeverShowsAPictureTwiceRunningAndStopsOnTheOpponent) {
  GameDriver game({.scene = "Empty"});
  game.Frames(3);
  const engine::Object screen = engine::Instantiate("Prefabs/MatchMaking/SimpleSearch");
  const engine::Image frame = screen.Property("opponentPicture");
  for (int flip = 0; flip < 30; ++flip) {
    const engine::Picture before = frame.GetPicture();
    UserImage::GetInstance()->ChangeImage();
    EXPECT_NE(frame.GetPicture(), before);
  }
  // A countdown that reads 58 after more than a minute has gone round and begun again instead of
  // stopping at zero. The same text is expected two seconds after the timer is stopped, which
  // shows that it then stands still.
  game.Wait(61.5f);
  game.Screenshot("simple_search");
  const std::string countdown = fmt::format("{} 58", engine::Localise("WAITING_FOR_OPPONENT"));
  EXPECT_TRUE(game.Shows(countdown));

  // The name and the picture are static and have to be set before the timer is stopped, for the
  // screen comes to rest on them.
  DataSmartfox::oppontName = "Max";
  DataSmartfox::oppontImage = engine::Picture::Load("Sprites/Icons/ball");
  UserImage::GetInstance()->StopMatchMakingTimer();
  game.Wait(2);
  EXPECT_EQ(frame.GetPicture(), DataSmartfox::oppontImage);
  EXPECT_TRUE(game.Shows("Max"));
  EXPECT_TRUE(game.Shows(countdown));
}

}  // namespace
