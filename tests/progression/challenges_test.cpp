#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/files.h"
#include "base/record.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "engine/assets/picture.h"
#include "engine/world/camera.h"
#include "progression/challenges/challenges_animation_manager.h"
#include "progression/challenges/challenges_manager.h"
#include "progression/challenges/medal_level.h"
#include "server/content/progression_rules.h"
#include "server/progression/progression.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "support/game/login_flows.h"
#include "ui/sound/audio_manager.h"

namespace {

namespace UIData = DataManager::UIData;
using Progression::ClaimMedals;

TEST(MedalLevel, AClaimRaisesTheLevelOnceAndTheBarNeverOverfills) {
  struct Case {
    int medals, level, levels, trophy;
    int wantMedals, wantLevel;
    bool wantMoved;
    float wantFirst, wantSecond;
  };
  const Case cases[] = {
      {20, 3, 21, 5, 0, 4, true, 1, 0},           // A full bar, and nothing after it.
      {22, 3, 21, 10, 7, 4, true, 1, 7 / 25.f},   // Full, then empty, then 7.
      {24, 3, 21, 30, 4, 4, true, 1, 4 / 25.f},   // One level at most, and the bar holds what is left.
      {3, 0, 21, 10, 13, 0, true, 13 / 25.f, 0},  // Within a level.
      {10, 20, 21, 10, 10, 20, false, 0, 0},      // The last level keeps its medals and its bar.
      {10, 5, 0, 10, 10, 5, false, 0, 0},         // No season at all.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.medals << " medals at level " << c.level << " plus " << c.trophy);
    const auto claim = ClaimMedals(c.medals, c.level, c.levels, c.trophy);
    EXPECT_EQ(claim.medals, c.wantMedals);
    EXPECT_EQ(claim.level, c.wantLevel);
    EXPECT_EQ(claim.moved, c.wantMoved);
    EXPECT_FLOAT_EQ(claim.firstFill, c.wantFirst);
    EXPECT_FLOAT_EQ(claim.hasSecondFill ? claim.secondFill : 0, c.wantSecond);
    EXPECT_LE(claim.secondFill, 1);
  }
}

TEST(MedalLevel, BadgesFollowFiveLevelsEachAndStopAtTheLast) {
  const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {14, 2}, {19, 3}, {20, 3}, {-3, 0}, {400, 3}};
  for (const auto& [level, badge] : cases) EXPECT_EQ(Progression::BadgeIndex(level, 4), badge) << level;
}

TEST(ChallengesResetRow, CountsToTheNextMidnightInUtc) {
  const auto at = [](std::string_view time) { return base::ParseTime(time, "yyyy-MM-dd HH:mm:ss").value(); };
  EXPECT_EQ(TimeToReset(at("2026-12-29 23:59:30")), (TimeLeft{0, 0}));
  EXPECT_EQ(TimeToReset(at("2026-12-29 18:53:00")), (TimeLeft{5, 7}));
  EXPECT_EQ(TimeToReset(at("2026-12-29 00:00:00")), (TimeLeft{24, 0}));
}

// Every challenge that the server deals, today's and the achievements alike, shows the icon that it names:
// a name that the atlas lacks leaves the card's stand-in gift, the same on every card and toast.
TEST(ChallengeIcons, EveryChallengeTheServerDealsHasTheIconItNames) {
  const auto rules =
      base::LoadRecord<server::ProgressionRules>(base::AssetsFolder() / "server" / "progression.json");
  for (const auto* pool : {&rules.gameplay, &rules.interface, &rules.achievements}) {
    for (const server::ChallengeRule& rule : *pool) {
      const auto dealt = server::progression::DescribeChallenges({{.id = rule.id}}, rules, "en");
      ASSERT_EQ(dealt.size(), 1u) << rule.id;
      const std::string icon = "Sprites/Atlases/Challenges/" + dealt.front().subCategory;
      EXPECT_TRUE(engine::Picture::Load(icon)) << rule.id << " names " << icon;
    }
  }
}

