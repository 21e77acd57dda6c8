#include "core/records/challenges.h"
#include "core/records/leaderboard.h"
#include "core/records/ownership.h"
#include "core/records/progression_rewards.h"
#include "core/records/season.h"
#include "duel.h"
#include "support/temporary_folder.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::IsEmpty;

int AckOf(const wire::Object& reply) { return reply.GetInt("ack_message"); }
constexpr int kDone = 200, kRefused = 400;

// The server's data with some of its progression rules changed.
class Content {
 public:
  explicit Content(const std::function<void(base::Json&)>& edit) {
    for (const auto& file : std::filesystem::directory_iterator(base::AssetsFolder() / "server")) {
      std::filesystem::copy(file.path(), folder.Path() / file.path().filename());
    }
    base::Json rules = base::ParseJson(base::ReadFile(folder.Path() / "progression.json").value());
    edit(rules);
    base::WriteFile(folder.Path() / "progression.json", base::PrintJson(rules));
  }
  const base::Path& Path() const { return folder.Path(); }

 private:
  TemporaryFolder folder;
};

// Rules under which every draw of the wheel is its first prize, 100 coins.
void EveryDrawIsTheFirstPrize(base::Json& rules) {
  for (base::Json& prize : rules["spinPrizes"]) prize["weight"] = 1;
  rules["spinPrizes"][0] = {{"kind", 0}, {"amount", 100}, {"weight", 1000000}};
}

// Plays a whole match against a bot that neither saves nor scores, and leaves it.
TestClient& WinAgainstBot(TestServer& server, const std::string& userId) {
  TestClient& player = Search(server, userId);
  player.Await("opponent_joined");
  player.Send("ready");
  while (server.WaitUntil([&] { return player.Has("switch_turn") || player.Has("game_end"); }) &&
         !player.Has("game_end")) {
    const auto turn = Unpack<SwitchTurn>(player.Take("switch_turn"));
    if (turn.turnId == 1) player.Send("striker_response", ShotRequest(turn, {1.5f, 1}));
    player.Await("keeper_response");
  }
  player.Take("game_end");
  player.Send("go_home");
  server.Exchange();
  return player;
}

SeasonObject Season(TestClient& client) {
  return Unpack<SeasonObject>(client.Ask("get_season_details"), "season_details_object");
}

wire::Object ClaimSeason(TestClient& client, int track, int level, bool byAd = false) {
  return client.Ask("claim_season_reward",
                    {{"season_claim_type", track}, {"season_claim_level", level}, {"irasfp", byAd}});
}

// The balances that a refusal must leave as they are.
std::string Balances(TestServer& server, const std::string& userId) {
  const Player player = server->FindPlayer(userId).value();
  return base::Encode(player.profile) + base::Encode(player.consumables) + std::to_string(player.medals) +
         base::Encode(player.progress);
}

TEST(ServerSeason, ClaimsOneLevelAtATimeInOrderAndEachOnce) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) { player.progress.seasonMedals = 2 * 25 + 3; });
  TestClient& ann = server.InLobby("ann");
  const SeasonObject season = Season(ann);
  EXPECT_EQ(season.currentLevel, 2);
  ASSERT_EQ(season.seasonRewards.size(), 21u);
  ASSERT_EQ(season.premiumRewards.size(), 21u);

  const std::int64_t coins = ann.ReadProfile().currentCoins;
  const std::string before = Balances(server, "ann");
  for (const auto& [track, level] : {std::pair{0, 1}, {0, 3}, {0, 21}, {0, -1}, {2, 0}, {1, 0}}) {
    EXPECT_EQ(AckOf(ClaimSeason(ann, track, level)), kRefused) << track << " " << level;
  }
  EXPECT_EQ(Balances(server, "ann"), before);

  const wire::Object first = ClaimSeason(ann, 0, 0);
  EXPECT_EQ(AckOf(first), kDone);
  EXPECT_EQ(first.GetInt("season_reward_type"), 0);
  EXPECT_EQ(ann.ReadProfile().currentCoins, coins + std::stoi(first.GetString("claimed_reward")));
  EXPECT_EQ(AckOf(ClaimSeason(ann, 0, 0)), kRefused);
  EXPECT_EQ(AckOf(ClaimSeason(ann, 0, 1)), kDone);
  EXPECT_TRUE(Season(ann).seasonRewards[1].rewardClaimed);

  // The premium track opens to a rewarded ad on any level reached, as the screen offers it, once each; a
  // claim without the ad keeps to the order.
  EXPECT_EQ(AckOf(ClaimSeason(ann, 1, 1)), kRefused);
  EXPECT_EQ(AckOf(ClaimSeason(ann, 1, 3, true)), kRefused) << "not reached";
  EXPECT_EQ(AckOf(ClaimSeason(ann, 1, 1, true)), kDone);
  EXPECT_EQ(AckOf(ClaimSeason(ann, 1, 1, true)), kRefused);
  const int gems = ann.ReadProfile().cash;
  EXPECT_EQ(AckOf(ClaimSeason(ann, 1, 0, true)), kDone);
  EXPECT_EQ(ann.ReadProfile().cash, gems + 10);
}

