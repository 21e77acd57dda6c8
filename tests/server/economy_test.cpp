/*
 * Walks at random through lobby requests, matches, new days and restarts, and checks the stored
 * records as it goes. Economy keeps the last state read in books; AskAndCheck compares it with a
 * fresh read, applies the rules for that operation and leaves the fresh read for the next one.
 * Other steps that change records must reread books, or the next request is blamed for them. While
 * a match runs, moved gathers what the lobby earned or spent, so that the match's own stake and
 * prize can be told apart.
 */
#include "books.h"
#include "core/records/progression_rewards.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/ui_constants.h"
#include "duel.h"
#include "server/progression/progression.h"
#include "support/temporary_folder.h"

// The books of the economy, whatever clients send: players who play, buy, claim, give and ask again, out of
// turn and for each other, over a clock that moves. After every reply the stored records must add up.
namespace server {
namespace {

using namespace NetworkConstants;

// Cat is the one who may be deleted. Ann and Bob stay to the end, so a match can still find two
// players.
const std::vector<std::string> kPlayers{"ann", "bob", "cat"};

// The reference points into books and dies with it. A player who is gone makes value() throw, so
// callers ask Gone first wherever that can happen.
const Player& Of(const Books& books, const std::string& id) { return books.at(id).player.value(); }
bool Gone(const Books& books, const std::string& id) { return !books.at(id).player; }

// What a player holds, counted together: what a repeat must not add to.
struct Holdings {
  std::int64_t coins = 0;
  std::int64_t gems = 0;
  std::int64_t cards = 0;
  std::int64_t consumables = 0;
};

// Levels are counted with the cards, and each ball adds 1 for itself: a ball at level 1 with one
// card counts as 3. A grant therefore shows up whether it came as cards, as a level or as a new
// ball.
Holdings HoldingsOf(const Player& player) {
  const UserDetails& profile = player.profile;
  Holdings held{.coins = profile.currentCoins, .gems = profile.cash};
  const UserPlayingAttributes& all = profile.userPlayingAttributes;
  for (const auto* attribute : {&all.power, &all.accuracy, &all.curve, &all.goalKeeping}) {
    held.cards += attribute->cards + attribute->playerLevel;
  }
  for (const BallDetailsContent& ball : profile.ballDetails.ballDetailsContent) {
    held.cards += 1 + ball.attributeCardsCount + ball.level;
  }
  for (const int count : player.consumables) held.consumables += count;
  return held;
}

// The operations that may change another player's record, and that player.
bool TouchesOthers(std::string_view operation) {
  static const std::set<std::string_view> kSocial{SEND_GIFT,
                                                  CLAIM_GIFT,
                                                  SEND_FRIEND_REQUEST,
                                                  ACCEPT_FRIEND_REQUEST,
                                                  REJECT_FRIEND_REQUEST,
                                                  DELETE_FRIENDS_BY_ID,
                                                  DELETE_PROFILE,
                                                  GET_FRIEND_PROFILE};
  return kSocial.contains(operation);
}

// Those that grant something once: asked again at once, they pay nothing.
bool PaysOnce(std::string_view operation) {
  static const std::set<std::string_view> kOnce{
      CLAIM_SEASON_REWARD, CLAIM_REWARDS_FOR_CHALLENGE, CLAIM_SPIN_REWARD,
      CLAIM_DAILY_REWARD,  CLAIM_FREE_REWARD,           GET_FREE_COINS,
      CLAIM_GIFT,          READ_CARDS_DETAILS,          BAG_OPEN_ON_ACHIEVEMENT,
      CLAIM_LEADER_REWARD, COINS_DELTA_CHANGE_UPDATE,   OPEN_BAG};
  return kOnce.contains(operation);
}

// Those that move no coins and no gems.
bool MovesNoMoney(std::string_view operation) {
  // Absence from this list says nothing: an operation that is not here may or may not move money,
  // and AskAndCheck judges it by its other rules.
  static const std::set<std::string_view> kFree{UNLOCK_BAG,
                                                SPIN_INITIATED,
                                                GET_SPIN_LIST,
                                                GET_DAILY_REWARD_DETAILS,
                                                SEND_GIFT,
                                                CLAIM_GIFT,
                                                SEND_FRIEND_REQUEST,
                                                ACCEPT_FRIEND_REQUEST,
                                                REJECT_FRIEND_REQUEST,
                                                DELETE_FRIENDS_BY_ID,
                                                GET_FRIEND_PROFILE,
                                                GET_SEASON_DETAILS,
                                                READ_USER_DETAILS};
  return kFree.contains(operation);
}

// Those whose reply carries the profile that they leave.
bool CarriesProfile(std::string_view operation) {
  // AskAndCheck unpacks the reply itself as UserDetails, so an operation belongs here only if its
  // reply has the profile's fields at the top level.
  static const std::set<std::string_view> kProfile{
      READ_CARDS_DETAILS, CLAIM_SEASON_REWARD, CLAIM_SPIN_REWARD,       CLAIM_FREE_REWARD,
      GET_FREE_COINS,     BUY_CARD_SHOP_ITEM,  BAG_OPEN_ON_ACHIEVEMENT, CLAIM_LEADER_REWARD};
  return kProfile.contains(operation);
}

class Economy {
 public:
  // Members are built in the order of their declaration, not of this list, so folder has to be
  // declared before server, which stores its files there. One seed feeds both the server and the
  // walk, and each Economy starts with a folder of its own.
  explicit Economy(std::uint64_t seed) : server(Config{.dataFolder = folder.Path()}, seed), random(seed) {
    for (const std::string& id : kPlayers) {
      server->EditPlayer(id, [&](Player& player) {
        Stock(player, id);
        if (id == "ann") {
          // With 128 medals and free levels 0 to 4 and premium levels 0 to 3 marked as claimed,
          // the next in line are free level 5 and premium level 4: the two that the constructor
          // claims at its end.
          player.progress.seasonMedals = 5 * 25 + 3;
          player.progress.freeClaimed = {0, 1, 2, 3, 4};
          player.progress.premiumClaimed = {0, 1, 2, 3};
        }
      });
      MakeVeteran(server, id);
    }
    for (const std::string& id : kPlayers) Connect(id);
    // Ann and Bob are friends; Cat is to be asked.
    lobby.at("ann")->Ask(SEND_FRIEND_REQUEST, {{RECEIVER_ID, "bob"}});
    lobby.at("bob")->Ask(ACCEPT_FRIEND_REQUEST, {{RECEIVER_ID, "ann"}});
    // Asked before the first read of books, so whatever these requests write belongs to the
    // starting state and is not charged to a later request.
    for (const std::string& id : kPlayers) lobby.at(id)->Ask(GET_SEASON_DETAILS);
    books = Read(server, kPlayers);
    // Ann won the wheel of a season level and closed the game before she spun it; then she wins the next one.
    AskAndCheck("ann", CLAIM_SEASON_REWARD, {{SEASON_CLAIM_TYPE, 0}, {SEASON_CLAIM_LEVEL, 5}});
    AskAndCheck("ann", CLAIM_SEASON_REWARD,
                {{SEASON_CLAIM_TYPE, 1}, {SEASON_CLAIM_LEVEL, 4}, {IS_REWARD_AD_SEEN_FOR_PREMIUM, true}});
  }

