/*
 * Keeps the number of lives and the time of the first loss in the preferences and refills all
 * lives when the wait is over. Changes go through SetLives, which saves, reports the new number
 * and starts or stops the countdown. The wait is worked out from the stored time, so it also
 * passes while the game is closed.
 */
#include "practice/lives/lives_manager.h"

#include "engine/preferences.h"
#include "engine/time.h"

REGISTER_BEHAVIOUR(LivesManager);

namespace {

constexpr char LivesKey[] = "Lives";
constexpr char LastLifeLostTimeKey[] = "LastLifeLostTime";

std::optional<base::TimePoint> LastLifeLostTime() {
  return base::ParseTime(engine::prefs::GetString(LastLifeLostTimeKey), base::kIsoPattern);
}

void StartRefillClock() {
  engine::prefs::SetString(LastLifeLostTimeKey, base::FormatTime(engine::Now(), base::kIsoPattern));
  engine::prefs::Save();
}

}  // namespace

void LivesManager::OnCreate() {
  Singleton::OnCreate();
  // Only the single instance may run a countdown on the shared preferences.
  if (IsTheInstance()) LoadLives();
}

int LivesManager::Lives() const { return std::clamp(engine::prefs::GetInt(LivesKey, MaxLives), 0, MaxLives); }

int LivesManager::SecondsLeft() const {
  const auto lost = LastLifeLostTime();
  if (IsFull() || !lost) return RegenerationTimeSeconds;
  // Whole elapsed seconds are counted: 61.9 leaves 1200 - 61 = 1139. The clamp works on the
  // double, because a stored time far away could overflow the int.
  const double left = RegenerationTimeSeconds - std::trunc(base::SecondsBetween(*lost, engine::Now()));
  return static_cast<int>(std::clamp<double>(left, 0, std::numeric_limits<int>::max()));
}

std::string LivesManager::CountdownText(int timeLeft) {
  return fmt::format("{:02}:{:02}", timeLeft / 60, timeLeft % 60);
}

void LivesManager::SetLives(int value) {
  engine::prefs::SetInt(LivesKey, std::clamp(value, 0, MaxLives));
  engine::prefs::Save();
  LoadLives();
}

void LivesManager::LoseLife() {
  if (Lives() == 0) return;
  // Checked before the life is taken, so only the first loss sets the clock. Lives lost at 12:00
  // and 12:10 both return at 12:20.
  if (IsFull()) StartRefillClock();
  AddLives(-1);
}

void LivesManager::LoadLives() {
  OnLivesChanged.SafeInvoke(Lives());
  if (IsFull()) {
    regeneration.Stop();
  } else if (!regeneration.IsRunning()) {
    // Started only when none runs, or each further loss would add another countdown.
    regeneration = StartRoutine(Regenerate());
  }
}

engine::Routine LivesManager::Regenerate() {
  // Without a time to count from, the lives would never come back.
  if (!LastLifeLostTime()) StartRefillClock();
  while (SecondsLeft() > 0) {
    OnTimeLeftChanged.SafeInvoke(SecondsLeft());
    co_await engine::Seconds(1);
  }
  // Has to stay last: SetLives leads to LoadLives, which stops this very routine.
  SetLives(MaxLives);
}
