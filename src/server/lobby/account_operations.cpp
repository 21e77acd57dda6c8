#include "base/text.h"
#include "server/lobby/operations.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr int kLongestName = 24;
constexpr std::size_t kLongestPushToken = 4096;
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

  Player player = request.Sender();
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

Reply GetFreeCoins(const Request& request) {
  Player player = request.Sender();
  const std::int64_t missing = Constants::TIER_COST[1] - player.profile.currentCoins - player.heldStake;
  if (missing <= 0) return wire::Object{{SFSCustom::RESULT, false}};
  player.Earn(missing);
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

}  // namespace server
