#pragma once

#include "core/utils/singleton.h"

// The lives that practice levels cost. All of them come back at once, twenty minutes by the calendar after
// the first was lost, whether or not the game runs meanwhile.
class LivesManager : public Singleton<LivesManager> {
 public:
  static constexpr int MaxLives = 5;
  static constexpr int RegenerationTimeSeconds = 20 * 60;

  int Lives() const;
  bool IsFull() const { return Lives() == MaxLives; }
  // Until the refill; the whole wait while no life is missing.
  int SecondsLeft() const;
  // Those seconds as "19:59".
  static std::string CountdownText(int timeLeft);

  void SetLives(int value);
  void AddLives(int amount) { SetLives(Lives() + amount); }
  // Does nothing when there is none left.
  void LoseLife();

  engine::Event<int> OnLivesChanged;
  // Once a second while a life is missing.
  engine::Event<int> OnTimeLeftChanged;

 private:
  void OnCreate() override;
  void LoadLives();
  engine::Routine Regenerate();

  engine::Task regeneration;
};
