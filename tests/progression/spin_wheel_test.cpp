#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/text.h"
#include "core/session/data_manager.h"
#include "economy/bag_opening/bag_open_scene_manager.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "identity/engagement/engagement_service.h"
#include "platform/notifications/local_notifications.h"
#include "platform/service.h"
#include "progression/spin_wheel/spin_physics.h"
#include "progression/spin_wheel/spin_rewards.h"
#include "progression/spin_wheel/spin_wheel_button.h"
#include "progression/spin_wheel/spin_wheel_reward_claim.h"
#include "server/content/progression_rules.h"
#include "support/game/home_fixture.h"
#include "support/game/logged_events.h"
#include "support/game/practice_flows.h"
#include "support/log_capture.h"
#include "ui/popups/notification_manager.h"
#include "ui/sound/audio_manager.h"

namespace {

namespace UIData = DataManager::UIData;
using SpinWheel::FinalAngle;
using SpinWheel::RotationState;
using SpinWheel::SpinPhysics;

TEST(SpinWheelAngles, TheTargetPutsTheWinnerUnderThePointer) {
  struct Case {
    int prizes, index, angle;
  };
  for (const Case c : {Case{8, 2, 0}, {8, 0, 270}, {8, 7, 225}, {7, 0, 258}, {7, 6, 204}, {1, 0, 0}}) {
    EXPECT_EQ(FinalAngle(c.index, c.prizes), c.angle) << c.prizes << " prizes, winner " << c.index;
  }
  EXPECT_EQ(SpinWheel::SegmentStep(7), 51);
  EXPECT_EQ(SpinWheel::SegmentStep(0), 0);
}

// Where the disc stands when it starts to stop, from a start at 0.
float TurnBeforeStopping() {
  SpinPhysics physics;
  physics.Start(0, 0);
  while (physics.State() != RotationState::Stopping) physics.Step(0.02f);
  return physics.Rotation();
}

// However the disc meets its target as it begins to stop (far before it, on it, or a hair past it), it
// comes to rest on it, through all five phases and in a bounded time.
TEST(SpinWheelPhysics, EveryTargetSettles) {
  const float entry = TurnBeforeStopping();
  for (const int target : {0, 45, 90, 135, 180, 225, 270, 315, 258, 51}) {
    // The start that brings the disc to the target, plus `offset`, as Stopping begins.
    for (const float offset : {0.0f, -0.2f, -1.0f, 0.3f, 5.0f, 120.0f, 181.0f, 359.5f}) {
      SCOPED_TRACE(testing::Message() << "target " << target << ", entering " << offset << " from it");
      SpinPhysics physics;
      physics.Start(SpinWheel::Wrap360(target + offset - entry), target);
      std::vector<RotationState> phases{physics.State()};
      float seconds = 0;
      float shortest = 360;
      while (physics.IsSpinning() && seconds < 40) {
        physics.Step(0.02f);
        seconds += 0.02f;
        if (physics.State() != phases.back()) phases.push_back(physics.State());
        if (physics.State() == RotationState::Reverting) shortest = std::min(shortest, physics.Speed());
      }
      ASSERT_FALSE(physics.IsSpinning()) << "still turning after 40 s";
      EXPECT_LT(seconds, 20);
      EXPECT_FLOAT_EQ(physics.Rotation(), static_cast<float>(target));
      EXPECT_LT(std::abs(physics.RestingCorrection()), 1) << "came to rest away from the target";
      EXPECT_THAT(phases, testing::ElementsAre(RotationState::Start, RotationState::ConstantSpeed,
                                               RotationState::SlowingDown, RotationState::Stopping,
                                               RotationState::Reverting));
      EXPECT_LT(shortest, 0) << "no swing back";
    }
  }
}

TEST(SpinRewards, CapitalizingKeepsNumbersAndLowersTheRest) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"500", "500"},       {"1,250", "1,250"}, {"RED SHIRT", "Red shirt"},
      {"TIER 3", "Tier 3"}, {"x", "X"},         {"", ""}};
  for (const auto& [text, want] : cases) EXPECT_EQ(SpinWheel::CapitalizeFirstLetter(text), want) << text;
}