// A player who has played once, with three of today's challenges: one done, one under way, one not begun.
class Challenges : public HomeFixture {
 protected:
  void ArriveWithChallenges(int medals = 20, int cash = 10,
                            std::vector<server::ChallengeSlot> achievements = {},
                            std::vector<server::ChallengeSlot> daily = {{.id = "goals_5", .parts = 2},
                                                                        {.id = "win_1", .parts = 0},
                                                                        {.id = "play_3", .parts = 3}}) {
    ReachHome(game, [&](server::Player& server) {
      server.progress.achievements = achievements;
      server.profile.isAdDisabled = true;
      server.profile.challengeEnabled = true;
      server.profile.totalMatchPlayed = 1;
      server.profile.cash = cash;
      server::Progress& progress = server.progress;
      progress.seasonMonth = base::FormatTime(game.Clock().Now(), "yyyy-MM");
      progress.seasonMedals = medals;
      progress.freeClaimed = {0};  // Level 0 would otherwise wait for its reward first.
      progress.challengeDay = base::FormatTime(game.Clock().Now(), base::kDatePattern);
      progress.challenges = daily;
    });
    game.WaitFor("homeScreen");
    game.WaitFor("challengesButton/claimChallenge");
  }

  std::string GroupOf(std::string_view card) const {
    return game.Find(std::string("challengesPanel/") + std::string(card)).Property("group");
  }

  // The daily challenges lie below the achievements: the player scrolls down to them.
  void Open() {
    game.Tap("challengesButton");
    game.WaitFor("challengesPanel/play_3/claimButton");
    game.Wait(0.3f);
    ScrollToTheDailyOnes();
  }
  void ScrollToTheDailyOnes(std::string_view card = "play_3") {
    const std::string claim = fmt::format("challengesPanel/{}/claimButton", card);
    for (int swipes = 0; swipes < 4 && !game.CanTap(claim); ++swipes) {
      game.Swipe({{0.5f, 0.3f}, {0.5f, 0.75f}}, 0.4f);
      game.Wait(0.8f);
    }
  }
};

TEST_F(Challenges, AClaimPaysTheServersGemsAndMedalsOnceAndTheCardMovesToClaimed) {
  ArriveWithChallenges();
  Open();
  EXPECT_EQ(GroupOf("play_3"), "finishedState");
  EXPECT_EQ(GroupOf("goals_5"), "progressState");
  EXPECT_EQ(game.TextOf("challengesPanel/seasonLevel"), "1");

  game.Tap("challengesPanel/play_3/claimButton");
  game.Wait(1.5f);
  EXPECT_EQ(GroupOf("play_3"), "claimedState");
  EXPECT_EQ(player.cash, 15);
  EXPECT_EQ(ProfileOnServer(game).cash, 15);
  // 20 medals and 10 more: the next level, with 5 over.
  EXPECT_EQ(UIData::seasonRewardProgress, 1);
  EXPECT_EQ(UIData::medalsCount, 5);
  EXPECT_EQ(game.TextOf("challengesPanel/seasonLevel"), "2");
  EXPECT_FALSE(game.CanTap("challengesPanel/play_3/claimButton"));
  EXPECT_EQ(game.Server().CountRequests("claim_rewards_for_challenge"), 1);

  game.PressBack();
  game.WaitUntilGone("challengesPanel");
  game.WaitFor("homeScreen");
  EXPECT_TRUE(game.IsShown("challengesButton/claimReward"));
}

// A claimed card with nothing but the end of the list below it has nowhere to go: it stays, and the other
// claims can be tapped at once.
TEST_F(Challenges, AClaimWithNothingToPassStaysAndLeavesTheOtherClaimsTappable) {
  ArriveWithChallenges(20, 10, {}, {{.id = "play_3", .parts = 3}, {.id = "win_1", .parts = 1}});
  Open();
  const engine::Object content = ChallengesManager::Instance->Content();
  ASSERT_EQ(content.Children().back().Name(), "win_1");
  ASSERT_TRUE(game.CanTap("challengesPanel/win_1/claimButton"));
  game.Tap("challengesPanel/win_1/claimButton");
  game.Wait(0.1f);
  EXPECT_TRUE(game.CanTap("challengesPanel/play_3/claimButton"));
  EXPECT_EQ(content.Children().back().Name(), "win_1");
}

// A claim whose reply a lost connection took leaves nothing behind for the next screen: the next claim there
// is drawn as claimed, though the claimed card that the first left lies below it.
TEST_F(Challenges, AClaimCutShortByARestartLeavesTheNextScreensClaimsToBeDrawn) {
  ArriveWithChallenges(0, 10, {}, {{.id = "play_3", .parts = 3}, {.id = "win_1", .parts = 1}});
  Open();
  game.Server().DelayReplies(30);
  game.Tap("challengesPanel/play_3/claimButton");
  game.Wait(1);
  game.Server().DropConnections();
  game.Server().DelayReplies(0);
  game.WaitUntil([] { return GameSceneManager::IsIn(GameSceneManager::Scenes::LOADING); });
  WaitForHome(game);

  game.WaitFor("challengesButton/claimChallenge");
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/win_1/claimButton");
  game.Wait(0.3f);
  ScrollToTheDailyOnes("win_1");
  game.Tap("challengesPanel/win_1/claimButton");
  game.Wait(1.5f);
  EXPECT_EQ(GroupOf("win_1"), "claimedState");
}