  void Run(int steps) {
    for (step = 0; step < steps; ++step) {
      server.clock.Advance(std::chrono::milliseconds(random.Range(100, 2000)));
      // Range leaves out its upper bound, so a roll is 0 to 99: three in a hundred let time pass,
      // four bring a new day, one plays a match, one restarts. A 9 deletes Cat, but only in the
      // second half and only once; otherwise it falls through to a lobby request like the other
      // ninety.
      const int roll = random.Range(0, 100);
      if (roll < 3) {
        Pass();
      } else if (roll < 7) {
        NewDay();
      } else if (roll < 8) {
        PlayMatch();
      } else if (roll < 9) {
        RestartAndCompare();
      } else if (roll < 10 && step > steps / 2 && !deleted) {
        AskAndCheck("cat", DELETE_PROFILE, {});
        // Set after the request, not before it. AskAndCheck takes any request from Cat while
        // deleted is true for a late one and would skip the checks of the deletion itself.
        deleted = true;
      } else {
        LobbyRequest();
      }
      // A step moves the clock by less than two seconds before its action, so ordinary steps put
      // at most about 32 seconds between two pings. Long jumps ping on their own.
      if (step % 16 == 0) KeepAlive();
      // Once the books are wrong, each later step would fail as well, so the walk ends while last
      // still names the request that broke them.
      if (testing::Test::HasFailure()) return;
    }
    RestartAndCompare();
  }

  std::string Where() const { return fmt::format("step {}: {}", step, last); }

 private:
  // A connection belongs to the first id that it names.
  void Connect(const std::string& id) {
    // The pointer is borrowed from server. RestartAndCompare empties the map and connects again,
    // so no pointer from before a restart is used after it.
    lobby[id] = &server.InLobby(id);
    lobby[id]->ReadProfile();
  }

  // Returns a copy. The list must not be empty; callers put in an entry of their own or test for
  // it first.
  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices[random.Range(0, static_cast<int>(choices.size()))];
  }
  bool Coin() { return random.Range(0, 2) == 1; }

  // One of his bags, or anybody's, or none.
  std::string SomeBag(const Player& self, bool sound) {
    std::vector<std::string> ids{"", "nope", "bob-1"};
    if (sound) ids.clear();
    for (const BagDetailsContent& bag : self.profile.bagDetails.bags) {
      if (!bag.bagId.empty()) ids.push_back(bag.bagId);
    }
    return ids.empty() ? "" : Pick(ids);
  }