TEST(SpinRewards, AStoredPrizeOfNoKnownKindIsNoPrize) {
  LogCapture log(LogCapture::kFaultsExpected);
  EXPECT_FALSE(SpinWheel::GetReward({R"({"amount":5})", 7}));
  EXPECT_FALSE(SpinWheel::GetReward({"not json", 0}));
  EXPECT_EQ(log.Count("type value incorrect"), 1);
  const auto coins = SpinWheel::GetReward({R"({"amount":1500,"type":0,"stack":2})", 0});
  ASSERT_TRUE(coins);
  const SpinWheel::PrizeLook look = SpinWheel::LookOf(*coins);
  EXPECT_EQ(look.text, "1,500");
  EXPECT_THAT(look.picture, testing::EndsWith("coin_large"));
}

TEST(SpinRewards, AnItemThatThisBuildHasNoPictureForShowsNone) {
  EXPECT_THAT(SpinWheel::LookOf(ItemReward{.name = "Lime", .id = "104limestrike"}).picture,
              testing::EndsWith("104/104limestrike"));
  for (const char* id : {"", "104", "104no such shirt", "../../x"}) {
    EXPECT_EQ(SpinWheel::LookOf(ItemReward{.name = "?", .id = id}).picture, "") << id;
  }
}

// The name of the item itself where the string tables have one, in the player's language; else its kind's.
TEST(SpinRewards, AnItemIsNamedByItsOwnNameInThePlayersLanguage) {
  const struct {
    std::string language, id, name;
  } cases[] = {{"en", "104goldensash", "Golden Sash"},
               {"de", "104goldensash", engine::FindText("Shop_Item_104goldensash", "de").value()},
               {"en", "107gold000000", "Gold Boots"},
               {"en", "105navy000000", "Shorts"}};
  for (const auto& [language, id, name] : cases) {
    ASSERT_TRUE(engine::SelectLocale(language));
    EXPECT_EQ(SpinWheel::LookOf(ItemReward{.name = "as sent", .id = id}).text, name) << language << " " << id;
  }
  engine::SelectLocale("en");
}

TEST(SpinRewardSound, EachPrizeCardHasItsOwn) {
  LogCapture log(LogCapture::kFaultsExpected);
  const struct {
    SpinObject prize;
    std::optional<std::string_view> sound;
  } cases[] = {
      {ItemReward{.name = "Gold Boots", .id = "107gold000000"}, "GlovesBootsCard"},
      {ItemReward{.name = "Crimson", .id = "108crimson000"}, "GlovesBootsCard"},
      {ItemReward{.name = "Sash", .id = "104goldensash"}, "ShirtShortSocksCard"},
      {ItemReward{.name = "Socks", .id = "106red0000000"}, "ShirtShortSocksCard"},
      {ItemReward{.name = "?", .id = "x1"}, std::nullopt},
      {BagReward{.type = "PRO", .tier = 2}, "BagDrop"},
      {CurrencyReward{.amount = 5, .type = 1, .stack = 0}, "GemsCard"},
      {CurrencyReward{.amount = 500, .type = 0, .stack = 1}, "CoinsCard"},
  };
  for (const auto& [prize, sound] : cases) EXPECT_EQ(RewardCardSound::SoundFor(prize), sound);
  EXPECT_EQ(log.Count("string format incorrect"), 1);
}

TEST(SpinWheelButtonTimer, CountsInHoursMinutesOrSeconds) {
  EXPECT_EQ(SpinWheelButton::TimerText(90 * 60), "1h 30m");
  EXPECT_EQ(SpinWheelButton::TimerText(12 * 60 + 5), "12m 5s");
  EXPECT_EQ(SpinWheelButton::TimerText(45), "45s");
}

server::Prize Coins(int amount) { return {.kind = server::Prize::kCoins, .amount = amount, .weight = 1}; }

// A player who has played, with the home spin due and a wheel of eight prizes drawn to stop on the sixth.
class SpinWheelAtHome : public HomeFixture {
 protected:
  static constexpr int kSlot = 5, kPrize = 750;

