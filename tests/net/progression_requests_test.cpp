/*
 * Checks how replies about the wheel, the season, the leaderboards, daily rewards and bags change
 * the session's shared data. Send goes the whole way through the test server, while Answer pushes
 * a reply built by the test, which is how broken ones get in. The rule under test is that a reply
 * counts as a whole or not at all: one bad part is logged as dropped and leaves UIData as it was.
 * Data lives in globals, so a test reaches home first and compares states before and after.
 */
#include <gmock/gmock.h>

#include "core/records/byte_converter.h"
#include "core/records/player_prefs_constant.h"
#include "core/records/progression_rewards.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "engine/preferences.h"
#include "engine/time.h"
#include "net/requests/request_handler_manager.h"
#include "net/session/ui_login.h"
#include "support/game/login_flows.h"
#include "support/log_capture.h"

namespace {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;
using testing::SizeIs;

class ProgressionRequests : public testing::Test {
 protected:
  // The few frames let the request reach the server and its reply come back, so the caller can
  // read the result at once.
  void Send(std::string_view request) {
    RequestHandlerManager::SendRequest(request);
    game.Frames(3);
  }
  // Adds the code of a successful reply, so that a refusal must come from the content and not from
  // the acknowledgement. No request has to come before it.
  void Answer(std::string command, wire::Object params) {
    game.Server().Push(std::move(command), params.Put(ACK_MESSAGE, 200));
    game.Frames(2);
  }