  // The walk leaves the id out and gets a random player. PlayMatch names one of the two who are
  // playing.
  void LobbyRequest(std::string id = "") {
    if (id.empty()) id = Pick(kPlayers);
    // Cat's connection stays in the map after the deletion, so requests from a deleted player are
    // still sent and must not revive the record. After the next restart it is not made again, and
    // Ann asks in Cat's place.
    if (!lobby.contains(id)) id = "ann";
    const std::string other = Pick(kPlayers);
    // Half the requests are what a sound client would ask now; the others are whatever it might send.
    const bool sound = Coin();
    // A deleted player is replaced by a default one, so that the parameters below can still be put
    // together.
    const Player self = server->FindPlayer(id).value_or(Player());
    // The kinds run from 0 to 23, so the default branch is reached by 23 alone.
    const int kind = random.Range(0, 24);
    std::string operation;
    wire::Object params;
    switch (kind) {
      case 0: operation = UNLOCK_BAG, params = {{BAG_ID, SomeBag(self, sound)}}; break;
      case 1:
        operation = OPEN_BAG;
        params = {{BAG_ID, SomeBag(self, sound)}, {REWARDED_BAG, Coin()}, {CASH, random.Range(-2, 80)}};
        break;
      case 2: operation = READ_CARDS_DETAILS, params = {{BAG_ID, SomeBag(self, sound)}}; break;
      case 3: {
        operation = TRANSACTION_HANDLER;
        const std::vector<std::pair<std::string, int>> offers{
            {"coins_1000", 3}, {"rabona", 0}, {"power_shot", 1}, {"smoke", 2}, {"nope", 0}};
        // Pick returns a copy, and binding it to a const reference keeps it alive to the end of
        // the case.
        const auto& [offer, type] = Pick(offers);
        params = {{ITEM_UID, offer},
                  {ITEM_TYPE_FOR_SHOP, sound ? type : random.Range(-1, 4)},
                  {ITEM_QUANTITY, sound ? 1 : random.Range(-1, 3)},
                  {TRANSACTION_SUCCESS_CODE, sound || Coin() ? 1 : 0}};
        break;
      }
      case 4:
        operation = BUY_CARD_SHOP_ITEM;
        params = {{ITEM_UID, Pick<std::string>({"gems_10", "gems_60", "skill_power", "skill_curve", "x"})}};
        break;
      case 5:
        operation = CUSTOMISATION_TRANSACTION;
        params = {{ITEM_UID, Pick<std::string>({std::string(UIConstants::attributeIds[0]),
                                                std::string(UIConstants::attributeIds[3]), "777dkg0bo2gc4qw",
                                                "777k2street7m1a", "x"})}};
        break;
      case 6: {
        operation = CLAIM_SEASON_REWARD;
        const bool premium = Coin();
        const auto& claimed = premium ? self.progress.premiumClaimed : self.progress.freeClaimed;
        // Levels are claimed in order from 0, so the length of the list is the next one: after {0,
        // 1, 2, 3, 4} a sound client asks for 5.
        params = {{SEASON_CLAIM_TYPE, sound ? int{premium} : random.Range(-1, 3)},
                  {SEASON_CLAIM_LEVEL, sound ? static_cast<int>(claimed.size()) : random.Range(-1, 23)},
                  {IS_REWARD_AD_SEEN_FOR_PREMIUM, Coin()}};
        break;
      }
      case 7: {
        operation = CLAIM_REWARDS_FOR_CHALLENGE;
        std::vector<std::string> ids{"play_3", "win_1", "x"};
        if (sound) {
          for (const ChallengeSlot& slot : self.progress.challenges) ids.push_back(slot.id);
        }
        params = {{DAILY_CHALLENGE_ID, Pick(ids)}};
        break;
      }
      case 8: operation = GET_NEW_CHALLENGES_BY_GEM; break;
      case 9: {
        // A sound client claims the wheel that it has spun, or spins one that waits.
        const std::vector<PendingSpin> spins = self.progress.Spins();
        // A wheel already spun goes before any that wait, because it is the one to be claimed.
        // Without one, any waiting wheel may be spun, and with no wheels at all the request is
        // made up.
        const auto spun = std::ranges::find_if(spins, &PendingSpin::spun);
        const std::optional<PendingSpin> spin = spun != spins.end() ? std::optional(*spun)
                                                : spins.empty()     ? std::nullopt
                                                                    : std::optional(Pick(spins));
        operation = Pick<std::string>({GET_SPIN_LIST, SPIN_INITIATED, CLAIM_SPIN_REWARD});
        if (sound && spin) operation = spin->spun ? CLAIM_SPIN_REWARD : SPIN_INITIATED;
        // The wheel's source goes out as two flags; a wheel that came from neither the season nor
        // a free reward has both false.
        const bool season = sound && spin ? spin->source == SpinSource::Season : Coin();
        const bool free = sound && spin ? spin->source == SpinSource::FreeReward : Coin();
        params = {{IS_SEASON_REWARD_SPIN, season},
                  {IS_FREE_REWARD_SPIN, free},
                  {IS_UPGRADED_BY_REWARDED_AD, Coin()}};
        break;
      }
      case 10:
        operation = Pick<std::string>({GET_DAILY_REWARD_DETAILS, CLAIM_DAILY_REWARD});
        params = {{DAILY_REWARD_INDEX, sound ? random.Range(0, 2) : random.Range(-1, 8)}};
        break;
      case 11:
        // The doubled braces in the format string are how fmt writes a literal brace, so the
        // parameter is the text of one JSON object.
        operation = CLAIM_FREE_REWARD;
        params = {{FREE_REWARD_OBJECT,
                   fmt::format(R"({{"rewardType":{},"attributeCardType":"{}","cardId":"{}"}})",
                               random.Range(-1, 11), Pick<std::string>({"POWER", "X"}),
                               Pick<std::string>({"777dkg0bo2gc4qw", "777v4volt8q3hwk", "x"}))}};
        break;
      case 12: operation = GET_FREE_COINS; break;
      case 13: {
        operation = SEND_GIFT;
        std::vector<std::string> receivers{other};
        if (sound) std::ranges::copy(self.friends, std::back_inserter(receivers));
        params = {{RECEIVER_ID, Pick(receivers)}, {"receiver_type", 5}};
        break;
      }
      case 14: {
        operation = CLAIM_GIFT;
        std::vector<std::string> givers{other};
        if (sound) std::ranges::copy(self.social.giftsWaiting, std::back_inserter(givers));
        params = {{RECEIVER_ID, Pick(givers)}, {"receiver_type", 5}};
        break;
      }
      case 15: {
        operation = Pick<std::string>({SEND_FRIEND_REQUEST, ACCEPT_FRIEND_REQUEST, REJECT_FRIEND_REQUEST});
        std::vector<std::string> ids{other};
        if (sound && operation != SEND_FRIEND_REQUEST) ids = self.friendRequestsFrom;
        // Nobody may have sent a friend request, and Pick needs at least one entry.
        if (ids.empty()) ids.push_back(other);
        params = {{RECEIVER_ID, Pick(ids)}};
        break;
      }
      case 16:
        operation = Coin() ? DELETE_FRIENDS_BY_ID : SEND_FRIEND_REQUEST;
        params = {{operation == SEND_FRIEND_REQUEST ? RECEIVER_ID : FRIENDS_IDS_STRING, other}};
        break;
      case 17:
        operation = COINS_DELTA_CHANGE_UPDATE;
        // The request names the new balance and not a gain. That is why it can stand among the
        // operations that pay once: sent again with the same number, it has nothing left to add.
        params = {{CURRENT_COINS_NEW, self.profile.currentCoins + random.Range(-5, 400)}};
        break;
      case 18:
        operation = BAG_OPEN_ON_ACHIEVEMENT;
        params = {{ACHIEVEMENT_ID, Pick<std::string>({"ach_win_25", "ach_goals_100", "x"})}};
        break;
      case 19: operation = GET_FRIEND_PROFILE, params = {{USER_ID, other}, {VIEWER_ID, id}}; break;
      case 20:
        operation = GET_NOTIFICATIONS, params = {{NOTIFICATION_TYPE, sound ? 3 : random.Range(-1, 5)}};
        break;
      case 21: {
        operation = CLAIM_LEADER_REWARD;
        BoardReward prize{.id = Pick<std::string>({"", "daily"}), .rank = random.Range(-1, 4)};
        if (sound && !self.progress.boardRewards.empty()) prize = Pick(self.progress.boardRewards);
        params = {{REWARD_LEADERBOARD, prize.id}, {USER_RANK, prize.rank}};
        break;
      }
      case 22:
        operation = Pick<std::string>({GET_DAILY_LEADER_BOARD_LIST, GET_WEEKLY_LEADER_BOARD_LIST});
        break;
      default: operation = READ_USER_DETAILS, params = {{APP_VERSION, SFSCustom::APP_VERSION}}; break;
    }
    // One request in eight speaks for somebody else.
    if (kind != 19 && random.Range(0, 8) == 0 && other != id) params.Put(USER_ID, other);
    // USER_ID may now name somebody else. AskAndCheck then expects a refusal and returns false, so
    // such a request is not repeated below.
    const bool paid = AskAndCheck(id, operation, params);
    // A request that paid, asked again at once, pays nothing more.
    if (paid && PaysOnce(operation) && !Gone(books, id)) {
      // Taken as plain numbers, because the second AskAndCheck replaces books and with it the
      // record that Of refers to.
      const Holdings before = HoldingsOf(Of(books, id));
      AskAndCheck(id, operation, params);
      if (!Gone(books, id)) {
        const Holdings after = HoldingsOf(Of(books, id));
        // The repeat may not add anything, so the check is for at most and not for equal.
        EXPECT_LE(after.coins, before.coins) << Where() << " asked again";
        EXPECT_LE(after.gems, before.gems) << Where() << " asked again";
        EXPECT_LE(after.cards, before.cards) << Where() << " asked again";
        EXPECT_LE(after.consumables, before.consumables) << Where() << " asked again";
      }
    }
  }

