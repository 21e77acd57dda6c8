/*
 * Checks the leaderboard from its arithmetic up to its screens. The first tests call the planning
 * functions directly with made-up boards, ranks and second counts. The fixture tests bring a
 * player to Home against a test server, open the tab, and then compare what is on screen with the
 * boards held in UIData, the requests the server counted and the analytics events logged. Fixtures
 * build on one another: arriving edits the server's player first, and the later ones add a guest
 * name or a waiting prize. UIData, the locale and the manager instances are shared state, so the
 * order of arriving, setting data and opening the tab matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads_analytics/analytics/bag_events.h"
#include "core/records/player_prefs_constant.h"
#include "core/session/data_manager.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "progression/leaderboard/leaderboard_layout.h"
#include "progression/leaderboard/leaderboard_manager.h"
#include "progression/leaderboard/leaderboard_scroll_manager.h"
#include "support/game/home_fixture.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"

namespace {

namespace UIData = DataManager::UIData;
using namespace Leaderboard;
using Kind = ListEntry::Kind;
using testing::ElementsAre;

// Makes a board whose rows all carry rank 77, a place none of the tests expects. A planned row
// that reads "rank:1" or "rank:100" therefore got its number from its position in the list, not
// from the details passed in. The ids are the prefix and the index, so "me" never matches one by
// accident.
std::vector<LeaderDetails> Rows(int count, std::string_view prefix = "bot") {
  std::vector<LeaderDetails> rows;
  for (int i = 0; i < count; ++i)
    rows.push_back({.userId = fmt::format("{}{}", prefix, i), .xp = 1000 - i, .rank = 77});
  return rows;
}

// What a planned list comes to: "rank:N", "own:N", "above:N players", "below:N players".
std::vector<std::string> Outline(const std::vector<ListEntry>& list) {
  std::vector<std::string> outline;
  for (const ListEntry& entry : list) {
    switch (entry.kind) {
      case Kind::RANK:
        // A row is told apart by its own flag, not by its id, so a plan that lists the player
        // twice shows up as two "own" lines.
        outline.push_back(fmt::format("{}:{}", entry.own ? "own" : "rank", entry.details.rank));
        break;
      case Kind::PLAYERS_AFTER_TOP_100: outline.push_back(fmt::format("above:{}", entry.players)); break;
      case Kind::BOTTOM_PLAYERS: outline.push_back(fmt::format("below:{}", entry.players)); break;
    }
  }
  return outline;
}

// The counts follow from the rank and the rows listed. With 100 rows, rank 250 and 1000 players,
// 250 - 100 - 1 = 149 stand in the gap and 1000 - 250 = 750 below. The list is then 100 + 3 = 103
// entries long.
TEST(LeaderboardList, NumbersRowsByPlaceAndCountsThePlayersAroundTheOwnRow) {
  // Far below the top hundred: the gap above, the player, the rest below.
  LeaderboardContent far{.Top100 = Rows(100), .UserRank = 250, .NumberOfPlayers = 1000};
  auto outline = Outline(PlanList(far, "me"));
  ASSERT_EQ(outline.size(), 103u);
  EXPECT_EQ(outline.front(), "rank:1");
  EXPECT_EQ(outline[99], "rank:100");
  EXPECT_THAT(std::vector(outline.end() - 3, outline.end()),
              ElementsAre("above:149", "own:250", "below:750"));

  // Among the top rows: no gap above, and the player's own row is the one the server listed.
  LeaderboardContent near{.Top100 = Rows(50), .UserRank = 40, .NumberOfPlayers = 50};
  // Index 39 is place 40, which agrees with UserRank. The row is recognised by its user id, so
  // nothing is added for the player: 50 rows and one closing count of 50 - 40 = 10 make 51
  // entries.
  near.Top100[39].userId = "me";
  outline = Outline(PlanList(near, "me"));
  ASSERT_EQ(outline.size(), 51u);
  EXPECT_EQ(outline[39], "own:40");
  EXPECT_EQ(outline.back(), "below:10");
  EXPECT_EQ(std::ranges::count_if(outline, [](const std::string& line) { return line.starts_with("own"); }),
            1);

  // The last of a board that the player tops the count of; a rank below 1 still gives a row at the top.
  EXPECT_THAT(Outline(PlanList({.UserRank = 1, .NumberOfPlayers = 1}, "me")), ElementsAre("own:1"));
  // Rank 0 is counted as place 1, which leaves 3 - 1 = 2 players below.
  EXPECT_THAT(Outline(PlanList({.UserRank = 0, .NumberOfPlayers = 3}, "me")),
              ElementsAre("own:1", "below:2"));
}

// The wanted progress is the distance from the view's middle to the row's middle over the length
// that can scroll, held to 0..1. For the first case that is (470 + 30 - 200) / (1000 - 400) = 0.5;
// for the third it is 770 / 600, cut to 1. When content is no taller than the view there is
// nothing to scroll, and the answer has to be 0 without the division.
TEST(LeaderboardList, CentringKeepsToTheContentAndNeverDividesByNothing) {
  struct Case {
    float top, height, viewport, content, want;
  };
  const Case cases[] = {
      {470, 60, 400, 1000, 0.5f},  // The row's middle, 500, in the view's middle.
      {0, 60, 400, 1000, 0},       // At the top, clamped.
      {940, 60, 400, 1000, 1},     // At the bottom, clamped.
      {100, 60, 400, 400, 0},      // Content exactly as tall as the view.
      {100, 60, 400, 300, 0},      // Content shorter than the view.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row at " << c.top << " of " << c.content << " in " << c.viewport);
    const float progress = CentredProgress(c.top, c.height, c.viewport, c.content);
    // NaN equals nothing, so the comparison below would fail on it too; the separate check says
    // outright that a division went wrong.
    EXPECT_FALSE(std::isnan(progress));
    EXPECT_FLOAT_EQ(progress, c.want);
  }
}

// The range runs from own - 8 to own + 8, cut to 0 and to the number of rows. Row 39 of 100 gives
// 31 and 47; row 2 gives 0 and 10, as 2 - 8 is below zero; row 5 of 7 gives 0 and 7, the row count
// itself.
TEST(LeaderboardList, TheEntryPlaysEightRowsEachSideOfThePlayerAndNoneForNoRows) {
  struct Case {
    int own, rows, first, last;
  };
  // The later cases put the own index where no row is: equal to the row count, at 0 in an empty
  // list, and at -1. Each must still give bounds inside the list.
  const Case cases[] = {{39, 100, 31, 47}, {2, 100, 0, 10}, {5, 7, 0, 7},
                        {7, 7, 0, 7},      {0, 0, 0, 0},    {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    const EntryRange range = EntryRows(c.own, c.rows);
    EXPECT_EQ(range.first, c.first) << c.own << " of " << c.rows;
    EXPECT_EQ(range.last, c.last) << c.own << " of " << c.rows;
    EXPECT_GE(range.first, 0);
  }
}

// Both boards give the first three places 3, 2 and 1. The daily board stops there, while the
// weekly one goes on with 1 from place 4 to place 100 and gives nothing from 101. Ranks of 0 and
// below get the regular border and no prize, and so does a board still loading, whatever the rank.
TEST(LeaderboardRows, ThePodiumHasItsBordersAndPrizesFollowTheBoard) {
  using enum LeaderBoardState;
  struct Case {
    std::int64_t rank;
    std::string_view border, daily, weekly;
  };
  const Case cases[] = {{1, "rank_1_border", "3", "3"},   {2, "rank_2_border", "2", "2"},
                        {3, "rank_3_border", "1", "1"},   {4, "regular_border", "", "1"},
                        {100, "regular_border", "", "1"}, {101, "regular_border", "", ""},
                        {0, "regular_border", "", ""},    {-4, "regular_border", "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // Just the end of the border's name is compared, so whatever stands before it may change
    // without touching this table.
    EXPECT_TRUE(RankBorder(c.rank).ends_with(c.border)) << RankBorder(c.rank);
    EXPECT_EQ(PrizeIcon(SHOWING_DAILY, c.rank), c.daily);
    EXPECT_EQ(PrizeIcon(SHOWING_WEEKLY, c.rank), c.weekly);
    EXPECT_EQ(PrizeIcon(LOADING_DATA, c.rank), "");
  }
}

// The number alone picks the form, by each language's plural rules. In Russian 1 and 21 share a
// form, 3 takes another and 5 a third; in French 0 takes the singular. A plain test for "count ==
// 1" would get 21 in Russian and 0 in French wrong.
TEST(LeaderboardRows, ACountOfPlayersIsWordedByItsNumber) {
  const struct {
    const char* language;
    std::int64_t count;
    std::string text;
  } cases[] = {{"en", 1, "1 player"},  {"en", 5, "5 players"}, {"ru", 1, "1 игрок"},    {"ru", 3, "3 игрока"},
               {"ru", 5, "5 игроков"}, {"ru", 21, "21 игрок"}, {"uk", 2, "2 гравці"},   {"fr", 0, "0 joueur"},
               {"de", 1, "1 Spieler"}, {"es", 1, "1 jugador"}, {"es", 2, "2 jugadores"}};
  for (const auto& [language, count, text] : cases) {
    // Without the locale the text would come in the language of the case before, so the test stops
    // here rather than report a misleading mismatch.
    ASSERT_TRUE(engine::SelectLocale(language));
    EXPECT_EQ(PlayersText(count), text) << language << " " << count;
  }
  // The locale outlives the loop, so it is put back to the language in which the later tests read
  // their labels.
  engine::SelectLocale("en");
}

TEST(LeaderboardCountdown, ShowsTwoPartsAtMostLargestFirstAndSkipsZeros) {
  using P = TimePart;
  // 90061 is 86400 + 3600 + 60 + 1, a day, an hour, a minute and a second. The two largest parts
  // stay and the rest is dropped.
  EXPECT_THAT(TimeLeftParts(90061), ElementsAre(P{P::DAYS, 1}, P{P::HOURS, 1}));
  // There are no whole hours in the remaining 300 seconds, so minutes take the second place
  // instead of "0 hours" using it up.
  EXPECT_THAT(TimeLeftParts(86400 + 300), ElementsAre(P{P::DAYS, 1}, P{P::MINUTES, 5}));
  EXPECT_THAT(TimeLeftParts(3599), ElementsAre(P{P::MINUTES, 59}, P{P::SECONDS, 59}));
  EXPECT_THAT(TimeLeftParts(59), ElementsAre(P{P::SECONDS, 59}));
  // Time that has run out gives no parts at all, and a reset already in the past is treated the
  // same way.
  EXPECT_THAT(TimeLeftParts(0), testing::IsEmpty());
  EXPECT_THAT(TimeLeftParts(-5), testing::IsEmpty());
}

// A player who has played, on the leaderboard tab of a server with its bots.
class Leaderboards : public HomeFixture {
 protected:
  // The given edit runs after the two defaults, so a test can override them. It is tested first
  // because calling an empty std::function throws.
  void ArriveWith(const std::function<void(server::Player&)>& edit = {}) {
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.totalMatchPlayed = 4;
      if (edit) edit(server);
    });
    game.WaitFor("homeScreen");
  }
  // The player's own row is the sign that the board has arrived, since its path holds the user id.
  // The further two seconds let the list come to rest before a test taps or reads positions. A
  // guest's name prompt would hold the board back, so guest tests open the tab themselves.
  void OpenTab() {
    game.Tap("tabLeaderboard");
    game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
    game.Wait(2);
  }
  // Dereferences what it finds, so call it once the tab is open and the list exists.
  static Leaderboard::LeaderboardScrollManager& List() {
    return *engine::Find<Leaderboard::LeaderboardScrollManager>();
  }
};

TEST_F(Leaderboards, TheDailyBoardListsTheBotsAndThePlayerWithTheResetCountdown) {
  ArriveWith();
  OpenTab();
  const auto& board = UIData::dailyLeaderboard;
  // Stops here if no daily board was stored, as the lines below dereference it.
  ASSERT_TRUE(board);
  EXPECT_GT(List().Rows().size(), 10u);
  const std::string own = fmt::format("leaderboardList/{}", UIData::user_id);
  EXPECT_EQ(game.TextOf(own + "/rank"), std::to_string(board->UserRank));
  EXPECT_EQ(game.TextOf(own + "/name"), player.userName);
  // MatchesRegex has to match the whole text, so the space after the minutes is part of what the
  // timer shows.
  EXPECT_THAT(game.TextOf("leaderboardScreen/timer"), testing::MatchesRegex("[0-9]+h [0-9]+m "));
  EXPECT_FALSE(game.IsShown("leaderboardLoading"));
  EXPECT_EQ(game.Server().CountRequests("get_daily_leader_board_list"), 1);
  EXPECT_EQ(game.Server().CountRequests("get_pending_sent_request"), 1);

  // The newcomer stands last, in view; scrolled up past, the row is pinned to the bottom edge.
  EXPECT_FALSE(List().IsPinnedShown(false));
  // Heights are fractions of the screen counted from the bottom. Dragging from 0.7 to 0.25 pulls
  // the list down and brings higher places into view, so the player's row leaves past the bottom
  // edge.
  game.Swipe({{0.5f, 0.7f}, {0.5f, 0.25f}}, 0.3f);
  game.Wait(1);
  // The argument picks the edge: false is the bottom pin, true the top one. Just one of them may
  // show here.
  EXPECT_TRUE(List().IsPinnedShown(false));
  EXPECT_FALSE(List().IsPinnedShown(true));
  EXPECT_TRUE(game.IsShown("leaderboardScreen/pinnedBottom"));
}

// The arrow glyph points up. A count over a gap in the board has its arrows point out to either side, as an
// ellipsis would; the count of the players below the player's own row has both point down, to where they are.
TEST_F(Leaderboards, TheArrowsOfACountPointWhereThosePlayersStand) {
  ArriveWith();
  OpenTab();
  // The same board as in the planning test, put straight into the list, so that both counts
  // appear: 149 in the gap and 750 below.
  List().SetList({.Top100 = Rows(100), .UserRank = 250, .NumberOfPlayers = 1000});
  game.Wait(0.5f);
  const auto pointing = [](const engine::Object& arrow) {
    // A glyph that points up, (0, 1), turned by an angle becomes (-sin, cos): 90 degrees gives
    // (-1, 0), to the left, and 180 gives (0, -1), down. Rounding takes off the small errors of
    // the sine and cosine so that the vectors compare exactly.
    const float turn = glm::radians(arrow.As<engine::Widget>().Rotation());
    return glm::round(Vec2(-std::sin(turn), std::cos(turn)));
  };
  // Keyed by the text, so the order in which the counts are found does not matter: "149 players"
  // sorts before "750 players".
  std::map<std::string, std::pair<Vec2, Vec2>> arrows;
  for (const auto& count : engine::FindAll<PlayerCountSetter>()) {
    const std::vector<engine::Object> parts = count->GetObject().Children().front().Children();
    // The count is laid out as arrow, text, arrow. The indexes below rely on there being exactly
    // three.
    ASSERT_EQ(parts.size(), 3u);
    arrows[parts[1].As<engine::Text>().GetText()] = {pointing(parts[0]), pointing(parts[2])};
  }
  using Arrows = std::pair<Vec2, Vec2>;
  EXPECT_THAT(arrows, ElementsAre(testing::Pair("149 players", Arrows{{-1, 0}, {1, 0}}),
                                  testing::Pair("750 players", Arrows{{0, -1}, {0, -1}})));
}

// A row's friend button reads "Add", "Sent" or "Friends", each on one line and at a size that reads, in every
// language: German, Russian and Turkish have long words for them.
TEST_F(Leaderboards, TheFriendButtonOfARowWordsEachStateLegiblyInEveryLanguage) {
  ArriveWith();
  OpenTab();
  // One button stands for all rows: its label is given each wording in turn, without bringing a
  // player into each state.
  const engine::Widget button = game.Find("leaderboardList/addFriend");
  ASSERT_TRUE(button);
  const engine::Widget label = LabelsUnder(button).front();
  for (const std::string& language : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(language));
    for (const char* key : {"Leaderboard_Add_Friend", "Leaderboard_Request_Sent", "Leaderboard_Friends"}) {
      label.As<engine::Text>().SetText(engine::Localise(key));
      // The new text needs a moment of layout before its fitted size can be measured.
      game.Wait(0.05f);
      const LabelFit fit = FitOf(label);
      EXPECT_TRUE(fit.isOnOneLine) << language << ": " << key;
      EXPECT_GE(fit.shownSize, 10) << language << ": " << key;
    }
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

// On a narrow phone, on the weekly board where every row of the top hundred shows its prize and its friend
// button, a name as long as the server keeps reads, on two lines if it must, clear of both.
TEST(LeaderboardLayout, ANameReadsBesideThePrizeAndTheFriendButtonOnANarrowPhone) {
  const auto edit = [](server::Player& server) { server.profile.totalMatchPlayed = 4; };
  ReachHomeInAWindowOf("360x800", edit, [](GameDriver& game) {
    game.WaitFor("homeScreen");
    // Set before the tab opens and with no friends in it, so the rows offer the button to everyone
    // but the player.
    UIData::friendsData = FriendsDetails{.userId = UIData::user_id};
    game.Tap("tabLeaderboard");
    game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
    game.Tap("weeklyTab");
    game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
    game.Wait(2);
    // The newcomer's row is near the foot of the board; the swipes carry the list up to first
    // place, whose row is measured.
    for (int swipe = 0; swipe < 6; ++swipe) game.Swipe({{0.5f, 0.7f}, {0.5f, 0.2f}}, 0.2f);
    game.Wait(1.5f);
    const std::string row = fmt::format("leaderboardList/{}", UIData::weeklyLeaderboard->Top100.at(0).userId);
    const engine::Widget name = game.Find(row + "/name");
    ASSERT_TRUE(name);
    for (const char* text : {"Mateo_09", "Aleksandra Wiśniewska", "Maximilian von Hohenberg"}) {
      // The name is written straight into the label, so its length does not depend on which names
      // the bots have.
      name.As<engine::Text>().SetText(text);
      game.Wait(0.05f);
      EXPECT_GE(FitOf(name).shownSize, 11) << text;
      const std::vector<GameDriver::Box> named = game.BoxesOf(row + "/name");
      // Exactly one box is required, both because front() needs one and so that the overlap check
      // is made against the right widget.
      ASSERT_EQ(named.size(), 1u);
      for (const char* beside : {"/prize", "/addFriend"}) {
        const std::vector<GameDriver::Box> boxes = game.BoxesOf(row + beside);
        ASSERT_EQ(boxes.size(), 1u) << beside;
        EXPECT_FALSE(named.front().Meets(boxes.front())) << text << beside;
      }
    }
  });
}

TEST_F(Leaderboards, EventsNameTheBoardOnScreenNotTheIndexOfItsState) {
  ArriveWith();
  OpenTab();
  game.Tap("weeklyTab");
  // The board is fetched after the tap, so the test waits for the state to turn to weekly before
  // it reads the manager's content.
  game.WaitUntil([] {
    return Leaderboard::LeaderboardManager::Instance->GetState() == LeaderBoardState::SHOWING_WEEKLY;
  });
  game.Wait(1);
  EXPECT_EQ(game.Server().CountRequests("get_weekly_leader_board_list"), 1);
  // By now the manager holds the weekly board, so the daily figures are taken from UIData.
  const auto& daily = *UIData::dailyLeaderboard;
  const auto& weekly = Leaderboard::LeaderboardManager::Instance->GetLeaderboardContent();
  // The log holds both events in the order the boards came up, each with its own board's time,
  // rank and score.
  EXPECT_THAT(LoggedEvents("lb_rank_event"),
              ElementsAre(fmt::format("lb_name=\"daily\" time={} rank={} lb_score={}", daily.TimeDifference,
                                      daily.UserRank, daily.UserCurrentXP),
                          fmt::format("lb_name=\"weekly\" time={} rank={} lb_score={}", weekly.TimeDifference,
                                      weekly.UserRank, weekly.UserCurrentXP)));
}

TEST_F(Leaderboards, ARowsAddFriendButtonSendsOneRequestAndShowsItSent) {
  ArriveWith();
  OpenTab();
  const std::string first = UIData::dailyLeaderboard->Top100.at(0).userId;
  const std::string second = UIData::dailyLeaderboard->Top100.at(1).userId;
  // The second is a friend already; the list of friends comes with the friends screen.
  UIData::friendsData = FriendsDetails{.userId = UIData::user_id, .friends = {{.userId = second}}};
  // The friends were set after the daily rows had been made. Going to the weekly board and back
  // sets the rows up again with the second player known as a friend.
  game.Tap("weeklyTab");
  game.Wait(1);
  game.Tap("dailyTab");
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  game.Wait(2);
  for (int swipe = 0; swipe < 6; ++swipe) game.Swipe({{0.5f, 0.7f}, {0.5f, 0.2f}}, 0.2f);
  game.Wait(1.5f);

  const auto button = [](const std::string& id) { return fmt::format("leaderboardList/{}/addFriend", id); };
  EXPECT_TRUE(game.CanTap(button(first)));
  EXPECT_TRUE(game.IsShown(button(second)));
  // A friend's button stays in view but takes no tap, while the player's own row has no button at
  // all.
  EXPECT_FALSE(game.CanTap(button(second)));
  EXPECT_FALSE(game.IsShown(button(UIData::user_id)));
  game.Tap(button(first));
  game.Wait(0.5f);
  // The button goes out after the first tap, which is what keeps the request count at one.
  EXPECT_FALSE(game.CanTap(button(first)));
  EXPECT_EQ(game.TextOf(button(first)), "Sent");
  EXPECT_EQ(game.Server().CountRequests("send_friend_request"), 1);
  EXPECT_EQ(LoggedEvents("lb_add_friend_event").size(), 1u);
}

// A row opens the player's profile, asked of the server for him by this player; from there he can be asked
// to be a friend. The own row opens a profile with nothing to ask.
TEST_F(Leaderboards, ARowOpensItsPlayersProfileWhichCanAskHimToBeAFriend) {
  ArriveWith();
  OpenTab();
  for (int swipe = 0; swipe < 6; ++swipe) game.Swipe({{0.5f, 0.7f}, {0.5f, 0.2f}}, 0.2f);
  game.Wait(1.5f);
  // Copied, so the expected id and name stay the same whatever happens to the stored board while
  // the panel is open.
  const LeaderDetails first = UIData::dailyLeaderboard->Top100.at(0);
  game.Tap(fmt::format("leaderboardList/{}/row", first.userId));
  game.WaitFor("opponentProfilePanel/profileName");
  EXPECT_EQ(game.TextOf("opponentProfilePanel/profileName"), first.name);
  const auto asked = game.Server().Requests("get_leader_profile");
  ASSERT_EQ(asked.size(), 1u);
  // The two ids must not be swapped: user_id is the player looked at, viewer_id the one looking.
  EXPECT_EQ(asked[0].GetString("user_id"), first.userId);
  EXPECT_EQ(asked[0].GetString("viewer_id"), UIData::user_id);
  EXPECT_EQ(LoggedEvents("leaderboard_profile_click_event"),
            std::vector<std::string>{
                fmt::format("friend_id=\"{}\" name=\"{}\" lb_rank=1", first.userId, first.name)});

  game.Tap("opponentProfilePanel/profileFriendButton");
  // Checked before the two frames that the request is given: the button must go out on the tap
  // itself, not on the server's answer.
  EXPECT_FALSE(game.CanTap("opponentProfilePanel/profileFriendButton"));
  EXPECT_EQ(game.TextOf("opponentProfilePanel/profileFriendButton"), "Sent");
  game.Frames(2);
  ASSERT_EQ(game.Server().CountRequests("send_friend_request"), 1);
  EXPECT_EQ(game.Server().Requests("send_friend_request")[0].GetString("receiver_id"), first.userId);
  EXPECT_THAT(LoggedEvents("lb_add_friend_event"), ElementsAre(testing::HasSubstr("add_from=1")));
  game.Tap("opponentProfilePanel/closeButton");
  game.WaitUntilGone("opponentProfilePanel");
  // The row behind the panel has to show the request as well, or the same player could be asked a
  // second time from the list.
  EXPECT_EQ(game.TextOf(fmt::format("leaderboardList/{}/addFriend", first.userId)), "Sent");

  // Swipes the other way, back down to the player's own row.
  for (int swipe = 0; swipe < 8; ++swipe) game.Swipe({{0.5f, 0.25f}, {0.5f, 0.75f}}, 0.2f);
  game.Wait(1.5f);
  game.Tap(fmt::format("leaderboardList/{}/row", UIData::user_id));
  game.WaitFor("opponentProfilePanel/profileName");
  EXPECT_EQ(game.TextOf("opponentProfilePanel/profileName"), player.userName);
  EXPECT_FALSE(game.IsShown("opponentProfilePanel/profileFriendButton"));
}

// The countdown can also run to the daily board's own reset, midnight UTC, whatever the server said.
TEST_F(Leaderboards, TheCountdownCanRunToMidnight) {
  ArriveWith();
  OpenTab();
  const auto timer = engine::Find<RefreshTimer>();
  ASSERT_TRUE(timer);
  // From here the target is the next midnight instead of the time derived from the server's reply.
  timer->RefreshDaily();
  const std::int64_t now = base::ToUnixSeconds(game.Clock().Now());
  // Unix time counts 86400 seconds to each day, so a multiple of that is midnight UTC.
  EXPECT_EQ(timer->TimeOfRefresh() % (24 * 3600), 0);
  EXPECT_GT(timer->TimeOfRefresh(), now);
  EXPECT_LE(timer->TimeOfRefresh() - now, 24 * 3600);
  // No time passes between reading the clock and reading the label, so the texts can be compared
  // to the second.
  EXPECT_EQ(game.TextOf("countdown/timer"), TimeLeftText(timer->TimeOfRefresh() - now));
}

// A player still under a guest name is asked for one before the day's first board, once a day.
class GuestName : public Leaderboards {
 protected:
  void ArriveAsGuest() {
    ArriveWith([](server::Player& server) { server.profile.userName = "Guest_12345"; });
  }
  // The time from which the prompt may come again, in Unix seconds but stored as a float. Floats
  // of that size are 128 seconds apart, which is why the tests compare it within 300 and not
  // exactly.
  static float PromptDue() { return engine::prefs::GetFloat(PlayerPrefsConstant::NAMEPOPUP_DATE); }
  std::int64_t Now() const { return base::ToUnixSeconds(game.Clock().Now()); }
  int BoardsAsked() { return game.Server().CountRequests("get_daily_leader_board_list"); }
};

TEST_F(GuestName, ASavedNameGoesToTheServerAndBringsTheBoard) {
  ArriveAsGuest();
  game.Tap("tabLeaderboard");
  game.WaitFor("namePopup/nameInput");
  game.Wait(0.5f);
  // The prompt holds the board back: nothing is asked of the server and the loading sign stays
  // until it is answered.
  EXPECT_EQ(BoardsAsked(), 0);
  EXPECT_TRUE(game.IsShown("leaderboardLoading"));
  EXPECT_FALSE(game.IsShown("countdown"));
  // The next prompt is put a day ahead as soon as this one shows, before the guest has saved or
  // closed it.
  EXPECT_NEAR(PromptDue(), static_cast<float>(Now() + 24 * 3600), 300);
  game.Tap("namePopup/nameInput");
  game.Type("Robin");
  game.Tap("namePopup/saveNameButton");
  game.WaitUntilGone("namePopup");
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  // Saving the name releases the one request that was held back.
  EXPECT_EQ(BoardsAsked(), 1);
  EXPECT_TRUE(game.IsShown("countdown"));
  EXPECT_EQ(player.userName, "Robin");
  game.Wait(1);
  EXPECT_EQ(ProfileOnServer(game).userName, "Robin");
  EXPECT_THAT(LoggedEvents("lb_name_push_event"), ElementsAre("save=1"));
}

TEST_F(GuestName, AClosedPromptBringsTheBoardAndWaitsForTomorrow) {
  ArriveAsGuest();
  game.Tap("tabLeaderboard");
  game.WaitFor("namePopup/closeButton");
  game.Tap("namePopup/closeButton");
  game.WaitUntilGone("namePopup");
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  EXPECT_EQ(player.userName, "Guest_12345");
  EXPECT_THAT(LoggedEvents("lb_name_push_event"), ElementsAre("save=0"));
  // The same day: the board at once.
  game.Tap("tabHome");
  game.Wait(1);
  game.Tap("tabLeaderboard");
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("namePopup"));
  // One request after the prompt was closed and one for this second visit, which goes straight to
  // the board.
  EXPECT_EQ(BoardsAsked(), 2);
  // A day on, the guest is asked again.
  game.Tap("tabHome");
  // The five minutes beyond the day cover the rounding of the stored float, which can put the due
  // time about a minute late.
  game.SkipTime(std::chrono::hours(24) + std::chrono::minutes(5));
  game.Wait(1);
  game.Tap("tabLeaderboard");
  game.WaitFor("namePopup/nameInput");
  // Still two: the new prompt holds the third request back.
  EXPECT_EQ(BoardsAsked(), 2);
}

TEST_F(Leaderboards, AChosenNameIsNeverAskedForButTheDayIsCounted) {
  ArriveWith();
  game.Tap("tabLeaderboard");
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  EXPECT_FALSE(game.IsShown("namePopup"));
  // The date moves on even though no prompt was shown, so a named player's first visit uses up the
  // day as well.
  EXPECT_NEAR(engine::prefs::GetFloat(PlayerPrefsConstant::NAMEPOPUP_DATE),
              static_cast<float>(base::ToUnixSeconds(game.Clock().Now()) + 24 * 3600), 300);
}

// GoogleTest takes the suite's name from the fixture class, so the empty subclass gives the
// screenshots a suite that a filter can pick or leave out.
class GuestNameTour : public GuestName {};

TEST_F(GuestNameTour, ThePromptBeforeTheDaysFirstBoard) {
  ArriveAsGuest();
  game.Tap("tabLeaderboard");
  game.WaitFor("namePopup/nameInput");
  game.Wait(0.8f);
  game.Screenshot("leaderboard_guest_name");
  game.Tap("namePopup/nameInput");
  game.Type("Robin");
  game.Wait(0.3f);
  game.Screenshot("leaderboard_guest_name_typed");
  game.Tap("namePopup/saveNameButton");
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  game.Wait(1);
  game.Screenshot("leaderboard_after_name");
}

// A prize of yesterday's board, waiting on the server as the player arrives.
class BoardPrizes : public Leaderboards {
 protected:
  // Board 0 is the daily one and 1 the weekly. The prize is on the server before the player
  // arrives, so its popup comes up over Home without a tap; wait for it before doing anything
  // else.
  void ArriveWithPrize(int rank, int board = 0, std::string bag = "BASIC") {
    ArriveWith([&](server::Player& server) {
      server.progress.boardRewards = {
          {.id = "prize-1", .board = board, .period = "2026-12-28", .rank = rank, .xp = 480, .bag = bag}};
    });
  }
  // Collects the prize on show and waits for its bag to start opening.
  void CollectIntoTheBag() {
    game.WaitFor("leaderboardReward");
    game.Tap("leaderboardReward/collectButton");
    game.WaitFor("bagOpenScene");
    // The scene can be on show before its manager and the bag's animation exist, and tests read
    // the manager next, so both are waited for.
    game.WaitUntil(
        [] { return BagOpenSceneManager::Instance && BagOpenSceneManager::Instance->bagAnimation; });
  }
  // Reads the server's own record, not the game's copy, so it tells whether a prize was really
  // claimed. value() throws if the player is unknown there.
  static std::vector<server::BoardReward> PrizesOnServer(GameDriver& game) {
    return game.Server()->FindPlayer(UIData::user_id).value().progress.boardRewards;
  }
};

TEST_F(BoardPrizes, APrizeOpensThroughTheQueueAndIsCollectedOnceIntoItsBag) {
  ArriveWithPrize(2);
  game.WaitFor("leaderboardReward");
  EXPECT_EQ(game.TextOf("leaderboardReward/crownRank"), "2");
  EXPECT_EQ(game.TextOf("leaderboardReward/boardHeader"), "Daily rank");
  EXPECT_EQ(game.TextOf("leaderboardReward/description"),
            "You finished #2 on the daily board. Your prize is waiting!");
  // Taps on the dimmed screen beside it leave it open.
  game.TapAt({0.5f, 0.04f});
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("leaderboardReward"));

  game.Tap("leaderboardReward/collectButton");
  // A second tap right behind the first, while the claim is under way; the count below must still
  // be one.
  game.TapAt({0.5f, 0.3f});
  game.WaitFor("bagOpenScene");
  EXPECT_EQ(game.Server().CountRequests("claim_leader_reward"), 1);
  EXPECT_THAT(PrizesOnServer(game), testing::IsEmpty());
  EXPECT_THAT(
      LoggedEvents("lb_reward_event"),
      ElementsAre(fmt::format("user_id=\"{}\" lb_rank=2 user_score=480 lb_name=\"daily\"", UIData::user_id)));
}

// A prize of each bag, from the weekly board.
class BoardPrizeBags : public BoardPrizes, public testing::WithParamInterface<std::string> {
 protected:
  // Turns the name used on the server into the type the scene reports. An unknown name throws,
  // which fails the test.
  int Type() const { return OpenBagData::GetBagType(GetParam()).value(); }
};

TEST_P(BoardPrizeBags, OpenWithTheirOwnLookAndAreReportedAsABoardPrize) {
  ArriveWithPrize(4, 1, GetParam());
  CollectIntoTheBag();
  EXPECT_EQ(BagOpenSceneManager::Instance->GetBagType(), Type());
  // The prefix marks where the bag came from: a "PRO" prize is reported as "LB_PRO".
  EXPECT_EQ(FirebaseUtilsUI::BagEvents::OpenedBagID, "LB_" + GetParam());
  EXPECT_THAT(LoggedEvents("bag_cards_detail"), ElementsAre(testing::HasSubstr("bag_found_in=1")));
}

INSTANTIATE_TEST_SUITE_P(Each, BoardPrizeBags, testing::Values("BASIC", "ADVANCE", "PRO"));

TEST_F(BoardPrizes, EveryAskForNotificationsQueuesAPrizeOnlyOnce) {
  ArriveWithPrize(57, 1);
  game.WaitFor("leaderboardReward");
  EXPECT_EQ(game.TextOf("leaderboardReward/boardHeader"), "Weekly rank");
  EXPECT_EQ(game.TextOf("leaderboardReward/crownRank"), "57");
  // The leaderboard tab and home again each ask the server, which names the prize again.
  game.PressBack();
  game.WaitUntilGone("leaderboardReward");
  game.Tap("tabLeaderboard");
  game.Wait(1);
  game.Tap("tabHome");
  game.Wait(2);
  // At least two answers have named the prize by now. The popup must not return, and the one prize
  // must still be there to claim.
  EXPECT_GE(game.Server().CountRequests("get_notifications"), 2);
  EXPECT_FALSE(game.IsShown("leaderboardReward"));
  EXPECT_EQ(PrizesOnServer(game).size(), 1u);
}

TEST_F(BoardPrizes, ARefusedClaimLeavesNoPopupWaitingAndPaysNothing) {
  ArriveWithPrize(3);
  game.WaitFor("leaderboardReward");
  // Collected meanwhile on another device.
  game.Server()->EditPlayer(UIData::user_id,
                            [](server::Player& server) { server.progress.boardRewards.clear(); });
  // Taken after the prize was removed, so a difference later can only come from the claim.
  const UserDetails before = ProfileOnServer(game);
  game.Tap("leaderboardReward/collectButton");
  game.WaitUntilGone("leaderboardReward");
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("bagOpenScene"));
  // A popup left waiting would cover Home, so a play button that takes taps shows that nothing was
  // left behind.
  EXPECT_TRUE(game.CanTap("homeScreen/playButton"));
  EXPECT_EQ(ProfileOnServer(game).currentCoins, before.currentCoins);
  EXPECT_EQ(ProfileOnServer(game).cash, before.cash);
}

TEST_F(BoardPrizes, APrizeBelowTheFirstPlaceIsNotShown) {
  ArriveWithPrize(0);
  game.Wait(3);
  EXPECT_FALSE(game.IsShown("leaderboardReward"));
  // The prize is not claimed unseen either; it is passed over without a request.
  EXPECT_EQ(game.Server().CountRequests("claim_leader_reward"), 0);
}

// The pictures: the daily board around the player, the pinned row after a scroll, the weekly board, and the
// prize popups of the podium and of a place further down.
class LeaderboardTour : public BoardPrizes {};

TEST_F(LeaderboardTour, TheBoardsThePinnedRowAndThePrizes) {
  ArriveWithPrize(1);
  game.WaitFor("leaderboardReward");
  game.Wait(0.8f);
  game.Screenshot("leaderboard_prize_first");
  game.PressBack();
  game.WaitUntilGone("leaderboardReward");
  // The rows offer their add-friend buttons once the friends are known.
  UIData::friendsData = FriendsDetails{.userId = UIData::user_id};
  // Replies held for 1.5 seconds leave the loading state on screen when the picture is taken half
  // a second in. The delay is lifted afterwards so that the later requests answer at once.
  game.Server().DelayReplies(1.5);
  game.Tap("tabLeaderboard");
  game.Wait(0.5f);
  game.Screenshot("leaderboard_loading");
  game.Server().DelayReplies(0);
  game.WaitFor(fmt::format("leaderboardList/{}", UIData::user_id));
  game.Wait(2.5f);
  game.Screenshot("leaderboard_daily");
  game.Swipe({{0.5f, 0.7f}, {0.5f, 0.25f}}, 0.3f);
  game.Wait(1.5f);
  game.Screenshot("leaderboard_daily_scrolled");
  // Up to the podium, so that the first row is within reach of the tap that opens its profile.
  for (int swipe = 0; swipe < 6; ++swipe) game.Swipe({{0.5f, 0.7f}, {0.5f, 0.2f}}, 0.2f);
  game.Wait(1.5f);
  game.Screenshot("leaderboard_daily_podium");
  game.Tap(fmt::format("leaderboardList/{}/row", UIData::dailyLeaderboard->Top100.at(0).userId));
  game.WaitFor("opponentProfilePanel/profileName");
  game.Wait(0.8f);
  game.Screenshot("leaderboard_profile");
  game.Tap("opponentProfilePanel/closeButton");
  game.WaitUntilGone("opponentProfilePanel");
  game.Tap("weeklyTab");
  game.Wait(2.5f);
  game.Screenshot("leaderboard_weekly");
}

class BoardPrizeBagTour : public BoardPrizeBags {};

TEST_P(BoardPrizeBagTour, OpensWithItsOwnLook) {
  ArriveWithPrize(2, 0, GetParam());
  CollectIntoTheBag();
  game.Wait(1.2f);
  // The bag's name is part of the picture's, so the three runs do not write over one another.
  game.Screenshot("leaderboard_prize_bag_" + GetParam());
  game.Tap("bagOpenTapArea");
  game.Wait(1.5f);
  game.Screenshot("leaderboard_prize_bag_open_" + GetParam());
}

// Parameters are not inherited from the base suite's instantiation; without this line the pictures
// would never be taken.
INSTANTIATE_TEST_SUITE_P(Each, BoardPrizeBagTour, testing::Values("BASIC", "ADVANCE", "PRO"));

TEST_F(LeaderboardTour, APrizeFurtherDown) {
  ArriveWithPrize(57, 1);
  game.WaitFor("leaderboardReward");
  game.Wait(0.8f);
  game.Screenshot("leaderboard_prize_weekly");
}

}  // namespace
