/*
 * Plays whole online matches against a driven server and checks scores, coins, rewards and logged
 * events, then breaks the course of a match in many ways. Matches are quit, left in the
 * background, cut off, met with silence or fed messages that make no sense. Most tests set up the
 * server before Enter, since the pairing and the first turn depend on those settings, and end by
 * comparing the coins on the client with those on the server. Matches that end early must still
 * lead out of the game scene with the stake settled.
 */
#include <gmock/gmock.h>

#include "ads_analytics/promotion/match_tracker.h"
#include "bystander.h"
#include "core/records/byte_converter.h"
#include "core/records/protocol/switch_turn.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/last_match.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "match/game_manager.h"
#include "match_fixture.h"
#include "net/connection/smart_fox_connection.h"
#include "support/game/logged_events.h"
#include "support/log_capture.h"
#include "ui/sound/audio_manager.h"
#include "wire/client.h"

namespace {

using namespace DataManager;
using enum SHOT_RESULT;
using MatchTracker::MatchStatus;
using testing::ElementsAre;

using OnlineMatch = MatchFixture;

struct WholeMatchCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  GameModes mode;
  Outcome outcome;
};

class WholeMatch : public MatchFixture, public testing::WithParamInterface<WholeMatchCase> {};

TEST_P(WholeMatch, AgainstTheBotIsScoredAndPaid) {
  const bool wins = GetParam().outcome == Outcome::Win;
  Enter(GetParam().mode);
  // Has to exist before the first shot is judged, or the counts below would fall short of the
  // turns played.
  const ResultLog log;
  PlayMatch(game, GetParam().outcome);

  EXPECT_EQ(game.TextOf(wins ? "positiveBanner" : "negativeBanner"),
            wins ? engine::Localise("WIN") : engine::Localise("LOSE"));
  // A win ends at 2000 - 400 + 800 = 2400 coins, a loss at 1600.
  ExpectCoins(kCoins - kStake + (wins ? kPrize : 0));
  EXPECT_EQ(LastMatch::MatchXPDiff, wins ? 60 : 20);
  EXPECT_EQ(UIData::newBagType != LastMatch::kNoBag, wins);
  EXPECT_THAT(LoggedEvents("kicked_event").at(0), testing::HasSubstr("player_round_count=1"));
  EXPECT_THAT(LoggedEvents("gm_tworow_event"), ElementsAre(testing::HasSubstr("bot_game=-1")));
  EXPECT_EQ(MatchTracker::GetMatchHistory(1).at(0), wins ? MatchStatus::WIN : MatchStatus::LOSS);

  // What was announced, shot by shot, adds up to the server's score.
  const int mine = GamePlayData::PlayerTotalGoals, theirs = GamePlayData::OpponentTotalGoals;
  EXPECT_EQ(std::ssize(log.results), LastMatch::turnCount);
  // BULLS_EYE announces a scoring shot as HIT, the other modes as GOAL. Both sides' shots are in
  // the log, hence the sum of both totals.
  EXPECT_EQ(std::ranges::count(log.results, GetParam().mode == GameModes::BULLS_EYE ? HIT : GOAL),
            mine + theirs);
  EXPECT_EQ(game.Server().Requests("updateLevelAndBags").at(0).GetString("player_opponent_goals"),
            fmt::format("{}-{}", mine, theirs));
  // TWO_IN_ROW has no goal count. The winner's streak must have no empty place left in it.
  if (GetParam().mode == GameModes::TWO_IN_ROW) {
    EXPECT_FALSE(game.IsShown("goals"));
    EXPECT_FALSE(game.IsShown(wins ? "playerCard/streak/empty" : "opponentCard/streak/empty"));
  } else {
    EXPECT_EQ(game.TextOf("playerCard/goals"), std::to_string(mine));
    EXPECT_EQ(game.TextOf("opponentCard/goals"), std::to_string(theirs));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeMatch,
                         testing::Values(WholeMatchCase{"ClassicWin", GameModes::CLASSIC, Outcome::Win},
                                         WholeMatchCase{"ClassicLoss", GameModes::CLASSIC, Outcome::Lose},
                                         WholeMatchCase{"BullsEyeWin", GameModes::BULLS_EYE, Outcome::Win},
                                         WholeMatchCase{"BullsEyeLoss", GameModes::BULLS_EYE, Outcome::Lose},
                                         WholeMatchCase{"TwoInARowWin", GameModes::TWO_IN_ROW, Outcome::Win},
                                         WholeMatchCase{"TwoInARowLoss", GameModes::TWO_IN_ROW,
                                                        Outcome::Lose}),
                         [](const auto& info) { return info.param.name; });

TEST_F(OnlineMatch, APlayerWhoNeverSwipesRunsOutOfTimeAndLoses) {
  game.Server()->Settings().botSkill = 1;
  Enter();
  const ResultLog log;
  struct : base::Tracked {
    int count = 0;
  } lateCalls;
  GameManager::Instance()->OnKeeperMistimed.Add(&lateCalls, [&](SaveType) { ++lateCalls.count; });
  WaitForOwnShot(game);
  const auto ticking = AudioManager::Instance()->FindLoaded("TimerLoop");
  // The ticking covers only the end of the player's time: still silent after 5.4 seconds, heard at
  // 5.9, and by 7.7 he can no longer shoot.
  game.Wait(5.4f);
  EXPECT_FALSE(ticking->IsPlaying());
  game.Wait(0.5f);
  EXPECT_TRUE(ticking->IsPlaying());
  game.Wait(1.8f);
  EXPECT_FALSE(CanShoot());
  game.WaitFor("playerCard/miss");
  EXPECT_EQ(log.results.back(), TIMEOUT);
  EXPECT_FALSE(ticking->IsPlaying());

  // A shot that he never went for may be called late: the line under the goal then tells him how to save, and
  // makes up no lateness for a swipe that never came.
  int seen = 0;
  for (;;) {
    game.WaitUntil([&] { return lateCalls.count > seen || IsMatchOver(); }, 120);
    // Looks at the count and not at IsMatchOver, so that a late call arriving together with the
    // end of the match is still checked before the loop stops.
    if (lateCalls.count == seen) break;
    seen = lateCalls.count;
    // Gives the line under the goal time to change after the call.
    game.Frames(2);
    EXPECT_EQ(game.TextOf("diveHintText"), engine::Localise("DIVE_HINT"));
    EXPECT_FALSE(game.IsShown("mistimed"));
  }
  EXPECT_GT(seen, 0);

  game.WaitUntilGone("pauseButton", 120);
  EXPECT_EQ(LastMatch::GameResult, -1);
  EXPECT_EQ(std::ssize(log.results), LastMatch::turnCount);
  EXPECT_EQ(game.Server().CountRequests("striker_response"), 0);
  // In goal his time ran out as well: the keeper stayed put, and the bot's shots were still judged.
  EXPECT_EQ(game.Server().CountRequests("keeper_response"), LastMatch::turnCount / 2);
  EXPECT_THAT(log.results, testing::Contains(testing::Ne(TIMEOUT)));
  ExpectCoins(kCoins - kStake);
}

TEST_F(OnlineMatch, ALevelMatchGoesOnToANewRowOfDots) {
  game.Server()->Settings().botSkill = 0;
  Enter();
  // Missing every shot against a bot of skill 0 leaves the match level at nil after ten turns, so
  // an eleventh has to follow.
  while (TurnNumber() < 11) {
    PlayTurn(game, Outcome::Lose);
    // PlayTurn returns while the turn is still the current one, so the tenth turn's dots can be
    // seen here before the next turn clears them.
    if (TurnNumber() == 10) EXPECT_TRUE(game.IsShown("playerCard/miss"));
    WaitForNextTurn(game);
  }
  EXPECT_FALSE(game.IsShown("miss"));
  PlayMatch(game, Outcome::Win);
  EXPECT_TRUE(game.IsShown("playerCard/goal"));
  // One more pair of turns, the eleventh and the twelfth, decides a level match.
  EXPECT_EQ(LastMatch::turnCount, 12);
}

TEST_F(OnlineMatch, QuittingForfeitsOnceAndGoesHome) {
  game.Server()->Settings().botSkill = 0;
  Enter();
  // One goal puts the player ahead, so the forfeit is logged at 1 to 0 and still counts as a loss.
  Shoot(game, {.aim = {2, 1}});
  WaitForNextTurn(game);
  game.PressBack();
  game.Tap("keepPlayingButton");
  EXPECT_FALSE(game.IsShown("pauseMenu"));

  // The quit stays unanswered for a second, so the second tap and the back press fall into the
  // wait and must not forfeit again.
  game.Server().DelayReplies(1);
  game.Tap("pauseButton");
  game.Tap("quitButton");
  game.Tap("quitButton");
  game.PressBack();
  EXPECT_TRUE(game.Shows("Quitting"));
  WaitForHome(game);
  ExpectCoins(kCoins - kStake);
  EXPECT_THAT(MatchTracker::GetMatchHistory(2), testing::Contains(MatchStatus::LOSS).Times(1));
  EXPECT_THAT(LoggedEvents("game_forfeit_event"),
              ElementsAre(testing::StartsWith(R"(user_score="1" opp_score="0" opp_id="Bot")")));

  // Ten seconds without another ping show that the match no longer keeps its connection busy from
  // the lobby.
  const int pings = game.Server().CountRequests("ping");
  game.Wait(10);
  EXPECT_EQ(game.Server().CountRequests("ping"), pings);
}

TEST_F(OnlineMatch, GoesOnWhileTheAppIsAwayAndTakesThePlayerBackAtTheNextTurn) {
  game.Server()->Settings().botSkill = 0;
  Enter();
  // The game's clock runs on during the pause, so the server plays turns that the player does not
  // see.
  const auto stayAway = [&](float seconds) {
    engine::SetPaused(true);
    game.Wait(seconds);
    engine::SetPaused(false);
  };
  stayAway(0.2f);
  game.WaitUntilGone("rejoinSplash");
  EXPECT_EQ(game.Server().CountRequests("app_paused"), 0) << "a pause before the first turn names no turn";

  // He leaves with his shot on its way back from the server, and returns two turns later.
  WaitForOwnShot(game);
  const int turn = TurnNumber();
  Shoot(game, {.aim = {2, 1}});
  stayAway(16);
  EXPECT_TRUE(game.IsShown("rejoinSplash"));
  game.WaitUntilGone("rejoinSplash");
  EXPECT_EQ(game.Server().Requests("app_paused").at(0), (wire::Object{{"tc", turn}}));
  EXPECT_EQ(game.Server().Requests("sync_time").at(0).GetInt("tc"), turn);
  // The 16 seconds cover the rest of his own turn and the opponent's. If he left in turn 1, he
  // comes back in turn 3, with the goal he never saw on the card.
  EXPECT_EQ(TurnNumber(), turn + 2);
  EXPECT_EQ(game.TextOf("playerCard/goals"), "1");
  // Leaves time for a shot kept from the old turn to start, which would take away his chance to
  // shoot.
  game.Wait(1);
  EXPECT_TRUE(CanShoot()) << "the shot of a past turn was played in this one";

  PlayMatch(game, Outcome::Win);
  ExpectCoins(kCoins - kStake + kPrize);
}

TEST_F(OnlineMatch, AnOpponentWhoDropsOutLosesThePot) {
  // The long wait for a bot lets the server pair the player with bob, who has to be connected
  // before Enter starts the search.
  game.Server()->Settings().botWaitSeconds = 60;
  // The tag in the name must come out as plain text on the card and not be taken for formatting.
  game.Server()->EditPlayer("bob", [](server::Player& bob) { bob.profile.userName = "<b>Bob"; });
  Bystander bob(game);
  Enter();
  EXPECT_EQ(game.TextOf("opponentCard/name"), "<b>Bob");

  bool isBobThere = true;
  GameManager::Instance()->OnOpponentConnected.Add(&bob, [&](bool connected) { isBobThere = connected; });
  bob.client->SendToRoom("app_paused", {});
  game.WaitUntil([&] { return !isBobThere; });

  // He goes while the player's shot is being held back.
  Shoot(game, {.aim = {2, 1}});
  bob.client->Close();
  game.WaitUntilGone("pauseButton");
  EXPECT_EQ(LastMatch::GameResult, 1);
  ExpectCoins(kCoins - kStake + kPrize);
  game.WaitUntil([] { return !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); });
}