  // Returns whether the request was done for its sender.
  bool AskAndCheck(const std::string& id, const std::string& operation, wire::Object params) {
    TestClient& client = *lobby.at(id);
    // In a friend's profile request USER_ID is the player looked at, and the one who asks stands
    // in VIEWER_ID.
    const std::string_view key = operation == GET_FRIEND_PROFILE ? VIEWER_ID : USER_ID;
    const std::string sender = params.Contains(key) ? params.GetString(key) : id;
    last = fmt::format("{} asks {} as {}", id, operation, sender);
    // What was read after the last change: whatever changes a record out of these requests reads them again.
    const Books before = books;
    client.Send(UPDATE_DATA, params.Put(DATABASE_OPERATION_TYPE, operation));
    // A missing reply does not end the method here, since a deleted player may get none. For
    // everyone else it is reported below, after the books have been read.
    const bool answered = client.Has(operation);
    const wire::Object reply = answered ? client.Take(operation) : wire::Object();
    // Read before any of the returns below, so books is current for the next request whatever
    // becomes of this one.
    books = Read(server, kPlayers);
    CheckSound();
    for (const auto& [someone, record] : books) {
      if (Gone(books, someone) || Gone(before, someone)) continue;
      const Player &was = Of(before, someone), &is = Of(books, someone);
      // Every player's change is added up, not only the sender's, because a request may alter
      // another record. The sums also grow outside matches; PlayMatch clears them before it starts
      // counting.
      moved[someone].coins += is.profile.currentCoins - was.profile.currentCoins;
      moved[someone].totalCoins += is.profile.totalCoins - was.profile.totalCoins;
      moved[someone].gems += is.profile.cash - was.profile.cash;
    }
    if (deleted && id == "cat") {
      EXPECT_TRUE(Gone(books, "cat")) << Where() << ": a late request brought a deleted player back";
      return false;
    }
    EXPECT_TRUE(answered) << Where();
    // Speaking for somebody else counts as turned down whatever the reply says: no record of any
    // player may differ, not even in a field that has nothing to do with money.
    if (TurnedDown(reply) || sender != id) {
      EXPECT_EQ(Difference(before, books), "") << Where() << " was turned down (" << AckOf(reply) << ")";
      return false;
    }
    if (!TouchesOthers(operation)) {
      for (const std::string& other : kPlayers) {
        // The one-entry books on the left limit the comparison to that player, and the whole
        // record is compared, not just the balance.
        if (other != id) EXPECT_EQ(Difference({{other, before.at(other)}}, books), "") << Where();
      }
    }
    // True also for a deletion that was carried out; there is no second record left to compare.
    if (Gone(books, id) || Gone(before, id)) return true;
    const Player &was = Of(before, id), &is = Of(books, id);
    if (MovesNoMoney(operation)) {
      EXPECT_EQ(is.profile.currentCoins, was.profile.currentCoins) << Where();
      EXPECT_EQ(is.profile.cash, was.profile.cash) << Where();
    }
    // Where a reply says what was charged or granted, the books show just that.
    if (CarriesProfile(operation)) {
      const auto told = Unpack<UserDetails>(reply);
      EXPECT_EQ(told.currentCoins, is.profile.currentCoins) << Where();
      EXPECT_EQ(told.cash, is.profile.cash) << Where();
    }
    if (operation == OPEN_BAG) EXPECT_EQ(reply.GetInt(CASH), is.profile.cash) << Where();
    // A wheel that a reply grants is one more wheel held, whatever wheels wait unspun already.
    const bool grantsWheel =
        (operation == CLAIM_SEASON_REWARD && reply.GetInt(SEASON_REWARD_TYPE) == Prize::kSpin) ||
        (operation == CLAIM_FREE_REWARD &&
         reply.GetInt(FREE_REWARD_TYPE) == static_cast<int>(PopUpRewardTypeEnum::SPIN_WHEEL));
    // The sizes are compared rather than one flag, so a new wheel that replaced a waiting one,
    // leaving the count at 1 instead of 2, is caught.
    if (grantsWheel) EXPECT_EQ(is.progress.Spins().size(), was.progress.Spins().size() + 1) << Where();
    if (operation == CLAIM_SPIN_REWARD)
      EXPECT_EQ(is.progress.Spins().size() + 1, was.progress.Spins().size()) << Where();
    if (operation == CLAIM_DAILY_REWARD) {
      const std::string today = progression::Day(server.clock.Now());
      // exchange stores today and hands back the day stored before. The first claim of a day gets
      // an earlier day, or none, and passes; a second one accepted on the same day gets today back
      // and fails.
      EXPECT_NE(std::exchange(calendarClaimedOn[id], today), today)
          << Where() << ": the calendar paid twice today";
    }
    if (operation == CUSTOMISATION_TRANSACTION) {
      EXPECT_EQ(reply.GetLong(CURRENT_COINS), is.profile.currentCoins) << Where();
      EXPECT_EQ(is.profile.cash, was.profile.cash) << Where();
    }
    if (operation == CLAIM_REWARDS_FOR_CHALLENGE) {
      EXPECT_EQ(is.profile.cash - was.profile.cash, reply.GetInt(GEMS_CLAIMED)) << Where();
      EXPECT_EQ(is.profile.currentCoins, was.profile.currentCoins) << Where();
    }
    if (operation == TRANSACTION_HANDLER) {
      // A purchase that went through must cost gems. Coins may rise, since one of the offers is a
      // pack of coins, but may not fall.
      EXPECT_LT(is.profile.cash, was.profile.cash) << Where();
      EXPECT_GE(is.profile.currentCoins, was.profile.currentCoins) << Where();
    }
    return true;
  }

