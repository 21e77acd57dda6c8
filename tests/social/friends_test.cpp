#include <gmock/gmock.h>

#include <set>

#include "core/records/byte_converter.h"
#include "core/records/colour_pallet.h"
#include "core/records/player_prefs_constant.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/localisation.h"
#include "engine/assets/picture.h"
#include "engine/preferences.h"
#include "engine/routine.h"
#include "net/requests/request_handler_manager.h"
#include "platform/identity/local_social_login.h"
#include "platform/settings.h"
#include "platform/sharing/local_sharing.h"
#include "social/friends/friend_profile_manager.h"
#include "social/friends/friend_request_manager.h"
#include "social/friends/friend_suggestions.h"
#include "social/friends/friends_manager.h"
#include "social/friends/friends_rank_setter.h"
#include "social/friends/gifts_manager.h"
#include "social/friends/in_app_notification_manager.h"
#include "social/friends/profile_viewer.h"
#include "social/invites/share.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/match_flows.h"
#include "support/log_capture.h"
#include "ui/language/language_utils.h"
#include "ui/popups/dependency_manager.h"
#include "ui/popups/generic_popup_manager.h"
#include "ui/sound/audio_constants.h"
#include "ui/sound/audio_manager.h"
#include "wire/client.h"

namespace {

using namespace NetworkConstants;
using testing::ElementsAre;
namespace UIData = DataManager::UIData;

struct Friend {
  const char* id;
  const char* name;
  int status;
};

// A player at home with friends whom the server knows, and whose availability the test gives.
class Friends : public HomeFixture {
 protected:
  void ArriveWith(const std::vector<Friend>& friends) {
    for (const Friend& other : friends) {
      game.Server()->EditPlayer(other.id, [&](server::Player& player) {
        player.profile.userName = other.name;
        player.profile.level = 4;
        player.friends.push_back(kKnownUserId);
      });
    }
    int lists = 0;
    game.Server().onReply = [&](wire::Extension& reply) {
      lists += reply.command == UPDATE_FB_FRIENDS_AND_GET_LATEST;
    };
    Arrive([&](UserDetails&) {});
    game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) {
      for (const Friend& other : friends) player.friends.push_back(other.id);
    });
    // The friends list comes with every home load; this asks again for the friends added since.
    game.WaitUntil([&] { return lists == 1; });
    RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
    game.WaitUntil([&] { return lists == 2; });
    game.Wait(1);
    ASSERT_EQ(UIData::friendsData->friends.size(), friends.size());
    statuses.clear();
    for (const Friend& other : friends) statuses.push_back({other.id, other.status});
    // The friends are stored players who never come online: the test says how available they are, and
    // answers for them.
    game.Server().onReply = [this](wire::Extension& reply) {
      if (dropped.contains(reply.command)) reply.command = "dropped_by_the_test";
      if (reply.command != GET_AVAILIBILITY_STATUS_OF_FRIENDS) return;
      reply.params.Put(GET_SENT_GIFT_IDS, base::Encode(sentGifts));
      reply.params.Put(GET_RECEIVED_GIFT_IDS, base::Encode(receivedGifts));
      reply.params.Put(FRIENDS_AVAILIBILITY_STATUS_STRING, ByteConverter::Compress(statuses));
    };
  }

  void OpenTab() {
    game.Tap("tabFriends");
    game.WaitFor("friendsScreen");
    game.WaitUntil([] {
      return FriendsManager::Instance &&
             FriendsManager::Instance->State() != FriendsManager::FriendStates::LOADING;
    });
  }

  // The popup of the first friend on the tab.
  void OpenAFriendsProfile() {
    OpenTab();
    game.Tap("friendCard");
    game.WaitFor("opponentProfilePanel");
  }

  void Answer(std::string command, wire::Object params) {
    game.Server().Push(std::move(command), params.Put(ACK_MESSAGE, 200));
    game.Frames(3);
  }

  std::vector<std::string> CardNames() const {
    std::vector<std::string> names;
    for (const auto& card : FriendsManager::Instance->Cards())
      names.push_back(card->GetFriendInfo().userName);
    return names;
  }

  engine::Ref<FriendCard> CardOf(std::string_view id) const {
    for (const auto& card : FriendsManager::Instance->Cards()) {
      if (card->GetFriendInfo().uid == id) return card;
    }
    return {};
  }

  std::vector<UserStatusInfo> statuses;
  std::vector<std::string> sentGifts, receivedGifts;
  std::set<std::string> dropped;
};

TEST_F(Friends, TheTabListsOnlineFriendsFirstAndCountsThemInItsHeader) {
  ArriveWith({{"f1", "Offline Olga", 2}, {"f2", "Online Otto", 1}, {"f3", "Busy Bea", 3}, {"f4", "<b>x", 2}});
  OpenTab();
  EXPECT_EQ(FriendsManager::Instance->State(), FriendsManager::FriendStates::FRIENDS);
  const auto names = CardNames();
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[0], "Online Otto");
  EXPECT_EQ(names[1], "Busy Bea");
  EXPECT_EQ(game.TextOf("allFriendsText"), "     All friends (2/4)");
  // Another player's name is his own text, never markup.
  EXPECT_TRUE(game.Shows("<b>x"));
  EXPECT_EQ(CardOf("f3")->Challenge(), FriendCard::ChallengeStatus::DISABLED);
  EXPECT_EQ(LoggedEvents("total_friend_event").size(), 1u);
}

TEST_F(Friends, WithoutFriendsTheTabAsksForSome) {
  ArriveWith({});
  OpenTab();
  EXPECT_EQ(FriendsManager::Instance->State(), FriendsManager::FriendStates::NO_FRIENDS);
  EXPECT_TRUE(game.IsShown("inviteFriendButton"));
}

// A friend's name and availability end before his PLAY button, whose face leans out beside the text.
TEST_F(Friends, AFriendsNameAndStatusStayClearOfHisPlayButton) {
  ArriveWith({{"f1", "Offline Olga", 2}, {"f2", "Online Otto", 1}, {"f3", "Aleksandra Wiśniewska", 3}});
  OpenTab();
  game.Wait(0.5f);
  const std::vector<GameDriver::Box> buttons = game.BoxesOf("playFriend");
  ASSERT_EQ(buttons.size(), 3u);
  for (const char* text : {"friendCard/friendName", "friendCard/friendStatus"}) {
    const std::vector<GameDriver::Box> texts = game.BoxesOf(text);
    ASSERT_EQ(texts.size(), 3u) << text;
    for (std::size_t card = 0; card < texts.size(); ++card) {
      EXPECT_FALSE(texts[card].Meets(buttons[card])) << text << " of card " << card;
    }
  }
}