  void ArriveWithASpin(const std::function<void(server::Player&)>& edit = {}) {
    ReachHome(game, [&](server::Player& server) {
      server.profile.isAdDisabled = true;
      server.profile.totalMatchPlayed = 1;
      server.profile.timerForSpinList = 0;
      server::PendingSpin spin{.source = server::SpinSource::Home, .slot = kSlot};
      for (int i = 0; i < 8; ++i) spin.wheel.push_back(Coins(i == kSlot ? kPrize : 100 + i));
      spin.wheel[1] = {.kind = server::Prize::kGems, .amount = 5, .weight = 1};
      spin.wheel[3] = {.kind = server::Prize::kBag, .bag = "BASIC", .tier = 1, .weight = 1};
      server.progress.spin = spin;
      if (edit) edit(server);
    });
    game.WaitFor("homeScreen");
  }

  float DiscRotation() const { return SpinWheel::Wrap360(game.Find("spinWheelPanel/disc").Rotation()); }

  // From the tap on the spin button until the prize is on show.
  void SpinToThePrize() {
    game.Tap("spinWheelPanel/spinButton");
    game.WaitFor("rewardPopup/tapToClaim", 25);
    game.Wait(0.8f);
  }
};

TEST_F(SpinWheelAtHome, TheWheelRestsOnTheServersPrizeAndPaysItOnce) {
  ArriveWithASpin();
  game.WaitFor("spinWheelButton/spinNow");
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  EXPECT_EQ(game.TextOf("spinWheelPanel/segment5/prizeText"), "750");
  EXPECT_EQ(game.TextOf("spinWheelPanel/segment3/prizeText"), "TIER 1");
  // The machine's stand carries its name.
  EXPECT_EQ(base::ToUpper(game.TextOf("spinWheelPanel/machinePlate")), "SPIN WHEEL");
  EXPECT_EQ(game.TextOf("spinWheelPanel/spinHint"), engine::Localise("Spin_Hint"));
  const std::int64_t coins = player.currentCoins;
  const std::int64_t onServer = ProfileOnServer(game).currentCoins;

  SpinToThePrize();
  EXPECT_NEAR(DiscRotation(), FinalAngle(kSlot, 8), 0.01);
  EXPECT_THAT(game.TextOf("rewardPopup/rewardName"), testing::HasSubstr("750"));
  // Back does nothing while the prize waits, and a tap beside the popup leaves it open.
  game.TapAt({0.5f, 0.04f});
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("rewardPopup"));
  EXPECT_TRUE(game.IsShown("spinWheelPanel"));

  game.Tap("rewardPopup/tapToClaim");
  // The wheel covers the balance, so no coins fly off under it: until the popup goes it says what was won,
  // never a count down to 0, and home's balance counts the prize once the wheel has gone.
  std::set<std::string> shown;
  for (int frame = 0; frame < 200 && game.IsShown("rewardPopup"); ++frame) {
    shown.insert(game.TextOf("rewardPopup/rewardName"));
    game.Wait(0.05f);
  }
  EXPECT_THAT(shown,
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::HasSubstr("750"))));
  game.WaitUntilGone("spinWheelPanel", 6);
  game.Wait(2);
  EXPECT_THAT(game.TextOf("coinCounter"), testing::HasSubstr(engine::LocaliseNumber(coins + kPrize)));
  EXPECT_EQ(player.currentCoins, coins + kPrize);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, onServer + kPrize);
  EXPECT_EQ(game.Server().CountRequests("spin_initiated"), 1);
  EXPECT_EQ(game.Server().CountRequests("claim_spin_reward"), 1);
  EXPECT_FALSE(player.unclaimedSpinRewards);

  // The next spin is hours away: a tap only shows when.
  EXPECT_EQ(SpinWheelButton::Instance->State(), SpinWheelButton::SpinWheelButtonState::Await);
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelButton/spinTimeLeftNote");
  game.Wait(2);
  EXPECT_FALSE(game.IsShown("spinWheelButton/spinTimeLeftNote"));
  EXPECT_EQ(game.Server().CountRequests("get_spin_list"), 1);
}

