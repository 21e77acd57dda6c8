/*
 * Walks one player through a single session per tour language, taking a named shot at each stop.
 * The server's records, the stored preference and the language are set before arrival, since the
 * home screen is built from them. The friendship is completed and the replies are hooked later,
 * just ahead of the friends tab.
 */
#include "base/clock.h"
#include "core/records/byte_converter.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "engine/preferences.h"
#include "net/requests/request_handler_manager.h"
#include "social/friends/friends_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/tour_languages.h"
#include "ui/language/current_language.h"

namespace {

using namespace NetworkConstants;
namespace UIData = DataManager::UIData;

// The free-coins offer on a broke player's home and after its coins land, the gifts panel, and the
// notification prompt that a challenge from a friend card brings.
class GiftsTour : public HomeFixture, public testing::WithParamInterface<std::string> {
 protected:
  // The language keeps shots apart between runs: "en" with "panel" gives gifts_en_panel.
  void Shoot(std::string_view control, std::string_view name) {
    ShootOnceShown(game, control, fmt::format("gifts_{}_{}", GetParam(), name));
  }
};

TEST_P(GiftsTour, FreeCoinsGiftsAndThePromptFromAFriendCard) {
  game.Server()->EditPlayer("t1", [&](server::Player& player) {
    player.profile.userName = "Marta";
    player.profile.level = 12;
    player.friends.push_back(kKnownUserId);
  });
  engine::prefs::SetInt(PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT, 0);
  CurrentLanguage::SetCode(GetParam());
  const std::int64_t now = base::ToUnixSeconds(game.Clock().Now());
  Arrive([&](UserDetails& profile) {
    // The free coins are not due for another hour, so it is the balance of 60, within the 200
    // limit, that brings up the offer.
    profile.currentCoins = 60;
    profile.freeRewardsData.freeCoinsTime = now + 3600;
  });
  game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) { player.friends.push_back("t1"); });

  Shoot("freeCoins", "broke_home");
  game.Tap("freeCoins");
  Shoot("freeCoinsGained", "coins_landed");
  game.Wait(2);

  game.Tap("giftsButton");
  Shoot("giftsPanel", "panel");
  game.TapIn("giftCard", "Kofi", "giftCardButton");
  Shoot("giftsPanel", "panel_sent_back");
  game.Tap("giftsPanel/closeButton");
  game.WaitUntilGone("giftsPanel");

  // The friendship was completed on the server after arrival, so the list is fetched anew and
  // awaited before the tab is opened.
  RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
  game.WaitUntil([] { return UIData::friendsData && UIData::friendsData->friends.size() == 1; });
  game.Server().onReply = [&](wire::Extension& reply) {
    // Renaming the command keeps the challenge's reply from being handled as FRIEND_CHALLENGED,
    // while other replies keep their names.
    if (reply.command == FRIEND_CHALLENGED) reply.command = "held_by_the_tour";
    if (reply.command != GET_AVAILIBILITY_STATUS_OF_FRIENDS) return;
    reply.params.Put(FRIENDS_AVAILIBILITY_STATUS_STRING,
                     ByteConverter::Compress(std::vector<UserStatusInfo>{{"t1", 1}}));
  };
  game.Tap("tabFriends");
  game.WaitFor("friendCard");
  game.Wait(1);
  game.Tap("friendCard/playFriend");
  Shoot("genericPopup", "permission_prompt");
}

INSTANTIATE_TEST_SUITE_P(In, GiftsTour, testing::ValuesIn(TourLanguages()));

}  // namespace