// The cool-down is written at the tap, so a list rebuilt in the same frame keeps PLAY asleep.
// On a tall narrow phone, with the banner ad's height taken from the screen, the page that asks for friends
// still ends above the suggestions, its invite whole.
TEST(FriendsLayout, TheEmptyPageEndsAboveTheSuggestionsOnEveryShapeOfPhone) {
  for (const char* size : {"390x844", "540x960", "360x800"}) {
    RunInOwnProcess([&] {
      setenv("FOOTBALL_SIZE", size, 1);
      GameDriver game;
      ReachHome(game);
      game.WaitFor("BannerAd");
      game.Tap("tabFriends");
      game.WaitFor("inviteFriendButton");
      game.Wait(1);
      const std::vector<GameDriver::Box> suggestions = game.BoxesOf("suggestedFriends");
      ASSERT_EQ(suggestions.size(), 1u) << size;
      for (const char* piece : {"noFriendsPanel", "inviteFriendButton"}) {
        for (const GameDriver::Box& box : game.BoxesOf(piece)) {
          EXPECT_FALSE(box.Meets(suggestions.front())) << piece << " at " << size;
        }
      }
    });
  }
}

TEST_F(Friends, AChallengeKeepsPlayAsleepThroughARebuild) {
  ArriveWith({{"f1", "Otto", 1}});
  // The server would say that a friend who is not there cannot be challenged.
  dropped = {FRIEND_CHALLENGED};
  OpenTab();
  game.Tap("friendCard/playFriend");
  FriendsManager::Instance->DisplayFriends();
  EXPECT_EQ(CardOf("f1")->Challenge(), FriendCard::ChallengeStatus::WAITING);
  EXPECT_FALSE(game.CanTap("friendCard/playFriend"));

  const auto sent = game.Server().Requests(FRIEND_CHALLENGED);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetString(CHALLENGE_INITIATED_ID), kKnownUserId);
  EXPECT_EQ(sent[0].GetString(CHALLENGED_ID), "f1");
  EXPECT_FALSE(sent[0].Contains(USER_ID));

  game.Wait(FriendCard::kCoolDown + 1.5f);
  EXPECT_EQ(CardOf("f1")->Challenge(), FriendCard::ChallengeStatus::ENABLED);
}

// The server cannot ask a friend who is away, nor one who has just started a match: the toast says which, by
// the status that the player last heard, and only the one who was online is shown in a match.
TEST_F(Friends, AChallengeThatCannotReachTheFriendSaysWhy) {
  constexpr int kOffline = 2;
  const struct {
    Friend heard;
    int after;
    const char* toast;
  } cases[] = {
      {{"f1", "Otto", UserStatusInfo::kOnline}, UserStatusInfo::kInMatch, "Player_has_just_entered_a_match"},
      {{"f2", "Ines", kOffline}, kOffline, "User_ currently_unavailable"}};
  ArriveWith({cases[0].heard, cases[1].heard});
  OpenTab();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heard.name);
    game.TapIn("friendCard", c.heard.name, "playFriend");
    game.WaitForText(LanguageUtils::GetLocaleString(c.toast));
    EXPECT_EQ(CardOf(c.heard.id)->GetFriendInfo().onlineStatus, c.after);
    game.WaitUntil([&] { return !game.Shows(LanguageUtils::GetLocaleString(c.toast)); });
  }
}

// A friend's answer reaches a player who is away only as a notification: challenging a friend while they are
// off asks to turn them on, and the challenge goes all the same.
TEST_F(Friends, ChallengingAFriendWhileNotificationsAreOffAsksToTurnThemOn) {
  engine::prefs::SetInt(PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT, 0);
  ArriveWith({{"f1", "Otto", 1}});
  dropped = {FRIEND_CHALLENGED};
  OpenTab();
  game.Wait(1);
  ASSERT_FALSE(game.IsShown("genericPopup"));
  game.Tap("friendCard/playFriend");
  game.WaitFor("genericPopup");
  EXPECT_TRUE(game.Shows(LanguageUtils::GetLocaleString("Turn_on_notif_desc")));
  EXPECT_EQ(game.Server().CountRequests(FRIEND_CHALLENGED), 1);
  game.Tap("genericPopup/leftButton");
  game.WaitFor("notificationSettings");
  EXPECT_EQ(engine::prefs::GetInt(PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT), 1);
}

TEST_F(Friends, ALateProfileFillsNoOtherPopup) {
  ArriveWith({{"f1", "Otto", 1}, {"f2", "<b>x", 1}});
  dropped = {GET_FRIEND_PROFILE};
  OpenAFriendsProfile();
  const auto popup = FriendProfileManager::Instance;
  ASSERT_TRUE(popup);
  const std::string shown = popup->GetProfileUserID();
  const auto request = game.Server().Requests(GET_FRIEND_PROFILE).back();
  EXPECT_EQ(request.GetString(USER_ID), shown);
  EXPECT_EQ(request.GetString(VIEWER_ID), kKnownUserId);

  const auto answer = [&](const std::string& id, const std::string& name) {
    HomeScreen::ProfileData record;
    record.userId = id;
    record.profileInfoData.name = name;
    Answer(GET_FRIEND_PROFILE, {{LEADER_PROFILE, base::Encode(record)}});
  };
  answer(shown == "f1" ? "f2" : "f1", "Somebody else");
  EXPECT_EQ(popup->State(), FriendProfileManager::ProfileState::LOADING);
  answer(shown, "<b>x");
  EXPECT_EQ(popup->State(), FriendProfileManager::ProfileState::DATA_RECEIVED);
  EXPECT_TRUE(game.Shows("<b>x"));
  EXPECT_TRUE(game.IsShown("removeFriend"));

  Answer(GET_FRIEND_PROFILE, {{LEADER_PROFILE, "null"}});
  EXPECT_EQ(popup->State(), FriendProfileManager::ProfileState::DELETED_PROFILE);
}

