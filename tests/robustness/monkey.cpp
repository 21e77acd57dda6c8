/*
 * Drives the game with random input and trouble, all drawn from the monkey's one generator. Romp
 * draws how wild a burst is and repeats Act until a budget of game time is used up; Act chooses
 * between a mishap, football and aimless fiddling by chance and by the present scene. ForEachSeed
 * runs such play once per seed, with limits that the environment can replace.
 */
#include "monkey.h"

#include <gtest/gtest.h>

#include "base/text.h"
#include "core/scenes/game_scene_manager.h"
#include "engine/time.h"
#include "errands.h"
#include "mishaps.h"
#include "support/game/football.h"
#include "support/game/login_flows.h"

namespace {

using base::log::Debug;
using enum GameSceneManager::Scenes;

// The menus use a burst up this many times faster than the pitch.
constexpr double kMenuBoredom = 7;
// One is drawn per burst: the chance that an action on the pitch is aimless input instead of
// football.
constexpr float kFiddlingChances[] = {0.03f, 0.15f, 0.9f};
// The chance of a mishap per action. A burst that draws 0 has none.
constexpr float kMisfortuneChances[] = {0, 0.005f, 0.02f, 0.15f};
constexpr const char* kTexts[] = {"Robin", " ",     "<b>",  "<sprite=99>", "{0}%s",
                                  "'; --", "../..", "梅西", "⚽🥅",     "-1"};

// Until the scene manager exists the game counts as being in BOOTSTRAP, so callers need no null
// check.
GameSceneManager::Scenes Scene() {
  return GameSceneManager::Instance() ? GameSceneManager::Instance()->ActiveScene : BOOTSTRAP;
}

bool IsOnThePitch() { return Scene() != BOOTSTRAP && Scene() != LOADING && Scene() != GAME_START; }

}  // namespace