  // Works on books as last read and does not read them itself, so callers do that first.
  void CheckSound() {
    for (const auto& [id, record] : books) {
      if (record.player) EXPECT_EQ(Unsound(*record.player), "") << Where() << " for " << id;
    }
    for (const auto& [id, client] : lobby) {
      if (id != "cat" || !deleted)
        EXPECT_EQ(client->lostBecause, "") << Where() << ": " << id << " was dropped";
    }
  }

  void Pass() {
    server.clock.Advance(std::chrono::minutes(random.Range(1, 6 * 60)));
    last = "time passes";
    KeepAlive();
  }

  // The next day, and each player logs in and takes the day of his calendar, then asks for one more.
  void NewDay() {
    const base::TimePoint now = server.clock.Now();
    const auto tomorrow = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
    // Lands between one minute and 17 hours 59 minutes past midnight, so it is always the very
    // next day and claims come at different hours.
    server.clock.Advance(tomorrow - now + std::chrono::minutes(random.Range(1, 18 * 60)));
    last = "a day passes";
    KeepAlive();
    for (const auto& [id, client] : lobby) {
      // One player in twenty stays away for the day, which leaves gaps in the calendars.
      if ((id == "cat" && deleted) || random.Range(0, 20) == 0) continue;
      const wire::Object offer = client->Ask(GET_DAILY_REWARD_DETAILS);
      // The request above went past AskAndCheck and may have changed the record, so the books are
      // read again before the claim is compared with them.
      books = Read(server, kPlayers);
      const auto calendar = base::Decode<DailyRewardListAndIndex>(offer.GetString(DAILY_REWARD_DETAILS), "");
      const int today = calendar ? calendar->index : 0;
      AskAndCheck(id, CLAIM_DAILY_REWARD, {{DAILY_REWARD_INDEX, today}});
      // This comes on the same day as the claim above, for the same index, the next one or the
      // first. If both claims are granted, calendarClaimedOn shows it.
      AskAndCheck(id, CLAIM_DAILY_REWARD, {{DAILY_REWARD_INDEX, Pick(std::vector{0, today, today + 1})}});
    }
  }

