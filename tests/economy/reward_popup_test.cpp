/*
 * Drives the reward popup through the running game and checks the balances, the data left for the
 * bag opening and the order of calls on the popup's opener. A typical test shows a popup with a
 * recording opener, takes one way out, and waits until the popup is gone before it compares the
 * calls. The fixture's player lives through the whole test, so balances carry over from one popup
 * to the next within it.
 */
#include <gtest/gtest.h>

#include <fmt/ranges.h>

#include "core/records/asset_keys/non_retina.h"
#include "core/session/data_manager.h"
#include "economy/rewards/reward_popup.h"
#include "support/game/home_fixture.h"
#include "support/game/practice_flows.h"
#include "ui/language/language_utils.h"

namespace {

namespace UIData = DataManager::UIData;
using PopUpType::PopUpTypeEnum;
using Popup = RewardPopUpManager;

// Writes down what the popup asks of its opener, in order.
struct Opener final : IPopUpActionsParams {
  // Each expected list in these tests begins with one "not watched", whichever way the popup ends;
  // "watched" follows only where an ad was played.
  void OnRewardedWatched(bool watched) override { calls.push_back(watched ? "watched" : "not watched"); }
  void ClaimButtonFunction() override { calls.push_back("claim"); }
  void BackToHome() override { calls.push_back("home"); }

  // Joining the calls lets one comparison check their order and their number: a second "claim" or
  // "home" changes the string.
  std::string Calls() const { return fmt::format("{}", fmt::join(calls, ", ")); }
  std::vector<std::string> calls;
};

class RewardPopups : public HomeFixture {
 protected:
  // The two coin balances start apart, at 1000 and 5000, so that neither can be mistaken for the
  // other.
  void SetUp() override {
    Arrive([](UserDetails& profile) {
      profile.currentCoins = 1000;
      profile.totalCoins = 5000;
      profile.cash = 50;
    });
    // Several tests here pay by a rewarded ad, so the player must be one who gets ads.
    player.isAdDisabled = false;
  }

  // Lets the buttons fade in.
  engine::Ref<RewardPopup> Shown(engine::Ref<RewardPopup> popup) {
    game.WaitFor("rewardPopup");
    game.Wait(0.8f);
    return popup;
  }

  // The half second after the popup has gone lets a late call or credit still show up in the
  // checks that follow.
  void Finish() {
    game.WaitUntilGone("rewardPopup");
    game.Wait(0.5f);
  }