// The list is redrawn when the later of the claim's motion and the server's reply ends, whichever it is.
class ChallengeReplies : public Challenges, public testing::WithParamInterface<double> {};

TEST_P(ChallengeReplies, TheListIsRedrawnOnceTheMotionAndTheReplyAreBothDone) {
  ArriveWithChallenges();
  Open();
  game.Server().DelayReplies(GetParam());
  game.Tap("challengesPanel/play_3/claimButton");
  game.Wait(0.3f);
  EXPECT_EQ(GroupOf("play_3"), "finishedState") << "redrawn before the motion and the reply were done";
  game.Wait(2.5f);
  EXPECT_EQ(GroupOf("play_3"), "claimedState");
  EXPECT_EQ(ChallengesAnimationManager::Instance->PendingRefreshes(), 0);
  EXPECT_TRUE(ChallengesAnimationManager::Instance->IsAnimationsComplete());
}

INSTANTIATE_TEST_SUITE_P(ReplyDelay, ChallengeReplies, testing::Values(0.0, 1.5));

// The panel hides the whole home scene, so the 3D set behind it stops drawing once it has come in.
TEST_F(Challenges, TheSetBehindThePanelIsNotDrawnUntilItCloses) {
  ArriveWithChallenges();
  ASSERT_TRUE(engine::Camera::Main());
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel");
  game.Wait(0.5f);
  EXPECT_FALSE(engine::Camera::Main());
  game.PressBack();
  game.WaitUntilGone("challengesPanel");
  game.Wait(0.1f);
  EXPECT_TRUE(engine::Camera::Main());
}

// The screen comes in with its own low woosh.
TEST_F(Challenges, TheScreenComesInWithItsSound) {
  ArriveWithChallenges();
  const auto woosh = AudioManager::Instance()->FindLoaded(AudioConstants::WOOSH_1);
  ASSERT_TRUE(woosh);
  EXPECT_FALSE(woosh->IsPlaying());
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel");
  game.WaitUntil([&] { return woosh->IsPlaying(); }, 0.3f);
}

// A finger on the list while the screen comes in leaves it where it is; once the screen is in, the list
// scrolls.
TEST_F(Challenges, TheListScrollsOnlyOnceTheScreenHasComeIn) {
  ArriveWithChallenges();
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/play_3");
  const auto rows = ChallengesManager::Instance->Content().As<engine::Widget>();
  const auto scrollUp = [&] {
    const float before = rows.Position().y;
    game.Swipe({{0.5f, 0.3f}, {0.5f, 0.6f}}, 0.15f);
    game.Wait(0.1f);
    return rows.Position().y - before;
  };
  EXPECT_NEAR(scrollUp(), 0, 1e-3) << "the list moved while the screen came in";
  game.Wait(1);
  EXPECT_GT(scrollUp(), 20);
}

TEST_F(Challenges, TooFewGemsOpenTheShortagePopupAndTakeNothing) {
  ArriveWithChallenges(20, 5);
  Open();
  game.Tap("challengesPanel/lockedChallenges/unlockButton");
  game.WaitFor("notEnoughMoneyPopUp");
  EXPECT_EQ(player.cash, 5);
  EXPECT_EQ(game.Server().CountRequests("get_new_challenges_by_gem"), 0);
  EXPECT_THAT(LoggedEvents("challenge_open_gem_event"), testing::ElementsAre("gem_used=0 enough_gem=0"));
}

// Bought challenges come in one by one below the offer, as it fades: after the achievements, the reset row
// and the offer itself.
TEST_F(Challenges, BoughtChallengesComeInBelowTheOfferTheyReplace) {
  ArriveWithChallenges(20, 100);
  Open();
  const engine::Object content = ChallengesManager::Instance->Content();
  const std::size_t before = content.Children().size();
  const int achievements = static_cast<int>(UIData::achievementObjectList.size());
  EXPECT_EQ(content.Children().at(achievements + 1).Name(), "lockedChallenges");
  game.Tap("challengesPanel/lockedChallenges/unlockButton");
  game.WaitUntil([&] { return content.Children().size() > before; });
  const auto children = content.Children();
  EXPECT_EQ(children.at(achievements + 1).Name(), "lockedChallenges");
  const engine::Object first = children.at(achievements + 2);
  ASSERT_FALSE(UIData::gemUnlockedChallengesList.empty());
  EXPECT_EQ(first.Name(), UIData::gemUnlockedChallengesList.front().challengeId);
}