  // A quiet client is dismissed; the game pings.
  void KeepAlive() {
    for (const auto& [id, client] : lobby) {
      if (id != "cat" || !deleted) client->Send(USER_ALIVE);
    }
  }

  // Two of the players meet in a match of the first tier and use what they own.
  void PlayMatch() {
    std::vector<std::string> ids = kPlayers;
    if (deleted) std::erase(ids, "cat");
    // The first seat is drawn from everyone and the second from those left, so nobody meets
    // himself. With two players left the second swap changes nothing.
    std::swap(ids[0], ids[random.Range(0, static_cast<int>(ids.size()))]);
    std::swap(ids[1], ids[random.Range(1, static_cast<int>(ids.size()))]);
    const Books before = Read(server, kPlayers);
    // The one who does not play, as the lobby leaves him.
    Books bystander;
    if (ids.size() > 2) bystander[ids[2]] = before.at(ids[2]);
    for (int index = 0; index < 2; ++index) {
      // Both must be able to pay the stake. Otherwise there is no match, and nothing has been
      // changed yet.
      if (Of(before, ids[index]).profile.currentCoins < Constants::TIER_COST[1]) return;
    }
    // Cleared at the point where before was read, so that both describe the same moment and their
    // difference is the match alone.
    moved.clear();
    last = fmt::format("{} plays {}", ids[0], ids[1]);
    // The entries are built from left to right, so ids[0] searches first and is player 1. The turn
    // ids and the winner's number below rely on it.
    std::array<TestClient*, 2> sides{&Search(server, ids[0]), &Search(server, ids[1])};
    for (TestClient* side : sides) {
      side->Await("opponent_joined");
      side->Send("ready");
    }
    sides[0]->Await("start");
    sides[1]->Take("start");
    // Now and then the match is cut short: the server dies, a player leaves, or deletes his account.
    const int cutAt = random.Range(0, 3) == 0 ? random.Range(0, 12) : -1;
    const int cut = random.Range(0, 3);
    bool over = false;
    for (int turns = 0; !over; ++turns) {
      // Not once it is decided, which it is as soon as a side cannot catch up.
      if (turns == cutAt && server->FindPlayer(ids[0])->heldStake > 0)
        return CutShort(ids, sides, before, cut);
      ASSERT_TRUE(server.WaitUntil([&] { return sides[0]->Has("switch_turn") || sides[0]->Has("game_end"); }))
          << Where();
      if (sides[0]->Has("game_end")) break;
      const auto turn = Unpack<SwitchTurn>(sides[0]->Take("switch_turn"));
      sides[1]->Await("switch_turn");
      // Turn ids count from 1: for 1 the striker is sides[0] and the keeper sides[1], for 2 it is
      // the other way round.
      TestClient& striker = *sides[turn.turnId - 1];
      TestClient& keeper = *sides[2 - turn.turnId];
      std::vector<int> moves;
      for (const GameplayConsumableObject& move : turn.availableMoves) {
        if (Coin()) moves.push_back(move.consumableId);
      }
      if (random.Range(0, 4) == 0) moves.push_back(random.Range(-2, 14));
      // Either may buy a consumable for gems, or the striker equip an effect.
      if (random.Range(0, 3) == 0) {
        TestClient& buyer = *sides[random.Range(0, 2)];
        const std::int64_t gems = server.Profile(buyer.userId).cash;
        buyer.Send("igcp", {{"consumable_to_purchase", random.Range(-1, 13)}});
        // This purchase goes by the match connection and not through AskAndCheck, so its cost in
        // gems is measured around the request and entered by hand.
        moved[buyer.userId].gems += server.Profile(buyer.userId).cash - gems;
      }
      if (random.Range(0, 4) == 0) striker.Send("ess", {{"seu", random.Range(-1, 13)}});
      const wire::Object shot = ShotRequest(turn, Coin() ? kCorner : kWide, moves);
      // The keeper shoots for the striker, or a turn that is not this one.
      if (random.Range(0, 4) == 0) keeper.Send("striker_response", shot);
      if (random.Range(0, 4) == 0) {
        // The offset runs from -2 to 2. At 0 it is the true turn, and the proper shot that follows
        // becomes the repeat.
        striker.Send("striker_response", wire::Object(shot).Put("tc", turn.turnCount + random.Range(-2, 3)));
      }
      striker.Send("striker_response", shot);
      for (TestClient* side : sides) side->Await("striker_response");
      // And he spends, claims or buys between the turns.
      if (random.Range(0, 3) == 0) {
        // The match has changed records since the last read, and without a new one the lobby
        // request would be blamed for it.
        books = Read(server, kPlayers);
        LobbyRequest(Pick(std::vector<std::string>{ids[0], ids[1]}));
        // The request may have reached the player who sits out, with a gift for example, so he is
        // noted anew. After that only the match could change him, and it must not.
        for (auto& [id, record] : bystander) record = books.at(id);
      }
      const wire::Object save = SaveRequest(turn, kWrongWay);
      if (random.Range(0, 4) == 0) striker.Send("keeper_response", save);
      keeper.Send("keeper_response", save);
      if (random.Range(0, 4) == 0) keeper.Send("keeper_response", save);
      for (TestClient* side : sides) side->Await("keeper_response");
      over = sides[0]->Has("game_end");
    }
    // The message counts players from 1; here the winner is an index into ids.
    const int winner = sides[0]->Await("game_end").GetInt("gwbpi") - 1;
    sides[1]->Await("game_end");
    for (TestClient* side : sides) {
      side->Send("go_home");
      side->connection->Logout();
    }
    KeepAlive();
    last = fmt::format("{} played {}", ids[0], ids[1]);
    books = Read(server, kPlayers);
    CheckSound();
    EXPECT_EQ(Difference(bystander, books), "") << Where();
    // The stake is lost, and the winner takes the prize; no gems but those of a new level.
    ASSERT_TRUE(winner == 0 || winner == 1) << Where();
    for (int index = 0; index < 2; ++index) {
      const Player &was = Of(before, ids[index]), &is = Of(books, ids[index]);
      const int prize = index == winner ? Constants::TIER_PRIZE[1] : 0;
      EXPECT_EQ(is.heldStake, 0) << Where();
      EXPECT_EQ(is.profile.totalMatchPlayed, was.profile.totalMatchPlayed + 1) << Where();
      const Moved& between = moved[ids[index]];
      // Coins moved in the lobby are taken off first. What remains must be the old balance less
      // the stake, plus the prize for the winner, so the winner gains the prize less his own
      // stake.
      EXPECT_EQ(is.profile.currentCoins - between.coins,
                was.profile.currentCoins - Constants::TIER_COST[1] + prize)
          << Where() << " for " << ids[index];
      // The stake is not taken from the lifetime coins, while the prize is added to them.
      EXPECT_EQ(is.profile.totalCoins - between.totalCoins, was.profile.totalCoins + prize) << Where();
      EXPECT_GE(is.profile.cash - between.gems, was.profile.cash) << Where();
    }
  }