// The card adds up each skill's two parts and all the skills, so a number that would overflow those sums
// drops the reply before the card is filled.
TEST_F(Friends, AProfileCardWithNumbersOutOfRangeIsDropped) {
  ArriveWith({{"f1", "Otto", 1}});
  dropped = {GET_FRIEND_PROFILE};
  OpenAFriendsProfile();
  const auto popup = FriendProfileManager::Instance;
  ASSERT_TRUE(popup);
  const auto card = [](const std::function<void(HomeScreen::ProfileData&)>& edit) {
    HomeScreen::ProfileData record{.userId = "f1",
                                   .skillsData = {{.title = "Power", .playerAttr = 4, .ballAttr = 3},
                                                  {.title = "Curve", .playerAttr = 2, .ballAttr = 1}}};
    edit(record);
    return wire::Object{{LEADER_PROFILE, base::Encode(record)}};
  };
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::function<void(HomeScreen::ProfileData&)> edits[] = {
      [](HomeScreen::ProfileData& record) { record.skillsData[0].playerAttr = kMost; },
      [](HomeScreen::ProfileData& record) { record.skillsData[1].ballAttr = kMost; },
      [](HomeScreen::ProfileData& record) { record.skillsData[0].totalAttr = -1; },
      [](HomeScreen::ProfileData& record) { record.profileStatsData.matchesWon = -1; },
      [](HomeScreen::ProfileData& record) {
        record.profileInfoData.totalCoins = std::numeric_limits<std::int64_t>::max();
      },
  };
  for (std::size_t i = 0; i < std::size(edits); ++i) {
    LogCapture log;
    Answer(GET_FRIEND_PROFILE, card(edits[i]));
    EXPECT_EQ(log.Count("Dropped the reply"), 1) << i;
    EXPECT_EQ(popup->State(), FriendProfileManager::ProfileState::LOADING) << i;
  }
  Answer(GET_FRIEND_PROFILE, card([](HomeScreen::ProfileData&) {}));
  EXPECT_EQ(popup->State(), FriendProfileManager::ProfileState::DATA_RECEIVED);
  EXPECT_EQ(game.TextOf("opponentProfilePanel/skillTotal"), "10");
}

// A profile popup made to try the card out asks the server nothing and shows its own record at once.
TEST_F(Friends, AProfilePopupForTryingOutShowsItsOwnRecord) {
  ArriveWith({});
  const auto popup = UI::DependencyManager::instance->OpenPopup("Test/TestingProfilePopup", true)
                         .GetInChildren<Leaderboard::LeaderboardProfileManager>();
  ASSERT_TRUE(popup);
  popup->SetProfile("p9");
  game.Frames(2);
  EXPECT_EQ(popup->State(), ProfileManager::ProfileState::DATA_RECEIVED);
  EXPECT_EQ(game.Server().CountRequests(GET_LEADER_PROFILE), 0);
  EXPECT_EQ(game.TextOf("opponentProfilePanel/profileName"), "Guest_User");
  EXPECT_EQ(game.TextOf("opponentProfilePanel/skillTotal"), "7");
  EXPECT_FALSE(game.IsShown("opponentProfilePanel/profileLoading"));
}

// The confirmation names nobody: it removes the friend whose removal was sent, whatever popup is live.
TEST_F(Friends, ARemovalTakesOutTheFriendThatWasSent) {
  ArriveWith({{"f1", "Otto", 1}, {"f2", "Bea", 2}});
  OpenAFriendsProfile();
  const std::string removed = FriendProfileManager::Instance->GetProfileUserID();
  HomeScreen::ProfileData record;
  record.userId = removed;
  Answer(GET_FRIEND_PROFILE, {{LEADER_PROFILE, base::Encode(record)}});
  game.Tap("removeFriend");
  game.Tap("genericPopup/leftButton");
  ASSERT_EQ(game.Server().CountRequests(DELETE_FRIENDS_BY_ID), 1);
  EXPECT_EQ(game.Server().Requests(DELETE_FRIENDS_BY_ID)[0].GetString(FRIENDS_IDS_STRING), removed);

  // Another removal popup is open when the answer comes.
  game.PressBack();
  const std::string kept = removed == "f1" ? "f2" : "f1";
  game.Frames(2);
  UI::DependencyManager::instance->OpenPopup(GenericPopupManager::GetGenericPopup(), true)
      .Add<RemoveFriendPopup>()
      ->SetDetails(kept);
  Answer(DELETE_FRIENDS_BY_ID, {});
  ASSERT_EQ(UIData::friendsData->friends.size(), 1u);
  EXPECT_EQ(UIData::friendsData->friends[0].userId, kept);
  EXPECT_TRUE(RemoveFriendPopup::Instance);
  EXPECT_EQ(CardNames().size(), 1u);
}

TEST_F(Friends, RequestsAreAnsweredOneByOneOrAllAtOnce) {
  ArriveWith({});
  OpenTab();
  const std::vector<FriendInfo> pending{{.userName = "Ann", .userId = "r1"},
                                        {.userName = "<b>x", .userId = "r2"},
                                        {.userName = "Cy", .userId = "r3"}};
  Answer(GET_PENDING_RECEIVED_REQUEST, {{GET_RECEIVED_REQUEST, base::Encode(pending)}});
  EXPECT_EQ(game.TextOf("requestBadge"), "3");
  game.Tap("requestButton");
  game.WaitFor("friendRequestPopup");
  EXPECT_TRUE(game.Shows("<b>x"));

  game.Tap("friendRequest/acceptRequest");
  EXPECT_EQ(FriendRequestManager::Instance->RequestCount(), 2);
  EXPECT_EQ(game.TextOf("requestBadge"), "2");
  game.Tap("friendRequest/rejectRequest");
  game.Tap("rejectAll");
  EXPECT_EQ(FriendRequestManager::Instance->RequestCount(), 0);
  EXPECT_FALSE(game.IsShown("requestBadge"));

  const auto accepted = game.Server().Requests(ACCEPT_FRIEND_REQUEST);
  const auto rejected = game.Server().Requests(REJECT_FRIEND_REQUEST);
  ASSERT_EQ(accepted.size(), 1u);
  ASSERT_EQ(rejected.size(), 1u);
  EXPECT_EQ(accepted[0].GetString(RECEIVER_ID), "r1");
  EXPECT_NE(rejected[0].GetString(RECEIVER_ID), "r1");
  EXPECT_EQ(game.Server().CountRequests(REJECT_ALL_REQUEST), 1);
  EXPECT_TRUE(game.IsShown("requestList"));
}

