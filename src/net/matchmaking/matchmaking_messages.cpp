/*
 * Builds the two requests to join a match from the session's data, and writes the server's pairing
 * back into that data. Both requests share the fields of JoinRequest and add their own.
 * StorePairing works in two stages: it reads and checks the whole message in local values, and
 * only then touches the session, so a bad message leaves the session as it was.
 */
#include "net/matchmaking/matchmaking_messages.h"

#include <algorithm>

#include "base/log.h"
#include "core/records/asset_keys/non_retina.h"
#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "engine/time.h"
#include "net/connection/data_smartfox.h"
#include "net/requests/envelope.h"
#include "online_match/tiers/game_mode_switches.h"

namespace MatchMaking {

using namespace NetworkConstants;
using namespace DataManager;

namespace {

constexpr std::size_t kAttributeCount = 7;

wire::Object JoinRequest(const std::string& group, bool isSlowInternet) {
  return {{GROUP_ID, group},
          {IS_SLOW_INTERNET, isSlowInternet},
          {SEAT_NAME, fmt::format("user_name{}", engine::Rng().Range(0, 1000))},
          {USER_ID, UIData::user_id}};
}

std::vector<int> SelectedGameModes() {
  const std::vector<int>& offer = GameModeData::activeGameMode;
  // A shorter offer would be read past its end below, so the first mode alone is selected instead.
  if (std::ssize(offer) < kGameModeCount) {
    base::log::Error("Game Modes not found Setting Default Classic Gamemode");
    return {1, 0, 0};
  }
  std::vector<int> selection;
  // The position stands for the mode, so an unticked one leaves a 0 rather than a gap. With three
  // modes offered as {4, 5, 6} and only the middle one ticked, the result is {0, 5, 0}.
  for (int mode = 0; mode < kGameModeCount; ++mode) {
    selection.push_back(GameModeSwitches::IsTicked(mode) ? offer[mode] : 0);
  }
  return selection;
}

// While no friends list is present, nobody counts as a bot.
bool IsBotFriend(const std::string& userId) {
  return UIData::friendsData &&
         std::ranges::any_of(UIData::friendsData->friends, [&](const FriendInfo& other) {
           return other.userId == userId && other.friendCategory == FriendInfo::kBotCategory;
         });
}

// Reads one player's keys of a pairing, which end in his player id.
struct PlayerKeys {
  // Only a reference, so the pairing must outlive the keys.
  const wire::Object& pairing;
  char suffix;

  template <class T>
  T Get(std::string key) const {
    // With the suffix '2', a key "abc" reads "abc2".
    return pairing.Get<T>(key + suffix);
  }
};

// Reads all of the opponent's values at construction, without touching the session. RequireSound
// then checks the numbers, and Store, which must come last, writes them.
struct Opponent {
  explicit Opponent(const PlayerKeys& keys)
      : name(keys.Get<std::string>(PLAYER_NAME)),
        image(keys.Get<std::string>(PLAYER_IMAGE)),
        userId(keys.Get<std::string>(USER_ID)),
        ballId(keys.Get<std::string>(BALL_ID)),
        outfit(keys.Get<std::vector<std::string>>(STRIKER_COSTUME)),
        attributes(keys.Get<std::vector<int>>(ATTRIBUTES)),
        kit(keys.Get<int>(STRIKER_KIT)),
        ranking(keys.Get<int>(RANKING)),
        matches(keys.Get<int>(MATCHES_PLAYED)),
        level(keys.Get<int>(PLAYER_LEVEL)) {
    // Both lists are read by position, whatever length the peer's have.
    outfit.resize(UIData::oStrikerModelId.size());
    // Missing entries become 0 and surplus ones are cut: five attributes gain two zeros, nine lose
    // the last two.
    attributes.resize(kAttributeCount);
  }

  // The opponent's numbers are shown and counted with. His attributes are shown only as far as they go.
  void RequireSound() const {
    for (const auto& [what, number] :
         {std::pair{RANKING, ranking}, {MATCHES_PLAYED, matches}, {PLAYER_LEVEL, level}})
      Envelope::RequireInRange(what, number, 0, base::bounds::kMostSmallCount);
  }