  void CutShort(const std::vector<std::string>& ids, const std::array<TestClient*, 2>& sides,
                const Books& before, int how) {
    const int leaver = random.Range(0, 2);
    // Only Cat may be deleted, and only once. In any other case the leaver just logs out.
    if (how == 2 && (ids[leaver] != "cat" || deleted)) how = 1;
    last = fmt::format("{} and {}, cut short by {}", ids[0], ids[1], how == 0 ? "a restart" : ids[leaver]);
    if (how == 0) {
      RestartAndCompare();
    } else if (how == 1) {
      sides[leaver]->connection->Logout();
      server.Exchange();
    } else {
      // What the deletion moves is the match's, not the lobby's.
      const auto lobbyMoved = moved;
      books = Read(server, kPlayers);
      AskAndCheck("cat", DELETE_PROFILE, {});
      // AskAndCheck has added what the deletion paid the opponent. Left in moved, it would be
      // subtracted from the very change that is checked below.
      moved = lobbyMoved;
      deleted = true;
    }
    // After a restart the match clients are not used again; otherwise the one who stayed has to be
    // told that the match is over.
    if (how != 0) {
      sides[1 - leaver]->Await("game_end");
      sides[1 - leaver]->Send("go_home");
      sides[1 - leaver]->connection->Logout();
      KeepAlive();
    }
    books = Read(server, kPlayers);
    CheckSound();
    // A match that the server did not survive costs nothing; one that is left is lost.
    for (int index = 0; index < 2; ++index) {
      if (Gone(books, ids[index])) continue;
      const Player &was = Of(before, ids[index]), &is = Of(books, ids[index]);
      const Moved& between = moved[ids[index]];
      // The one who left loses the stake, the one who stayed gets the prize less his stake, and a
      // restart leaves both where they were before the match.
      const int change = how == 0          ? 0
                         : index == leaver ? -Constants::TIER_COST[1]
                                           : Constants::TIER_PRIZE[1] - Constants::TIER_COST[1];
      EXPECT_EQ(is.heldStake, 0) << Where();
      EXPECT_EQ(is.profile.currentCoins - between.coins, was.profile.currentCoins + change)
          << Where() << " for " << ids[index];
      EXPECT_GE(is.profile.cash - between.gems, was.profile.cash) << Where();
    }
  }