TEST_F(OnlineMatch, ALostConnectionStartsTheGameOver) {
  Enter();
  WaitForOwnShot(game);
  game.Server().DropConnections();
  WaitForHome(game);
  // The stake is gone once the match has begun: 2000 - 400 = 1600, with nothing given back for a
  // lost connection.
  ExpectCoins(kCoins - kStake);
}

// A link that carries nothing any more stays open, on a phone, until its socket gives up many minutes later.
TEST_F(OnlineMatch, AServerThatFallsSilentStartsTheGameOver) {
  Enter();
  WaitForOwnShot(game);
  // At 600 seconds, no reply can arrive within the 40 allowed below, so the client has to notice
  // the silence by itself.
  game.Server().DelayReplies(600);
  game.WaitUntil([] { return !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 40);
  // Replies must flow again before the way home, because the new login needs them.
  game.Server().DelayReplies(0);
  WaitForHome(game);
  ExpectCoins(kCoins - kStake);
}

// Nor may one that falls silent after the pairing leave him waiting for an opponent for good.
TEST_F(OnlineMatch, AServerThatFallsSilentBeforeTheKickOffStartsTheGameOver) {
  // The silence begins with the ready request, so everything up to the pairing is still answered.
  game.Server().onRequest = [&](const std::string& name) {
    if (name == "ready") game.Server().DelayReplies(600);
  };
  Enter();
  EXPECT_TRUE(game.IsShown("waitingForOpponent"));
  game.WaitUntil([] { return !GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 40);
  // The hook goes before the delay is lifted, since another ready request would otherwise bring
  // the silence back.
  game.Server().onRequest = nullptr;
  game.Server().DelayReplies(0);
  WaitForHome(game);
  ExpectCoins(kCoins - kStake);
}

// An opponent who is slow to load is waited for while the server still answers, until it gives up on him.
TEST_F(OnlineMatch, AnOpponentWhoNeverLoadsIsWaitedForUntilTheServerGivesUpOnHim) {
  game.Server()->Settings().botWaitSeconds = 60;
  Bystander bob(game, false);
  Enter();
  // After 25 seconds the client must still be waiting. The server then has 20 more to give up on
  // bob, and the win is paid as usual.
  game.Wait(25);
  EXPECT_TRUE(game.IsShown("waitingForOpponent"));
  game.WaitUntilGone("pauseButton", 20);
  EXPECT_EQ(LastMatch::GameResult, 1);
  ExpectCoins(kCoins - kStake + kPrize);
}

TEST_F(OnlineMatch, AConnectionThatDiedOnTheWayInIsNoticed) {
  // Enter would wait until the match is on screen, so its steps are taken one by one and the
  // connection is closed as soon as the game scene is reached.
  ReachHome(game);
  OpenTiers(game);
  StartSearch(game);
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 30);
  SmartFoxConnection::Connection()->Close();
  WaitForHome(game);
  EXPECT_EQ(game.Server().CountRequests("ready"), 0);
}

TEST_F(OnlineMatch, AVerdictThatOvertakesTheOwnShotWaitsForIt) {
  Enter();
  Shoot(game, {.aim = {2, 1}});
  // Remembers where the previous shot ended, so that a change in this value later shows that the
  // player's own shot has arrived.
  const Vec3 lastShot = CurrentTurn().strikerOutputValues.ballFinalPosition;
  game.Frames(3);
  game.Server().Push("keeper_response", {{"save", 0}, {"bKPX", 1.25f}});
  game.Frames(3);
  game.WaitUntil([&] { return CurrentTurn().strikerOutputValues.ballFinalPosition != lastShot; });
  // The pushed 1.25 must survive the shot's arrival. A verdict applied at once would be
  // overwritten by it or lost.
  EXPECT_EQ(CurrentTurn().strikerOutputValues.ballKeeperPlanePosition.x, 1.25f);
}

TEST_F(OnlineMatch, AnEmptyUpdateShowsNoRewards) {
  Enter();
  // Starting from values other than zero proves that the update resets them, and not merely that
  // they were never set.
  UIData::levelUpReward = UIData::medalsEarned = UIData::newBagType = 1;
  game.Server().Push("updateLevelAndBags", {{"deltaCash", 5}});
  game.WaitUntilGone("pauseButton");
  EXPECT_EQ(UIData::levelUpReward + UIData::medalsEarned + LastMatch::MatchXPDiff, 0);
  EXPECT_EQ(UIData::newBagType, LastMatch::kNoBag);
}

// Once the result is in, quitting leads nowhere: an update that cannot be read must end the match all the
// same.
struct UnreadableUpdateCase {
  const char* name;
  wire::Object params;
};

class UnreadableUpdate : public MatchFixture, public testing::WithParamInterface<UnreadableUpdateCase> {};

TEST_P(UnreadableUpdate, EndsTheMatchAndPaysNothing) {
  Enter();
  UIData::levelUpReward = UIData::medalsEarned = 1;
  const LogCapture log;
  game.Server().Push("updateLevelAndBags", GetParam().params);
  game.WaitUntilGone("pauseButton");
  EXPECT_EQ(UIData::levelUpReward + UIData::medalsEarned + LastMatch::MatchXPDiff, 0);
  EXPECT_EQ(UIData::newBagType, LastMatch::kNoBag);
}

// NegativeGems also carries 2 good medals: an update taken over field by field would leave those
// standing and fail the check for zero.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, UnreadableUpdate,
    testing::Values(UnreadableUpdateCase{"NegativeGems", {{"deltaCash", -1}, {"medals_earned", 2}}},
                    UnreadableUpdateCase{"MedalsInWords", {{"deltaCash", 5}, {"medals_earned", "two"}}}),
    [](const auto& info) { return info.param.name; });