TEST(ServerSeason, AnEndedSeasonStaysClaimableUntilTheNextBeginsAtLevelZero) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) { player.progress.seasonMedals = 30; });
  TestClient& ann = server.InLobby("ann");
  const wire::Object details = ann.Ask("get_season_details");
  const auto end = base::FromUnixMilliseconds(details.GetLong("remaining_time_in_season"));
  EXPECT_EQ(base::FormatTime(end, base::kIsoPattern), "2026-04-01T00:00:00.000Z");
  EXPECT_EQ(AckOf(ann.Ask("remove_previous_season_details")), kRefused);

  server.clock.Advance(end - server.clock.Now() + 1s);
  const SeasonObject ended = Season(ann);
  EXPECT_FALSE(ended.isCurrentSeason);
  EXPECT_EQ(ended.currentLevel, 1);
  EXPECT_EQ(AckOf(ClaimSeason(ann, 0, 0)), kDone);

  const wire::Object next = ann.Ask("remove_previous_season_details");
  ASSERT_EQ(AckOf(next), kDone);
  const auto season = Parse<SeasonObject>(next, "season_details_object");
  EXPECT_TRUE(season.isCurrentSeason);
  EXPECT_EQ(season.currentLevel, 0);
  EXPECT_EQ(season.seasonNumber, 1);
  EXPECT_THAT(season.seasonRewards, Each(Field(&SeasonRewardObject::rewardClaimed, false)));
  EXPECT_EQ(base::FormatTime(base::FromUnixMilliseconds(next.GetLong("remaining_time_in_season")),
                             base::kDatePattern),
            "2026-05-01");
  EXPECT_EQ(AckOf(ann.Ask("remove_previous_season_details")), kRefused);
}

TEST(ServerChallenges, AMatchMovesThemOnInTheRoomAndAClaimPaysGemsAndMedalsOnce) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path(), .botSkill = 0});
  MakeVeteran(server, "ann");
  server->EditPlayer("ann", [](Player& player) { player.profile.language = "de"; });
  TestClient& lobby = server.InLobby("ann");
  const auto today =
      Unpack<std::vector<ChallengeObject>>(lobby.Ask("get_season_details"), "daily_challenges_for_today");
  ASSERT_EQ(today.size(), 4u);
  EXPECT_TRUE(today.back().premiumChallenge);
  EXPECT_THAT(today.front().challengeHeading, testing::Not(testing::HasSubstr("{n}")));

  TestClient& player = WinAgainstBot(server, "ann");
  const auto news = Parse<std::vector<ChallengeNotified>>(player.Take("notify_daily_challenges"),
                                                          "to_be_notified_challenge_list");
  EXPECT_THAT(news, testing::Contains(Field(&ChallengeNotified::challengeId, "ach_play_100")));

  // A challenge finished by the server's own count is paid by its rule.
  server->EditPlayer(
      "ann", [](Player& player) { player.progress.challenges.front() = {.id = "win_1", .parts = 1}; });
  const Player before = server->FindPlayer("ann").value();
  EXPECT_EQ(AckOf(lobby.Ask("claim_rewards_for_challenge", {{"challenge_id", "ach_play_100"}})), kRefused);
  EXPECT_EQ(AckOf(lobby.Ask("claim_rewards_for_challenge", {{"challenge_id", "win_3"}})), kRefused);
  const wire::Object claim = lobby.Ask("claim_rewards_for_challenge", {{"challenge_id", "win_1"}});
  ASSERT_EQ(AckOf(claim), kDone);
  EXPECT_EQ(claim.GetInt("gems_claimed"), 5);
  const Player after = server->FindPlayer("ann").value();
  EXPECT_EQ(after.profile.cash, before.profile.cash + 5);
  EXPECT_EQ(after.medals, before.medals + 10);
  EXPECT_EQ(after.progress.seasonMedals, before.progress.seasonMedals + 10);
  EXPECT_EQ(AckOf(lobby.Ask("claim_rewards_for_challenge", {{"challenge_id", "win_1"}})), kRefused);
  EXPECT_EQ(server->FindPlayer("ann")->profile.cash, after.profile.cash);

  server.Restart();
  EXPECT_EQ(server->FindPlayer("ann").value().profile.cash, after.profile.cash);
}

TEST(ServerChallenges, ThePremiumOneNeedsThePassAndAnAchievementComesAgain) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) {
    player.progress.challengeDay = "2026-03-02";
    player.progress.challenges = {{.id = "play_3", .parts = 3, .premium = true}};
    player.progress.achievements = {{.id = "ach_win_25", .parts = 50}};
  });
  TestClient& ann = server.InLobby("ann");
  EXPECT_EQ(AckOf(ann.Ask("claim_rewards_for_challenge", {{"challenge_id", "play_3"}})), kRefused);
  server->EditPlayer("ann", [](Player& player) { player.progress.premiumEnabled = true; });
  EXPECT_EQ(AckOf(ann.Ask("claim_rewards_for_challenge", {{"challenge_id", "play_3"}})), kDone);

  // Each collection pays the achievement's gems, and its bag may hold gems of its own.
  int gems = ann.ReadProfile().cash;
  for (const int ack : {kDone, kDone, kRefused}) {
    const wire::Object reply = ann.Ask("bag_open_on_achievement", {{"achievement_id", "ach_win_25"}});
    EXPECT_EQ(AckOf(reply), ack);
    if (ack != kDone) continue;
    gems += 20;
    for (const auto& card : Parse<std::vector<CardDetailsContent>>(reply, "card_details_for_challenge")) {
      if (card.cardType == "cash") gems += std::stoi(card.value);
    }
  }
  EXPECT_EQ(ann.ReadProfile().cash, gems);
  EXPECT_EQ(AckOf(ann.Ask("bag_open_on_achievement", {{"achievement_id", "play_3"}})), kRefused);
}

