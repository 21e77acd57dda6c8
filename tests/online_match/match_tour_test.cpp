#include "bystander.h"
#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "engine/application.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "match/game_manager.h"
#include "match_fixture.h"
#include "online_match/client/football_game.h"
#include "support/game/tour_languages.h"

namespace {

// The note of `key` as the game words it in the language it speaks, with any number of seconds in it, to one
// decimal place as that language writes them.
testing::Matcher<std::string> DiveNote(std::string_view key) {
  constexpr char kNumber = '\x1F';
  const std::string note = engine::Localise(key, {{"seconds", {kNumber}}, {"moment", {kNumber}}});
  std::string pattern;
  for (const char letter : note) {
    if (letter == kNumber) {
      pattern += "[0-9]+[.,][0-9]";
    } else {
      if (std::string_view(R"(\^$.|?*+()[]{})").find(letter) != std::string_view::npos) pattern += '\\';
      pattern += letter;
    }
  }
  return testing::MatchesRegex(pattern);
}

class MatchTour : public MatchFixture {
 protected:
  void Look(std::string_view name, float after = 0) {
    game.Wait(after);
    game.Screenshot(fmt::format("match_{}{}", prefix, name));
  }
  void LookAtBanner(std::string_view name) {
    game.WaitUntil([this] { return game.Find("bannerText") && game.Find("bannerText").Scale().x > 1.5f; });
    Look(name, 0.5f);
  }
  void Film(std::string_view name, int pictures, float interval) {
    for (int i = 0; i < pictures; ++i) Look(fmt::format("{}_{}", name, i), interval);
  }
  // Until the match's last word is up, whole.
  void LookAtLastBanner(std::string_view name) {
    game.WaitUntil([this] {
      const std::string shown = game.Find("bannerText") ? game.TextOf("bannerText") : "";
      return shown == engine::Localise("WIN") || shown == engine::Localise("LOSE");
    });
    Look(name, 0.5f);
  }
  void SkipTutorials() {
    engine::prefs::SetInt("current_tutorial", 3);
    engine::prefs::SetInt("current_keeper_tutorial", 1);
  }
  void TapOffer(int index) {
    game.Tap(fmt::format(
        "consumable{}",
        GamePlay::FootballGame::Current()->switchTurnData->availableMoves.at(index).consumableId));
  }

  void FirstMatch() {
    Enter();
    Look("kickoff", 0.6f);
    WaitForOwnShot(game);
    Look("lesson", 0.9f);
    game.Tap("pauseButton");
    Look("pause", 0.2f);
    game.Tap("keepPlayingButton");
    Shoot(game, {.aim = {2.1f, 1.4f}});
    WaitForFlightTime(game, 0.5f);
    Look("shot");
    LookAtBanner("goal");
    game.WaitUntil(CanDive, 30);
    Look("keeper", 0.5f);
    DiveCorrectly(game);
    LookAtBanner("save");
    // The whole match is played in the window, shooting and keeping, with this save among its turns.
    EXPECT_EQ(CurrentTurn().keeperOutputValues.save, SaveType::SAVE);
    WaitForOwnShot(game);
    Look("curve_lesson", 1);
    PlayMatch(game, Outcome::Win);
    Look("win", 0.8f);
  }

