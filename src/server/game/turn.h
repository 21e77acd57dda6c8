#pragma once

#include "server/game/bot/bot.h"
#include "server/game/consumable_offer.h"
#include "server/game/referee.h"
#include "server/game/room.h"
#include "server/services.h"

namespace server {

// One shot, from the moment the striker may swipe until both clients have shown its result.
class Turn {
 public:
  struct Setup {
    int number = 0;  // Of both players' turns, from 1.
    Side striker = Side::First;
    Conditions conditions;
    Referee referee;
    std::optional<Side> botSide;
    std::optional<Bot> bot;
  };

  Turn(const Services& services, const Room& room, Setup setup);

  // The turn's own share of the record that opens it.
  SwitchTurn Describe() const;

  // Each throws Refused when it comes from the wrong side, at the wrong time, or for another turn.
  void ReceiveShot(Side sender, const wire::Object& params);
  void ReceiveSave(Side sender, const wire::Object& params);
  void ReceiveStep(Side sender, const wire::Object& params);
  // These are answered in any case, for a button is waiting.
  void ReceiveEffect(Side sender, const wire::Object& params);
  void ReceivePurchase(Side sender, const wire::Object& params);

  void Tick();
  // Gives a shot in the air its verdict now, because the match is ending.
  void CutShort();

  int Number() const { return setup.number; }
  Side Striker() const { return setup.striker; }
  // Nothing until it is decided.
  std::optional<bool> Scored() const { return scored; }
  bool TimedOut() const { return scored && !shot; }
  // Whether the keeper stopped the shot: one that went wide, hit the frame or a wall was not his save.
  bool Saved() const { return saved; }
  bool IsOver() const { return scored && Now() >= deadline; }
  std::int64_t MillisecondsLeft() const;

 private:
  Side Keeper() const { return Opposite(setup.striker); }
  int Round() const { return (setup.number + 1) / 2; }
  bool IsAiming() const { return !shot && !scored; }
  bool MayUseConsumables(Side sender) const { return sender == setup.striker && IsAiming() && offer; }
  Moment Now() const { return services.timeline.Now(); }
  void RequireThisTurn(const wire::Object& params) const;

  void Shoot(const StrikerInputValues& swipe, const std::vector<int>& moves);
  void Judge(const KeeperSwipe& swipe);
  void JudgeWithoutWord();
  void TimeOut();

  const Services& services;
  const Pacing& pacing;
  const Room& room;
  Setup setup;
  std::optional<ConsumableOffer> offer;  // A bot has none.
  Moment began;
  Moment deadline;      // Of whatever is being waited for.
  int keeperSteps = 0;  // To the striker's right of the middle.
  int stepsTaken = 0;
  std::optional<StrikerOutputValues> shot;
  Moment shotAt = 0;
  std::optional<bool> scored;
  bool saved = false;
};

}  // namespace server
