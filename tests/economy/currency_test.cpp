/*
 * Plays the currency animations in a small scene and checks what they leave behind: label texts,
 * callbacks, sound and pooled icons. FlyGems starts a flight of 100 from the reward label to a
 * given widget and counts its callbacks. The pool and the audio manager are global instances, so
 * the checks see the very objects that the flight uses.
 */
#include <gtest/gtest.h>

#include "economy/currency/currency_lerping.h"
#include "economy/currency/currency_spawner.h"
#include "support/game/game_driver.h"
#include "ui/sound/audio_manager.h"

namespace {

class Currency : public testing::Test {
 protected:
  Currency() { game.WaitFor("sky"); }

  // The balance starts at 5,000,000,001, more than 32 bits can hold, so a total narrowed on its
  // way would show in the label.
  void FlyGems(const engine::Widget& to) {
    const auto reward = game.Find("reward").As<engine::Text>();
    engine::Find<CurrencyLerping>()->StartLerping(
        {.StartText = reward,
         .EndText = Balance(),
         .StartVal = 100,
         .TargetInitialVal = 5'000'000'001,
         .Callback = [this] { ++callbacks; },
         .IsCoin = false},
        engine::CreateObject("counter").Add<NormalCurrencyTextAnimation>(), reward, to,
        CurrencyLerping::SpawnType::Circular);
  }

  engine::Text Balance() { return game.Find("balance").As<engine::Text>(); }
  static CurrencyPoolManager::Icons& Gems() { return CurrencyPoolManager::Instance()->gemPool; }
  static bool IsSounding() { return AudioManager::Instance()->FindLoaded("GemLerp")->IsPlaying(); }

  GameDriver game{{.scene = "currency_lab"}};
  int callbacks = 0;
};

TEST_F(Currency, AFlightCountsBothLabelsCallsBackOnceAndReusesItsIcons) {
  for (int flight = 1; flight <= 2; ++flight) {
    FlyGems(Balance());
    EXPECT_EQ(Balance().GetText(), "5,000,000,001");
    EXPECT_GE(glm::distance(game.Find("flyingGem").Position(), game.Find("reward").Position()), 50);
    game.Wait(0.5f);
    FlyGems(Balance());  // Dropped.
    game.Wait(2.5f);

    // The dropped call adds no callback of its own: after the first flight the count is 1, not 2.
    EXPECT_EQ(callbacks, flight);
    EXPECT_EQ(game.Find("reward").As<engine::Text>().GetText(), "<sprite=1> 0");
    EXPECT_EQ(Balance().GetText(), "5,000,000,101");
    EXPECT_FALSE(game.IsShown("flyingGem"));
    // Still 20 after the second flight, which therefore reused the returned icons.
    EXPECT_EQ(Gems().AvailableCount(), 20);
  }
}

TEST_F(Currency, AFlightWithNowhereToGoStillCallsBack) {
  // No frame passes before the checks, so the callback must come from within StartLerping.
  FlyGems({});
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(IsSounding());
}

TEST_F(Currency, AFlightCutShortCallsBackFallsSilentAndSavesItsIcons) {
  FlyGems(Balance());
  game.Wait(0.35f);
  ASSERT_TRUE(IsSounding());
  ASSERT_GT(Gems().ActiveCount(), 1);

  game.Find("sky").Destroy();
  game.Frames(2);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(IsSounding());
  EXPECT_EQ(Gems().ActiveCount(), 0);
  Gems().Get();  // This forgets any icon that has been destroyed.
  // Get took one of the 20, so 19 means that none went down with the sky.
  EXPECT_EQ(Gems().AvailableCount(), 19);
}

TEST_F(Currency, ABurstTumblesEitherWayAndClearsItselfUp) {
  CurrencySpawner::Instance->SpawnCurrency({100, 100}, 8);
  CurrencySpawner::Instance->SuccesfullTransaction(0);
  game.Wait(0.4f);
  const auto tumbles = game.Find("burst").GetAllInChildren<engine::Animator>();
  EXPECT_EQ(tumbles.size(), 8u);
  for (const auto& tumble : tumbles) EXPECT_GE(tumble->Time(), 0);
  game.Wait(0.5f);
  EXPECT_TRUE(engine::FindAll<CurrencyElement>().empty());
}

}  // namespace