TEST(ServerChallenges, TitlesComeInThePlayersLanguage) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  // A language without titles leaves the last one.
  for (const auto& [language, title] : {std::pair{"ru", "Сыграй 3 матча"},
                                        {"zh-Hans", "进行 3 场比赛"},
                                        {"xx", "进行 3 场比赛"},
                                        {"en", "Play 3 matches"}}) {
    server->EditPlayer("ann", [](Player& player) {
      player.progress.challengeDay = "2026-03-02";
      player.progress.challenges = {{.id = "play_3"}};
    });
    const auto today = Unpack<std::vector<ChallengeObject>>(
        ann.Ask("get_season_details", {{"language", language}}), "daily_challenges_for_today");
    ASSERT_FALSE(today.empty());
    EXPECT_EQ(today.front().challengeHeading, title) << language;
  }
}

TEST(ServerChallenges, TitlesAgreeWithTheirCountInEachLanguage) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const struct {
    const char *id, *language, *title;
  } cases[] = {{"win_1", "en", "Win 1 match"},       {"win_3", "en", "Win 3 matches"},
               {"win_1", "ru", "Выиграй 1 матч"},    {"win_3", "ru", "Выиграй 3 матча"},
               {"goals_5", "ru", "Забей 5 голов"},   {"play_5", "uk", "Зіграй 5 матчів"},
               {"saves_4", "uk", "Зроби 4 сейви"},   {"win_1", "fr", "Gagne 1 match"},
               {"saves_4", "de", "Halte 4 Schüsse"}, {"win_1", "de", "Gewinne 1 Spiel"},
               {"win_1", "tr", "1 maç kazan"},       {"spin_1", "en", "Spin the wheel once"},
               {"goals_12", "ru", "Забей 12 голов"}, {"play_3", "zh-Hans", "进行 3 场比赛"}};
  for (const auto& c : cases) {
    server->EditPlayer("ann", [&](Player& player) {
      player.progress.challengeDay = "2026-03-02";
      player.progress.challenges = {{.id = c.id}};
    });
    const auto today = Unpack<std::vector<ChallengeObject>>(
        ann.Ask("get_season_details", {{"language", c.language}}), "daily_challenges_for_today");
    ASSERT_FALSE(today.empty());
    EXPECT_EQ(today.front().challengeHeading, c.title) << c.id << " in " << c.language;
  }
}

TEST(PluralCategory, FollowsEachLanguagesGrammar) {
  const struct {
    const char* language;
    int n;
    const char* category;
  } cases[] = {{"en", 1, "one"},       {"en", 0, "other"}, {"fr", 0, "one"},   {"pt", 1, "one"},
               {"ru", 1, "one"},       {"ru", 11, "many"}, {"ru", 21, "one"},  {"ru", 3, "few"},
               {"ru", 13, "many"},     {"uk", 24, "few"},  {"uk", 25, "many"}, {"tr", 1, "other"},
               {"zh-Hant", 1, "other"}};
  for (const auto& c : cases) EXPECT_EQ(PluralCategory(c.language, c.n), c.category) << c.language << c.n;
}

TEST(ServerChallenges, AFreshSetCostsGemsAndIsLimitedToADay) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  server->EditPlayer("ann", [](Player& player) { player.profile.cash = 45; });
  EXPECT_EQ(ann.Ask("get_season_details").GetInt("gem_for_new_challenges"), 20);
  std::set<std::string> ids;
  const Player dealt = server->FindPlayer("ann").value();
  for (const ChallengeSlot& slot : dealt.progress.challenges) ids.insert(slot.id);
  for (int set = 0; set < 2; ++set) {
    const wire::Object reply = ann.Ask("get_new_challenges_by_gem");
    ASSERT_EQ(AckOf(reply), kDone);
    const auto fresh = Parse<std::vector<ChallengeObject>>(reply, "daily_challenges_for_today");
    EXPECT_EQ(fresh.size(), 4u);
    // Each can be claimed by its id, so none comes twice in a day.
    for (const ChallengeObject& challenge : fresh) EXPECT_TRUE(ids.insert(challenge.challengeId).second);
  }
  EXPECT_EQ(ann.ReadProfile().cash, 5);
  EXPECT_EQ(AckOf(ann.Ask("get_new_challenges_by_gem")), kRefused);
  EXPECT_EQ(ann.ReadProfile().cash, 5);
}