// The answers keep the gift lists, so a rebuilt list offers a claimed gift no more. The toast names the
// friend as he wrote his name.
TEST_F(Friends, GiftsFollowTheServersAnswers) {
  receivedGifts = {"f2"};
  ArriveWith({{"f1", "<b>x", 1}, {"f2", "Bea", 1}});
  OpenTab();
  EXPECT_EQ(CardOf("f1")->Gift(), FriendCard::GiftState::GREEN);
  EXPECT_EQ(CardOf("f2")->Gift(), FriendCard::GiftState::PURPLE);

  ASSERT_TRUE(GiftsManager::Instance);
  GiftsManager::Instance->RequestSendGift("f1");
  game.Frames(2);
  const auto sent = game.Server().Requests(SEND_GIFT);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetString(RECEIVER_ID), "f1");
  Answer(SEND_GIFT, {{RECEIVER_ID, "f1"}, {IS_GIFT_SENT, false}});
  EXPECT_EQ(CardOf("f1")->Gift(), FriendCard::GiftState::GREEN);
  Answer(SEND_GIFT, {{RECEIVER_ID, "f1"}, {IS_GIFT_SENT, true}});
  EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr("'<b>x'"));

  // A consumable id beyond the table of names is claimed without a name.
  for (const int id : {99, -1, 7}) {
    Answer(CLAIM_GIFT,
           {{RECEIVER_ID, "f2"},
            {IS_RETURN_GIFT_SENT, false},
            {CLAIMED_GIFT, base::Encode(ConsumableObject{.consumableId = id, .consumableCount = 1})}});
  }
  EXPECT_EQ(CardOf("f2")->Gift(), FriendCard::GiftState::GREY);
  FriendsManager::Instance->DisplayFriends();
  EXPECT_EQ(CardOf("f1")->Gift(), FriendCard::GiftState::GREY);
  // Claimed: a gift can go back to him now, and none waits to be claimed again.
  EXPECT_EQ(CardOf("f2")->Gift(), FriendCard::GiftState::GREEN);
}

// A gift sent already greys the icon of its button, as it does the button.
TEST_F(Friends, AGiftSentAlreadyGreysItsIcon) {
  sentGifts = {"f1"};
  ArriveWith({{"f1", "Al", 1}});
  OpenTab();
  ASSERT_EQ(CardOf("f1")->Gift(), FriendCard::GiftState::GREY);
  EXPECT_EQ(game.Find("friendCard/giftIcon").As<engine::Graphic>().GetColor(),
            UIConstants::ColourPallet::ButtonDisabledText);
}

// A claim takes the friend's gift, and the server sends him one back when it may: both are said, the item
// received and the gift sent.
TEST_F(Friends, OneTapOnClaimSaysWhatCameAndThatAGiftWentBack) {
  receivedGifts = {"f2"};
  ArriveWith({{"f2", "Bea", 1}});
  game.Server()->EditPlayer(kKnownUserId,
                            [](server::Player& player) { player.social.giftsWaiting = {"f2"}; });
  OpenTab();
  ASSERT_EQ(CardOf("f2")->Gift(), FriendCard::GiftState::PURPLE);
  game.Tap("friendCard/giftButton");
  game.WaitFor("itemNotification");
  game.WaitFor("toast");
  EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr(engine::Localise("Gift_Sent_to")));
  EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr("'Bea'"));
  EXPECT_THAT(game.Server()->FindPlayer("f2")->social.giftsWaiting, ElementsAre(kKnownUserId));
  EXPECT_EQ(CardOf("f2")->Gift(), FriendCard::GiftState::GREY);
}

TEST_F(Friends, ASuggestionAskedIsLeftOutOfTheNextBuild) {
  ArriveWith({});
  OpenTab();
  UIData::suggestedFriendsData =
      FriendsDetails{.friends = {{.userName = "<b>x", .userId = "s1"}, {.userName = "Cy", .userId = "s2"}}};
  game.Tap("tabHome");
  game.Tap("tabFriends");
  game.WaitFor("suggestedFriend");
  EXPECT_TRUE(game.Shows("<b>x"));
  game.Tap("suggestedFriend/addSuggestedFriend");
  EXPECT_TRUE(game.Shows("Asked"));
  game.Frames(2);
  const auto sent = game.Server().Requests(SEND_FRIEND_REQUEST);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(UIData::suggestedFriendsData->friends.size(), 1u);
  EXPECT_EQ(sent[0].GetString(RECEIVER_ID) == "s1" ? "s2" : "s1",
            UIData::suggestedFriendsData->friends[0].userId);
}

// Players whom the suggestions offer ask to be friends; once accepted, one by one or all at once, each is
// among the friends and no longer offered, while the others still are.
TEST_F(Friends, ARequestAcceptedTakesTheNewFriendOutOfTheSuggestions) {
  ArriveWith({});
  std::size_t friends = 0;
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "accept all" : "accept one");
    const std::string requester = all ? "r2" : "r1";
    game.Server()->EditPlayer(requester, [](server::Player& player) { player.profile.userName = "Rae"; });
    game.Server()->EditPlayer(kKnownUserId,
                              [&](server::Player& player) { player.friendRequestsFrom = {requester}; });
    UIData::suggestedFriendsData = FriendsDetails{
        .friends = {{.userName = "Rae", .userId = requester}, {.userName = "Cy", .userId = "s2"}}};
    OpenTab();
    game.WaitUntil([&] { return engine::Find<FriendSuggestCardManager>()->Cards().size() == 2; });
    game.Tap("requestButton");
    game.WaitFor("friendRequest/acceptRequest");
    game.Tap(all ? "acceptAll" : "friendRequest/acceptRequest");
    ++friends;
    game.WaitUntil([&] { return UIData::friendsData && UIData::friendsData->friends.size() == friends; });
    game.Frames(2);

    std::vector<std::string> offered;
    for (const auto& card : engine::Find<FriendSuggestCardManager>()->Cards())
      offered.push_back(card->Data().userId);
    EXPECT_THAT(offered, ElementsAre("s2"));
    game.Tap("friendRequestPopup/closeButton");
    game.Tap("tabHome");
  }
}

// Another player of the same server, who looks at the player's profile as the popup would ask for it.
class Visitor : public base::Tracked {
 public:
  Visitor(GameDriver& game, std::string id)
      : id(std::move(id)), client(wire::Client::Connect(game.Server().Connect(), SFSCustom::UI_ZONE)) {
    client->onConnection.Add(this, [this](bool) { client->Login(""); });
    client->onLogin.Add(this, [this] {
      client->SendToRoom(
          UPDATE_DATA,
          {{DATABASE_OPERATION_TYPE, GET_LEADER_PROFILE}, {USER_ID, kKnownUserId}, {VIEWER_ID, this->id}});
    });
    client->onExtensionResponse.Add(
        this, [this](const wire::Extension& reply) { looked |= reply.command == GET_LEADER_PROFILE; });
    engine::Every(this, 0, 0.05f, [this] { client->ProcessEvents(); });
  }

  const std::string id;
  const std::shared_ptr<wire::Client> client;
  bool looked = false;
};

// Another player of the same server, who opens the player's invite link and sends him a gift.
class Invitee : public base::Tracked {
 public:
  Invitee(GameDriver& game, std::string id)
      : id(std::move(id)), client(wire::Client::Connect(game.Server().Connect(), SFSCustom::UI_ZONE)) {
    client->onConnection.Add(this, [this](bool) { client->Login(""); });
    client->onLogin.Add(this, [this] { loggedIn = true; });
    client->onExtensionResponse.Add(
        this, [this](const wire::Extension& reply) { answers.push_back(reply.command); });
    engine::Every(this, 0, 0.05f, [this] { client->ProcessEvents(); });
  }