// Back from the screen sets home up again, as the screen may have changed what it shows: challenges that a
// reply turned off meanwhile take their button with them.
TEST_F(Challenges, BackSetsUpTheHomePanelAgain) {
  ArriveWithChallenges();
  Open();
  player.challengeEnabled = false;
  game.PressBack();
  game.WaitUntilGone("challengesPanel");
  game.Wait(0.5f);
  EXPECT_FALSE(game.IsShown("challengesButton"));
  EXPECT_TRUE(game.CanTap("homeScreen/playButton"));
}

TEST_F(Challenges, APlayerWhoHasNotPlayedSeesNoButton) {
  Arrive([](UserDetails& profile) {
    profile.challengeEnabled = true;
    profile.totalMatchPlayed = 0;
  });
  game.Frames(5);
  EXPECT_FALSE(game.IsShown("challengesButton"));
}

TEST_F(Challenges, TheButtonTheScreenAndTheClaimAreReported) {
  using testing::ElementsAre;
  ArriveWithChallenges();
  Open();
  game.Tap("challengesPanel/play_3/claimButton");
  game.Wait(1.5f);
  EXPECT_THAT(LoggedEvents("challenge_button_click_event"),
              ElementsAre(fmt::format("state={}", static_cast<int>(ChallengeButtonState::ClaimChallenge))));
  // The finished one first, as the list is shown sorted by state; the clock stands at noon.
  EXPECT_THAT(LoggedEvents("challenge_page_event"),
              ElementsAre(R"(medal_status=20 challenge_incomplete_name="\"Win 1 match\",\"Score 5 goals\"" )"
                          R"(challenge_incomplete_progress="0,2" challenge_incomplete_progress_outof="1,5" )"
                          R"(challenge_incomplete_count=2 challenge_complete_name="\"Play 3 matches\"" )"
                          R"(challenge_claimed_name="-" time_left=11)"));
  EXPECT_THAT(LoggedEvents("challenge_claim_reward_click_event"),
              ElementsAre(R"(challenge_name="Play 3 matches" reward_medal=10 reward_gem=5)"));
}

// The pictures of the screen: the home button before and after, the list from its top to today's challenges,
// and a claim as it plays.
class ChallengesTour : public Challenges {};

TEST_F(ChallengesTour, TheHomeButtonTheListAndAClaim) {
  ArriveWithChallenges();
  game.Wait(0.6f);
  game.Screenshot("challenges_home_button_claim");
  game.Tap("challengesButton");
  game.WaitFor("challengesPanel/play_3/claimButton");
  game.Wait(0.6f);
  game.Screenshot("challenges_top");
  ScrollToTheDailyOnes();
  game.Screenshot("challenges_daily");
  game.Tap("challengesPanel/play_3/claimButton");
  for (int frame = 0; frame < 4; ++frame) {
    game.Wait(0.2f);
    game.Screenshot(fmt::format("challenges_claim_{}", frame));
  }
  game.Wait(1.5f);
  game.Screenshot("challenges_claimed");
  game.PressBack();
  game.WaitFor("challengesButton/claimReward");
  game.Wait(0.6f);
  game.Screenshot("challenges_home_button_reward");
  // Now it opens on the season pass, whose cover's texts slide in as the screen arrives.
  game.Tap("challengesButton");
  for (int moment = 0; moment < 4; ++moment) {
    game.Wait(0.2f);
    game.Screenshot(fmt::format("challenges_entrance_{}", moment));
  }
}

// A finished achievement's claim opens the bag that it brings.
TEST_F(ChallengesTour, AFinishedAchievementOpensItsBag) {
  ArriveWithChallenges(20, 10, {{.id = "ach_win_25", .parts = 25}});
  game.Tap("challengesButton");
  game.Tap("challengesPanel/ach_win_25/claimButton");
  game.WaitFor("bagOpenScene");
  game.Wait(1.5f);
  game.Screenshot("challenges_achievement_bag");
}

}  // namespace