// Nor may rewards that never come leave him there. The server has paid the win all the same, and the lobby
// login after the match brings its account.
TEST_F(OnlineMatch, RewardsThatNeverComeEndTheMatchAllTheSame) {
  // The reply still goes out, but under another command, so the client hears from the server and
  // yet never gets its rewards.
  game.Server().onReply = [](wire::Extension& reply) {
    if (reply.command == "updateLevelAndBags") reply.command = "update_user_win_history";
  };
  Enter();
  UIData::levelUpReward = UIData::medalsEarned = 1;
  const LogCapture log;
  PlayMatch(game, Outcome::Win);
  EXPECT_EQ(UIData::levelUpReward + UIData::medalsEarned + LastMatch::MatchXPDiff, 0);
  EXPECT_EQ(UIData::newBagType, LastMatch::kNoBag);
  // The coins come with the login after the match, so they are waited for before both sides are
  // compared.
  game.WaitUntil([] { return UIData::playerDetails.currentCoins == kCoins - kStake + kPrize; });
  ExpectCoins(kCoins - kStake + kPrize);
}

TEST_F(OnlineMatch, SurvivesNonsenseFromTheServer) {
  Enter();
  WaitForOwnShot(game);
  const LogCapture log;
  // None of these messages may disturb the turn in play: an empty start, chat ids and an effect
  // with no match, JSON that breaks off, and bytes that are no packed turn.
  game.Server().Push("Start", {});
  game.Server().Push("in_game_chat", {{"chat_id", 11}});
  game.Server().Push("in_game_chat", {{"chat_id", -1}});
  game.Server().Push("ess", {{"seu", 12}});
  game.Server().Push("igcp", {{"updated_consumables", "[{"}});
  game.Server().Push("switch_turn", {{"json", base::Bytes{1, 2, 3}}});
  // These turns unpack well but put the ball where no shot can be taken from, so they must be
  // turned down for their position.
  for (const Vec3 spot : {Vec3{0, 0.12f, -3.4e38f}, Vec3{25, 0.12f, 30}, Vec3{0, 0.12f, 60}}) {
    game.Server().Push("switch_turn", {{"json", ByteConverter::Compress(SwitchTurn{.ballPos = spot})}});
  }
  game.Server().Push("striker_response", {});
  game.Wait(1);
  EXPECT_TRUE(log.Contains("UnRecogonized Command => Start"));
  EXPECT_FALSE(game.IsShown("balloon"));
  // Still being able to shoot shows that no pushed turn or empty shot took the place of the real
  // one, and the match can then be played out.
  EXPECT_TRUE(CanShoot());
  PlayMatch(game, Outcome::Win);
}

TEST_F(OnlineMatch, ChatIsSentAndShownForThreeSeconds) {
  Enter();
  WaitForOwnShot(game);
  game.Tap("chatButton");
  game.Tap("chat8");
  EXPECT_FALSE(game.IsShown("chatPanel"));
  // The player's own words show at once, without waiting for the server.
  EXPECT_EQ(game.TextOf("playerBubble"), "Nice Curve");
  game.Server().Push("in_game_chat", {{"chat_id", 2}});
  game.Wait(2);
  EXPECT_THAT(game.Server().Requests("in_game_chat"), ElementsAre(wire::Object{{"chat_id", 8}}));
  EXPECT_TRUE(game.IsShown("opponentBubble/balloon"));

  // The second message replaces the first and starts its own three seconds. Two seconds on, the
  // player's bubble is over 4 seconds old and gone while this one is up; at 3.2 seconds it has
  // gone too.
  game.Server().Push("in_game_chat", {{"chat_id", 5}});
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("playerBubble/balloon"));
  EXPECT_EQ(game.TextOf("opponentBubble"), "Good Shot");
  game.Wait(1.2f);
  EXPECT_FALSE(game.IsShown("balloon"));
}

}  // namespace