TEST(ServerSpin, TheWheelRestsOnTheDrawnPrizeAndPaysItOnce) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  EXPECT_EQ(AckOf(ann.Ask("claim_spin_reward", {{"is_season_reward_spin", false}, {"isFreRS", false}})),
            kRefused);
  const wire::Object wheel = ann.Ask("get_spin_list");
  ASSERT_EQ(AckOf(wheel), kDone);
  const base::Json prizes = base::ParseJson(wheel.GetString("spin_object_list"));
  const int slot = wheel.GetInt("reward_index");
  ASSERT_GE(slot, 0);
  ASSERT_LT(slot, std::ssize(prizes));
  // Asking again shows the same wheel, until it has been spun.
  EXPECT_EQ(ann.Ask("get_spin_list").GetInt("reward_index"), slot);

  const wire::Object flags{{"is_season_reward_spin", false}, {"isFreRS", false}, {"iubra", false}};
  EXPECT_EQ(AckOf(ann.Ask("claim_spin_reward", flags)), kRefused);
  ann.Ask("spin_initiated", flags);
  EXPECT_TRUE(ann.ReadProfile().unclaimedSpinRewards.has_value());

  const UserDetails before = ann.ReadProfile();
  const wire::Object claim = ann.Ask("claim_spin_reward", flags);
  ASSERT_EQ(AckOf(claim), kDone);
  const UserDetails after = ann.ReadProfile();
  const base::Json& prize = prizes[slot];
  if (prize.contains("amount")) {
    const int amount = prize["amount"];
    EXPECT_EQ(prize["type"] == 0 ? after.currentCoins - before.currentCoins : after.cash - before.cash,
              amount);
  } else {
    EXPECT_FALSE(claim.GetString("spin_bag_card_list").empty());
  }
  EXPECT_FALSE(after.unclaimedSpinRewards.has_value());
  EXPECT_EQ(claim.GetLong("next_spin_time"), base::ToUnixMilliseconds(server.clock.Now() + 8h));
  EXPECT_EQ(AckOf(ann.Ask("claim_spin_reward", flags)), kRefused);
  EXPECT_EQ(AckOf(ann.Ask("get_spin_list")), kRefused);
  server.clock.Advance(8h + 1s);
  EXPECT_EQ(AckOf(ann.Ask("get_spin_list")), kDone);
}

TEST(ServerSpin, ASeasonSpinLeavesTheHomeTimerAndAnAdTriplesCoins) {
  const Content content(EveryDrawIsTheFirstPrize);
  TestServer server({.contentFolder = content.Path()});
  server->EditPlayer("ann", [](Player& player) {
    player.progress.seasonMedals = 5 * 25;
    player.progress.freeClaimed = {0, 1, 2, 3, 4};
  });
  TestClient& ann = server.InLobby("ann");
  const wire::Object claim = ClaimSeason(ann, 0, 5);
  ASSERT_EQ(claim.GetInt("season_reward_type"), 3);
  EXPECT_EQ(claim.GetInt("reward_index"), 0);
  const wire::Object flags{{"is_season_reward_spin", true}, {"isFreRS", false}, {"iubra", true}};
  EXPECT_EQ(AckOf(ann.Ask("spin_initiated", {{"is_season_reward_spin", false}, {"isFreRS", false}})),
            kRefused);
  ann.Ask("spin_initiated", flags);
  const std::int64_t coins = ann.ReadProfile().currentCoins;
  ASSERT_EQ(AckOf(ann.Ask("claim_spin_reward", flags)), kDone);
  EXPECT_EQ(ann.ReadProfile().currentCoins, coins + 300);
  EXPECT_EQ(ann.ReadProfile().timerForSpinList, 0);
}

// A wheel that was won and never spun, because the app closed first, is kept beside those won after it, and
// each is spun and paid on its own: the next season level's, a free reward's and the home wheel.
TEST(ServerSpin, AWheelWonWhileAnotherWaitsUnspunIsOneMore) {
  const Content content(EveryDrawIsTheFirstPrize);
  TestServer server({.contentFolder = content.Path()});
  server->EditPlayer("ann", [](Player& player) {
    player.progress.seasonMedals = 5 * 25;
    player.progress.freeClaimed = {0, 1, 2, 3, 4};
    player.progress.premiumClaimed = {0, 1, 2, 3};
    player.profile.totalMatchPlayed = 1;
  });
  TestClient& ann = server.InLobby("ann");
  ASSERT_EQ(ClaimSeason(ann, 0, 5).GetInt("season_reward_type"), 3);
  ASSERT_EQ(ClaimSeason(ann, 1, 4, true).GetInt("season_reward_type"), 3);
  const FreeRewardObject offer{.rewardType = static_cast<int>(PopUpRewardTypeEnum::SPIN_WHEEL)};
  ASSERT_EQ(AckOf(ann.Ask("cFreeR", {{"freRO", base::Encode(offer)}})), kDone);
  ASSERT_EQ(AckOf(ann.Ask("get_spin_list")), kDone);

  const wire::Object season{{"is_season_reward_spin", true}, {"isFreRS", false}, {"iubra", false}};
  const wire::Object free{{"is_season_reward_spin", false}, {"isFreRS", true}, {"iubra", false}};
  const wire::Object home{{"is_season_reward_spin", false}, {"isFreRS", false}, {"iubra", false}};
  const std::int64_t coins = ann.ReadProfile().currentCoins;
  // The profile holds one prize won and not claimed: one wheel turns at a time.
  ann.Ask("spin_initiated", season);
  EXPECT_EQ(AckOf(ann.Ask("spin_initiated", free)), kRefused);
  for (const wire::Object& flags : {season, free, home, season}) {
    ASSERT_EQ(AckOf(ann.Ask("spin_initiated", flags)), kDone);
    ASSERT_EQ(AckOf(ann.Ask("claim_spin_reward", flags)), kDone);
  }
  EXPECT_EQ(ann.ReadProfile().currentCoins, coins + 4 * 100);
  for (const wire::Object& flags : {season, free, home}) {
    EXPECT_EQ(AckOf(ann.Ask("spin_initiated", flags)), kRefused);
    EXPECT_EQ(AckOf(ann.Ask("claim_spin_reward", flags)), kRefused);
  }

  // A record stored while a player could hold one wheel holds that one.
  Player stored;
  stored.progress.spin = PendingSpin{.source = SpinSource::Season, .slot = 2};
  base::Json text = base::ParseJson(stored.ToText());
  text["progress"].erase("laterSpins");
  const std::vector<PendingSpin> spins = Player::FromText(base::PrintJson(text)).progress.Spins();
  ASSERT_EQ(spins.size(), 1u);
  EXPECT_EQ(spins[0].source, SpinSource::Season);
  EXPECT_EQ(spins[0].slot, 2);
}