  std::string prefix;
};

TEST_F(MatchTour, FirstMatch) { FirstMatch(); }

class FirstMatchTour : public MatchTour, public testing::WithParamInterface<std::string> {};

TEST_P(FirstMatchTour, InEachLanguage) {
  prefix = GetParam() + "_";
  engine::prefs::SetString("SelectedLanguage", GetParam());
  FirstMatch();
}

INSTANTIATE_TEST_SUITE_P(In, FirstMatchTour, testing::ValuesIn(TourLanguages()));

TEST_F(MatchTour, AGoalAndASaveInMotion) {
  SkipTutorials();
  Enter();
  WaitForOwnShot(game);
  Shoot(game, {.aim = {-2.6f, 1.9f}, .bend = 0.08f});
  WaitForKick(game);
  Film("scoring", 6, 0.22f);
  WaitForOpponentsShot(game);
  Look("saving", 0.5f);
  DiveCorrectly(game);
  Film("saving", 5, 0.2f);
}

// The first match's keeper lesson swipes with the real ball, the clock counts its last seconds over the
// picture, and a late dive is told by how much it missed and when the moment was.
TEST_F(MatchTour, KeepingGoalIsTaughtAndTheClockIsSeen) {
  engine::prefs::SetInt("current_tutorial", 3);
  Enter();
  WaitForOwnShot(game);
  game.Wait(6.2f);
  EXPECT_FALSE(game.TextOf("seconds").empty());
  EXPECT_TRUE(game.IsShown("hurryGlow"));
  Look("clock_last_seconds");
  game.WaitUntil(CanDive, 30);
  Look("keeper_lesson_wait", 0.1f);
  // The hand swipes at the moment that would save this ball, and the title says so.
  game.WaitUntil([this] { return game.TextOf("tutorialTitle") == engine::Localise("KEEPER_TUTORIAL_NOW"); });
  Look("keeper_lesson_now", 0.08f);
  DiveCorrectly(game, 0, 0.45f);
  LookAtBanner("too_late");
  EXPECT_THAT(game.TextOf("diveHintText"), DiveNote("DIVE_TOO_LATE_NOTE"));
  Look("too_late_note", 0.6f);
}

TEST_F(MatchTour, AnEarlyDiveIsToldSo) {
  SkipTutorials();
  Enter();
  WaitForOpponentsShot(game);
  game.WaitUntil(CanDive, 30);
  DiveCorrectly(game, 0, -0.3f);
  LookAtBanner("too_early");
  EXPECT_THAT(game.TextOf("diveHintText"), DiveNote("DIVE_TOO_EARLY_NOTE"));
  Look("too_early_note", 0.6f);
}

TEST_F(MatchTour, ADefeat) {
  SkipTutorials();
  game.Server()->Settings().botSkill = 1;
  Enter();
  WaitForOwnShot(game);
  Shoot(game, {.aim = {5.2f, 1}});
  LookAtBanner("wide");
  WaitForOpponentsShot(game);
  game.WaitUntil(CanDive, 30);
  LookAtBanner("conceded");
  WaitForOwnShot(game);
  Shoot(game, {.aim = {0.8f, 1}, .drawSpeed = 1});
  LookAtBanner("denied");
  PlayMatch(game, Outcome::Lose);
  Look("defeat", 0.8f);
}

TEST_F(MatchTour, WeatherChatAndConsumables) {
  SkipTutorials();
  game.Server()->Settings().conditions = {.wind = 1, .stoppers = 1};
  Enter(GameModes::TWO_IN_ROW, [](server::Player& player) {
    player.consumables = {0, 0, 1, 1, 1};
    player.profile.cash = 3;
  });
  WaitForOwnShot(game);
  Look("wind", 0.6f);
  TapOffer(0);
  Look("consumables", 1);
  game.Tap("chatButton");
  Look("chat_panel", 0.2f);
  game.Tap("chat1");
  game.Server().Push("in_game_chat", {{"chat_id", 7}});
  Look("chat", 0.4f);
  engine::SetPaused(true);
  engine::SetPaused(false);
  Look("rejoin", 1);
}

TEST_F(MatchTour, TargetsAndEffects) {
  SkipTutorials();
  Enter(GameModes::BULLS_EYE);
  const auto show = [this](ShotType effect) {
    game.Server().Push("ess", {{"seu", static_cast<int>(effect)}});
  };
  WaitForOwnShot(game);
  Look("targets", 0.6f);
  show(ShotType::Wall);
  Look("walls", 0.3f);
  show(ShotType::Camouflage);
  Look("camouflage", 0.3f);
  show(ShotType::Hologram);
  PlayTurn(game, Outcome::Win);
  WaitForFlightTime(game, 0.35f);
  Look("hologram");
  WaitForOpponentsShot(game);
  show(ShotType::Smoke);
  Look("smoke", 1.2f);
  show(ShotType::Wall);
  Look("walls_from_goal", 0.1f);
  WaitForOwnShot(game);
  show(ShotType::Smoke);
  Look("smoke_from_spot", 1.2f);
}

// How a match ends: the player's part in each turn, by the turn's number and whether he shoots in it.
struct Ending {
  const char* name;
  float botSkill;
  Outcome (*play)(int turn, bool shooting);
  bool won;
  int leastTurns;
};

class MatchEndTour : public MatchTour, public testing::WithParamInterface<Ending> {};

// The last banner is seen over the goal and both players, however the match came to its end.
TEST_P(MatchEndTour, TheLastBannerFramesTheGoalAndThePlayers) {
  const Ending& ending = GetParam();
  SkipTutorials();
  game.Server()->Settings().botSkill = ending.botSkill;
  Enter();
  while (!IsMatchOver()) {
    game.WaitUntil([] { return CanShoot() || CanDive() || IsMatchOver(); }, 40);
    if (IsMatchOver()) break;
    const bool wins = ending.play(TurnNumber(), CanShoot()) == Outcome::Win;
    if (CanShoot()) {
      Shoot(game, {.aim = wins ? Vec2(TurnNumber() % 4 < 2 ? 2.1f : -2.1f, 1.4f) : Vec2(5.2f, 1)});
    } else if (wins) {
      DiveCorrectly(game);
    }
    WaitForNextTurn(game);
  }
  LookAtLastBanner(fmt::format("end_{}", ending.name));
  EXPECT_EQ(LastMatch::GameResult == 1, ending.won);
  EXPECT_GE(LastMatch::turnCount, ending.leastTurns);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, MatchEndTour,
    testing::Values(Ending{"won", 0, [](int, bool) { return Outcome::Win; }, true, 5},
                    Ending{"lost", 1, [](int, bool) { return Outcome::Lose; }, false, 5},
                    // Level at nil after ten turns against a bot that neither saves nor scores.
                    Ending{"won_in_sudden_death", 0,
                           [](int turn, bool) { return turn > 10 ? Outcome::Win : Outcome::Lose; }, true,
                           11}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// The opponent gives up in the middle of the player's shot.
TEST_F(MatchTour, TheLastBannerWhenTheOpponentGivesUp) {
  game.Server()->Settings().botWaitSeconds = 60;
  Bystander bob(game);
  SkipTutorials();
  Enter();
  WaitForOwnShot(game);
  Shoot(game, {.aim = {2, 1}});
  WaitForKick(game);
  bob.client->Close();
  LookAtLastBanner("end_given_up");
}

}  // namespace
