#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "server/game/game_zone.h"
#include "server/lobby/challenges.h"
#include "server/lobby/lobby_zone.h"
#include "server/lobby/operations.h"
#include "server/lobby/social.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr int kLongestName = 24;
constexpr std::size_t kLongestUserId = 128;
constexpr std::size_t kLongestPushToken = 4096;
constexpr int kLongestPlace = 64;
constexpr std::size_t kMaxDeviceIdLength = 64;
constexpr int kHighestPracticeLevel = 1'000'000;

// "4.07.01" gives 4, 7 and 1. Anything else gives no numbers, which is older than any version.
std::vector<int> VersionNumbers(std::string_view version) {
  std::vector<int> numbers;
  for (const std::string_view piece : base::Split(version, '.')) {
    const auto number = base::ParseNumber<int>(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// Nothing in a name may change how the text around it is shown to an opponent.
std::string TidyName(std::string_view name) {
  return base::FirstCharacters(base::Trim(base::WithoutControls(name)), kLongestName);
}

int PracticeLevel(const Request& request, std::string_view key) {
  const int level = request.params.GetInt(key);
  if (level < 0 || level > kHighestPracticeLevel) throw Refused("the practice level is out of range");
  return level;
}

}  // namespace

Reply ReadUserDetails(const Request& request) {
  const Services& services = request.services;
  const std::string version = request.params.GetString(APP_VERSION);
  if (version != "dev" && VersionNumbers(version) < VersionNumbers(services.config.oldestAppVersion)) {
    throw Refused("the app is too old", Ack::OldVersion);
  }

  // The device the player signs in from is recorded for the settings page. An id that is no plain short
  // token is not stored; the profile then keeps the one it had.
  const std::string device = request.params.GetString(DEVICE_ID);
  const bool isToken =
      !device.empty() && device.size() <= kMaxDeviceIdLength && std::ranges::all_of(device, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-';
      });
  Player player = request.Sender();
  if (isToken && player.profile.deviceId != device) {
    player = request.EditSender([&](Player& edited) { edited.profile.deviceId = device; });
  }
  // A new player has his coins; his first free ones come a while after he starts.
  if (player.profile.isNewPlayer && player.profile.freeRewardsData.freeCoinsTime == 0) {
    player.profile.freeRewardsData.freeCoinsTime =
        base::ToUnixSeconds(services.timeline.Date()) +
        std::int64_t{services.content.rewards.freeCoinsHours} * 3600;
  }
  wire::Object reply{{SFSCustom::JSON, player.PackedProfile()},
                     {BAG_REDUCTION_TIME, services.content.rewards.bagSkipMinutes},
                     {IS_PRACTICE_MODE_AVAILABLE, true},
                     {IS_TIER_VISIBLE, true},
                     {CUSTOMISATION_DATA_VERSION, services.catalogues.customisationVersion},
                     {SHOP_DATA_VERSION, services.catalogues.shopVersion}};
  if (std::exchange(player.profile.isNewPlayer, false)) services.players.Save(player);
  return reply;
}

Reply UpdateName(const Request& request) {
  const std::string name = TidyName(request.params.GetString(UPDATE_NAME));
  if (!base::IsVisible(name)) throw Refused("the name is blank");
  request.EditSender([&](Player& player) { player.profile.userName = name; });
  return wire::Object();
}

Reply UpdatePushToken(const Request& request) {
  const std::string token = request.params.GetString(UPDATE_FCM);
  if (token.size() > kLongestPushToken) throw Refused("the push token is too long");
  request.EditSender([&](Player& player) { player.pushToken = token; });
  return wire::Object();
}

// Where the player is, as the client's lookup of its address found it: short plain texts, tidied of controls.
Reply UpdateCountry(const Request& request) {
  std::array<std::string, 4> place;
  const char* const keys[] = {COUNTRY_NAME, COUNTRY_CODE, CITY, CONTINENT};
  for (std::size_t key = 0; key < place.size(); ++key) {
    const std::string given = request.params.GetString(keys[key]);
    place[key] = base::FirstCharacters(base::Trim(base::WithoutControls(given)), kLongestPlace);
  }
  request.EditSender([&](Player& player) {
    UserDetails& profile = player.profile;
    std::tie(profile.country, profile.countryCode, profile.city, profile.continent) =
        std::tie(place[0], place[1], place[2], place[3]);
  });
  return wire::Object();
}

// A picture is always stored under its owner's id, whatever key the request names.
Reply UpdateProfileImage(const Request& request) {
  request.EditSender([](Player& player) { player.profile.profileImage = player.profile.userId; });
  return wire::Object();
}

Reply UpdatePracticeLevel(const Request& request) {
  const int level = PracticeLevel(request, CAREER_MODE_LEVEL);
  const int index = PracticeLevel(request, CAREER_MODE_REAL_LEVEL_INDEX);
  request.EditSender([&](Player& player) {
    // A second device that is behind must not undo progress.
    if (level < player.profile.careerModeLevel) return;
    player.profile.careerModeLevel = level;
    player.profile.careerModeRealLevelIndex = index;
  });
  return wire::Object();
}

// The home screen offers free coins once they are due, and to a player who has next to none; the server
// gives them on the same terms. A player who cannot pay the first stake is always brought back to it, so a
// broke player can play again; otherwise the gift comes once every few hours, and a request before its time
// is refused with a false result.
Reply GetFreeCoins(const Request& request) {
  const RewardRules& rules = request.services.content.rewards;
  const std::int64_t now = base::ToUnixSeconds(request.services.timeline.Date());
  Player player = request.Sender();
  std::int64_t& dueFrom = player.profile.freeRewardsData.freeCoinsTime;
  const std::int64_t missing = Constants::TIER_COST[1] - player.profile.currentCoins - player.heldStake;
  const std::int64_t gift = dueFrom < now ? rules.freeCoins : 0;
  const std::int64_t coins = std::max(missing, gift);
  if (coins <= 0) return wire::Object{{SFSCustom::RESULT, false}};
  player.Earn(coins);
  dueFrom = now + std::int64_t{rules.freeCoinsHours} * 3600;
  request.services.players.Save(player);
  return wire::Object{{SFSCustom::RESULT, true}, {SFSCustom::JSON, player.PackedProfile()}};
}

// The client names the balance that it has given itself, not the bonus.
Reply ClaimMatchBonus(const Request& request) {
  const std::int64_t claimed = request.params.GetLong(CURRENT_COINS_NEW);
  request.EditSender([&](Player& player) {
    const std::int64_t coins = player.profile.currentCoins;
    if (claimed <= coins || claimed > coins + player.bonusLimit) {
      throw Refused("no such bonus is due", Ack::Forbidden);
    }
    player.Earn(claimed - coins);
    player.bonusLimit = 0;
  });
  return wire::Object();
}

// Nothing of him is left: his record, his scores, his side of every friendship, request and view, and his
// challenges. The connection can ask nothing more under his id, so that no request brings him back.
Reply DeleteProfile(const Request& request) {
  const Player player = request.Sender();
  const std::string& userId = player.profile.userId;
  PlayerStore& players = request.services.players;
  const auto editOther = [&](const std::string& otherId, const std::function<void(Player&)>& edit) {
    if (otherId == userId) return;
    if (auto other = players.Find(otherId)) {
      edit(*other);
      players.Save(*other);
    }
  };
  for (const std::string& friendId : player.friends) {
    editOther(friendId, [&](Player& other) {
      Player leaving = player;
      social::Unfriend(leaving, other);
      social::ForgetGifts(other, userId);
      social::Notify(request, other, social::kFriendRemoved, userId);
    });
  }
  // Gifts of the day outlive a friendship, so those who are friends no more may still hold his id.
  for (const std::string& receiverId : player.social.giftsSent) {
    editOther(receiverId, [&](Player& other) { social::ForgetGifts(other, userId); });
  }
  for (const Social::Gift& gift : player.social.giftedBy) {
    editOther(gift.userId, [&](Player& other) { social::ForgetGifts(other, userId); });
  }
  for (const std::string& receiverId : player.friendRequestsTo) {
    editOther(receiverId, [&](Player& other) {
      if (std::erase(other.friendRequestsFrom, userId) > 0 && other.profile.unseenFriendRequestCount > 0) {
        --other.profile.unseenFriendRequestCount;
      }
    });
  }
  for (const std::string& requesterId : player.friendRequestsFrom) {
    editOther(requesterId, [&](Player& other) { std::erase(other.friendRequestsTo, userId); });
  }
  for (const std::string& viewedId : player.social.viewed) {
    editOther(viewedId, [&](Player& other) {
      std::erase_if(other.social.viewers, [&](const Social::View& view) { return view.userId == userId; });
    });
  }
  for (const std::string& linkedId : {player.social.linkedFrom, player.social.linkedTo}) {
    if (!linkedId.empty()) {
      editOther(linkedId, [&](Player& other) { other.social.linkedFrom = other.social.linkedTo = ""; });
    }
  }
  // Before his record goes, since a match that he forfeits pays his opponent and counts for him.
  request.game.Withdraw(userId);
  request.challenges.Forget(userId);
  request.services.boards.Forget(userId);
  players.Delete(userId);
  // Each of his connections, not only this one: another's next request would store him again, as a new
  // player.
  request.lobby.Retire(userId);
  return wire::Object();
}

// A guest links an account ("facebook_id") to himself ("user_id"), or the linked account says so again after
// its login. The account takes the name given; it is made new when it is, and the guest keeps his own
// progress, so nothing is counted twice.
Reply LinkAccount(const Request& request) {
  const std::string guestId = request.params.GetString(USER_ID);
  const std::string linkedId = request.params.GetString(FACEBOOK_ID);
  const auto isId = [](const std::string& id) {
    return !id.empty() && id.size() <= kLongestUserId &&
           std::ranges::all_of(id, [](char letter) { return letter > ' ' && letter <= '~'; });
  };
  if (!isId(guestId) || !isId(linkedId) || guestId == linkedId)
    throw Refused("the link names no two accounts");
  if (!request.session.Is(guestId) && !request.session.Is(linkedId)) {
    throw Refused("the link is not the sender's", Ack::Forbidden);
  }
  const std::string name = TidyName(request.params.GetString(USER_NAME));
  PlayerStore& players = request.services.players;
  // A link is no way round the limit on new players.
  const Session& session = request.session;
  if (!players.Exists(linkedId) && session.admits && !session.admits(linkedId)) {
    throw Refused("too many new players come from its address", Ack::Forbidden);
  }
  std::optional<Player> guest = players.Find(guestId);
  if (guest && guest->social.linkedTo != linkedId) {
    guest->social.linkedTo = linkedId;
    players.Save(*guest);
  }
  players.Edit(linkedId, [&](Player& linked) {
    linked.social.linkedFrom = guestId;
    if (base::IsVisible(name)) linked.profile.userName = name;
  });
  return wire::Object();
}

}  // namespace server