  void Ask(const std::string& operation, wire::Object params) {
    client->SendToRoom(UPDATE_DATA, params.Put(DATABASE_OPERATION_TYPE, operation).Put(USER_ID, id));
  }

  const std::string id;
  const std::shared_ptr<wire::Client> client;
  bool loggedIn = false;
  std::vector<std::string> answers;
};

// The one who invited him sees him on her open friends tab as soon as he opens the link, under the name that
// he chose, and is told; her suggestions no longer offer him under his guest name. His gift shows at once.
TEST_F(Friends, AnInviteeAndHisGiftReachTheOpenTabWithoutLeavingIt) {
  ArriveWith({});
  game.Server().onReply = {};
  game.Server()->EditPlayer("ben", [](server::Player& player) { player.profile.userName = "Guest 4821"; });
  Invitee ben(game, "ben");
  game.WaitUntil([&] { return ben.loggedIn; });
  // The server suggests him while he is still a guest.
  ben.Ask(GET_AVAILIBILITY_STATUS_OF_FRIENDS, {});
  game.WaitUntil([&] { return ben.answers.size() == 1; });
  RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
  OpenTab();
  game.WaitFor("noFriendsPanel");
  game.WaitUntil([&] { return game.Shows("Guest 4821"); });

  game.Server()->EditPlayer("ben", [](server::Player& player) { player.profile.userName = "Ben"; });
  ben.Ask(ADD_FRIEND_TWO_WAY_BY_CATEGORY, {{FRIENDS_IDS_STRING, kKnownUserId}, {FRIEND_CATEGORY, 3}});
  game.WaitUntil([&] { return CardNames() == std::vector<std::string>{"Ben"}; });
  EXPECT_FALSE(game.IsShown("noFriendsPanel"));
  EXPECT_EQ(CardOf("ben")->Gift(), FriendCard::GiftState::GREEN);
  game.Frames(2);
  EXPECT_FALSE(game.Shows("Guest 4821"));
  for (const auto& card : engine::Find<FriendSuggestCardManager>()->Cards())
    EXPECT_NE(card->Data().userId, "ben");
  game.WaitFor("toast");
  EXPECT_THAT(game.TextOf("toast"), testing::HasSubstr(engine::Localise("Now_Friends", {{"name", "Ben"}})));

  ben.Ask(SEND_GIFT, {{RECEIVER_ID, kKnownUserId}, {RECEIVER_TYPE, 3}});
  game.WaitUntil([&] { return CardOf("ben")->Gift() == FriendCard::GiftState::PURPLE; });
  ben.client->Close();
}

// A request that another player sends while the tab is away puts a badge on it, beside those not seen yet;
// one sent while the tab is open is counted on its requests button and listed in their popup at once, without
// leaving the tab.
TEST_F(Friends, ARequestReachesTheTabWithoutLeavingIt) {
  ArriveWith({});
  game.Server().onReply = {};
  for (const auto& [id, name] : {std::pair{"ben", "Ben"}, {"eva", "Eva"}, {"cy", "Cy"}})
    game.Server()->EditPlayer(id, [&](server::Player& player) { player.profile.userName = name; });
  game.Server()->EditPlayer(kKnownUserId, [](server::Player& player) {
    player.friendRequestsFrom = {"cy"};
    player.profile.unseenFriendRequestCount = 1;
  });
  ASSERT_FALSE(game.IsShown("tabFriends/badge"));
  Invitee ben(game, "ben");
  game.WaitUntil([&] { return ben.loggedIn; });
  ben.Ask(SEND_FRIEND_REQUEST, {{RECEIVER_ID, kKnownUserId}});
  game.WaitFor("tabFriends/badge");
  EXPECT_EQ(game.TextOf("tabFriends/badge"), "2");

  OpenTab();
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
  EXPECT_EQ(game.TextOf("requestBadge"), "2");
  Invitee eva(game, "eva");
  game.WaitUntil([&] { return eva.loggedIn; });
  eva.Ask(SEND_FRIEND_REQUEST, {{RECEIVER_ID, kKnownUserId}});
  game.WaitUntil([&] { return game.TextOf("requestBadge") == "3"; });
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
  game.Tap("requestButton");
  game.WaitFor("friendRequest/acceptRequest");
  for (const char* name : {"Ben", "Eva", "Cy"}) EXPECT_TRUE(game.Shows(name)) << name;
  ben.client->Close();
  eva.client->Close();
}

// A gift that comes while the player is elsewhere at home puts a badge on the friends tab, which the tab
// takes away; one that comes while he looks at it does not.
TEST_F(Friends, AGiftThatComesWhileTheTabIsAwayPutsABadgeOnIt) {
  ArriveWith({{"ben", "Ben", 1}, {"eva", "Eva", 1}});
  game.Server().onReply = {};
  ASSERT_FALSE(game.IsShown("tabFriends/badge"));
  Invitee ben(game, "ben");
  game.WaitUntil([&] { return ben.loggedIn; });
  ben.Ask(SEND_GIFT, {{RECEIVER_ID, kKnownUserId}, {RECEIVER_TYPE, 3}});
  game.WaitFor("tabFriends/badge");
  EXPECT_EQ(game.TextOf("tabFriends/badge"), "1");

  OpenTab();
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
  Invitee eva(game, "eva");
  game.WaitUntil([&] { return eva.loggedIn; });
  eva.Ask(SEND_GIFT, {{RECEIVER_ID, kKnownUserId}, {RECEIVER_TYPE, 3}});
  game.WaitUntil([&] { return CardOf("eva")->Gift() == FriendCard::GiftState::PURPLE; });
  game.Tap("tabHome");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
  ben.client->Close();
  eva.client->Close();
}

// Gifts that came while the player was away are on the friends tab's badge from the login, before the tab
// is ever opened; the tab takes it away.
TEST_F(Friends, GiftsThatWaitAtTheLoginPutABadgeOnTheTab) {
  for (const std::string id : {"ben", "eva"}) {
    game.Server()->EditPlayer(id, [](server::Player& other) { other.friends.push_back(kKnownUserId); });
  }
  ReachHome(game, [](server::Player& me) {
    me.profile.isAdDisabled = true;
    me.friends = {"ben", "eva"};
    me.social.giftsWaiting = {"ben", "eva"};
  });
  game.WaitFor("homeScreen");
  game.WaitFor("tabFriends/badge");
  EXPECT_EQ(game.TextOf("tabFriends/badge"), "2");
  OpenTab();
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
  game.Tap("tabHome");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("tabFriends/badge"));
}