// The spin turns the music down; the prize's card brings it back with its own sound, and home keeps it.
TEST_F(SpinWheelAtHome, ThePrizeCardBringsTheMusicBackWithItsSound) {
  ArriveWithASpin();
  const auto& audio = AudioManager::Instance();
  const auto music = [&] {
    return audio->FindLoaded(AudioConstants::BACKGROUND_MUSIC)->FirstSource().Volume();
  };
  const float normal = audio->FindLoaded(AudioConstants::BACKGROUND_MUSIC)->ConfiguredVolume();
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  game.Tap("spinWheelPanel/spinButton");
  game.Wait(1);
  EXPECT_NEAR(music(), 0.1f, 0.01f);
  game.WaitFor("rewardPopup/tapToClaim", 25);
  EXPECT_TRUE(audio->FindLoaded(AudioConstants::COINS_CARD)->IsPlaying());
  game.Wait(2.2f);
  EXPECT_NEAR(music(), normal, 0.01f);
  game.Tap("rewardPopup/tapToClaim");
  game.WaitUntilGone("spinWheelPanel", 6);
  game.Wait(0.5f);
  base::log::Info("The home music after a spin plays at {}", music());
  EXPECT_NEAR(music(), normal, 0.01f);
}

// A bag won on the wheel opens from the claim's reply, which reports the claim again with the bag's cards.
TEST_F(SpinWheelAtHome, AWonBagIsReportedWithItsCardsAsItOpens) {
  ArriveWithASpin([](server::Player& server) { server.progress.spin->slot = 3; });
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  SpinToThePrize();
  game.Tap("rewardPopup/tapToClaim");
  game.WaitFor("bagOpenScene", 10);
  const auto events = LoggedEvents("spin_claim_button_click_event");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_THAT(events[0], testing::HasSubstr("reward_collect_click=1 reward_type=0"));
  EXPECT_THAT(events[1], testing::StartsWith("reward_collect_click=1 reward_type=0 reward_name="));
  EXPECT_THAT(events[1], testing::Not(testing::HasSubstr("Tier")));
}

// The panel that claims a prize by itself: the amount counts down as it goes to the balance, and it leaves.
// It shows no ad, so the prize is the plain one, whatever an earlier popup's ad left behind.
TEST_F(SpinWheelAtHome, TheClaimPanelPaysAnEarlierPrizeCountsItDownAndLeaves) {
  ArriveWithASpin([](server::Player& server) { server.progress.spin->spun = true; });
  player.unclaimedSpinRewards = DeserialiseReward{R"({"amount":750,"type":0,"stack":2})", 0};
  UIData::IsUpgradedByRewardedAd = true;
  ASSERT_TRUE(SpinRewardClaimPopUp::Open());
  game.WaitFor("spinClaimPanel/claimButton");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("spinClaimPanel/rewardText"), "750");
  const std::int64_t coins = player.currentCoins;
  const std::int64_t onServer = ProfileOnServer(game).currentCoins;
  game.Tap("spinClaimPanel/claimButton");
  game.Wait(0.1f);
  EXPECT_FALSE(game.CanTap("spinClaimPanel/claimButton"));
  EXPECT_EQ(player.currentCoins, coins + kPrize);
  EXPECT_FALSE(player.unclaimedSpinRewards);
  game.Wait(0.7f);
  const int midway = std::stoi(game.TextOf("spinClaimPanel/rewardText"));
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, kPrize);
  game.Wait(1);
  EXPECT_EQ(game.TextOf("spinClaimPanel/rewardText"), "0");
  game.WaitUntilGone("spinClaimPanel", 2);
  EXPECT_EQ(game.Server().CountRequests("claim_spin_reward"), 1);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, onServer + kPrize);
}

TEST_F(SpinWheelAtHome, AnAdTriplesThePrize) {
  ArriveWithASpin();
  game.Tap("spinWheelButton");
  const std::int64_t coins = player.currentCoins;
  const std::int64_t onServer = ProfileOnServer(game).currentCoins;
  SpinToThePrize();
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitUntilGone("spinWheelPanel", 6);
  game.Wait(0.5f);
  EXPECT_EQ(player.currentCoins, coins + 3 * kPrize);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, onServer + 3 * kPrize);
}