// A prize that was spun and never claimed comes back with the next start of the game, which claims it from
// home with the home wheel's flags, whichever wheel it was won on.
TEST(ServerSpin, AnEarlierPrizeIsPaidWhateverWheelItWasWonOn) {
  const wire::Object home{{"is_season_reward_spin", false}, {"isFreRS", false}, {"iubra", false}};
  for (const SpinSource source : {SpinSource::Season, SpinSource::FreeReward}) {
    SCOPED_TRACE(static_cast<int>(source));
    TestServer server;
    server->EditPlayer("ann", [&](Player& player) {
      player.progress.spin = PendingSpin{.source = source, .wheel = {{.kind = Prize::kCoins, .amount = 100}}};
    });
    TestClient& ann = server.InLobby("ann");
    const wire::Object flags{{"is_season_reward_spin", source == SpinSource::Season},
                             {"isFreRS", source == SpinSource::FreeReward},
                             {"iubra", false}};
    ASSERT_EQ(AckOf(ann.Ask("spin_initiated", flags)), kDone);
    const UserDetails before = ann.ReadProfile();
    ASSERT_TRUE(before.unclaimedSpinRewards.has_value());

    ASSERT_EQ(AckOf(ann.Ask("claim_spin_reward", home)), kDone);
    const UserDetails after = ann.ReadProfile();
    EXPECT_EQ(after.currentCoins, before.currentCoins + 100);
    EXPECT_FALSE(after.unclaimedSpinRewards.has_value());
    EXPECT_EQ(after.timerForSpinList, before.timerForSpinList) << "only the home wheel moves the timer";
    EXPECT_EQ(AckOf(ann.Ask("claim_spin_reward", home)), kRefused);
  }
}

// The reward popup upgrades a bag of the wheel by an ad, and opens the next one up: that is the bag paid.
TEST(ServerSpin, AnAdPaysTheNextBagUp) {
  const struct {
    std::string_view won;
    bool byAd;
    std::string_view paid;
  } cases[] = {
      {"BASIC", false, "BASIC"}, {"BASIC", true, "ADVANCE"}, {"ADVANCE", true, "PRO"}, {"PRO", true, "PRO"}};
  for (const auto& spin : cases) {
    SCOPED_TRACE(fmt::format("{} {}", spin.won, spin.byAd));
    const Content content([&](base::Json& rules) {
      for (base::Json& prize : rules["spinPrizes"]) prize["weight"] = 1;
      rules["spinPrizes"][0] = {{"kind", 2}, {"bag", spin.won}, {"tier", 1}, {"weight", 1000000}};
    });
    TestServer server({.contentFolder = content.Path()});
    TestClient& ann = server.InLobby("ann");
    ASSERT_EQ(ann.Ask("get_spin_list").GetInt("reward_index"), 0);
    const wire::Object flags{{"is_season_reward_spin", false}, {"isFreRS", false}, {"iubra", spin.byAd}};
    ann.Ask("spin_initiated", flags);
    const wire::Object claim = ann.Ask("claim_spin_reward", flags);
    ASSERT_EQ(AckOf(claim), kDone);

    const auto cards = base::FromJson<std::vector<CardDetailsContent>>(
        base::ParseJson(claim.GetString("spin_bag_card_list")));
    // Told apart by their cards and the coins of a first tier, which differ from kind to kind.
    const base::Json kinds = base::ParseJson(base::ReadFile(content.Path() / "bags.json").value())["kinds"];
    const auto paid =
        std::ranges::find_if(kinds, [&](const base::Json& kind) { return kind["type"] == spin.paid; });
    ASSERT_NE(paid, kinds.end());
    const auto coins = std::ranges::find(cards, std::string("coin"), &CardDetailsContent::cardType);
    ASSERT_NE(coins, cards.end());
    EXPECT_EQ(std::ssize(cards), (*paid)["cards"].get<int>());
    const int most = (*paid)["coinsByTier"][0];
    EXPECT_GE(std::stoi(coins->value), most / 2);
    EXPECT_LE(std::stoi(coins->value), most);
  }
}