// A friend's ranked row: his rank, name and availability, and a PLAY button that follows his challenge. No
// screen ranks the friends yet, so the test puts one on the home screen; the row goes by the friend's id.
TEST_F(Friends, AFriendsRankedRowShowsHisAvailabilityAndPlay) {
  ArriveWith({});
  const auto row = engine::Instantiate<FriendsRankSetter>("Prefabs/ZureVodor/FriendsAndGift/FriendRankRow",
                                                          game.Find("homeScreen"));
  using LanguageUtils::GetFirstCapitalizedLocaleString;
  namespace Colours = UIConstants::ColourPallet;
  const struct {
    int status;
    std::string text;
    Color colour;
  } cases[] = {{1, GetFirstCapitalizedLocaleString("Online"), Colours::OnlineColor},
               {2, GetFirstCapitalizedLocaleString("Offline"), Colours::OfflineColor},
               {3, LanguageUtils::GetCamelLocaleString("In_Game"), Colours::OfflineColor},
               {9, GetFirstCapitalizedLocaleString("Offline"), Colours::OfflineColor}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.status);
    row->SetRankData({.uid = "f1", .userName = "<b>Otto", .level = 4, .onlineStatus = test.status}, 2);
    game.Frames(1);
    EXPECT_EQ(game.TextOf("f1/status"), test.text);
    EXPECT_EQ(game.Find("f1/status").As<engine::Text>().GetColor(), test.colour);
  }
  EXPECT_EQ(game.TextOf("f1/name"), "<b>Otto");
  EXPECT_EQ(game.TextOf("f1/rank"), "2");
  EXPECT_EQ(row->Details().userId, "f1");

  using Status = FriendCard::ChallengeStatus;
  row->SetChallengeButton(Status::CHALLENGED);
  game.Frames(1);
  EXPECT_FALSE(game.CanTap("f1/playFriend"));
  EXPECT_EQ(game.TextOf("f1/playFriend"), GetFirstCapitalizedLocaleString("Sent"));
  row->SetChallengeButton(Status::WAITING);
  game.Frames(1);
  EXPECT_EQ(game.TextOf("f1/playFriend"), GetFirstCapitalizedLocaleString("Sent"));
  row->SetChallengeButton(Status::ENABLED);
  game.Frames(1);
  EXPECT_TRUE(game.CanTap("f1/playFriend"));
  EXPECT_EQ(game.TextOf("f1/playFriend"), LanguageUtils::GetLocaleString("Play_Friend"));
  row->SetChallengeButton(Status::DISABLED);
  game.Frames(1);
  EXPECT_FALSE(game.CanTap("f1/playFriend"));
}

class ProfileViewers : public Friends {
 protected:
  // They look in this order, so the last comes first.
  void VisitedBy(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
      game.Server()->EditPlayer(id, [&](server::Player& player) {
        player.profile.userName = "Visitor " + id;
        player.profile.level = 6;
      });
      Visitor visitor(game, id);
      game.WaitUntil([&] { return visitor.looked; });
      visitor.client->Close();
    }
  }
  void OpenViewers() {
    OpenTab();
    game.Tap("viewersTab");
    game.WaitUntil([] {
      const auto panel = engine::Find<ProfileViewer>();
      return panel && !panel->IsWaiting();
    });
    game.Frames(2);
  }
  static std::vector<std::string> ViewerIds() {
    std::vector<std::string> ids;
    for (const auto& card : engine::Find<ProfileViewer>()->Cards()) ids.push_back(card->Data().userId);
    return ids;
  }
};

// The small cards of the bottom panel show a name as long as the server keeps at a size that reads, on two
// lines, clear of the card's button.
TEST_F(ProfileViewers, ASuggestedPlayersAndAViewersLongNameReadsOnTheirCards) {
  ArriveWith({{"v1", "Vera", 2}});
  engine::prefs::SetInt(PlayerPrefsConstant::FBLogin, 1);
  VisitedBy({"v2"});
  OpenTab();
  game.WaitFor("suggestedFriend");
  const struct {
    const char *page, *name, *button;
  } cards[] = {{"suggestedTab", "suggestedFriend/friendName", "suggestedFriend/addSuggestedFriend"},
               {"viewersTab", "profileViewerCard/viewerName", "profileViewerCard/addViewer"}};
  for (const auto& card : cards) {
    game.Tap(card.page);
    const engine::Widget name = game.WaitFor(card.name);
    name.As<engine::Text>().SetText("Maximilian von Hohenberg");
    game.Wait(0.05f);
    EXPECT_GE(FitOf(name).shownSize, 11) << card.name;
    EXPECT_FALSE(game.BoxesOf(card.name).front().Meets(game.BoxesOf(card.button).front())) << card.name;
  }
}

TEST_F(ProfileViewers, ALinkedPlayerSeesTheThreeNewestWithWhatCanBeAskedOfThem) {
  ArriveWith({{"v1", "Vera", 2}});
  engine::prefs::SetInt(PlayerPrefsConstant::FBLogin, 1);
  VisitedBy({"v5", "v1", "v2", "v3", "v4"});
  game.Server()->EditPlayer(
      "v3", [](server::Player& player) { player.friendRequestsFrom.push_back(kKnownUserId); });
  game.Server()->EditPlayer(kKnownUserId,
                            [](server::Player& player) { player.friendRequestsTo.push_back("v3"); });
  OpenViewers();
  EXPECT_EQ(engine::Find<ProfileViewer>()->State(), ProfileViewer::ProfileViewerState::VISIBLE);
  EXPECT_THAT(ViewerIds(), ElementsAre("v4", "v3", "v2"));
  EXPECT_EQ(LoggedEvents("fb_view_profile_event"), std::vector<std::string>{"bot_count=0 real_count=3"});

  const auto cards = engine::Find<ProfileViewer>()->Cards();
  using ButtonState = ProfileViewerCard::ButtonState;
  EXPECT_EQ(cards[1]->GetButtonState(), ButtonState::REQUESTED);
  EXPECT_EQ(cards[2]->GetButtonState(), ButtonState::ADD_FRIEND);
  game.Tap("profileViewerCard/addViewer");
  EXPECT_EQ(cards[0]->GetButtonState(), ButtonState::REQUESTED);
  game.Frames(2);
  const auto sent = game.Server().Requests(SEND_FRIEND_REQUEST);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetString(RECEIVER_ID), "v4");
  EXPECT_THAT(game.Server()->FindPlayer("v4")->friendRequestsFrom, ElementsAre(kKnownUserId));

  // A card opens the viewer's profile, which the server answers for him.
  game.Tap("profileViewerCard");
  game.WaitFor("opponentProfilePanel/profileName");
  EXPECT_EQ(game.TextOf("opponentProfilePanel/profileName"), "Visitor v4");
  EXPECT_EQ(game.Server().Requests(GET_FRIEND_PROFILE).at(0).GetString(USER_ID), "v4");
}

