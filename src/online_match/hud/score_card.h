#pragma once

#include <span>

#include "engine/assets/picture.h"
#include "online_match/hud/timer_mask_controller.h"

// One player's side of the scoreboard: who he is, his timer, and how his shots went.
class ScoreCard : public engine::Behaviour {
 public:
  // Whether the match is one of two in a row, in which a card shows a streak in place of a tally.
  static bool IsTwoInARow();

  void Show(bool show);
  void SetDetails(std::string_view playerName, const engine::Picture& picture);
  // Keeps the picture shown when `picture` is empty.
  void SetPicture(const engine::Picture& picture);
  // Gives the entries from `first` on a dot each. Of more than there are dots, the latest are shown.
  void Draw(std::span<const int> score, int first);
  // In a match of two in a row: the last two entries.
  void DrawStreak(std::span<const int> score);
  TimerMaskController& Timer() const { return *timer; }

 private:
  engine::Image profile = Field("profile");
  engine::Text name = Field("name");
  engine::Text count = Field("count");
  engine::Widget goalTally = Field("goalTally");
  std::vector<engine::Graphic> tallyDots = Field("tallyDots");
  engine::Widget twoInARow = Field("twoInARow");
  std::vector<engine::Graphic> streakDots = Field("streakDots");
  engine::Graphic streakMarker = Field("streakMarker");
  engine::Ref<TimerMaskController> timer = Field("timer");
};