  // What the server held is what its files hold.
  void RestartAndCompare() {
    last = "restart";
    Books held = Read(server, kPlayers);
    // Except that a stake that was held is handed back.
    for (auto& [id, record] : held) {
      if (!record.player || record.player->heldStake == 0) continue;
      // The refund is made on the copy that was read, and the text is written anew so that it
      // agrees with the changed player when the two reads are compared.
      record.player->RefundStake();
      record.text = record.player->ToText();
    }
    server.Restart();
    EXPECT_EQ(Difference(held, Read(server, kPlayers)), "") << Where();
    // A deleted player who logs in again is a new one: he asks for nothing more here.
    lobby.clear();
    for (const std::string& id : kPlayers) {
      if (id != "cat" || !deleted) Connect(id);
    }
    // Read after the logins, since connecting may write to the records too.
    books = Read(server, kPlayers);
  }

  // What the lobby moved, by player, while a match was played.
  struct Moved {
    std::int64_t coins = 0, totalCoins = 0, gems = 0;
  };

  TemporaryFolder folder;
  TestServer server;
  std::map<std::string, Moved> moved;
  // The day on which each player's last calendar claim was granted.
  std::map<std::string, std::string> calendarClaimedOn;
  base::Random random;
  std::map<std::string, TestClient*> lobby;
  Books books;
  bool deleted = false;
  int step = 0;
  std::string last;
};

// The smallest cases of what the books once got wrong: each is paid for by its first request, and the second
// must find nothing more to pay.
TEST(ServerEconomy, WhatIsPaidOnceIsNotPaidAgain) {
  // before prepares the player, first must pay, and again must leave the whole record untouched.
  struct Row {
    const char* what;
    std::function<void(Player&, base::TimePoint)> before;
    std::string operation;
    wire::Object first, again;
  };
  using namespace std::chrono_literals;
  const std::vector<Row> rows{
      {"the calendar's last day, then its first again on the same day",
       [](Player& player, base::TimePoint now) {
         // The calendar began six days ago and indexes 0 to 5 are taken, so today is index 6, the
         // seventh day. Claiming it fills the calendar, and index 0 is then asked for on the same
         // day.
         player.progress.calendarStart = progression::Day(now - 24h * 6);
         player.progress.calendarClaimed = {0, 1, 2, 3, 4, 5};
       },
       CLAIM_DAILY_REWARD,
       {{DAILY_REWARD_INDEX, 6}},
       {{DAILY_REWARD_INDEX, 0}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TestServer server;
    server.clock.Advance(24h * 400 + 12h);
    server->EditPlayer("ann", [&](Player& player) { row.before(player, server.clock.Now()); });
    TestClient& ann = server.AtHome("ann");
    const Holdings held = HoldingsOf(*server->FindPlayer("ann"));
    ASSERT_EQ(AckOf(ann.Ask(row.operation, row.first)), kDone);
    const Player paid = *server->FindPlayer("ann");
    // Makes sure that the first request really paid in coins or gems; otherwise the second check
    // would pass without having tested anything.
    EXPECT_NE(HoldingsOf(paid).coins + HoldingsOf(paid).gems, held.coins + held.gems);
    ann.Ask(row.operation, row.again);
    // Compares the whole stored text with the copy taken after the payment, so a change in any
    // field of the record fails, whatever the second reply said.
    EXPECT_EQ(Difference({{"ann", {paid.ToText(), paid}}}, Read(server, kPlayers)), "");
  }
}

TEST(ServerEconomy, WhateverClientsSendTheBooksAddUp) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    // Each seed gets a new server, folder and set of players, so nothing carries over from one
    // walk to the next.
    Economy economy(seed);
    economy.Run(300);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace server