TEST(ServerCalendar, OffersADayOnceAndShowsMissedDays) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  const wire::Object offer = ann.Ask("get_daily_reward_details");
  ASSERT_EQ(offer.GetInt("daily_reward_success_code"), 0);
  const auto calendar = Parse<DailyRewardListAndIndex>(offer, "daily_reward_details");
  ASSERT_EQ(calendar.dailyRewardObjectList.size(), 7u);
  EXPECT_EQ(calendar.index, 0);

  EXPECT_EQ(AckOf(ann.Ask("claim_daily_reward", {{"daily_reward_index", 1}})), kRefused);
  const std::int64_t coins = ann.ReadProfile().currentCoins;
  const wire::Object claim = ann.Ask("claim_daily_reward", {{"daily_reward_index", 0}});
  ASSERT_EQ(AckOf(claim), kDone);
  const auto claimed = Parse<std::vector<ClaimDailyRewardObject>>(claim, "claimed_daily_reward_details");
  ASSERT_EQ(claimed.size(), 1u);
  EXPECT_EQ(ann.ReadProfile().currentCoins, coins + std::stoi(claimed.front().claimedReward));
  EXPECT_EQ(ann.Ask("get_daily_reward_details").GetInt("daily_reward_success_code"), 1);
  EXPECT_EQ(AckOf(ann.Ask("claim_daily_reward", {{"daily_reward_index", 0}})), kRefused);

  server.clock.Advance(48h);
  const auto later =
      Parse<DailyRewardListAndIndex>(ann.Ask("get_daily_reward_details"), "daily_reward_details");
  EXPECT_EQ(later.index, 2);
  EXPECT_TRUE(later.dailyRewardObjectList[0].isRewardClaimed);
  EXPECT_FALSE(later.dailyRewardObjectList[1].isRewardClaimed);

  // After the seventh day, a new calendar.
  server.clock.Advance(24h * 5);
  EXPECT_EQ(Parse<DailyRewardListAndIndex>(ann.Ask("get_daily_reward_details"), "daily_reward_details").index,
            0);
}

TEST(ServerFreeRewards, PayFromTheTableOnlyAfterAMatchAndNotTwiceInFiveMinutes) {
  TestServer server;
  server->EditPlayer("ann", [](Player& player) { player.profile.level = 3; });
  TestClient& ann = server.InLobby("ann");
  const auto claim = [&](PopUpRewardTypeEnum type, int amount) {
    const FreeRewardObject offer{.rewardType = static_cast<int>(type), .rewardAmount = amount};
    return AckOf(ann.Ask("cFreeR", {{"freRO", base::Encode(offer)}}));
  };
  EXPECT_EQ(claim(PopUpRewardTypeEnum::COINS, 500), kRefused);
  server->EditPlayer("ann", [](Player& player) { player.profile.totalMatchPlayed = 1; });
  const std::int64_t coins = ann.ReadProfile().currentCoins;
  EXPECT_EQ(claim(PopUpRewardTypeEnum::NO_REWARD, 0), kRefused);
  EXPECT_EQ(claim(PopUpRewardTypeEnum::COINS, 99999), kDone);
  EXPECT_EQ(ann.ReadProfile().currentCoins, coins + 500);

  server->EditPlayer("ann", [](Player& player) { player.profile.totalMatchPlayed = 2; });
  server.clock.Advance(299s);
  EXPECT_EQ(claim(PopUpRewardTypeEnum::GEMS, 14), kRefused);
  server.clock.Advance(1s);
  const int gems = ann.ReadProfile().cash;
  EXPECT_EQ(claim(PopUpRewardTypeEnum::GEMS, 14), kDone);
  EXPECT_EQ(ann.ReadProfile().cash, gems + 14);
  server.clock.Advance(600s);
  EXPECT_EQ(claim(PopUpRewardTypeEnum::GEMS, 14), kRefused);

  // A card that the client grants itself is granted here too, so that the next login keeps it.
  server->EditPlayer("ann", [](Player& player) { player.profile.totalMatchPlayed = 3; });
  const auto card = [&](const std::string& attribute) {
    const FreeRewardObject offer{.rewardType = static_cast<int>(PopUpRewardTypeEnum::ATTRIBUTE_CARD),
                                 .rewardAmount = 1,
                                 .attributeCardType = attribute};
    return AckOf(ann.Ask("cFreeR", {{"freRO", base::Encode(offer)}}));
  };
  const int cards = ann.ReadProfile().userPlayingAttributes.curve.cards;
  EXPECT_EQ(card("SPEED"), kRefused);
  EXPECT_EQ(card("CURVE"), kDone);
  EXPECT_EQ(ann.ReadProfile().userPlayingAttributes.curve.cards, cards + 1);
}