TEST_F(ProfileViewers, AGuestLearnsHowManyLookedAndAPlayerWithNoneIsToldSo) {
  ArriveWith({});
  // Until both answers are in, the panel waits.
  dropped = {GET_VIEWED_USER_LIST};
  OpenTab();
  game.Tap("viewersTab");
  // A second list of the requests sent, as the leaderboard also asks for, is not the viewers.
  RequestHandlerManager::SendRequest(GET_PENDING_SENT_REQUEST);
  game.Wait(1);
  EXPECT_TRUE(game.IsShown("viewersLoading"));
  EXPECT_TRUE(engine::Find<ProfileViewer>()->IsWaiting());
  dropped.clear();
  RequestHandlerManager::SendRequest(GET_VIEWED_USER_LIST);
  game.WaitFor("noViewers");
  EXPECT_FALSE(game.IsShown("viewersLoading"));
  EXPECT_EQ(engine::Find<ProfileViewer>()->State(), ProfileViewer::ProfileViewerState::DISABLED);

  const struct {
    std::vector<std::string> visitors;
    std::string text;
  } cases[] = {{{"g1", "g2"}, "Profile views: 2."}, {{"g3", "g4"}, "More than 3 players"}};
  for (const auto& step : cases) {
    VisitedBy(step.visitors);
    RequestHandlerManager::SendRequest(GET_VIEWED_USER_LIST);
    game.WaitFor("viewersCountText");
    game.Frames(3);
    EXPECT_THAT(game.TextOf("viewersCountText"), testing::HasSubstr(step.text));
    EXPECT_EQ(engine::Find<ProfileViewer>()->State(), ProfileViewer::ProfileViewerState::HIDDEN);
    EXPECT_TRUE(engine::Find<ProfileViewer>()->Cards().empty());
  }
  EXPECT_TRUE(game.CanTap("viewersLinkAccount"));
}

// The server's bots are stored players who befriend at once and take every challenge; one plays a friendly
// by real swipes, for no coins.
TEST(BotFriends, ABotFriendPlaysAFriendly) {
  GameDriver game;
  ReachHomeAsNewPlayer(game, "Robin");
  game.Tap("tabFriends");
  game.Tap("suggestedFriend/addSuggestedFriend");
  game.WaitUntil([&] {
    if (UIData::friendsData && !UIData::friendsData->friends.empty()) return true;
    RequestHandlerManager::SendRequest(UPDATE_FB_FRIENDS_AND_GET_LATEST);
    return false;
  });
  EXPECT_EQ(UIData::friendsData->friends[0].friendCategory, FriendInfo::kBotCategory);
  game.Tap("tabHome");
  game.Tap("tabFriends");
  const std::int64_t coins = UIData::playerDetails.currentCoins;
  game.Tap("friendCard/playFriend");
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::GAME_PLAY); }, 40);
  EXPECT_TRUE(UIData::isFriendlyMatch);
  PlayMatch(game, Outcome::Win);
  EXPECT_EQ(UIData::playerDetails.currentCoins, coins);
}

class FriendlyChallenges : public Friends {
 protected:
  // The challenges are the test's own, and the server knows none of them.
  FriendlyChallenges() { dropped = {CHALLENGE_ACCEPTED, CHALLENGE_REJECTED}; }

  void Challenge(const char* from) {
    Answer(FRIEND_CHALLENGED, {{CHALLENGE_INITIATED_ID, from},
                               {CHALLENGED_ID, kKnownUserId},
                               {CHALLENGE_INITIATED_STATUS, true},
                               {CHALLENGE_KEY, "key1"}});
  }
};

TEST_F(FriendlyChallenges, TheChallengedSeesTheNameAsWrittenAndCanAnswer) {
  ArriveWith({{"f1", "<b>x", 1}});
  Challenge("f1");
  game.WaitFor("challengePopup");
  EXPECT_THAT(game.TextOf("challengeMessage"), testing::HasSubstr("<b>x"));
  game.Tap("rejectChallenge");
  EXPECT_FALSE(game.IsShown("challengePopup"));
  EXPECT_EQ(game.Server().Requests(CHALLENGE_REJECTED).back().GetString(CHALLENGE_INITIATED_ID), "f1");
}

// After an accept the countdown only closes the popup: it rejects nothing behind the player's back.
TEST_F(FriendlyChallenges, AnAcceptedChallengeIsNotRejectedAtExpiry) {
  ArriveWith({{"f1", "Otto", 1}});
  Challenge("f1");
  game.Tap("acceptChallenge");
  EXPECT_TRUE(UIData::isFriendlyMatch);
  game.Wait(NotificationPopup::notificaionExpire + 1);
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 0);
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_ACCEPTED), 1);
}

TEST_F(FriendlyChallenges, AnUnansweredChallengeIsRejectedAtExpiry) {
  ArriveWith({{"f1", "Otto", 1}});
  InAppNotificationManager::Instance->AddNotification(NotificationPopup::NotificationType::CHALLENGED, "f1");
  // A popup from a push can be answered like any other.
  game.WaitFor("acceptChallenge");
  game.Wait(NotificationPopup::notificaionExpire + 1);
  EXPECT_FALSE(game.IsShown("challengePopup"));
  EXPECT_EQ(game.Server().CountRequests(CHALLENGE_REJECTED), 1);
  EXPECT_EQ(LoggedEvents("friendly_match_receiver_action_event").size(), 1u);
}

// A failed acceptance leaves no friendly match behind for the next tier match.
TEST_F(FriendlyChallenges, AFailedAcceptanceEndsTheFriendlyMatch) {
  ArriveWith({{"f1", "Otto", 1}});
  // The server holds no such challenge, and says so.
  dropped.clear();
  Challenge("f1");
  game.Tap("acceptChallenge");
  game.WaitUntil([&] { return !UIData::isFriendlyMatch; });
  EXPECT_FALSE(game.IsShown("challengePopup"));
}