  GameDriver game;
};

// Default rewards are enough here, since the checks are about how many levels a track has.
std::string Track(int levels) {
  std::vector<SeasonRewardObject> track(levels);
  return base::PrintJson(base::ToJson(track));
}

std::string Season(int levels, int premiumLevels, int currentLevel) {
  return fmt::format(R"({{"currentLevel":{},"seasonRewards":{},"premiumRewards":{}}})", currentLevel,
                     Track(levels), Track(premiumLevels));
}

// The prizes stay the same three, and only the list of types and the index vary. The index counts
// in the full list as the server sent it.
wire::Object Wheel(std::string types, int index) {
  return {{SPIN_OBJECT_LIST, R"([{"amount":100,"type":0},{"amount":5,"type":1},{"type":"BASIC","tier":1}])"},
          {SPIN_TYPE_LIST, std::move(types)},
          {REWARD_INDEX, index}};
}

// The wheel stops on the prize that the server drew, even when a prize before it is of no known kind.
TEST_F(ProgressionRequests, TheWheelStopsOnTheDrawnPrizeWhateverWasLeftOff) {
  ReachHome(game);
  // Type 9 is unknown, so its prize is left out and two remain. The drawn prize moves from place 2
  // to place 1, and the index has to move with it, or the wheel would stop past its end.
  Answer(GET_SPIN_LIST, Wheel("[0,9,1]", 2));
  ASSERT_THAT(UIData::spinRewards, SizeIs(2));
  EXPECT_EQ(UIData::spinRewardFinalIndex, 1);
  EXPECT_TRUE(std::holds_alternative<BagReward>(UIData::spinRewards[1]));

  // In turn: the drawn prize is itself of the unknown kind, the index is past the end, there are
  // no types for three prizes, the index is negative, and there are four types for three prizes.
  for (const auto& [types, index] :
       {std::pair{"[0,9,1]", 1}, {"[0,0,1]", 3}, {"[]", 0}, {"[0,0,1]", -1}, {"[0,0,1,1]", 0}}) {
    LogCapture log;
    Answer(GET_SPIN_LIST, Wheel(types, index));
    EXPECT_EQ(log.Count("Dropped the reply"), 1) << types << " " << index;
    // The wheel accepted before the loop is still in place, so a refused list neither empties it
    // nor moves its stop.
    EXPECT_THAT(UIData::spinRewards, SizeIs(2));
    EXPECT_EQ(UIData::spinRewardFinalIndex, 1);
  }
}

TEST_F(ProgressionRequests, AMalformedReplyChangesNothing) {
  ReachHome(game);
  // Takes a snapshot of what the replies below could touch. Large records are compared in encoded
  // form, so a change in any encoded field counts.
  const auto state = [] {
    return std::tuple(base::Encode(UIData::playerDetails), base::Encode(UIData::seasonObject),
                      UIData::seasonRefreshTimeLeft, UIData::spinRewards.size(),
                      UIData::dailyLeaderboard.has_value(), UIData::dailyRewardOffer.has_value(),
                      UIData::challengesObjectList.size(), UIData::openBagData.Cards().size(),
                      UIData::gemUnlockedChallengesList.size());
  };
  const auto before = state();
  const base::Bytes profile = ByteConverter::Compress(UIData::playerDetails);
  // A calendar has seven days. This list is sound, so the case that uses it fails by its index of
  // -1 alone, and the six-day list fails by its length.
  const std::string sevenDays = base::PrintJson(base::ToJson(std::vector<DailyRewardObject>(7)));
  const std::string sixDays = base::PrintJson(base::ToJson(std::vector<DailyRewardObject>(6)));
  const base::Bytes rankZero =
      ByteConverter::Compress(std::vector<LeaderDetails>{{.userId = "ann", .rank = 0}});
  const base::Bytes ranked =
      ByteConverter::Compress(std::vector<LeaderDetails>{{.userId = "ann", .rank = 1}});
  // A sound board apart from the player's own rank, which is left for each case to add. Put then
  // replaces one field at a time, so that only one thing is wrong.
  const wire::Object board{
      {COMMON_LEADERS, ranked}, {TOTAL_PLAYERS, 1}, {LEADERBOARD_RESET_TIME, 60}, {LEADER_USER_XP, 5}};

  // With 21 levels the valid positions run from 0 to 20. The case (21, 21, 21) is therefore one
  // past the end, and (21, 20, 0) has a premium track that is one level short.
  const auto seasonDetails = [&](int levels, int premiumLevels, int currentLevel) {
    return wire::Object{
        {DAILY_CHALLENGES_FOR_TODAY, ByteConverter::Compress(std::vector<ChallengeObject>{})},
        {ACHIEVEMENT_LIST, "[]"},
        {SEASON_DETAILS_OBJECT,
         base::Compress(base::AsBytes(Season(levels, premiumLevels, currentLevel)), base::Packing::Gzip)},
        {CURRENT_MEDALS_COUNT, 1},
        {TOTAL_MEDALS_COUNT, 1},
        {GEM_FOR_NEW_CHALLENGES, 0},
        {BAG_TYPE_FOR_ACHIEVEMENT, "BASIC"},
        {REMAINING_TIME_IN_SEASON, 1}};
  };

  // Several cases pair a broken part with a sound profile. Applying the profile before the rest
  // has been read would change the player's data although the reply is refused, so everything has
  // to be parsed before anything is stored.
  const std::pair<const char*, wire::Object> replies[] = {
      {GET_SEASON_DETAILS, seasonDetails(21, 20, 0)},
      {GET_SEASON_DETAILS, seasonDetails(21, 21, 21)},
      // The level reached off the tracks, and tracks of two lengths.
      {REMOVE_PREVIOUS_SEASON_DETAILS,
       {{SEASON_DETAILS_OBJECT, Season(21, 21, 21)}, {REMAINING_TIME_IN_SEASON, 1}}},
      {REMOVE_PREVIOUS_SEASON_DETAILS,
       {{SEASON_DETAILS_OBJECT, Season(21, 20, 3)}, {REMAINING_TIME_IN_SEASON, 1}}},
      {REMOVE_PREVIOUS_SEASON_DETAILS,
       {{SEASON_DETAILS_OBJECT, Season(21, 21, -1)}, {REMAINING_TIME_IN_SEASON, 1}}},
      {GET_DAILY_REWARD_DETAILS,
       {{DAILY_REWARD_SUCCESS_CODE, 0},
        {DAILY_REWARD_DETAILS, fmt::format(R"({{"dailyRewardObjectList":{},"index":0}})", sixDays)}}},
      {GET_DAILY_REWARD_DETAILS,
       {{DAILY_REWARD_SUCCESS_CODE, 0},
        {DAILY_REWARD_DETAILS, fmt::format(R"({{"dailyRewardObjectList":{},"index":-1}})", sevenDays)}}},
      {GET_DAILY_REWARD_DETAILS, {{DAILY_REWARD_SUCCESS_CODE, 0}, {DAILY_REWARD_DETAILS, "{"}}},
      {GET_DAILY_LEADER_BOARD_LIST, wire::Object(board).Put(USER_RANK, 0)},
      {GET_DAILY_LEADER_BOARD_LIST, wire::Object(board).Put(USER_RANK, 1).Put(COMMON_LEADERS, rankZero)},
      {GET_WEEKLY_LEADER_BOARD_LIST, wire::Object(board).Put(USER_RANK, 1).Put(TOTAL_PLAYERS, -1)},
      {CLAIM_SPIN_REWARD, {{SPIN_BAG_CARD_LIST, "[{"}, {NEXT_SPIN_TIME, 5}, {SFSCustom::JSON, profile}}},
      {CLAIM_SPIN_REWARD, {{SPIN_BAG_CARD_LIST, ""}, {NEXT_SPIN_TIME, -5}}},
      {CLAIM_SEASON_REWARD,
       {{SEASON_REWARD_TYPE, 2},
        {SFSCustom::JSON, profile},
        {CLAIMED_REWARD, "[]"},
        {BAG_TYPE_FOR_REWARDS, "GOLD"},
        {SEASON_CLAIM_LEVEL, 0},
        {SEASON_CLAIM_TYPE, 0}}},
      {CLAIM_SEASON_REWARD, {{SEASON_REWARD_TYPE, 7}, {CLAIMED_REWARD, R"([{"consumableCount":-4}])"}}},
      {CLAIM_SEASON_REWARD, {{SEASON_REWARD_TYPE, 3}, {SPIN_TYPE_LIST, "[0]"}}},
      {CLAIM_FREE_REWARD, {{FREE_REWARD_TYPE, 2}, {CLAIMED_REWARD, "[]"}, {BAG_TYPE_FOR_REWARDS, "BASIC"}}},
      {GET_NEW_CHALLENGES_BY_GEM, {{DAILY_CHALLENGES_FOR_TODAY, "[{]"}}},
      {CLAIM_LEADER_REWARD, {{CARD_DETAILS, R"([{"value":"5"}])"}}},
      {BAG_OPEN_ON_COLLECT_MEDALS, {{CARD_DETAILS_FOR_CHALLENGE, "[{"}, {SFSCustom::JSON, profile}}},
  };
  for (const auto& [command, params] : replies) {
    // A new capture for each reply keeps the count at exactly one per case.
    LogCapture log;
    Answer(command, params);
    EXPECT_EQ(log.Count("Dropped the reply"), 1) << command;
    EXPECT_EQ(state(), before) << command;
  }
  // The same reply with sound tracks is taken.
  Answer(GET_SEASON_DETAILS, seasonDetails(21, 21, 3));
  // Shows that the season replies above were refused for their levels and not for the way this
  // test builds them.
  EXPECT_EQ(UIData::seasonRewardProgress, 3);
}

// A number at the edge of its type is refused before anything adds to it: the home button adds a day to the
// season's end, the board's countdown adds its time left to the clock, and the board numbers the rows below
// the player's own from his rank.
TEST_F(ProgressionRequests, NumbersAtTheEdgesOfTheirTypesAreRefusedBeforeAnyArithmetic) {
  ReachHome(game);
  // Reduces a board to three comparable numbers. An absent board gets -1 for rank and time, so
  // that it differs from a board that was accepted.
  const auto numbers = [](const std::optional<LeaderboardContent>& board) {
    return board ? std::tuple(board->UserRank, board->TimeDifference, board->Top100.size())
                 : std::tuple(std::int64_t{-1}, std::int64_t{-1}, std::size_t{0});
  };
  const auto state = [&] {
    return std::tuple(base::Encode(UIData::playerDetails), UIData::seasonRefreshTimeLeft,
                      UIData::seasonRewardProgress, numbers(UIData::dailyLeaderboard),
                      numbers(UIData::weeklyLeaderboard));
  };
  const auto before = state();
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  constexpr auto kLeast = std::numeric_limits<std::int64_t>::min();
  // The tracks and the level are sound here, so that the end time is the only reason to refuse the
  // reply.
  const auto seasonDetails = [](std::int64_t end) {
    return wire::Object{
        {DAILY_CHALLENGES_FOR_TODAY, ByteConverter::Compress(std::vector<ChallengeObject>{})},
        {ACHIEVEMENT_LIST, "[]"},
        {SEASON_DETAILS_OBJECT,
         ByteConverter::Compress(base::FromJson<SeasonObject>(base::ParseJson(Season(21, 21, 3))))},
        {REMAINING_TIME_IN_SEASON, end}};
  };
  // The three numbers can be set one by one: the player's rank, the time left and the rank of the
  // single top row. A case pushes one of them to the edge and leaves the others ordinary.
  const auto board = [](std::int64_t rank, std::int64_t timeLeft, std::int64_t firstRank = 1) {
    return wire::Object{
        {COMMON_LEADERS,
         ByteConverter::Compress(std::vector<LeaderDetails>{{.userId = "ann", .rank = firstRank}})},
        {USER_RANK, rank},
        {TOTAL_PLAYERS, std::int64_t{5}},
        {LEADERBOARD_RESET_TIME, timeLeft},
        {LEADER_USER_XP, 5}};
  };
  // Starts from the player's present profile and changes one field, so the rest of the reply would
  // be accepted.
  const auto profile = [](const std::function<void(UserDetails&)>& edit) {
    UserDetails details = UIData::playerDetails;
    edit(details);
    return wire::Object{{SFSCustom::RESULT, true}, {SFSCustom::JSON, ByteConverter::Compress(details)}};
  };
  // The board's reset is tried at the largest value and at one below it. A check for the maximum
  // alone would let the second through, and adding the clock to it would still overflow.
  const struct {
    const char* what;
    const char* command;
    wire::Object params;
  } replies[] = {
      {"a season that ends at the last millisecond", GET_SEASON_DETAILS, seasonDetails(kMost)},
      {"a season that ends before the epoch", GET_SEASON_DETAILS, seasonDetails(kLeast)},
      {"the next season's end at the last millisecond",
       REMOVE_PREVIOUS_SEASON_DETAILS,
       {{SEASON_DETAILS_OBJECT, Season(21, 21, 3)}, {REMAINING_TIME_IN_SEASON, kMost}}},
      {"a board whose reset is as far as can be", GET_DAILY_LEADER_BOARD_LIST, board(1, kMost)},
      {"a board whose reset is just short of that", GET_WEEKLY_LEADER_BOARD_LIST, board(1, kMost - 1)},
      {"the last rank", GET_DAILY_LEADER_BOARD_LIST, board(kMost, 60)},
      {"a top row at the last rank", GET_WEEKLY_LEADER_BOARD_LIST, board(1, 60, kMost)},
      {"a spin due at the last millisecond", CLAIM_SPIN_REWARD, {{NEXT_SPIN_TIME, kMost}}},
      {"a purse at the last coin", GET_FREE_COINS,
       profile([](UserDetails& details) { details.currentCoins = kMost; })},
      {"a bag whose timer ends before the epoch", GET_FREE_COINS,
       profile([](UserDetails& details) { details.bagDetails.bags.push_back({.timeDuration = kLeast}); })},
      {"gems at the end of an int", GET_FREE_COINS,
       profile([](UserDetails& details) { details.cash = std::numeric_limits<int>::max(); })},
      // The customise pages add up the levels of the attributes and of the worn ball.
      {"an attribute at the end of an int", GET_FREE_COINS, profile([](UserDetails& details) {
         details.userPlayingAttributes.power.playerLevel = std::numeric_limits<int>::max();
       })},
      {"a worn ball's stat at the end of an int", GET_FREE_COINS, profile([](UserDetails& details) {
         details.ballDetails.selectedBall.stats.curve = std::numeric_limits<int>::max();
       })},
      {"a season's attribute prize at the end of an int",
       CLAIM_SEASON_REWARD,
       {{SEASON_REWARD_TYPE, static_cast<int>(SeasonRewardType::ATTRIBUTE)},
        {CLAIMED_REWARD, base::Encode(UserPlayingAttributes{.accuracy = {.playerLevel = 2147483647}})}}},
  };
  for (const auto& [what, command, params] : replies) {
    LogCapture log;
    Answer(command, params);
    EXPECT_EQ(log.Count("Dropped the reply"), 1) << what;
    // Compared after each reply, so a number that slips in is blamed on the case that brought it.
    EXPECT_EQ(state(), before) << what;
  }
  // Far but finite numbers are taken.
  Answer(GET_SEASON_DETAILS, seasonDetails(base::ToUnixMilliseconds(engine::Now()) + 86'400'000));
  // The end lies 86,400,000 milliseconds from now, which is one day, so both the value and the day
  // added to it fit easily.
  EXPECT_EQ(UIData::seasonRewardProgress, 3);
  // This rank is far beyond an int but nowhere near the end of 64 bits, so it has to arrive whole.
  Answer(GET_DAILY_LEADER_BOARD_LIST, board(1'000'000'000'000, 86'400));
  ASSERT_TRUE(UIData::dailyLeaderboard);
  EXPECT_EQ(UIData::dailyLeaderboard->UserRank, 1'000'000'000'000);
}

TEST_F(ProgressionRequests, AChallengeWithoutPartsIsLeftOut) {
  ReachHome(game);
  // A challenge of zero parts could not show any progress. Unlike a malformed reply it does not
  // spoil the list: it is left out, and its sound neighbour stays.
  Answer(GET_NEW_CHALLENGES_BY_GEM,
         {{DAILY_CHALLENGES_FOR_TODAY,
           R"([{"challengeId":"a","totalParts":0},{"challengeId":"b","totalParts":3}])"}});
  ASSERT_THAT(UIData::gemUnlockedChallengesList, SizeIs(1));
  EXPECT_EQ(UIData::gemUnlockedChallengesList.front().challengeId, "b");
}

TEST_F(ProgressionRequests, TheWheelTheBoardsAndTheCalendarRoundTheServer) {
  // Set before the login, so that the calendar is already switched on when the game reaches home.
  engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 1);
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 3; });

