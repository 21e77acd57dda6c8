/*
 * Plays matches to their end and checks what the result screen shows, pays and sends, down to the
 * account at home and after a restart. Most tests go from login through a match to the result; the
 * staged ones write the outcome straight into the session's static data and open the screen
 * themselves, which gives them cases that are hard to play for. Sums are compared on the coin
 * counter, in the client's data and on the server. The rewards have to be watched before their
 * final texts are read. The last tests take the dial's tables alone, without a game.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "engine/assets/localisation.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "online_match/result/gauge/gauge_multiplier.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"
#include "support/game/practice_flows.h"
#include "support/game/result_flows.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using namespace DataManager;
using namespace NetworkConstants;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

// The sum must agree in three places: the counter on screen, the client's profile and the
// server's. A payment that reached only one side fails here. The counter is read first, so a
// screen that has it must be open.
void ExpectAccount(GameDriver& game, int coins, int xp) {
  EXPECT_EQ(game.TextOf("coinCounter"), engine::LocaliseNumber(coins));
  for (const UserDetails& profile : {UIData::playerDetails, ProfileOnServer(game)}) {
    EXPECT_EQ(profile.currentCoins, coins);
    EXPECT_EQ(profile.userXP, xp);
  }
}

// ---- From the launch to the next launch

struct Journey {
  const char* name;
  GameModes mode;
  Outcome outcome;
};
// GoogleTest finds this by argument-dependent lookup and prints the name with the parameter. The
// suite has no name generator, so its tests are only numbered and this is what tells them apart in
// a report.
void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.name; }

using WholeJourney = testing::TestWithParam<Journey>;

TEST_P(WholeJourney, PaysWhatItShowsAndKeepsItOverARestart) {
  const TemporaryFolder folder;
  const bool won = GetParam().outcome == Outcome::Win;
  // The other modes are for veterans.
  const int level = GetParam().mode == GameModes::CLASSIC ? 1 : 10;
  const int xpBefore = level == 1 ? 10 : 2710;
  // The player starts with 2000 coins and pays 400 for tier 1. A win brings the pot of 800, so
  // 2000 - 400 + 800 = 2400; a loss leaves 1600. The experience to start from is chosen so that
  // neither gain reaches the next level, whose panel would come in between.
  const int gain = won ? 60 : 20;
  const int coins = won ? 2400 : 1600;

  // The match and the restart run in processes of their own, so static data cannot carry the
  // account across. What the second run finds must come out of the shared folder, which is made
  // outside both and outlives them.
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path()});
    ReachHome(game, [&](server::Player& player) {
      player.profile.level = level;
      player.profile.userXP = xpBefore;
    });
    EnterMatch(game, 1, GetParam().mode);
    PlayMatch(game, GetParam().outcome);
    WaitForResult(game);
    // The top bar shows what the player holds now; the pot's flight is the result panel's.
    EXPECT_EQ(game.TextOf("coinCounter"), engine::LocaliseNumber(coins));
    game.WaitFor("pot");
    EXPECT_THAT(game.TextOf("pot"), EndsWith("800"));
    EXPECT_FALSE(game.IsShown("levelUp"));

    WatchRewards(game);
    EXPECT_EQ(game.TextOf("verdict"), won ? "You win!" : "You lose");
    EXPECT_EQ(game.IsShown("ownCard/winnerBadge"), won);
    EXPECT_EQ(game.IsShown("opponentCard/winnerBadge"), !won);
    EXPECT_THAT(game.TextOf(won ? "ownWinnings" : "opponentWinnings"), EndsWith("800"));
    EXPECT_EQ(game.TextOf("xpReward"), fmt::format("+{} XP", gain));
    EXPECT_EQ(game.IsShown("bagReward"), won);
    EXPECT_EQ(game.IsShown("medalReward"), won);
    EXPECT_EQ(game.IsShown("dial"), won);
    EXPECT_FALSE(game.IsShown("rematchButton"));
    ExpectAccount(game, coins, xpBefore + gain);

    GoHomeFromResult(game);
    ExpectAccount(game, coins, xpBefore + gain);
    EXPECT_EQ(game.Server().CountRequests(GO_HOME), 1);
    EXPECT_EQ(game.Server().CountRequests(SEND_REQUEST_FROM_BOT), 1);
    EXPECT_THAT(LoggedEvents("xp_event"), ElementsAre(EndsWith(fmt::format("={}", gain))));
    // The blank after the number belongs to the check: without it a turn count of 1 would also
    // match an event that says 12.
    EXPECT_THAT(LoggedEvents("game_ended_event"),
                ElementsAre(HasSubstr(fmt::format("game_end_turn_count={} ", LastMatch::turnCount))));
    EXPECT_THAT(LoggedEvents("rematch_button_clicked_event"), SizeIs(1));
  });
  RunInOwnProcess([&] {
    GameDriver game({.dataFolder = folder.Path()});
    WaitForHome(game);
    ExpectAccount(game, coins, xpBefore + gain);
  });
}

INSTANTIATE_TEST_SUITE_P(Of, WholeJourney,
                         testing::Values(Journey{"ClassicWin", GameModes::CLASSIC, Outcome::Win},
                                         Journey{"ClassicLoss", GameModes::CLASSIC, Outcome::Lose},
                                         Journey{"BullsEyeWin", GameModes::BULLS_EYE, Outcome::Win},
                                         Journey{"TwoInARowLoss", GameModes::TWO_IN_ROW, Outcome::Lose}));

// ---- After a real match

class Result : public testing::Test {
 protected:
  // Returns as soon as the match is over. The caller still has to wait for the result or watch its
  // rewards before reading the screen.
  void Play(Outcome outcome, const std::function<void(server::Player&)>& edit = {}) {
    ReachHome(game, edit);
    EnterMatch(game);
    PlayMatch(game, outcome);
  }

  GameDriver game;
};

TEST_F(Result, ALevelUpHandsOverItsGemsOnceAndIgnoresTheSpaceBar) {
  Play(Outcome::Win, [](server::Player& player) {
    // A win brings 60, so 90 becomes 150. Level 1 ends at 100, and the 50 left over fill a third
    // of the 150 that level 2 takes, which is the fill expected below.
    player.profile.userXP = 90;
    player.profile.xpFill = 90;
  });
  WaitForResult(game);
  EXPECT_EQ(game.TextOf("newLevel"), "1");
  EXPECT_EQ(game.TextOf("levelShield"), "1");
  // Pressed while the panel still shows the old level. The key must neither skip the panel nor
  // collect the gems, so the counter has to stand at 25 until they are collected and at 35
  // afterwards.
  game.PressKey(' ');
  game.WaitFor("collectButton");
  EXPECT_EQ(game.TextOf("newLevel"), "2");
  EXPECT_EQ(base::Trim(game.TextOf("levelReward")), "10");
  // They join the bar when they are collected.
  EXPECT_EQ(game.TextOf("gemCounter"), "25");
  EXPECT_FALSE(game.CanTap("resultScreen/homeButton"));

  WatchRewards(game);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("levelShield"), "2");
  EXPECT_NEAR(game.Find("xpFill").As<engine::Image>().FillAmount(), 50.0f / 150, 0.01f);
  EXPECT_EQ(game.TextOf("gemCounter"), "35");
  EXPECT_EQ(ProfileOnServer(game).cash, 35);
  EXPECT_THAT(LoggedEvents("level_up_event"), SizeIs(1));
}

TEST_F(Result, TheGaugePaysOnceHoweverQuicklyItIsTappedAndThenShowsWhatItPaid) {
  Play(Outcome::Win);
  WatchRewards(game);
  // The prize stays written as its coins go to the winner.
  EXPECT_EQ(base::Trim(game.TextOf("pot")), "800");
  const auto pointer = engine::Find<PointerRotator>();
  // Zero is the middle of the dial, where the factor is 3.5. Four degrees either way stay well
  // inside that section, so the pointer cannot slip into the next one before the first tap.
  game.WaitUntil([&] { return std::abs(pointer->CurrentRotation()) < 4; });
  for (int tap = 0; tap < 8; ++tap) game.Tap("getMoreButton");
  EXPECT_EQ(game.TextOf("getMoreButton"), "Get 3.5x");
  // The bonus is written as the whole, 800 x 3.5 = 2800. Since 800 of it has been paid with the
  // win, the ad adds 2000 and the account goes from 2400 to 4400. Until the ad has been watched
  // the coins stay at 2400.
  EXPECT_EQ(game.TextOf("bonusAmount"), "2,800");
  EXPECT_EQ(UIData::playerDetails.currentCoins, 2400);

  WatchRewardedAd(game);
  // The place is kept as a fraction of the screen and tapped by position, so the taps land there
  // whether or not the button still accepts them. None of them may open a second ad.
  const Vec2 button = game.Find("getMoreButton").Position() / game.Find("resultScreen").Size();
  for (int tap = 0; tap < 6; ++tap) {
    game.TapAt(button);
    game.Wait(0.1f);
    ASSERT_FALSE(game.IsShown("FullScreenAd"));
  }
  EXPECT_THAT(game.TextOf("ownWinnings"), EndsWith("2,800"));
  game.WaitForText("+2,000");
  EXPECT_FALSE(game.CanTap("getMoreButton"));
  ExpectAccount(game, 4400, 60);
  EXPECT_EQ(game.Server().CountRequests(COINS_DELTA_CHANGE_UPDATE), 1);
  GoHomeFromResult(game);
  ExpectAccount(game, 4400, 60);
}

// The pointer stops where the finger touches the button, and the factor shown then is the one paid, however
// long the finger stays down.
TEST_F(Result, TheGaugePaysTheFactorShownAsTheFingerComesDown) {
  Play(Outcome::Win);
  WatchRewards(game);
  const auto pointer = engine::Find<PointerRotator>();
  // Just short of the middle's x3.5, sweeping towards it.
  float before = pointer->CurrentRotation();
  // The pointer is caught on its way up, in the section for 3 and close to the one for 3.5. One
  // that ran on under the finger would then reach the higher factor, whereas on its way down it
  // would stay in the section for longer and hide the mistake.
  game.WaitUntil([&] {
    const float at = pointer->CurrentRotation();
    const bool rising = at > before;
    before = at;
    return rising && at > -40 && at < -30;
  });
  const std::string shown = game.TextOf("getMoreButton");
  const float stoppedAt = pointer->CurrentRotation();
  const Vec2 button = game.PointOf("getMoreButton");
  game.TouchDown(button);
  // The finger stays down long enough for a pointer that had not stopped to move visibly; the
  // angle must be the very same as before.
  game.Wait(0.3f);
  EXPECT_FLOAT_EQ(pointer->CurrentRotation(), stoppedAt);
  game.TouchUp(button);
  EXPECT_EQ(game.TextOf("getMoreButton"), shown);
  EXPECT_EQ(shown, "Get 3x");
  WatchRewardedAd(game);
  // 800 x 3 = 2400, less the 800 already paid, makes 1600, and 2400 + 1600 = 4000.
  game.WaitForText("+1,600");
  ExpectAccount(game, 4000, 60);
}

// The dial and its button write a factor with the decimal mark of the language on show.
TEST_F(Result, TheGaugeWritesItsFactorsAsTheLanguageDoes) {
  ReachHome(game);
  // The language is changed before the match, so the result screen is built in it. German has a
  // comma in 3,5 and a point in 2.800, so the two marks cannot be mistaken for each other.
  ASSERT_TRUE(engine::SelectLocale("de"));
  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  WatchRewards(game);
  EXPECT_THAT(game.VisibleTexts(), testing::IsSupersetOf({"2x", "2,5x", "3x", "3,5x"}));
  const auto pointer = engine::Find<PointerRotator>();
  game.WaitUntil([&] { return std::abs(pointer->CurrentRotation()) < 4; });
  game.Tap("getMoreButton");
  EXPECT_EQ(game.TextOf("getMoreButton"), "Hol dir 3,5x");
  EXPECT_EQ(game.TextOf("bonusAmount"), "2.800");
}

// A player takes his time over the result. The screen waits for his choice after a refund, and the login
// calendar that fell due meanwhile waits for his way home.
TEST(ResultAfterARefund, WaitsForPlayAgainAndTheCalendarForHome) {
  GameDriver game({.offersDailyRewards = true});
  // The third match brings the calendar.
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 2; });
  EnterMatch(game);
  PlayMatch(game, Outcome::Lose);
  WatchRewards(game);
  game.Tap("getMoreButton");
  WatchRewardedAd(game);
  game.WaitForText("+400");
  // Long enough to show that the screen does not leave by itself once the refund is paid. The
  // loser gets his fee back, 1600 + 400 = 2000, and the button keeps the sum but can no longer be
  // tapped.
  game.Wait(4);
  EXPECT_EQ(base::Trim(game.TextOf("getMoreButton")), "+400");
  EXPECT_FALSE(game.CanTap("getMoreButton"));
  ExpectAccount(game, 2000, 20);

  game.Tap("playAgainButton");
  WaitForMatch(game);
  EXPECT_FALSE(game.IsShown("dailyRewards"));
  PlayMatch(game, Outcome::Win);
  GoHomeFromResult(game);
  game.WaitFor("dailyRewards");
  // The second match costs 400 and brings 800, so 2000 becomes 2400, and the experience is 20 for
  // the loss and 60 for the win.
  ExpectAccount(game, 2400, 80);
}

// A first match won and its rewards counted, until the result's offer of a free card can be taken.
void WinAFirstMatchAndWaitForTheOffer(GameDriver& game) {
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 0; });
  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  WatchRewards(game);
  game.WaitFor("rewardPopup/rewardButton", 5);
}

// Now and then the result offers a free card as well, for an ad; it comes over the result once its rewards
// have been counted, and the result is still there when it has been taken.
TEST(ResultFreeReward, ACardOfferComesOverTheResultAndItsAdPaysIt) {
  GameDriver game({.offersFreeRewards = true});
  // After one match every offer is an attribute card.
  WinAFirstMatchAndWaitForTheOffer(game);
  EXPECT_TRUE(game.IsShown("resultScreen"));
  // The cards of all four attributes are added up, because the test does not depend on which of
  // them the offer gives; the total must rise by exactly one.
  const auto Cards = [](const UserPlayingAttributes& a) {
    return a.power.cards + a.accuracy.cards + a.curve.cards + a.goalKeeping.cards;
  };
  const int before = Cards(UIData::playerDetails.userPlayingAttributes);
  game.Wait(0.8f);
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("rewardPopup");
  EXPECT_EQ(Cards(UIData::playerDetails.userPlayingAttributes), before + 1);
  EXPECT_EQ(game.Server().CountRequests("cFreeR"), 1);
  // The client counts the card at once. The second is for the server, whose profile is compared
  // next.
  game.Wait(1);
  EXPECT_EQ(Cards(ProfileOnServer(game).userPlayingAttributes), before + 1);
  EXPECT_TRUE(game.CanTap("resultScreen/homeButton"));
  // Home offers nothing more within the pause.
  GoHomeFromResult(game);
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
}

TEST(ResultFreeRewardTour, TheOfferOverTheResult) {
  GameDriver game({.offersFreeRewards = true});
  WinAFirstMatchAndWaitForTheOffer(game);
  game.Wait(0.8f);
  game.Screenshot("result_free_reward_offer");
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("rewardPopup");
  game.Wait(0.5f);
  game.Screenshot("result_free_reward_taken");
}

TEST_F(Result, AnAdClosedEarlyPaysNothingAndALoserMayTryAgainAndPlayOn) {
  Play(Outcome::Lose);
  WatchRewards(game);
  game.Tap("getMoreButton");
  game.Tap("FullScreenAd/Close");
  // Time for a payment that should not come. The account stays at 1600, and the button must still
  // work for a second try.
  game.Wait(2);
  ExpectAccount(game, 1600, 20);

  game.Tap("getMoreButton");
  WatchRewardedAd(game);
  // With coins still in the air, and the way home about to be taken.
  game.Tap("playAgainButton");
  WaitForMatch(game);
  PlayMatch(game, Outcome::Win);
  GoHomeFromResult(game);
  // The refund counts although the screen was left at once: 1600 + 400 - 400 + 800 = 2400. Had it
  // been lost on the way out, 2000 would be left.
  ExpectAccount(game, 2400, 80);
}

// A lost connection starts the game over under the ad, and takes the result screen with it: the next login
// claims what the ad brought, and no later one claims it again.
TEST_F(Result, TheCoinsOfAnAdWatchedAsTheServerIsLostArePaidAfterTheRestartAndOnce) {
  Play(Outcome::Lose);
  WatchRewards(game);
  game.Tap("getMoreButton");
  game.WaitFor("FullScreenAd");
  // The connection goes while the ad is on show, so the refund is earned when the screen that
  // asked for it can no longer pay it.
  game.Server().DropConnections();
  WatchRewardedAd(game);
  WaitForHome(game);
  game.WaitUntil([] { return UIData::playerDetails.currentCoins == 2000; });
  ExpectAccount(game, 2000, 20);

  game.Server().DropConnections();
  // Home is still the current scene just after the connection is dropped. Without waiting for it
  // to go, WaitForHome could be satisfied by the old one and the second login would not be tested.
  game.WaitUntil([] { return !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_START); });
  WaitForHome(game);
  game.Wait(2);
  ExpectAccount(game, 2000, 20);
  EXPECT_EQ(game.Server().CountRequests(COINS_DELTA_CHANGE_UPDATE), 1);
}

TEST_F(Result, LeavingDropsAnOfferThatWasAboutToBeMade) {
  Play(Outcome::Win);
  WatchRewards(game);
  game.Tap("getMoreButton");
  // The tap has been accepted but its ad is not open yet. Going home now must call it off, so
  // neither an ad nor a bonus follows.
  game.Wait(0.9f);
  GoHomeFromResult(game);
  EXPECT_FALSE(game.IsShown("FullScreenAd"));
  ExpectAccount(game, 2400, 60);
}

TEST_F(Result, APlayerWhoCannotPayForAnotherMatchIsOfferedCoinsAndCanStillGoHome) {
  // Exactly one fee, so the lost match leaves nothing for another. Closing the offer of coins must
  // lead back to the result and not out of it.
  Play(Outcome::Lose, [](server::Player& player) { player.profile.currentCoins = 400; });
  WatchRewards(game);
  game.Tap("playAgainButton");
  game.Tap("closeButton");
  EXPECT_TRUE(GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_END));
  GoHomeFromResult(game);
  ExpectAccount(game, 0, 20);
}

TEST_F(Result, ChatAndTheFriendRequestWaitForASlowLobby) {
  Play(Outcome::Win);
  // Slow replies keep the player out of the lobby while he taps. The assertion further down makes
  // sure of that, since otherwise nothing would have to wait. Both messages must go out later,
  // once each, though his own bubble speaks at once.
  game.Server().DelayReplies(0.8);
  WaitForResult(game);
  game.Tap("addFriendButton");
  game.Tap("resultScreen/chatButton");
  game.Tap("chat1");
  ASSERT_FALSE(UILogin::Instance()->IsInLobby());
  EXPECT_EQ(game.TextOf("resultScreen/ownBubble"), "Let's be friends");

  game.WaitForText("Sent");
  game.Server().DelayReplies(0);
  EXPECT_FALSE(game.CanTap("addFriendButton"));
  game.Wait(1);
  EXPECT_EQ(game.Server().CountRequests(SEND_FRIEND_REQUEST), 1);
  ASSERT_EQ(game.Server().CountRequests(GAME_END_CHAT), 1);
  EXPECT_EQ(game.Server().Requests(GAME_END_CHAT)[0].GetInt(CHAT_ID), 1);

  // The unknown 99 comes last on purpose: it must leave the text of message 2 standing and neither
  // clear nor replace it.
  for (const int id : {2, 99}) game.Server().Push(GAME_END_CHAT, {{ACK_MESSAGE, 200}, {CHAT_ID, id}});
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("resultScreen/opponentBubble"), "Too predictable");
}

// ---- After a match that the test only describes

class StagedResult : public testing::Test {
 protected:
  static constexpr char kRival[] = "rival";

  // The session is written after the login, which fills the player's details. Earlier and present
  // details start out equal, so the screen has no gain to show; a test then changes only what it
  // is about. The result is a win on tier 1 without a bag.
  StagedResult() {
    ReachHome(game);
    UIData::previousPlayerDetails = UIData::playerDetails;
    UIData::OUserId = kRival;
    UIData::tierNumber = 1;
    UIData::newBagType = LastMatch::kNoBag;
    LastMatch::GameResult = 1;
  }

  void Open() {
    GameSceneManager::Instance()->GameEnd();
    WaitForResult(game);
  }

  void OpenAfterAFriendly() {
    // Set before the screen opens, which treats the match as one without stakes and puts the tier
    // back to 0.
    UIData::isFriendlyMatch = true;
    Open();
    game.Wait(1);
    UIData::friendsData = FriendsDetails{.friends = {{.friendCategory = 2, .userId = kRival}}};
  }

  // Plays the server's message about a challenge. With the rival's id it is his offer; with the
  // player's own id it reports on the offer he made himself, and the flag says whether it was
  // passed on.
  void Challenge(const std::string& challenger, bool delivered) {
    game.Server().Push(
        FRIEND_CHALLENGED,
        {{ACK_MESSAGE, 200}, {CHALLENGE_INITIATED_ID, challenger}, {CHALLENGE_INITIATED_STATUS, delivered}});
    game.Wait(0.3f);
  }

  GameDriver game;
};

TEST_F(StagedResult, ATopTierWinOverAFriendWithoutBagOrXp) {
  UIData::tierNumber = 4;
  UIData::friendsData = FriendsDetails{.friends = {{.userId = kRival}}};
  // The level is higher than before the match but the experience is not. That alone must not bring
  // up the panel for a new level. The friend button is missing because the rival is already in the
  // list of friends.
  UIData::playerDetails.level += 1;
  Open();
  EXPECT_FALSE(game.IsShown("levelUp"));
  WatchRewards(game);
  EXPECT_THAT(game.TextOf("ownWinnings"), EndsWith("19,000"));
  for (const char* absent : {"bagReward", "xpReward", "medalReward", "addFriendButton"}) {
    EXPECT_FALSE(game.IsShown(absent)) << absent;
  }
}

// Home after a match opens on the tiers for a player of five matches or more, and the button says so.
TEST_F(StagedResult, TheWayHomeSaysWhenItLeadsToTheTiers) {
  UIData::playerDetails.totalMatchPlayed = 5;
  // The client's count is changed above and the server's here, so that both sides agree on five
  // matches.
  game.Server()->EditPlayer(UIData::user_id,
                            [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  Open();
  game.WaitFor("resultScreen/homeButton");
  EXPECT_EQ(game.TextOf("resultScreen/homeButton"), "Tiers");
  game.Tap("resultScreen/homeButton");
  game.WaitFor("tier1");
}

TEST_F(StagedResult, FullBagSlotsAreNamed) {
  // Four bags before the match fill the slots. The win then brings no new one, and the screen has
  // to name the reason instead of leaving the reward out.
  UIData::previousPlayerDetails.bagDetails.bagsCount = 4;
  Open();
  WatchRewards(game);
  EXPECT_EQ(game.TextOf("bagReward"), "Bag slots full");
}

// With the sounds of its tabs and of its close, as at home.
TEST_F(StagedResult, TheProfileOpensOverTheResult) {
  Open();
  WatchRewards(game);
  // Starts only after the rewards, so a line about a sound can come only from the profile or from
  // closing it.
  const LogCapture log;
  game.Tap("profileButton");
  game.WaitForText("Win ratio");
  game.Tap("settingsTab");
  game.Tap("closeButton");
  EXPECT_FALSE(log.Contains("Sound: ")) << "a sound of the profile is not among the result's";
  GoHomeFromResult(game);
}

// The countdown's seconds are the language's: a Turkish player reads "sn", as on every other countdown.
TEST_F(StagedResult, TheRematchCountdownIsInThePlayersLanguage) {
  ASSERT_TRUE(engine::SelectLocale("tr"));
  OpenAfterAFriendly();
  // One second has passed in OpenAfterAFriendly when the label is read, hence 29.
  EXPECT_EQ(game.TextOf("rematchButton"), "Rövanş (29 sn)");
  ASSERT_TRUE(engine::SelectLocale("en"));
}

TEST_F(StagedResult, AFriendlyHasNoStakesAndAnUnansweredRematchRunsOut) {
  OpenAfterAFriendly();
  EXPECT_EQ(UIData::tierNumber, 0);
  EXPECT_EQ(game.TextOf("rematchButton"), "Rematch (29s)");
  game.Tap("rematchButton");
  EXPECT_FALSE(game.CanTap("rematchButton"));
  EXPECT_THAT(game.TextOf("ownBubble"), HasSubstr("rematch"));
  // The server reports that the player's own offer could not be passed on. The opponent's bubble
  // then declines, and nothing has to be taken back later, so no rejection is expected at the end.
  Challenge(kKnownUserId, false);
  EXPECT_THAT(game.TextOf("opponentBubble"), HasSubstr("Sorry"));
  ASSERT_EQ(game.Server().CountRequests(REMATCH), 1);
  EXPECT_EQ(game.Server().Requests(REMATCH)[0].GetString(CHALLENGED_ID), kRival);

  game.WaitUntilGone("rematchButton", 30);
  for (const char* absent : {"bonusGauge", "addFriendButton", "playAgainButton"}) {
    EXPECT_FALSE(game.IsShown(absent)) << absent;
  }
  EXPECT_THAT(LoggedEvents("rematch_request_send_event"), SizeIs(1));
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 0);
}

TEST_F(StagedResult, OnlyTheOpponentsOfferCanBeAccepted) {
  OpenAfterAFriendly();
  game.Tap("rematchButton");
  // An offer from a third person must not turn the waiting button into one that accepts. Only the
  // rival's makes it available again, and the next tap then accepts instead of asking a second
  // time. Leaving after that must not turn the offer down.
  Challenge("somebody else", true);
  EXPECT_FALSE(game.CanTap("rematchButton"));

  Challenge(kRival, true);
  game.Tap("rematchButton");
  GoHomeFromResult(game);
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_ACCEPTED), 1);
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 0);
}

TEST_F(StagedResult, LeavingTurnsDownAnOffer) {
  OpenAfterAFriendly();
  Challenge(kRival, true);
  GoHomeFromResult(game);
  ASSERT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 1);
  EXPECT_EQ(game.Server().Requests(CHALLENGE_REJECTED)[0].GetString(CHALLENGE_INITIATED_ID), kRival);
}

// An offer of his own that the server has passed on is taken back as he leaves, or the opponent could still
// accept it and draw him from home into the match.
TEST_F(StagedResult, LeavingTakesBackTheOwnOfferThatStands) {
  OpenAfterAFriendly();
  game.Tap("rematchButton");
  // Unlike an offer that was not delivered, this one stands on the server, so leaving has to send
  // a rejection. It names the player as the one who asked and the rival as the one who was asked.
  game.Server().Push(FRIEND_CHALLENGED, {{ACK_MESSAGE, 200},
                                         {CHALLENGE_INITIATED_ID, UIData::playerDetails.userId},
                                         {CHALLENGED_ID, kRival},
                                         {CHALLENGE_INITIATED_STATUS, true}});
  game.Wait(0.3f);
  GoHomeFromResult(game);
  ASSERT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 1);
  const wire::Object withdrawal = game.Server().Requests(CHALLENGE_REJECTED)[0];
  EXPECT_EQ(withdrawal.GetString(CHALLENGE_INITIATED_ID), UIData::playerDetails.userId);
  EXPECT_EQ(withdrawal.GetString(CHALLENGED_ID), kRival);
}

TEST_F(StagedResult, AnOwnOfferTakenUpIsNotTakenBack) {
  OpenAfterAFriendly();
  game.Tap("rematchButton");
  const std::string& me = UIData::playerDetails.userId;
  game.Server().Push(FRIEND_CHALLENGED, {{ACK_MESSAGE, 200},
                                         {CHALLENGE_INITIATED_ID, me},
                                         {CHALLENGED_ID, kRival},
                                         {CHALLENGE_INITIATED_STATUS, true}});
  // Arrives after the offer has been confirmed and ends its standing. The result screen is then
  // left for the match, and that way out must not send the rejection that going home would.
  game.Server().Push(CHALLENGE_ACCEPTED, {{ACK_MESSAGE, 200},
                                          {CHALLENGE_INITIATED_ID, me},
                                          {CHALLENGED_ID, kRival},
                                          {CHALLENGE_ACCEPTED_STATUS, true},
                                          {CHALLENGE_KEY, "key"}});
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::MATCH_MAKING); });
  game.WaitUntilGone("rematchButton");
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 0);
}

// ---- The dial

TEST(Gauge, ABorderBelongsToTheSectionThatItStarts) {
  // Each pair is an angle and its section. The dial covers -90 to 90 with both ends included, and
  // an angle outside has no section. The step from 0 to 1 falls between -61.3 and -61.2, and 90
  // still counts as section 4 although no section begins there.
  const std::pair<float, std::optional<int>> cases[] = {
      {-90.1f, {}}, {-90, 0}, {-61.3f, 0}, {-61.2f, 1}, {0, 2}, {21.6f, 3}, {63.3f, 4}, {90, 4}, {90.1f, {}}};
  for (const auto& [angle, section] : cases) EXPECT_EQ(SectionAngles::SectionAt(angle), section) << angle;
}

TEST(Gauge, AMissingFactorOrLayoutFallsBackOnThePlainest) {
  using enum MultiplierEnum;
  // The table has no X10, and its only layout carries no settings of its own.
  const GaugeMultiplierDatabase database{.multipliers = {{X2, 2}, {X3, 3}}, .multiplierConfigs = {{}}};
  EXPECT_EQ(database.GetGaugeMultiplierByType(X3).value().multiplierValue, 3);
  // Asking by type falls back on the factor 2 of X2, while the plain lookup below reports that
  // there is no such entry. A caller that must tell the two cases apart needs the plain one. The
  // request for Gold is met by the single layout.
  EXPECT_EQ(database.GetGaugeMultiplierByType(X10).value().multiplierValue, 2);
  EXPECT_FALSE(database.GetGaugeMultiplier(X10));
  EXPECT_TRUE(database.GetGaugeMultiplierConfig(MultiplierConfigEnum::Gold));
}

}  // namespace