// A ball card may be of a ball not owned yet, which then comes with its first card, as the Customise tab's ad
// gives it; what the shop sells is never given away. The profile says when the next reward is paid.
TEST(ServerFreeRewards, GiveANewBallButNothingThatTheShopSells) {
  TestServer server;
  TestClient& ann = server.InLobby("ann");
  int matches = 0;
  const auto claim = [&](PopUpRewardTypeEnum type, const std::string& id) {
    server->EditPlayer("ann", [&](Player& player) { player.profile.totalMatchPlayed = ++matches; });
    server.clock.Advance(300s);
    const FreeRewardObject offer{.rewardType = static_cast<int>(type), .rewardAmount = 1, .cardId = id};
    return AckOf(ann.Ask("cFreeR", {{"freRO", base::Encode(offer)}}));
  };
  const auto owns = [&](const std::string& id) {
    const auto balls = ann.ReadProfile().ballDetails.ballDetailsContent;
    const auto ball = std::ranges::find(balls, id, &BallDetailsContent::id);
    return ball == balls.end() ? -1 : ball->attributeCardsCount;
  };
  ASSERT_EQ(owns("777c6candy1n5fz"), -1);
  EXPECT_EQ(claim(PopUpRewardTypeEnum::BALL_CARD, "777c6candy1n5fz"), kDone);
  EXPECT_EQ(owns("777c6candy1n5fz"), 1);
  const FreeRewardData paid = ann.ReadProfile().freeRewardsData;
  EXPECT_EQ(paid.freeRewardMatches, 1);
  EXPECT_EQ(paid.freeRewardTime, base::ToUnixSeconds(server.clock.Now()) + 300);

  for (const auto& [type, id] : {std::pair{PopUpRewardTypeEnum::BALL_CARD, "777m7magma5s9iu"},
                                 std::pair{PopUpRewardTypeEnum::COSTUME_CARD, "104goldensash"},
                                 std::pair{PopUpRewardTypeEnum::BALL_CARD, "no such ball"}}) {
    EXPECT_EQ(claim(type, id), kRefused) << id;
  }
  EXPECT_EQ(owns("777m7magma5s9iu"), -1);
  EXPECT_FALSE(Ownership::OwnsOutfitItem(ann.ReadProfile(), "104goldensash"));
}

TEST(ServerLeagues, APromotionIsShownOnceEvenAfterARestart) {
  const TemporaryFolder folder;
  TestServer server({.dataFolder = folder.Path()});
  server->EditPlayer("ann", [](Player& player) { player.profile.rankingForMatchMaking = 1000; });
  TestClient& ann = server.InLobby("ann");
  const auto league = [&] {
    return Parse<LeagueNetworkObject>(ann.Ask("get_league_details"), "league_object");
  };
  EXPECT_EQ(league().oldLeagueIndex, 0);
  server->EditPlayer("ann", [](Player& player) { player.profile.rankingForMatchMaking = 1160; });
  const LeagueNetworkObject promoted = league();
  EXPECT_EQ(promoted.oldLeagueIndex, 0);
  EXPECT_EQ(promoted.newLeagueIndex, 2);
  server.Restart();
  TestClient& again = server.InLobby("ann");
  const auto shown = Parse<LeagueNetworkObject>(again.Ask("get_league_details"), "league_object");
  EXPECT_EQ(shown.oldLeagueIndex, 2);
  EXPECT_EQ(shown.newLeagueIndex, 2);
}

TEST(ServerBoards, PlayersRankAmongBotsAndAClosedDayPaysItsTopThreeOnce) {
  TestServer server({.botSkill = 0});
  for (const char* userId : {"ann", "bob"}) MakeVeteran(server, userId);
  WinAgainstBot(server, "ann");
  WinAgainstBot(server, "ann");
  WinAgainstBot(server, "bob");
  TestClient& ann = server.InLobby("ann");
  const wire::Object board = ann.Ask("get_daily_leader_board_list");
  const auto top = Unpack<std::vector<LeaderDetails>>(board, "common_leaders");
  EXPECT_EQ(board.GetLong("total_players"), 42);
  ASSERT_EQ(top.size(), 42u);
  EXPECT_TRUE(std::ranges::is_sorted(top, std::greater{}, &LeaderDetails::xp));
  const auto own = std::ranges::find(top, "ann", &LeaderDetails::userId);
  ASSERT_NE(own, top.end());
  EXPECT_EQ(own->rank, board.GetLong("user_rank"));
  EXPECT_GE(board.GetLong("user_rank"), 1);
  EXPECT_EQ(own->xp, board.GetInt("leader_user_xp"));
  EXPECT_GT(own->xp, std::ranges::find(top, "bob", &LeaderDetails::userId)->xp);

  // Before his first XP of the period a player still stands at the rank that he is told, among the players
  // counted, level with the others who have none.
  for (const char* boardName : {"get_daily_leader_board_list", "get_weekly_leader_board_list"}) {
    SCOPED_TRACE(boardName);
    const wire::Object fresh = server.InLobby("cat").Ask(boardName);
    ASSERT_EQ(AckOf(fresh), kDone);
    const auto rows = Unpack<std::vector<LeaderDetails>>(fresh, "common_leaders");
    EXPECT_EQ(fresh.GetLong("total_players"), 43);
    ASSERT_EQ(rows.size(), 43u);
    const auto cat = std::ranges::find(rows, "cat", &LeaderDetails::userId);
    ASSERT_NE(cat, rows.end());
    EXPECT_EQ(cat->rank, fresh.GetLong("user_rank"));
    EXPECT_EQ(cat->xp, 0);
    EXPECT_EQ(std::ranges::count_if(rows, [](const LeaderDetails& row) { return row.xp > 0; }) + 1,
              cat->rank);
  }
}