  Send(GET_SPIN_LIST);
  ASSERT_FALSE(UIData::spinRewards.empty());
  const int stop = UIData::spinRewardFinalIndex;
  EXPECT_GE(stop, 0);
  EXPECT_LT(stop, std::ssize(UIData::spinRewards));
  // Clears the marks of the special spins, so that the spin below is an ordinary one whatever the
  // globals held before.
  UIData::isSeasonRewardSpin = UIData::IsFreeRewardSpin = UIData::IsUpgradedByRewardedAd = false;
  // The spin is announced first and claimed second, in the order in which the wheel turns and
  // stops.
  Send(SPIN_INITIATED);
  Send(CLAIM_SPIN_REWARD);
  EXPECT_GT(UIData::playerDetails.timerForSpinList, 0);
  // After the claim the client's profile must equal the server's in every encoded field, since the
  // reward is booked on both sides.
  EXPECT_EQ(base::Encode(UIData::playerDetails), base::Encode(ProfileOnServer(game)));

  Send(GET_WEEKLY_LEADER_BOARD_LIST);
  EXPECT_EQ(game.Server().Requests(GET_WEEKLY_LEADER_BOARD_LIST).size(), 1u);
  ASSERT_TRUE(UIData::weeklyLeaderboard);
  EXPECT_GE(UIData::weeklyLeaderboard->UserRank, 1);
  EXPECT_FALSE(UIData::weeklyLeaderboard->Top100.empty());