// The ad makes the wheel's basic bag an advance one: that is the bag that opens, with an advance bag's cards.
TEST_F(SpinWheelAtHome, AnAdOpensTheNextBagUp) {
  ArriveWithASpin([](server::Player& server) { server.progress.spin->slot = 3; });
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  SpinToThePrize();
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  game.WaitFor("bagOpenScene", 10);
  const auto& scene = BagOpenSceneManager::Instance;
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->GetBagType(), 1);
  EXPECT_EQ(scene->CardsData().size(), 4u);
}

TEST_F(SpinWheelAtHome, BackLeavesBeforeTheSpinAndNotDuringIt) {
  ArriveWithASpin();
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  game.PressBack();
  game.WaitUntilGone("spinWheelPanel");
  game.WaitFor("homeScreen");

  // The server keeps the drawn wheel until it is spun.
  game.Tap("spinWheelButton");
  game.Tap("spinWheelPanel/spinButton");
  game.Wait(3);
  game.PressBack();
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsShown("spinWheelPanel"));
}

// The back key on a prize won earlier takes it, as the close button does: closed unclaimed, it would come up
// again at every return home.
TEST_F(SpinWheelAtHome, TheBackKeyTakesAnEarlierPrize) {
  ArriveWithASpin([](server::Player& server) {
    server.progress.spin->spun = true;
    server.profile.unclaimedSpinRewards = DeserialiseReward{R"({"amount":750,"type":0,"stack":2})", 0};
  });
  game.WaitFor("rewardPopup/tapToClaim");
  const std::int64_t coins = player.currentCoins;
  const std::int64_t onServer = ProfileOnServer(game).currentCoins;
  game.Wait(0.8f);
  game.PressBack();
  game.WaitUntilGone("rewardPopup", 6);
  EXPECT_EQ(player.currentCoins, coins + kPrize);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, onServer + kPrize);
  EXPECT_EQ(game.Server().CountRequests("claim_spin_reward"), 1);
  SpinWheelButton::Instance->Refresh();
  game.Wait(1.5f);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
}

// A prize won earlier and never claimed is offered once, however often the button is set up, and a stored
// prize of no known kind offers nothing and holds up no other popup.
TEST_F(SpinWheelAtHome, AnEarlierPrizeIsOfferedOnceAndAnUnknownOneNotAtAll) {
  ArriveWithASpin([](server::Player& server) {
    server.progress.spin->spun = true;
    server.profile.unclaimedSpinRewards = DeserialiseReward{R"({"amount":750,"type":0,"stack":2})", 0};
  });
  for (int i = 0; i < 3; ++i) SpinWheelButton::Instance->Refresh();
  game.WaitFor("rewardPopup/tapToClaim");
  const std::int64_t coins = player.currentCoins;
  game.Wait(0.8f);
  game.Tap("rewardPopup/tapToClaim");
  game.WaitUntilGone("rewardPopup", 6);
  game.Wait(1.5f);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
  EXPECT_EQ(player.currentCoins, coins + kPrize);
  EXPECT_EQ(game.Server().CountRequests("claim_spin_reward"), 1);

  LogCapture log(LogCapture::kFaultsExpected);
  player.unclaimedSpinRewards = DeserialiseReward{"{}", 7};
  SpinWheelButton::Instance->Refresh();
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("rewardPopup"));
  EXPECT_EQ(log.Count("type value incorrect"), 1);
  EXPECT_FALSE(NotificationManager::IsNotificationDisplaying());
}