  void Store() const {
    UIData::OName = name;
    UIData::OimageUrl = image;
    UIData::OUserId = userId;
    UIData::oBallId = ballId;
    // Copies without a bounds check; the constructor has given the outfit the same size as the
    // target.
    std::ranges::copy(outfit, UIData::oStrikerModelId.begin());
    UIData::oAttributes = attributes;
    UIData::OSelectedKit = kit;
    UIData::opponentDetails.rankingForMatchMaking = ranking;
    UIData::opponentDetails.totalMatchPlayed = matches;
    UIData::opponentDetails.level = level;
    // The default picture replaces that of the previous opponent; only the address of the new one
    // is stored here.
    UIData::opponentProfile = engine::Picture::Load(NonRetina::defaultProfile);
    ++UIData::opponentNumber;
  }

  std::string name, image, userId, ballId;
  std::vector<std::string> outfit;
  std::vector<int> attributes;
  int kit, ranking, matches, level;
};

}  // namespace

wire::Object TierJoinRequest() {
  return JoinRequest(DataSmartfox::event_id, UIData::isSlowInternet)
      .Put(SELECTED_GAME_MODES, SelectedGameModes());
}

wire::Object FriendlyJoinRequest() {
  // The other player's id sits in a different field for each role. If A challenges B, A's device
  // takes B from friendlyChallengerId, and B's device takes A from challengeInitiatedID. Both then
  // name A as the initiator and B as the challenged player.
  const std::string& me = UIData::playerDetails.userId;
  const std::string& other =
      UIData::isChallenger ? UIData::friendlyChallengerId : UIData::challengeInitiatedID;
  return JoinRequest("friendly", false)
      .Put(CHALLENGE_KEY, UIData::challengeKey)
      .Put(IS_FRIENDLY_MATCH, true)
      .Put(CHALLENGE_INITIATED_ID, UIData::isChallenger ? me : other)
      .Put(CHALLENGED_ID, UIData::isChallenger ? other : me)
      .Put(IS_FRIEND_BOT_GAME, IsBotFriend(other))
      .Put(IS_ASYNC_BOT_CHALLENGE, UIData::isAsyncBotMatch);
}

void StorePairing(const wire::Object& pairing, int myPlayerID) {
  // The two players' keys end in '1' and '2'. An index of 2 gives the opponent '2' and this player
  // '1'; any other index gives the reverse.
  const bool opponentIsSecond = pairing.GetInt(OPPONENT_INDEX) == 2;
  const Opponent opponent({pairing, opponentIsSecond ? '2' : '1'});
  const PlayerKeys mine{pairing, opponentIsSecond ? '1' : '2'};
  const auto coins = mine.Get<std::int64_t>(COINS_AFTER_STAKE);
  const int matchesPlayed = mine.Get<int>(TOTAL_MATCHES_PLAYED);
  const int mode = pairing.GetInt(CURRENT_GAME_MODE);
  const bool isBotGame = pairing.GetBool(IS_BOT_GAME);
  const bool strikesFirst = pairing.GetInt(FIRST_STRIKER) == myPlayerID;
  const std::string room = pairing.GetString(ROOM_NAME);
  const std::string testGroup = pairing.GetString(AB_TEST_GROUP_NAME);
  const std::string experiment = pairing.GetString(AB_TEST_EXPERIMENT);
  // The checks stand together before the first write. A new field that can be malformed must be
  // read and checked above Store, or a failure would leave the session half changed.
  Envelope::RequireInRange(COINS_AFTER_STAKE, coins, 0, base::bounds::kMostCount);
  Envelope::RequireInRange(TOTAL_MATCHES_PLAYED, matchesPlayed, 0, base::bounds::kMostSmallCount);
  opponent.RequireSound();
  // The number is cast to GameModes below, so the largest one allowed is one less than the count.
  Envelope::RequireInRange(CURRENT_GAME_MODE, mode, 0, kGameModeCount - 1);

  opponent.Store();
  UserDetails& player = UIData::playerDetails;
  player.currentCoins = coins;
  player.totalMatchPlayed = matchesPlayed;
  UIData::PName = player.userName;
  UIData::PimageUrl = player.profileImage;
  UIData::PLAYER_AB_TESTING_GROUP_ID = player.abTestingGroupId;
  UIData::roomName = room;
  UIData::AB_TEST_GROUP_NAME = testGroup;
  UIData::AB_TEST_EXPERIMENT_NAME = experiment;
  GameModeData::currentGameMode = static_cast<GameModes>(mode);
  GamePlayData::IsBotGame = isBotGame;
  // The first striker is named by player id, so this is true on the device whose id matches.
  GamePlayData::IsMyTurn = strikesFirst;
  GamePlayData::ShowMyKeeperMovement = false;
}

}  // namespace MatchMaking