  Send(GET_DAILY_REWARD_DETAILS);
  ASSERT_TRUE(UIData::dailyRewardOffer);
  EXPECT_EQ(UIData::dailyRewardOffer->index, 0);
  Send(CLAIM_DAILY_REWARD);
  // The claim uses up the offer. That is what makes the second claim below send nothing.
  EXPECT_FALSE(UIData::dailyRewardOffer);
  ASSERT_FALSE(UIData::claimedDailyRewards.empty());

  // Nothing to claim, nothing sent.
  Send(CLAIM_DAILY_REWARD);
  UIData::freeRewardObject.reset();
  Send(CLAIM_FREE_REWARD);
  UIData::leaderRewardClaim.reset();
  Send(CLAIM_LEADER_REWARD);
  for (const char* unsent : {CLAIM_DAILY_REWARD, CLAIM_FREE_REWARD, CLAIM_LEADER_REWARD}) {
    // The comparison yields 1 for the daily reward, which was sent once above, and 0 for the other
    // two.
    EXPECT_EQ(game.Server().CountRequests(unsent), unsent == std::string_view(CLAIM_DAILY_REWARD)) << unsent;
  }
}

TEST_F(ProgressionRequests, ASeasonSpinMarksItsLevelClaimedAsTheWheelTurns) {
  ReachHome(game);
  ASSERT_TRUE(UIData::seasonObject);
  UIData::isSeasonRewardSpin = true;
  // Names the premium track and level 4. The mark must appear on that track alone, and already
  // when the spin starts, before any prize is claimed.
  UIData::claimSeasonRewardObject = {SeasonRewardPremiumType::PREMIUM_REWARD, 4, false};
  Send(SPIN_INITIATED);
  EXPECT_TRUE(UIData::seasonObject->premiumRewards.at(4).rewardClaimed);
  EXPECT_FALSE(UIData::seasonObject->seasonRewards.at(4).rewardClaimed);
  const auto sent = game.Server().Requests(SPIN_INITIATED);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetInt(SEASON_CLAIM_TYPE), 1);
  EXPECT_EQ(sent[0].GetInt(SEASON_CLAIM_LEVEL), 4);

  UIData::isSeasonRewardSpin = false;
  Send(SPIN_INITIATED);
  // The claim object still names level 4, but without the season flag it must not be used; -1
  // tells the server that no level is meant.
  EXPECT_EQ(game.Server().Requests(SPIN_INITIATED).at(1).GetInt(SEASON_CLAIM_LEVEL), -1);
}