// The countdown is read from the clock, so that it is right at once after the app has been away.
TEST_F(SpinWheelAtHome, TheCountdownFollowsTheClockAndSetsTheNotification) {
  ArriveWithASpin();
  // As a claim's reply sets it.
  player.timerForSpinList = base::ToUnixMilliseconds(game.Clock().Now()) + 90 * 60 * 1000;
  SpinWheelButton::Instance->Refresh();
  game.WaitFor("spinWheelButton/timer");
  EXPECT_EQ(game.TextOf("spinWheelButton/timerText"), "1h 30m");
  const auto& notifications = platform::Get<platform::LocalNotifications>();
  EXPECT_EQ(notifications.TriggerTime(platform::NotificationTypeEnum::Spin_wheel_available),
            base::FromUnixMilliseconds(player.timerForSpinList));
  game.SkipTime(std::chrono::minutes(89) + std::chrono::seconds(15));
  game.Frames(2);
  EXPECT_EQ(game.TextOf("spinWheelButton/timerText"), "45s");
  game.SkipTime(std::chrono::minutes(1));
  game.Frames(2);
  EXPECT_TRUE(game.IsShown("spinWheelButton/spinNow"));

  // The spin that came due on screen is announced once the player leaves, 20 s on.
  game.WaitUntil([] {
    const auto& engagement = Brellix::Engagement::Services::EngagementService::Instance();
    return engagement && engagement->Tracker().IsSessionActive();
  });
  engine::SetFocused(false);
  EXPECT_EQ(notifications.TriggerTime(platform::NotificationTypeEnum::Spin_wheel_available),
            game.Clock().Now() + std::chrono::seconds(20));
}

// A tap on the waiting button shows when the next spin comes; a tap again while the note is up darkens its
// ground by a tenth from its own shade, whether the note still holds or has begun to fade.
TEST_F(SpinWheelAtHome, ATapAgainDarkensTheNoteOfTheTimeLeft) {
  ArriveWithASpin([this](server::Player& server) {
    server.profile.timerForSpinList = base::ToUnixMilliseconds(game.Clock().Now()) + 3600 * 1000;
  });
  game.WaitFor("spinWheelButton/timer");
  const auto shade = [this] {
    return game.Find("spinWheelButton/spinTimeLeftNote/noteBackdrop").As<engine::Image>().GetColor().a;
  };
  for (const float later : {0.2f, 1.2f}) {
    SCOPED_TRACE(testing::Message() << "tapped again after " << later << " s");
    game.Tap("spinWheelButton");
    const float first = shade();
    game.Wait(later);
    game.Tap("spinWheelButton");
    EXPECT_NEAR(shade(), first + 0.1f, 0.01f);
    game.WaitUntilGone("spinWheelButton/spinTimeLeftNote", 3);
  }
}

TEST_F(SpinWheelAtHome, APlayerWhoHasNotPlayedSeesNoButton) {
  ArriveWithASpin([](server::Player& server) { server.profile.totalMatchPlayed = 0; });
  game.Frames(5);
  EXPECT_FALSE(game.IsShown("spinWheelButton"));
}

// The pictures: the home button ready and counting, the wheel, frames of its spin, and the prize.
class SpinWheelTour : public SpinWheelAtHome {};

TEST_F(SpinWheelTour, TheButtonTheWheelTheSpinAndThePrize) {
  ArriveWithASpin();
  game.WaitFor("spinWheelButton/spinNow");
  game.Wait(0.6f);
  game.Screenshot("spin_home_button_ready");
  game.Tap("spinWheelButton");
  game.WaitFor("spinWheelPanel/spinButton");
  game.Wait(0.5f);
  game.Screenshot("spin_wheel");
  game.Tap("spinWheelPanel/spinButton");
  int frame = 0;
  for (const float wait : {1.0f, 3.0f, 4.0f, 2.5f}) {
    game.Wait(wait);
    game.Screenshot(fmt::format("spin_turning_{}", frame++));
  }
  game.WaitFor("rewardPopup/tapToClaim", 25);
  game.Wait(0.8f);
  game.Screenshot("spin_prize");
  game.Tap("rewardPopup/tapToClaim");
  game.WaitUntilGone("spinWheelPanel", 6);
  game.WaitFor("spinWheelButton/timer");
  game.Wait(1);
  const auto& music = AudioManager::Instance()->FindLoaded(AudioConstants::BACKGROUND_MUSIC);
  base::log::Info("The home music after a spin plays at {} of {}", music->FirstSource().Volume(),
                  music->ConfiguredVolume());
  game.Screenshot("spin_home_after_spin");
  game.Tap("spinWheelButton");
  game.Wait(0.2f);
  game.Screenshot("spin_home_button_waiting");
  // Tapped again as the note fades.
  game.Wait(1);
  game.Tap("spinWheelButton");
  game.Wait(0.1f);
  game.Screenshot("spin_home_button_tapped_again");
}

}  // namespace