// The chooser's button says where the message goes on one line, large enough to read, in every language.
TEST_F(Friends, TheChoosersButtonReadsOnOneLineInEveryLanguage) {
  ArriveWith({});
  OpenTab();
  game.Tap("inviteFriendButton");
  game.WaitFor("ShareSheet/copyLink");
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    game.Frames(2);
    for (const engine::Widget& label : LabelsUnder(game.Find("ShareSheet/copyLink"))) {
      const LabelFit fit = FitOf(label);
      EXPECT_TRUE(fit.isOnOneLine) << language << ": " << label.As<engine::Text>().GetText();
      EXPECT_GE(fit.shownSize, 16) << language << ": " << label.As<engine::Text>().GetText();
    }
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

// The invite goes out as a short link of the link service, which names the player; a link that cannot be
// made shares nothing and says so.
TEST_F(Friends, TheInviteButtonSharesAShortLinkNamingThePlayer) {
  ArriveWith({});
  OpenTab();
  auto& links = platform::Get<platform::LocalInviteLinks>();
  auto& sharing = platform::Get<platform::ClipboardSharing>();
  const auto invite = [&](bool isMade) {
    game.Tap("inviteFriendButton");
    if (isMade) {
      game.WaitFor("ShareSheet");
      EXPECT_TRUE(game.Shows(engine::Localise("Share_your_high_score")));
      game.Tap("ShareSheet/copyLink");
    }
    game.WaitFor("PlatformNotice");
    const std::string said = game.TextOf("PlatformNotice/message");
    game.WaitUntilGone("PlatformNotice");
    return said;
  };
  EXPECT_EQ(invite(true), engine::Localise("Share_Copied"));
  const std::string shared = sharing.LastShared();
  const std::string message = engine::Localise("Play_football_with_me") + " \n ";
  ASSERT_TRUE(shared.starts_with(message)) << shared;
  EXPECT_EQ(
      links.Resolve(shared.substr(message.size())),
      Invites::InviteLink(platform::Setting("invite_link_prefix"), kKnownUserId, Invites::Source::WHATSAPP));
  EXPECT_EQ(shared.find(kKnownUserId), std::string::npos);

  links.responder.fails = true;
  EXPECT_EQ(invite(false), engine::Localise("Share_No_Link"));
  EXPECT_FALSE(game.IsShown("ShareSheet")) << "Without a link there is nothing to choose";
  EXPECT_EQ(sharing.LastShared(), shared);
  EXPECT_EQ(LoggedEvents("landing_page_event").size(), 2u);
}

// The invite panel's second button sends the player's link, made for the network, as a request to the friend
// he picks on the network's sheet; a guest, whom the network does not know, is told to link first.
TEST_F(Friends, TheInvitePanelSendsAnInviteLinkAsARequestOnTheNetwork) {
  ArriveWith({});
  OpenTab();
  auto& network = platform::Get<platform::LocalSocialLogin>();
  const auto ada = network.AddAccount("Ada");
  const auto ben = network.AddAccount("Ben");
  // The request has no sound of its own: the share beside it is the one that plays the social sound.
  const auto social = AudioManager::Instance()->FindLoaded(AudioConstants::SOCIAL);
  ASSERT_TRUE(social);
  ASSERT_FALSE(social->IsPlaying());
  game.Tap("inviteFromNetwork");
  EXPECT_FALSE(social->IsPlaying());
  game.WaitFor("PlatformNotice");
  EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("App_Request_Needs_Login"));
  EXPECT_FALSE(game.IsShown("AppRequestSheet"));
  game.WaitUntilGone("PlatformNotice");

  network.LogIn({}, [](const platform::SocialLogin::Login&) {});
  game.Tap("AccountSheet/account0");
  game.WaitUntilGone("AccountSheet");
  ASSERT_TRUE(network.IsLoggedIn());
  game.Tap("inviteFromNetwork");
  game.WaitFor("AppRequestSheet");
  EXPECT_FALSE(game.IsShown("AppRequestSheet/recipient1")) << "Ada sends to the others only";
  EXPECT_EQ(game.TextOf("AppRequestSheet/recipient0"), "Ben");
  game.Tap("AppRequestSheet/recipient0");
  game.WaitFor("PlatformNotice");
  EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("App_Request_Sent"));
  const auto requests = network.RequestsTo(ben.userId);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(
      platform::Get<platform::LocalInviteLinks>().Resolve(requests[0]),
      Invites::InviteLink(platform::Setting("invite_link_prefix"), kKnownUserId, Invites::Source::FACEBOOK));
  EXPECT_TRUE(network.RequestsTo(ada.userId).empty());

  // No link, no request: the player is told, as the share sheet tells him.
  game.WaitUntilGone("PlatformNotice");
  platform::Get<platform::LocalInviteLinks>().responder.fails = true;
  game.Tap("inviteFromNetwork");
  game.WaitFor("PlatformNotice");
  EXPECT_EQ(game.TextOf("PlatformNotice/message"), engine::Localise("Share_No_Link"));
  EXPECT_FALSE(game.IsShown("AppRequestSheet"));
  EXPECT_EQ(network.RequestsTo(ben.userId).size(), 1u);
}

// A link that opened the game, before or after the login, asks the server to befriend its sender; one
// naming nobody asks nothing.
TEST_F(Friends, AnOpenedInviteLinkBefriendsItsSender) {
  const std::string prefix = platform::Setting("invite_link_prefix");
  platform::Get<platform::LocalInviteLinks>().Open(prefix + "/sender_id=early/source=2");
  Arrive([&](UserDetails&) {});
  game.WaitUntil([&] { return game.Server().CountRequests(ADD_FRIEND_TWO_WAY_BY_CATEGORY) == 1; });
  platform::Get<platform::LocalInviteLinks>().Open(prefix + "/source=2");
  platform::Get<platform::LocalInviteLinks>().Open(prefix + "/sender_id=late/source=2");
  game.WaitUntil([&] { return game.Server().CountRequests(ADD_FRIEND_TWO_WAY_BY_CATEGORY) == 2; });
  game.Wait(1);
  const auto requests = game.Server().Requests(ADD_FRIEND_TWO_WAY_BY_CATEGORY);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].GetString(FRIENDS_IDS_STRING), "early");
  EXPECT_EQ(requests[1].GetString(FRIENDS_IDS_STRING), "late");
}

TEST(InviteLinks, NameTheirSenderOnly) {
  EXPECT_EQ(Invites::InviteLink("https://brellix.example/invite", "abc", Invites::Source::WHATSAPP),
            "https://brellix.example/invite/sender_id=abc/source=2");
  const struct {
    const char* link;
    std::optional<std::string> sender;
  } cases[] = {
      {"https://brellix.example/invite/sender_id=abc/source=2", "abc"},
      {"https://brellix.example/invite/source=2/sender_id=abc", "abc"},
      {"https://brellix.example/invite/sender_id=abc", "abc"},
      // A link with only a source befriends nobody, least of all player "2".
      {"https://brellix.example/invite/source=2", std::nullopt},
      {"https://brellix.example/invite/sender_id=/source=2", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [link, sender] : cases) EXPECT_EQ(Invites::SenderOf(link), sender) << link;
}

}  // namespace