void Monkey::ChoosePlayer() {
  server::Config& settings = game.Server()->Settings();
  if (random.Chance(0.5f)) settings.botSkill = random.Value();
  if (random.Chance(0.5f)) settings.conditions = {.wind = 0.5f, .fog = 0.5f, .stoppers = 0.5f};
  if (random.Chance(0.3f)) mishaps::UpsetServices(random);
  // A quarter of the runs sign nobody up here, but keep the server settings and upset services
  // drawn above.
  if (random.Chance(0.25f)) return;
  SignUp(game, [this](server::Player& player) {
    player.profile.level = random.Range(1, 25);
    player.profile.totalMatchPlayed = random.Range(0, 30);
    player.Earn(random.Chance(0.8f) ? 100'000 : 0);
    for (int& owned : player.consumables) owned = random.Range(0, 3);
  });
}

// Out of 100 calls about 55 look for a match, 25 practise, 10 open a bag and 10 do nothing.
void Monkey::SetOut() {
  const float choice = random.Value();
  if (choice < 0.55f) {
    errands::GoSearching(game);
  } else if (choice < 0.8f) {
    errands::GoPractising(game);
  } else if (choice < 0.9f) {
    errands::GoOpeningABag(game, random.Range(0, 3));
  }
}

void Monkey::Romp() {
  fiddling = random.Pick(kFiddlingChances);
  misfortune = random.Pick(kMisfortuneChances);
  // A budget of 70 lasts 70 s on the pitch but 10 s in the menus. The last action may overrun it.
  for (double left = random.Range(2.0f, 200.0f); left > 0;) {
    // Read before acting, so an action that changes the scene is booked on the one where it began.
    const std::string_view scene = GameSceneManager::NameOf(Scene());
    const double start = Seconds();
    Act();
    secondsByScene[scene] += Seconds() - start;
    left -= (Seconds() - start) * (IsOnThePitch() ? 1 : kMenuBoredom);
  }
  mishaps::EndAll(game);
}

void Monkey::Act() {
  if (random.Chance(misfortune)) return mishaps::CauseOne(game, random);
  if (IsOnThePitch() && !random.Chance(fiddling)) return PlayFootball();
  Fiddle();
  // Often the next one follows at once, before the screen has settled.
  if (random.Chance(0.6f)) game.Wait(random.Range(0.0f, 0.8f));
}

void Monkey::PlayFootball() {
  if (game.CanTap("keepPlayingButton")) {
    game.Tap("keepPlayingButton");
  } else if (CanShoot() && random.Chance(0.5f)) {
    Debug("Monkey: shoot");
    const Shot shot{.aim = {random.Range(-4.0f, 4.0f), random.Range(0.0f, 2.8f)},
                    .bend = random.Range(-0.15f, 0.15f)};
    // A mangled reply can put the ball far from any screen.
    std::vector<Vec2> path = SwipeFor(shot);
    // The screen spans 0 to 1, so a swipe may still leave it by up to one screen's size on any
    // side.
    for (Vec2& point : path) point = glm::clamp(point, -1.0f, 2.0f);
    game.Swipe(path, random.Range(0.08f, 0.5f));
  } else if (CanDive() && random.Chance(0.5f)) {
    Debug("Monkey: dive");
    game.Swipe({{0.5f, 0.45f}, Anywhere()}, 0.05f);
  } else if ((Scene() == GAME_END || Scene() == PRACTICE_MODE) && !CanShoot() && random.Chance(0.08f)) {
    // These wait for an answer.
    Fiddle();
  }
  game.Wait(random.Range(0.0f, 0.5f));
}

// The shares are 58% a tap on a control, 12% a tap anywhere, 15% a scribble, 10% back and 5%
// typing. With no control to tap, the first kind also lands anywhere.
void Monkey::Fiddle() {
  const float choice = random.Value();
  if (choice < 0.7f) {
    const std::vector<Vec2> controls = choice < 0.58f ? game.TappablePoints() : std::vector<Vec2>();
    const Vec2 point = controls.empty() ? Anywhere() : random.Pick(controls);
    const int taps = random.Chance(0.15f) ? 2 : 1;
    Debug("Monkey: tap {:.2f} {:.2f} x{}", point.x, point.y, taps);
    for (int tap = 0; tap < taps; ++tap) game.TapAt(point);
  } else if (choice < 0.85f) {
    Scribble();
  } else if (choice < 0.95f) {
    Debug("Monkey: back");
    game.PressBack();
  } else {
    TypeSomething();
  }
}

// Anything may happen while the finger is down, and it may leave the screen.
void Monkey::Scribble() {
  Debug("Monkey: scribble");
  Vec2 point = Anywhere();
  game.TouchDown(point);
  // Drawn once, so a whole scribble is either tight or sweeping.
  const float reach = random.Range(0.0f, 0.5f);
  for (int moves = random.Range(0, 20); moves > 0; --moves) {
    point += Vec2{random.Range(-reach, reach), random.Range(-reach, reach)};
    game.TouchMove(point);
  }
  if (random.Chance(0.1f)) game.PressBack();
  if (random.Chance(0.1f)) game.Wait(random.Range(0.0f, 4.0f));
  if (random.Chance(misfortune)) mishaps::CauseOne(game, random);
  // No path above returns early, so the finger is up again before the next action.
  game.TouchUp(point);
}

void Monkey::TypeSomething() {
  const char* const text = random.Pick(kTexts);
  Debug("Monkey: type {}", text);
  game.Type(text);
  game.PressKey(random.Pick(std::string_view("a1 \b\n")));
}

double Monkey::Seconds() const { return engine::RealTime(); }

// The scenes can add up to less than the total, because Romp books only its own actions and not
// the errands between bursts.
std::string Monkey::Summary() const {
  std::string summary = fmt::format("{:.0f} s;", Seconds());
  for (const auto& [scene, seconds] : secondsByScene) summary += fmt::format(" {} {:.0f}", scene, seconds);
  return summary;
}

void ForEachSeed(int seeds, int gameMinutes, const std::function<void(int, double)>& play) {
  int first = 1, last = seeds;
  if (const char* const range = std::getenv("MONKEY_SEEDS")) {
    // A single number has no dash, so front and back are the same part: 7 runs seed 7 alone, and
    // 1-200 runs both ends and all between.
    const auto ends = base::Split(range, '-');
    first = base::ParseNumber<int>(ends.front()).value();
    last = base::ParseNumber<int>(ends.back()).value();
  }
  if (const char* const minutes = std::getenv("MONKEY_MINUTES")) {
    gameMinutes = base::ParseNumber<int>(minutes).value();
  }
  for (int seed = first; seed <= last; ++seed) {
    // Worded like the environment variables, so the trace of a failure can be used to repeat that
    // seed.
    SCOPED_TRACE(fmt::format("MONKEY_SEEDS={} MONKEY_MINUTES={}", seed, gameMinutes));
    RunInOwnProcess([&] {
      // Errors are what the game is meant to log when it is treated like this.
      if (!std::getenv("FOOTBALL_LOG")) base::log::SetThreshold(base::log::Level::Fault);
      play(seed, gameMinutes * 60.0);
    });
  }
}