TEST_F(ProgressionRequests, ASeasonClaimOutOfOrderMovesNothing) {
  // A level takes 25 medals, so 75 medals reach level 3 and leave the rewards at 0 to 2 open.
  ReachHome(game, [](server::Player& player) { player.progress.seasonMedals = 3 * 25; });
  ASSERT_TRUE(UIData::seasonObject);
  EXPECT_EQ(UIData::seasonRewardProgress, 3);
  const std::string before = base::Encode(ProfileOnServer(game));
  LogCapture log;
  // Level 2 is reached, but the levels before it are not yet claimed. The server answers with 400,
  // and its copy of the profile must stay the same to the last field.
  UIData::claimSeasonRewardObject = {SeasonRewardPremiumType::FREE_REWARD, 2, false};
  Send(CLAIM_SEASON_REWARD);
  EXPECT_EQ(log.Count("Internal server error: 400"), 1);
  EXPECT_EQ(base::Encode(ProfileOnServer(game)), before);

  // Level 0 is next in order, so the same request now goes through and pays coins.
  UIData::claimSeasonRewardObject = {SeasonRewardPremiumType::FREE_REWARD, 0, false};
  Send(CLAIM_SEASON_REWARD);
  EXPECT_GT(ProfileOnServer(game).currentCoins,
            base::FromJson<UserDetails>(base::ParseJson(before)).currentCoins);
}