  // A test that checks a further popup makes a new Opener instead of clearing this one, which
  // keeps late calls of the earlier popup out of the new list.
  std::shared_ptr<Opener> opener = std::make_shared<Opener>();
};

TEST_F(RewardPopups, CoinsOfTheWheelTripleByAdOrComeAsTheyAre) {
  const struct {
    const char* how;
    int credited;
    const char* calls;
  } ways[] = {{"rewardPopup/rewardButton", 300, "not watched, watched, claim, home"},
              {"rewardPopup/tapToClaim", 100, "not watched, claim, home"},
              {"rewardPopup/closeButton", 100, "not watched, claim, home"}};
  for (const auto& [how, credited, calls] : ways) {
    opener = std::make_shared<Opener>();
    // Read anew on each pass, since the credits add up: coins go from 1000 to 1300, 1400 and then
    // 1500.
    const std::int64_t coins = player.currentCoins, total = player.totalCoins;
    const auto popup =
        Shown(Popup::ShowCoinsPopup(PopUpTypeEnum::SPIN_WHEEL, opener, "Sprites/Icons/coin", 100));
    EXPECT_TRUE(game.Shows("100"));
    EXPECT_NE(game.TextOf("rewardPopup/rewardButton").find("300"), std::string::npos);
    game.Tap(how);
    // Only the reward button leads to an ad; the other two ways claim the plain 100.
    if (std::string_view(how).ends_with("rewardButton")) WatchRewardedAd(game);
    // A second tap while the coins fly claims nothing more.
    if (popup) popup->ClaimReward();
    Finish();
    EXPECT_EQ(player.currentCoins, coins + credited) << how;
    EXPECT_EQ(player.totalCoins, total + credited) << how;
    EXPECT_EQ(opener->Calls(), calls) << how;
  }
}
// The button's words follow a language chosen after the first popup, as the amount's do.
TEST_F(RewardPopups, TheTripleIsOfferedInTheLanguageChosenSince) {
  // English comes again at the end, so words kept from an earlier language fail on the way back
  // too.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"en", "GET 3X"}, {"fr", "OBTIENS X3"}, {"de", "HOL DIR 3X"}, {"en", "GET 3X"}};
  for (const auto& [language, offer] : cases) {
    ASSERT_TRUE(engine::SelectLocale(language));
    Shown(Popup::ShowCoinsPopup(PopUpTypeEnum::SPIN_WHEEL, opener, "Sprites/Icons/coin", 100));
    EXPECT_NE(game.TextOf("rewardPopup/rewardButton").find(offer), std::string::npos)
        << language << ": " << game.TextOf("rewardPopup/rewardButton");
    game.Tap("rewardPopup/tapToClaim");
    Finish();
  }
}

TEST_F(RewardPopups, AFreeRewardIsPaidByTheAdWithoutMultiplier) {
  const auto popup =
      Shown(Popup::ShowGemsPopup(PopUpTypeEnum::FREE_REWARDS, opener, "Sprites/Icons/gem", 20));
  // Without the plain claim on show, the ad is the way to get this reward.
  EXPECT_FALSE(game.IsShown("rewardPopup/tapToClaim"));
  EXPECT_TRUE(game.TextOf("rewardPopup/rewardButton").starts_with("CLAIM"));
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  Finish();
  // 50 and the 20 offered; a tripled reward would have made 110.
  EXPECT_EQ(player.cash, 70);
  EXPECT_EQ(opener->Calls(), "not watched, watched, claim, home");
}

TEST_F(RewardPopups, BagsAreUpgradedByAdAndHandedToTheBagOpening) {
  const auto basic = Shown(
      Popup::ShowBagsPopup(PopUpTypeEnum::SPIN_WHEEL, opener, std::string(NonRetina::bags[0]), "BASIC"));
  game.Tap("rewardPopup/rewardButton");
  WatchRewardedAd(game);
  // Checked before Finish, so the bag must be decided as soon as the ad is over: basic, type 0,
  // has become type 1.
  EXPECT_EQ(UIData::openBagData.BagType, 1);
  EXPECT_EQ(UIData::openBagData.Source, OpenBagData::BagSource::SPIN_WHEEL);
  Finish();
  EXPECT_EQ(opener->Calls(), "not watched, watched, claim, home");

  // The best bag has nothing to upgrade to, and is claimed at once.
  opener = std::make_shared<Opener>();
  const auto pro = Shown(
      Popup::ShowBagsPopup(PopUpTypeEnum::DAILY_REWARDS, opener, std::string(NonRetina::bags[2]), "PRO"));
  EXPECT_FALSE(game.IsShown("rewardPopup/tapToClaim"));
  EXPECT_EQ(pro->Params().RewardTypeEnum, PopUpRewardTypeEnum::PRO_BAG);
  game.Tap("rewardPopup/rewardButton");
  Finish();
  EXPECT_EQ(UIData::openBagData.BagType, 2);
  // Only the wheel's popup above names its source; one from the daily rewards reports DEFAULT.
  EXPECT_EQ(UIData::openBagData.Source, OpenBagData::BagSource::DEFAULT);
  // The second "not watched" stands where an ad would have reported "watched".
  EXPECT_EQ(opener->Calls(), "not watched, not watched, claim, home");

  // The picture is a valid one, so it is the unknown name that yields no popup.
  EXPECT_FALSE(
      Popup::ShowBagsPopup(PopUpTypeEnum::SPIN_WHEEL, opener, std::string(NonRetina::bags[0]), "GOLD"));
}

TEST_F(RewardPopups, EveryWayOutEndsInOneTripHomeAndAtMostOneClaim) {
  // The close button of a card only goes home; so does a tap beside the popup, which used to leave the opener
  // waiting for ever.
  for (const char* how : {"closeButton", "beside"}) {
    opener = std::make_shared<Opener>();
    Shown(Popup::ShowVirtualItemPopup(PopUpTypeEnum::FREE_REWARDS, opener, "Sprites/Icons/shirt",
                                      "Striped shirt"));
    // The card's title is the item's name in capitals with CARD after it.
    EXPECT_TRUE(game.Shows("STRIPED SHIRT CARD"));
    if (how == std::string_view("closeButton")) {
      game.Tap("rewardPopup/closeButton");
    } else {
      // The point is in fractions of the canvas, not in pixels.
      game.TapAt(Vec2(0.5f, 0.8f));
    }
    Finish();
    EXPECT_EQ(opener->Calls(), "not watched, home") << how;
  }

  // Closing while the coins fly claims nothing more, and the flight's end does not go home again.
  opener = std::make_shared<Opener>();
  Shown(Popup::ShowCoinsPopup(PopUpTypeEnum::DAILY_REWARDS, opener, "Sprites/Icons/coin", 40));
  game.Tap("rewardPopup/tapToClaim");
  // No wait comes between the two taps, so this one falls while the coins still fly.
  game.Tap("rewardPopup/closeButton");
  Finish();
  // Longer than Finish waits, so that a second "home" from the end of the flight would be
  // recorded.
  game.Wait(2);
  EXPECT_EQ(opener->Calls(), "not watched, claim, home");

  // A flight that is busy elsewhere cannot carry these coins, but the popup still ends.
  opener = std::make_shared<Opener>();
  const auto popup =
      Shown(Popup::ShowGemsPopup(PopUpTypeEnum::DAILY_REWARDS, opener, "Sprites/Icons/gem", 5));
  const auto flight = popup->GetObject().GetInChildren<CurrencyLerping>();
  const auto name = game.Find("rewardPopup/rewardName").As<engine::Text>();
  // Occupies the popup's own flight before the claim needs it. The reward's name serves as both
  // ends, since only the flight being busy matters here.
  flight->StartLerping({.StartText = name, .EndText = name, .StartVal = 1},
                       engine::CreateObject("Count").Add<NormalCurrencyTextAnimation>(), name, name,
                       CurrencyLerping::SpawnType::Circular);
  // With an idle flight the tap below would take the usual path, and the test would prove nothing.
  ASSERT_TRUE(flight->IsLerping());
  game.Tap("rewardPopup/tapToClaim");
  Finish();
  EXPECT_EQ(opener->Calls(), "not watched, claim, home");
}

TEST_F(RewardPopups, ABallCardTurnsUntilClosed) {
  const auto popup =
      Shown(Popup::ShowBallCardPopup(PopUpTypeEnum::FREE_REWARDS, opener, "Sprites/Icons/ball", "Volt"));
  const engine::Widget picture = game.Find("rewardPopup/rewardPicture");
  EXPECT_FLOAT_EQ(picture.Scale().x, 0.8f);
  const float before = picture.Rotation();
  game.Wait(1);
  // The ball turns about 10 degrees a second; the tolerance allows for whole frames.
  EXPECT_NEAR(picture.Rotation() - before, 10, 0.5f);
  game.Tap("rewardPopup/closeButton");
  // Read straight after the tap, before Finish, while the picture is still there to ask.
  EXPECT_FLOAT_EQ(picture.Rotation(), 0);
  Finish();
  EXPECT_EQ(opener->Calls(), "not watched, home");
}

using RewardPopupsTour = RewardPopups;

// The alias runs the same fixture under a suite name of its own, so the screenshots can be
// filtered apart from the checks.
TEST_F(RewardPopupsTour, EachKindOfReward) {
  const struct {
    const char* name;
    // A function, not a popup, so that each one opens only after the one before has gone.
    std::function<engine::Ref<RewardPopup>()> show;
  } popups[] = {
      {"reward_coins",
       [&] { return Popup::ShowCoinsPopup(PopUpTypeEnum::SPIN_WHEEL, opener, "Sprites/Icons/coin", 250); }},
      {"reward_free_gems",
       [&] { return Popup::ShowGemsPopup(PopUpTypeEnum::FREE_REWARDS, opener, "Sprites/Icons/gem", 20); }},
      {"reward_bag",
       [&] {
         return Popup::ShowBagsPopup(PopUpTypeEnum::DAILY_REWARDS, opener, std::string(NonRetina::bags[1]),
                                     "ADVANCE");
       }},
      {"reward_ball_card",
       [&] {
         // Whoever hands a ball over names it in the player's language.
         return Popup::ShowBallCardPopup(PopUpTypeEnum::SPIN_WHEEL, opener, "Sprites/Icons/ball",
                                         LanguageUtils::GetBallName("777v4volt8q3hwk", "Volt"));
       }},
  };
  for (const auto& [name, show] : popups) {
    Shown(show());
    game.Screenshot(name);
    game.Tap("rewardPopup/closeButton");
    Finish();
  }
}

}  // namespace
