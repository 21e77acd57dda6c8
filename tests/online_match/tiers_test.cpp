/*
 * Drives the tier screen, the game mode panel and coin transactions through taps and swipes, and
 * checks what is shown, what is requested and what the server's profile holds. Arrive gives the
 * server's player a level and coins before the tiers open. Later edits to UIData::playerDetails
 * change the game's own copy alone, so a test can make the two differ on purpose.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/text.h"
#include "core/scenes/game_scene_manager.h"
#include "core/session/data_manager.h"
#include "economy/transactions/transaction_handler.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/screen.h"
#include "engine/preferences.h"
#include "platform/analytics/local_analytics.h"
#include "support/game/driven_server.h"
#include "support/game/label_fit.h"
#include "support/game/login_flows.h"
#include "support/game/matchmaking_flows.h"
#include "ui/language/current_language.h"

namespace {

namespace UIData = DataManager::UIData;
using enum GameSceneManager::Scenes;
using testing::ElementsAre;
using testing::HasSubstr;

class Tiers : public testing::Test {
 protected:
  // Goes all the way through ReachHome, so a test calls it once and reopens the tiers by itself
  // later. The default of 5000 coins keeps prices out of tests about other things.
  void Arrive(int level, int coins = 5000) {
    ReachHome(game, [=](server::Player& player) {
      player.profile.level = level;
      player.profile.currentCoins = coins;
    });
    OpenTiers(game);
  }

  void OpenModes() {
    game.Tap("gameModeButton");
    // Lets the panel finish opening before a test taps inside it.
    game.Wait(0.6f);
  }

  GameDriver game;
};

using GameModePanel = Tiers;
using Transactions = Tiers;

TEST_F(Tiers, TheThirdIsLockedBelowLevelFour) {
  Arrive(3);
  EXPECT_FALSE(game.IsShown("gameModeButton"));
  EXPECT_FALSE(game.IsShown("tier2/tierLock"));
  SwipeToTier(game, 3);
  EXPECT_THAT(game.TextOf("tier3/tierLock"), HasSubstr("level 4"));
  // TapAt takes shares of the canvas, hence the division: a button in the middle is at {0.5, 0.5}.
  // The tap lands on the button's place whatever lies over it.
  game.TapAt(game.Find("tier3/enterButton").Position() / engine::CanvasSize());
  // That nothing happens cannot be waited for, so the game gets a second in which a wrongly
  // started match would show.
  game.Wait(1);
  EXPECT_TRUE(GameSceneManager::IsIn(GAME_START));

  game.Tap("tierScreen/backButton");
  game.WaitFor("homeScreen");
  // Raises the level in the game's copy, with no new login; the reopened tier screen has to go by
  // it.
  UIData::playerDetails.level = 4;
  OpenTiers(game);
  EXPECT_FALSE(game.IsShown("gameModeButton"));
  StartSearch(game, 3);
}

// Each card shows its stadium as the language on show words its boards and its fans' banner, and English
// shows the plain pictures.
TEST_F(Tiers, TheirPicturesShowTheStadiumsInTheLanguageOnShow) {
  constexpr std::string_view kPictures = "Sprites/NonRetina/ZureVodor/Tier/Backgrounds/";
  for (const std::string_view language : {"pt", "zh-Hans", "en"}) {
    SCOPED_TRACE(language);
    // Set before the tiers open, as the cards take their pictures for the language of that moment.
    CurrentLanguage::SetCode(std::string(language));
    if (language == "pt") {
      Arrive(1);
    } else {
      game.Tap("tierScreen/backButton");
      game.WaitFor("homeScreen");
      OpenTiers(game);
    }
    // Tier 2 ends in 2_pt for Portuguese and in plain 2 for English.
    const std::string ending = language == "en" ? "" : fmt::format("_{}", language);
    for (int tier = 1; tier <= 3; ++tier) {
      EXPECT_EQ(game.Find(fmt::format("tier{}/tierPicture", tier)).As<engine::Image>().GetPicture(),
                engine::Picture::Load(fmt::format("{}{}{}", kPictures, tier, ending)))
          << tier;
    }
  }
}

TEST_F(Tiers, TheCarouselCentresACardAndReportsEachOnce) {
  Arrive(1);
  // The finger goes left by 0.4 of the width, which brings in the next card.
  game.Swipe({{0.7f, 0.6f}, {0.3f, 0.6f}}, 0.8f);
  game.Wait(1);
  EXPECT_NEAR(game.Find("tier2").Position().x, engine::CanvasSize().x / 2, 1);
  EXPECT_NEAR(game.Find("tier2").Scale().x, 1, 0.01);
  EXPECT_NEAR(game.Find("tier1").Scale().x, 0.8, 0.01);
  // Two events stand for two cards, the one first shown and the one swiped to; a third would mean
  // that a card was reported again while the carousel settled.
  EXPECT_EQ(
      std::ranges::count_if(platform::Journal("analytics.jsonl").Entries(),
                            [](const base::Json& entry) { return entry["event"] == "tier_swipe_event"; }),
      2);

  // The numbers go to the tiers by their place in the list: 71 to the first, 52 to the second.
  game.Server().Push("online_players_count", {{"ack_message", 200}, {"pcsgpz", std::vector{71, 52}}});
  game.Frames(3);
  EXPECT_THAT(game.TextOf("tier1"), HasSubstr("Players Online: 71"));
  EXPECT_THAT(game.TextOf("tier2"), HasSubstr("Players Online: 52"));
}

TEST_F(Tiers, ADearerTierIsRefusedOneCoinShort) {
  // The second tier needs 1000 coins, so 999 is the highest sum that is still refused.
  Arrive(1, 999);
  SwipeToTier(game, 2);
  const auto looksAffordable = [&](int tier) {
    return game.Find(fmt::format("tier{}", tier)).Property("affordable").As<bool>();
  };
  EXPECT_TRUE(looksAffordable(1));
  EXPECT_FALSE(looksAffordable(2)) << "it looks too dear before any tap";
  // The card follows the game's copy of the coins within two frames, without the screen being
  // reopened.
  UIData::playerDetails.currentCoins = 1000;
  game.Frames(2);
  EXPECT_TRUE(looksAffordable(2));
  UIData::playerDetails.currentCoins = 999;
  game.Frames(2);
  game.Tap("tier2/enterButton");
  game.WaitForText("Not enough coins");
  game.Wait(0.5f);
  EXPECT_TRUE(GameSceneManager::IsIn(GAME_START));
  EXPECT_EQ(game.Server().CountRequests("secondary_deals_for_less_currency"), 1);
  // The server's player kept 999 throughout, since the 1000 above was set in the game alone; the
  // refused tap took nothing.
  EXPECT_EQ(ProfileOnServer(game).currentCoins, 999);
}

TEST_F(Tiers, WithoutTheTierScreenPlayGoesStraightToTheFirst) {
  ReachHome(game);
  UIData::isTierVisible = false;
  game.Tap("playButton");
  game.WaitUntil([&] { return game.Server().CountRequests("join_room") == 1; });
  EXPECT_EQ(game.Server().Requests("join_room").front().GetString("gid"), "tier1");
}

TEST_F(GameModePanel, KeepsOnePlayableModeAndSendsTheTicks) {
  Arrive(7);
  // Returns the label's text with its tags, where TextOf gives it without them.
  const auto markup = [&](std::string_view name) { return game.Find(name).As<engine::Text>().GetText(); };
  // At level 7 the third mode is still locked, so a random match picks from two.
  EXPECT_EQ(markup("modeStatus"),
            "<b><size=50><allcaps>RANDOM</allcaps> (2) </b><size=35><br>Classic, Bull's Eye ");
  OpenModes();
  // The locked mode counts as selected here, which is why it says three although two can be
  // played.
  EXPECT_EQ(markup("selectedModes"), "Selected <size=30>(3/3)</size>");
  EXPECT_EQ(game.TextOf("mode2/modeLock"), "Unlocks at Level 10");
  EXPECT_FALSE(game.IsShown("mode2/checkButton"));

  game.Tap("mode1/checkButton");
  // The fallback of -1 tells a stored 0 from a setting that was not stored at all.
  EXPECT_EQ(engine::prefs::GetInt("two_in_row", -1), 0);
  // Mode 1 is off by now and mode 2 is locked, so mode 0 is the last that can be played and the
  // tap must not clear it.
  game.Tap("mode0/checkButton");
  EXPECT_TRUE(game.IsShown("mode0/tick")) << "the last playable mode stays";
  // Mode 1 has to be back on before mode 0 can go off. That leaves modes 1 and 2, the locked one
  // included: 2 of 3.
  game.Tap("mode1/checkButton");
  game.Tap("mode0/checkButton");
  EXPECT_EQ(game.TextOf("selectedModes"), "Selected (2/3)");
  game.Tap("gameModePanel/backButton");
  game.WaitUntilGone("gameModePanel");

  EXPECT_EQ(markup("modeStatus"),
            "<b><size=50><allcaps>BULL'S EYE</allcaps></b><size=35><br>Hit maximum number of targets in 5 "
            "strikes. ");
  const auto firstIcon = game.Find("modeIcon").Parent().Children().front().As<engine::Image>();
  EXPECT_EQ(firstIcon.GetPicture(), engine::Picture::Load("Sprites/NonRetina/ZureVodor/Tier/GameMode/1"));
  StartSearch(game);
  game.Wait(1);
  // One number for each mode in order: 0 for the one switched off, 1 for the one ticked and -1 for
  // the one still locked.
  EXPECT_THAT(game.Server().Requests("join_room").at(0).GetInts("sgm"), ElementsAre(0, 1, -1));
}

// The modes that a random match picks from are listed as the language lists words: Chinese has its own comma.
TEST(GameModeStatus, ListsTheRandomModesAsTheLanguageDoes) {
  const struct {
    const char* language;
    const char* modes;
  } cases[] = {{"en", "Classic, Bull's Eye"}, {"zh-Hans", "经典、正中靶心"}};
  for (const auto& c : cases) {
    // A process for each language gives each game fresh statics, so the second does not inherit
    // the first one's player data or language.
    RunInOwnProcess([&] {
      GameDriver game;
      engine::prefs::SetString("SelectedLanguage", c.language);
      ReachHome(game, [](server::Player& player) { player.profile.level = 7; });
      OpenTiers(game);
      EXPECT_THAT(game.Find("modeStatus").As<engine::Text>().GetText(), HasSubstr(c.modes)) << c.language;
    });
  }
}

// A mode's rules are headed by its name and the word, on one line where they fit and else on a line each: the
// label itself breaks no line, and no line ends on the dash between them. Nothing is shrunk to fit.
TEST_F(GameModePanel, TheRulesHeadingBreaksOnlyBetweenTheModeAndTheWordInEveryLanguage) {
  // Level 10 unlocks the third mode as well.
  Arrive(10);
  OpenModes();
  for (const std::string& language : engine::AvailableLocales()) {
    // The panel stays open while the language changes; the rules are opened anew for each mode, so
    // their heading is made in the new language.
    ASSERT_TRUE(engine::SelectLocale(language));
    for (int mode = 0; mode < kGameModeCount; ++mode) {
      game.Tap(fmt::format("mode{}/infoButton", mode));
      game.WaitFor(fmt::format("rulesPage{}", mode));
      // The title comes first.
      const engine::Widget heading = LabelsUnder(game.Find("gameModeRules")).front();
      const std::string text = heading.As<engine::Text>().GetText();
      const LabelFit fit = FitOf(heading);
      EXPECT_TRUE(fit.isOnOneLine) << language << ": " << text;
      EXPECT_GE(fit.shownSize, 20) << language << ": " << text;
      // The breaks written into the text become newlines, as Split takes a single character. A
      // heading broken after its dash would leave a first line ending in one.
      const std::string lines = base::ReplaceAll(text, "<br>", "\n");
      for (const std::string_view line : base::Split(lines, '\n'))
        EXPECT_FALSE(line.ends_with("-")) << language << ": " << text;
      game.Tap("gameModeRules/closeButton");
      game.WaitUntilGone("gameModeRules");
    }
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

TEST_F(GameModePanel, ShowsOnePageOfRulesAndBacksOutStepByStep) {
  Arrive(10);
  OpenModes();
  game.Tap("mode1/infoButton");
  game.WaitForText("BULL'S EYE - Rules");
  EXPECT_TRUE(game.IsShown("rulesPage1"));
  EXPECT_FALSE(game.IsShown("rulesPage0") || game.IsShown("rulesPage2"));

  // One press closes the topmost layer and no more: first the rules, then the panel, with the tier
  // screen left standing.
  game.PressBack();
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("gameModeRules"));
  EXPECT_TRUE(game.IsShown("gameModePanel"));
  game.PressBack();
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("gameModePanel"));
  EXPECT_TRUE(game.IsShown("tierScreen"));
}

TEST_F(Transactions, ABrokePlayerGetsBackIntoTheFirstTier) {
  Arrive(1, 30);
  game.Tap("tier1/enterButton");
  game.Tap("freeCoinsButton");
  game.WaitUntilGone("notEnoughCoins");
  // The free coins bring the 30 up to 400 in the game and on the server alike, which is just the
  // price of the first tier: entering the match below leaves 0.
  EXPECT_EQ(UIData::playerDetails.currentCoins, 400);
  EXPECT_EQ(ProfileOnServer(game).currentCoins, 400);
  EnterMatch(game);
  EXPECT_EQ(UIData::playerDetails.currentCoins, 0);
}

TEST_F(Transactions, ARefusedRequestForFreeCoinsLeavesTheOfferOnShow) {
  Arrive(1, 30);
  // Enough coins, and no free ones due.
  game.Server()->EditPlayer(kKnownUserId, [&](server::Player& player) {
    // The game still believes in 30 coins and so makes the offer, while the server has grounds to
    // refuse it.
    player.profile.currentCoins = 900;
    // An hour ahead by the game's clock, which is the one the test runs on.
    player.profile.freeRewardsData.freeCoinsTime = base::ToUnixSeconds(game.Clock().Now()) + 3600;
  });
  // Holds the first answer back long enough to close the offer, reopen it and ask again.
  game.Server().DelayReplies(5);
  game.Tap("tier1/enterButton");
  game.Tap("freeCoinsButton");
  game.WaitFor("freeCoinsSpinner");
  game.Tap("notEnoughCoins/closeButton");
  game.WaitUntilGone("notEnoughCoins");

  // By the game, while the first request is unanswered.
  game.Tap("tier1/enterButton");
  game.Tap("freeCoinsButton");
  game.Frames(3);
  EXPECT_FALSE(game.IsShown("freeCoinsSpinner"));
  // Still one: the second tap sent nothing while the first request was open.
  EXPECT_EQ(game.Server().CountRequests("get_free_coins"), 1);

  // By the server, which knows of enough coins.
  game.Wait(5);
  // The first answer is in by now, so this tap does reach the server; the spinner shows and then
  // gives way to the button again.
  game.Tap("freeCoinsButton");
  game.WaitFor("freeCoinsSpinner");
  game.WaitFor("freeCoinsButton");
  // A refusal does not bring over the 900 coins that the server holds.
  EXPECT_EQ(UIData::playerDetails.currentCoins, 30);
}

TEST_F(Transactions, AnUpgradeGoesOutOnlyWhenCoinsCoverItAndIsAnsweredInOrder) {
  using enum CardDefinition::PurchaseCurrency;
  Arrive(1, 500);
  std::vector<int> answered;
  const auto upgrade = [&](int tap, int price, CardDefinition::PurchaseCurrency currency) {
    // The tap's number is captured by value because the callback can run after this lambda has
    // returned; the list is captured by reference and outlives the wait below.
    TransactionHandler::Instance()->HandleTransactionItem("888ball", price, currency,
                                                          [&, tap](bool) { answered.push_back(tap); });
  };
  // With 500 coins, 501 is one too many and 500 is just covered. The fourth asks for the same 500
  // before the third is answered.
  upgrade(1, 501, CoinTrade);
  upgrade(2, 1, CashTrade);
  upgrade(3, 500, CoinTrade);
  upgrade(4, 500, CoinTrade);
  game.Wait(0.5f);
  // The first two callbacks are not run at all. The result passed to a callback is not recorded,
  // so this proves the order of the answers and not that both upgrades went through.
  EXPECT_THAT(answered, ElementsAre(3, 4));
  EXPECT_EQ(game.Server().Requests("customisation_transaction").at(1).GetInt("type"), 0);
}

}  // namespace