// The bag-open scene takes the bag that it was handed, and opens it.
const BagOpenSceneManager& OpenedBag(GameDriver& game) {
  // The scene becomes active before its manager and cards need be there, so all three are awaited,
  // and the pointer is tested before it is used. The returned reference is good only as long as
  // that scene's manager lives.
  game.WaitUntil([] {
    return GameSceneManager::Instance()->ActiveScene == GameSceneManager::Scenes::BAG_OPEN &&
           BagOpenSceneManager::Instance && !BagOpenSceneManager::Instance->CardsData().empty();
  });
  return *BagOpenSceneManager::Instance;
}

// The medals' bag is of the type announced before it; the reply names the next one.
TEST_F(ProgressionRequests, TheMedalsBagOpensWithTheCardsThatTheServerDrew) {
  ReachHome(game);
  // Announces the bag about to be opened. The reply below names BASIC, which must not be taken for
  // the type of this bag: 2 further down belongs to PRO.
  UIData::rewardBagType = "PRO";
  Answer(BAG_OPEN_ON_COLLECT_MEDALS,
         {{CARD_DETAILS_FOR_CHALLENGE, R"([{"value":"50","cardId":"coins","cardType":"coin"}])"},
          {BAG_TYPE_FOR_REWARDS, "BASIC"},
          {CURRENT_MEDALS_COUNT, 2},
          {SFSCustom::JSON, ByteConverter::Compress(UIData::playerDetails)}});
  EXPECT_TRUE(UIData::openChallengeBag);
  EXPECT_EQ(UIData::medalsCount, 2);
  const BagOpenSceneManager& bag = OpenedBag(game);
  EXPECT_EQ(bag.GetBagType(), 2);
  ASSERT_THAT(bag.CardsData(), SizeIs(1));
  EXPECT_EQ(bag.CardsData().front().cardId, "coins");
  // Once opened, the next bag is the one that the reply named.
  EXPECT_EQ(UIData::rewardBagType, "BASIC");
}

TEST_F(ProgressionRequests, AFinishedAchievementOpensTheBagThatTheSeasonAnnounced) {
  ReachHome(game, [](server::Player& player) {
    // One achievement has all 25 of its parts, the other 3 of 100, so that one request can succeed
    // and one must fail.
    player.progress.achievements = {{.id = "ach_win_25", .parts = 25}, {.id = "ach_play_100", .parts = 3}};
  });
  const int gems = UIData::playerDetails.cash;
  // The caller claims 100 parts, but the server has counted 3. No bag may open on the client's
  // word.
  UILogin::Instance()->GetAchievementBag("ach_play_100", 100);
  game.Frames(3);
  EXPECT_FALSE(UIData::achievementBagOpen);
  UILogin::Instance()->GetAchievementBag("ach_win_25", 25);
  game.Frames(3);
  EXPECT_TRUE(UIData::achievementBagOpen);
  // The finished achievement also pays 20 gems, and the client's profile has to match the server's
  // afterwards.
  EXPECT_EQ(UIData::playerDetails.cash, gems + 20);
  EXPECT_EQ(base::Encode(UIData::playerDetails), base::Encode(ProfileOnServer(game)));
  EXPECT_EQ(OpenedBag(game).GetBagType(), 1);
}

}  // namespace
