/*
 * Checks the practice levels from three sides: the data itself, what the screen says about a
 * level, and whether a new player can win it. Tests of plain data load the database in an empty
 * scene and read it directly. Those that play set the current level first, then load it and wait
 * until it is ready. The rest cover the choice of the next level, the names of logged events and
 * the migration of old progress.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/assets/localisation.h"
#include "engine/preferences.h"
#include "practice/levels/level_events.h"
#include "support/game/label_fit.h"
#include "support/game/logged_events.h"
#include "support/game/practice_flows.h"

namespace {

constexpr int kLevelsPerStretch = 9;
// Shots scatter, so even the best swipes can lose a level.
constexpr int kMostAttempts = 8;

// A player who has no upgrades plays through a stretch of the list.
class EveryLevelTest : public testing::TestWithParam<int> {};

TEST_P(EveryLevelTest, CanBeWonByANewPlayer) {
  GameDriver game({.scene = "practice_mode"});
  const int count = std::ssize(LevelDatabase::Load().levels);
  // Five stretches of nine reach level 45. A longer list would leave its tail unplayed unnoticed,
  // so it fails here.
  ASSERT_LE(count, 5 * kLevelsPerStretch) << "Add a stretch";
  WaitForLevel(game);

  // Parameter 2 gives levels 19 to 27. The loop also stops at the end of the list, which may fall
  // inside a stretch.
  const int first = GetParam() * kLevelsPerStretch + 1;
  for (int level = first; level < first + kLevelsPerStretch && level <= count; ++level) {
    bool won = false;
    int attempts = 0;
    for (; !won && attempts < kMostAttempts; ++attempts) {
      StartAtLevel(level);
      // An earlier attempt may have left a play button on screen, which then starts the level.
      // Otherwise the level is loaded directly.
      if (game.IsShown("playButton")) {
        game.Tap("playButton");
      } else {
        Practice().levelManager->LoadCurrentLevel();
      }
      WaitForLevel(game);
      won = TryToWinLevel(game);
    }
    base::log::Debug("Level {} took {} attempts", level, attempts);
    EXPECT_TRUE(won) << "Level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(Stretches, EveryLevelTest, testing::Range(0, 5));

TEST(LevelsTest, NoLevelAsksForWhatThePitchWouldDrop) {
  const GameDriver game({.scene = "empty"});
  for (const LevelDataSO& level : LevelDatabase::Load().levels) {
    SCOPED_TRACE(level.levelNumber);
    const auto& [count, speed, movement] = level.bullsEyeInfo;
    EXPECT_LE(count, speed == BullsEyeMoveSpeed::Fixed ? 4 : movement == BullsEyeMovement::Simple ? 2 : 1);
    for (const auto& stopper : level.stoppers) {
      // min_X is negated so that one bound covers both sides: a range from -1.5 to 2 gives 2,
      // which still passes.
      EXPECT_LE(std::max({std::abs(stopper.xPosition), -stopper.min_X, stopper.max_X}), 2);
      // Stoppers on one plane have to be all grouped or all single. Each is compared with itself
      // too, which passes.
      for (const auto& other : level.stoppers) {
        EXPECT_TRUE(other.plane != stopper.plane || other.isGrouped == stopper.isGrouped);
      }
    }
  }
}

bool HasStillTargets(const LevelDataSO& level) {
  return level.bullsEyeInfo.bullsEyeCount > 0 && level.bullsEyeInfo.speed == BullsEyeMoveSpeed::Fixed;
}
bool HasWind(const LevelDataSO& level) { return level.windInfo.windStatus; }
// Grouped stoppers are left out here and in the check for moving ones, so a group counts as one
// novelty, whatever its speed.
bool HasStillStopper(const LevelDataSO& level) {
  return std::ranges::any_of(level.stoppers, [](const auto& stopper) {
    return !stopper.isGrouped && stopper.speed == StopperMoveSpeed::Fixed;
  });
}
bool HasMovingStopper(const LevelDataSO& level) {
  return std::ranges::any_of(level.stoppers, [](const auto& stopper) {
    return !stopper.isGrouped && stopper.speed != StopperMoveSpeed::Fixed;
  });
}
bool HasGroup(const LevelDataSO& level) {
  return std::ranges::any_of(level.stoppers, &LevelDataSO::StarStopperInfoData::isGrouped);
}
bool HasMovingTargets(const LevelDataSO& level) {
  return level.bullsEyeInfo.bullsEyeCount > 0 && level.bullsEyeInfo.speed != BullsEyeMoveSpeed::Fixed;
}

// The tutorial needs two plain levels, and each novelty comes by itself before it is mixed with others.
TEST(LevelsTest, TheListBringsInOneThingAtATimeAndEndsWithTheHundredth) {
  const GameDriver game({.scene = "empty"});
  const std::vector<LevelDataSO> levels = LevelDatabase::Load().levels;
  ASSERT_GE(levels.size(), 40u);

  // The order of the entries is the order in which the novelties must first appear.
  constexpr std::array<std::pair<const char*, bool (*)(const LevelDataSO&)>, 6> kNovelties{{
      {"still targets", HasStillTargets},
      {"wind", HasWind},
      {"still stoppers", HasStillStopper},
      {"moving stoppers", HasMovingStopper},
      {"grouped stoppers", HasGroup},
      {"moving targets", HasMovingTargets},
  }};
  // An index, not a level number: the first novelty must lie beyond index 1, which leaves the
  // first two levels plain.
  std::ptrdiff_t previous = 1;
  for (const auto& [name, has] : kNovelties) {
    const auto first = std::ranges::find_if(levels, has);
    ASSERT_NE(first, levels.end()) << name;
    EXPECT_GT(first - levels.begin(), previous) << name << " come before what they follow";
    previous = first - levels.begin();
    // The novelty counts itself, so 1 means that the level which brings it in has no other.
    EXPECT_EQ(std::ranges::count_if(kNovelties, [&](const auto& novelty) { return novelty.second(*first); }),
              1)
        << name << " come in mixed, at level " << first->levelNumber;
  }
  EXPECT_EQ(levels.back().levelNumber, 100);
  EXPECT_FALSE(levels.back().useInRandomizer);
}

// Levels 1, 4, 8, 30 and 14 of the list ask for goals, hit targets, blow in the wind, stand a wall, and both
// blow and stand one: a hint then names both, since the wind panel is on screen as well as the wall.
TEST(LevelsTest, EachSaysWhatItAsksUntilItsFirstShot) {
  const LevelDatabase levels = LevelDatabase::Load();
  GameDriver game({.scene = "practice_mode"});
  WaitForLevel(game);
  const struct {
    int level;
    const char* aim;
    const char* hint;
  } cases[] = {{1, "Score goals: 3", ""},
               {4, "Hit the targets: 2", ""},
               {8, "Score goals: 3", "Watch the wind"},
               {30, "Score goals: 4", "Get it past the wall"},
               {14, "Score goals: 3", "Watch the wind and get it past the wall"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    StartAtLevel(c.level);
    Practice().levelManager->LoadCurrentLevel();
    PracticeMode::Hud().OnLevelLoaded();
    WaitForLevel(game);
    ASSERT_TRUE(game.IsShown("levelObjective"));
    EXPECT_EQ(base::ToLower(game.TextOf("objectiveText")), base::ToLower(c.aim));
    EXPECT_EQ(game.IsShown("objectiveHint") ? game.TextOf("objectiveHint") : "", c.hint);
    // Levels are numbered from 1 but looked up from 0: level 4 is index 3, and its count of 2 must
    // end the text.
    EXPECT_THAT(game.TextOf("objectiveText"),
                testing::EndsWith(std::to_string(levels.GetLevel(c.level - 1).targetHitCount)));

    PlayShot(game, kWideShot);
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsShown("levelObjective"));
  }
  // The longer hint takes a second line where its language needs one, rather than shrinking on one.
  for (const std::string& locale : engine::AvailableLocales()) {
    ASSERT_TRUE(engine::SelectLocale(locale));
    StartAtLevel(14);
    Practice().levelManager->LoadCurrentLevel();
    PracticeMode::Hud().OnLevelLoaded();
    WaitForLevel(game);
    const engine::Widget hint = game.Find("objectiveHint");
    // At least nine tenths of the set size must remain, and the lower edge of the text must stay
    // inside its panel.
    EXPECT_GE(FitOf(hint).shownSize, 0.9f * hint.Property("size").As<float>())
        << game.TextOf("objectiveHint");
    const engine::Widget panel = game.Find("levelObjective");
    EXPECT_LE(hint.Property("y").As<float>() + hint.Size().y, panel.Size().y) << locale;
  }
  ASSERT_TRUE(engine::SelectLocale("en"));
}

TEST(LevelsTest, TheNextLevelIsWalkedToThenDrawn) {
  LevelDatabase database{{{.levelNumber = 1, .useInRandomizer = false},
                          {.levelNumber = 2},
                          {.levelNumber = 32},
                          {.levelNumber = 100, .useInRandomizer = false}}};
  base::Random random(1);
  // The draw is random, so each expectation is repeated. The first argument is a level number, the
  // second the index to avoid. After level 1 comes index 1; 199 leads to level 100, though that is
  // out of the draw; at 50 the draw holds indexes 1 and 2, and avoiding 1 leaves 2.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(database.GetRandomLevelIndex(1, 0, random), 1);
    EXPECT_EQ(database.GetRandomLevelIndex(199, 1, random), 3);
    EXPECT_EQ(database.GetRandomLevelIndex(2, 2, random), 1) << "The avoided level is not walked to";
    EXPECT_EQ(database.GetRandomLevelIndex(50, 1, random), 2);
  }
  database.levels[2].useInRandomizer = false;
  EXPECT_EQ(database.GetRandomLevelIndex(50, 1, random), 1) << "With nothing else to draw, the last repeats";
}

TEST(LevelsTest, ResultsAreLoggedByRange) {
  const GameDriver game({.scene = "empty"});
  // A range includes its upper end, so 100 belongs to 91_to_100. Ranges are ten wide up to there,
  // a hundred wide at 250 and a thousand wide at 2500.
  for (const auto& [level, range] : {std::pair{10, "10"},
                                     {11, "11_to_20"},
                                     {100, "91_to_100"},
                                     {250, "201_to_300"},
                                     {2500, "2001_to_3000"}}) {
    FSFirebaseLogEvent::LogGameFailedEvent(level);
    EXPECT_EQ(LoggedEvents(fmt::format("Failed_Level_{}", range)).size(), 1) << level;
  }
}

TEST(LevelsTest, OlderProgressIsMigratedOnce) {
  const GameDriver game({.scene = "empty"});
  // The first pass turns 5 cleared and 7 ongoing into {7, 6}. The second stores 20 and 22, and the
  // result stays the same because the migration has already been done.
  for (const int cleared : {5, 20}) {
    engine::prefs::SetInt("LastClearedLevel", cleared);
    engine::prefs::SetInt("OngoingLevel", cleared + 2);
    FSPreferanceManager::MigrateData();
    EXPECT_EQ(FSPreferanceManager::GetLevelData(), (LevelData{7, 6}));
  }
}

}  // namespace
