#pragma once

#include <map>
#include <string>

#include "base/random.h"
#include "support/game/game_driver.h"

// Plays the game at random, and the same way for the same seed. FOOTBALL_LOG=1 shows what it does.
class Monkey {
 public:
  Monkey(GameDriver& game, std::uint64_t seed) : game(game), random(seed) {}

  // Before the first frame: makes up who is playing, and on what kind of server.
  void ChoosePlayer();
  // Sets out from home for a match, for practice or for nowhere.
  void SetOut();
  // A burst of input and mishaps, as long and as wild as chance has it. The mishaps end with it.
  void Romp();

  // The time played so far, and where it went.
  double Seconds() const;
  std::string Summary() const;

 private:
  void Act();
  void PlayFootball();
  void Fiddle();
  void Scribble();
  void TypeSomething();
  Vec2 Anywhere() { return {random.Value(), random.Value()}; }

  GameDriver& game;
  base::Random random;
  // Chances for each action of the present burst.
  float fiddling = 0;
  float misfortune = 0;
  std::map<std::string_view, double> secondsByScene;
};

// Runs `play` for each seed in a process of its own, and names the seeds that fail. MONKEY_SEEDS (such as 7
// or 1-200) and MONKEY_MINUTES replace the given amounts.
void ForEachSeed(int seeds, int gameMinutes, const std::function<void(int seed, double seconds)>& play);