TEST(ServerBoards, AClosedDayPaysItsTopPlayersOnceWhenTheyCollect) {
  const Content noBots([](base::Json& rules) { rules["bots"] = 0; });
  TestServer server({.contentFolder = noBots.Path(), .botSkill = 0});
  for (const char* userId : {"ann", "bob"}) MakeVeteran(server, userId);
  WinAgainstBot(server, "ann");
  WinAgainstBot(server, "bob");
  WinAgainstBot(server, "bob");
  TestClient& ann = server.InLobby("ann");
  const auto notifications = [&] {
    return Parse<std::vector<base::Json>>(ann.Ask("get_notifications", {{"reward_type", 3}}),
                                          "get_notification");
  };
  EXPECT_THAT(notifications(), IsEmpty());

  server.clock.Advance(24h);
  const auto due = notifications();
  ASSERT_EQ(due.size(), 1u);
  EXPECT_EQ(due.front()["notificationType"], 3);
  const base::Json prize = base::ParseJson(due.front()["notificationContent"].get<std::string>());
  EXPECT_EQ(prize["rank"], 2);
  EXPECT_EQ(prize["leaderBoardType"], 0);
  EXPECT_EQ(notifications().size(), 1u);

  const std::string id = due.front()["notificationId"];
  const std::string before = Balances(server, "ann");
  EXPECT_EQ(AckOf(ann.Ask("claim_leader_reward", {{"reward_leaderboard", id}, {"user_rank", 1}})), kRefused);
  EXPECT_EQ(
      AckOf(server.InLobby("bob").Ask("claim_leader_reward", {{"reward_leaderboard", id}, {"user_rank", 2}})),
      kRefused);
  EXPECT_EQ(Balances(server, "ann"), before);
  const std::int64_t coins = ann.ReadProfile().currentCoins;
  const wire::Object claim = ann.Ask("claim_leader_reward", {{"reward_leaderboard", id}, {"user_rank", 2}});
  ASSERT_EQ(AckOf(claim), kDone);
  const auto cards = Parse<std::vector<CardDetailsContent>>(claim, "cardDetails");
  EXPECT_EQ(Unpack<UserDetails>(claim).currentCoins, coins + std::stoi(cards.front().value));
  EXPECT_EQ(AckOf(ann.Ask("claim_leader_reward", {{"reward_leaderboard", id}, {"user_rank", 2}})), kRefused);
  EXPECT_THAT(notifications(), IsEmpty());
}

// Whatever a client asks for, a refusal changes nothing and no balance goes below zero.
TEST(ServerProgression, ARandomStreamOfRequestsKeepsEveryBalanceSound) {
  TestServer server;
  base::Random random(7);
  server->EditPlayer("ann", [](Player& player) {
    player.profile.totalMatchPlayed = 3;
    player.progress.seasonMedals = 200;
  });
  TestClient& ann = server.InLobby("ann");
  ann.Ask("get_season_details");
  const auto pick = [&](auto... choices) {
    const std::array list{choices...};
    return list[random.Range(0, static_cast<int>(list.size()))];
  };
  int done = 0;
  for (int step = 0; step < 3000; ++step) {
    const Player was = server->FindPlayer("ann").value();
    wire::Object reply;
    switch (random.Range(0, 9)) {
      case 0:
        reply = ClaimSeason(ann, pick(-1, 0, 1, 2), random.Range(-2, 24), random.Range(0, 2) == 1);
        break;
      case 1:
        reply = ann.Ask("claim_rewards_for_challenge", {{"challenge_id", pick("win_1", "play_3", "x", "")}});
        break;
      case 2: reply = ann.Ask("get_new_challenges_by_gem"); break;
      case 3:
        reply = ann.Ask(pick("get_spin_list", "spin_initiated", "claim_spin_reward"),
                        {{"is_season_reward_spin", random.Range(0, 2) == 1},
                         {"isFreRS", random.Range(0, 2) == 1},
                         {"iubra", random.Range(0, 2) == 1}});
        break;
      case 4: reply = ann.Ask("claim_daily_reward", {{"daily_reward_index", random.Range(-1, 8)}}); break;
      case 5:
        reply = ann.Ask("cFreeR", {{"freRO", fmt::format("{{\"rewardType\":{}}}", random.Range(-1, 11))}});
        break;
      case 6:
        reply = ann.Ask("claim_leader_reward",
                        {{"reward_leaderboard", "daily"}, {"user_rank", random.Range(0, 4)}});
        break;
      case 7: reply = ann.Ask("remove_previous_season_details"); break;
      default: server.clock.Advance(std::chrono::minutes(random.Range(1, 600))); continue;
    }
    const Player is = server->FindPlayer("ann").value();
    if (AckOf(reply) != kDone) {
      EXPECT_EQ(is.profile.cash, was.profile.cash) << step;
      EXPECT_EQ(is.profile.currentCoins, was.profile.currentCoins) << step;
      EXPECT_EQ(is.medals, was.medals) << step;
    } else {
      ++done;
    }
    ASSERT_GE(is.profile.cash, 0) << step;
    ASSERT_GE(is.profile.currentCoins, was.profile.currentCoins) << step;
    ASSERT_GE(is.medals, was.medals) << step;
    ASSERT_THAT(is.consumables, Each(Ge(0))) << step;
  }
  EXPECT_GT(done, 100);
}

}  // namespace
}  // namespace server
