/*
 * Runs one shot as a state machine, driven by the clients' messages and by Tick. While the striker
 * aims, neither shot nor scored is set; Shoot sets the first, and Judge or TimeOut the second.
 * Each of them also moves the one deadline on to the next thing awaited. When it passes, Tick lets
 * a bot kick, judges a shot without the keeper's word, or times the turn out. Once scored is set,
 * the deadline marks the end of the display, and the turn is over when it passes.
 */
#include "server/game/turn.h"

#include "match/rules/shot_keys.h"
#include "wire/keyed_record.h"

namespace server {
namespace {

using namespace NetworkConstants;

constexpr int kNoEffect = -1;
// Counts steps both ways, so it also bounds a keeper who goes back and forth within his reach, and
// the messages relayed for it.
constexpr int kMostSteps = 60;
// A client adds its steps up frame by frame, and may be in the middle of one.
constexpr float kStepTolerance = 0.3f;
// After the striker's client has begun the run-up, and well before the kick.
constexpr float kBotReaction = 0.3f;
// The time that a verdict needs to reach the striker's client, and so to forestall a replay.
constexpr float kReplayMargin = 0.15f;

}  // namespace

// Members are initialised in the order of their declaration, so services and pacing must stay
// ahead of began and deadline, which read them.
Turn::Turn(const Services& services, const Room& room, Setup turnSetup)
    : services(services),
      pacing(services.content.matches.pacing),
      room(room),
      setup(std::move(turnSetup)),
      began(Now()),
      deadline(began + pacing.turn + pacing.turnGrace) {
  if (setup.botSide == setup.striker) {
    deadline = began + setup.bot->ThinkingSeconds();
  } else {
    // A human striker must be seated by now, for an empty seat gives null.
    offer.emplace(services, room.At(setup.striker)->UserId());
  }
}

SwitchTurn Turn::Describe() const {
  const Conditions& conditions = setup.conditions;
  // Turns 1 and 2 make round 1, turns 3 and 4 round 2. The count starts at 1, the index at 0.
  return {.ballPos = Constants::BALL_POSITION,
          .stopperData = {!conditions.stoppers.empty(), conditions.stoppers},
          .availableMoves = offer ? offer->Buttons() : std::vector<GameplayConsumableObject>(),
          .bullsEyePosList = conditions.targets,
          .turnCount = setup.number,
          .roundCount = Round(),
          .turnId = PlayerId(setup.striker),
          .turnIndex = setup.number - 1,
          .isBotGame = setup.bot.has_value(),
          .wind = conditions.wind,
          .fogStatus = conditions.fog,
          .switchTurnTimeStamp = base::ToUnixMilliseconds(services.timeline.Date()),
          .timeLeftInCurrentTurn = MillisecondsLeft()};
}

void Turn::ReceiveShot(Side sender, const wire::Object& params) {
  if (sender != setup.striker || !IsAiming()) throw Refused("it is not his turn to shoot");
  RequireThisTurn(params);
  const auto swipe = wire::ReadKeys<StrikerInputValues>(params);
  // Comes before UseForShot, so that a refused swipe leaves the offer untouched.
  Referee::Check(swipe);
  Shoot(swipe, offer->UseForShot(params.GetInts(Tags::MOVE_USED)));
}

void Turn::ReceiveSave(Side sender, const wire::Object& params) {
  if (sender != Keeper() || !shot || scored) throw Refused("there is no shot for him to save");
  RequireThisTurn(params);
  const auto swipe = wire::ReadKeys<KeeperInputValues>(params);
  Referee::Check(swipe);
  // The steps counted here decide where he stands, and his client's own position may differ only
  // by the tolerance. Before any step he is held to the exact middle; after one step out and one
  // back he may still be up to 0.3 off it.
  const float stand = keeperSteps * Constants::kKeeperStepLength;
  const float tolerance = stepsTaken > 0 ? kStepTolerance : 0;
  Judge({swipe.startPosition, swipe.endPosition, swipe.swipeTime,
         std::clamp(swipe.posX, stand - tolerance, stand + tolerance)});
}

void Turn::ReceiveStep(Side sender, const wire::Object& params) {
  const int direction = params.GetInt(KEEPER_POS);
  // Steps count while the striker still aims as well as after the shot, until the verdict.
  if (sender != Keeper() || scored) throw Refused("he is not keeping goal");
  if ((direction != 1 && direction != -1) ||
      std::abs(keeperSteps + direction) > Constants::kKeeperStepsEachWay || stepsTaken >= kMostSteps) {
    throw Refused("he cannot step there");
  }
  keeperSteps += direction;
  ++stepsTaken;
  room.Send(setup.striker, KEEPER_POS, {{KEEPER_POS, direction}});
}

void Turn::ReceiveEffect(Side sender, const wire::Object& params) {
  const int id = params.GetInt(SPECIAL_EFFECT_USED);
  // Read before UseEffect can change it. The sender is answered every time, the keeper hears only
  // of the first effect.
  const bool isNews = MayUseConsumables(sender) && !offer->Effect();
  const bool inForce = MayUseConsumables(sender) && offer->UseEffect(id);
  const wire::Object answer{{SPECIAL_EFFECT_USED, inForce ? id : kNoEffect}};
  room.Send(sender, EQUIP_SPECIAL_EFFECT, answer);
  if (inForce && isNews) room.Send(Keeper(), EQUIP_SPECIAL_EFFECT, answer);
}

void Turn::ReceivePurchase(Side sender, const wire::Object& params) {
  const int id = params.GetInt(CONSUMABLE_TO_PURCHASE);
  std::vector<GameplayConsumableObject> buttons;
  if (MayUseConsumables(sender)) buttons = offer->Buy(id);
  // An empty list means that nothing was bought or the sender may not buy now; the waiting button
  // is then answered as disabled.
  if (buttons.empty()) buttons.push_back({.consumableId = id, .status = ConsumableStatus::DISABLED});
  room.Send(sender, IN_GAME_CONSUMABLE_PURCHASE, {{UPDATED_CONSUMABLES, base::Encode(buttons)}});
}

void Turn::Tick() {
  if (scored || Now() < deadline) return;
  if (shot) {
    JudgeWithoutWord();
  } else if (setup.botSide == setup.striker) {
    Shoot(setup.bot->Strike(setup.conditions, services.content.tuning), {});
  } else {
    TimeOut();
  }
}

void Turn::CutShort() {
  if (shot && !scored) JudgeWithoutWord();
}

std::int64_t Turn::MillisecondsLeft() const {
  // Leaves out the grace, so the count reaches 0 before the deadline of a human striker does.
  return IsAiming() ? std::llround(std::max(0.0, pacing.turn - (Now() - began)) * Constants::MILI) : 0;
}

void Turn::RequireThisTurn(const wire::Object& params) const {
  if (params.GetInt(Tags::TURN_COUNT) != setup.number || params.GetInt(Tags::ROUND_COUNT) != Round()) {
    throw Refused("it belongs to another turn");
  }
}

void Turn::Shoot(const StrikerInputValues& swipe, const std::vector<int>& moves) {
  shot = setup.referee.Shoot(swipe, moves, setup.conditions, services.random);
  shotAt = Now();
  room.Broadcast(STRIKER_RESPONSE, wire::WriteKeys(*shot));

  // A keeper's client speaks by itself when his time is up, unless it is asleep or cut off.
  const float keepersTime =
      StrikerAnimDuration(shot->strikerAnim) + setup.referee.NoSwipe(*shot, 0).swipeTime;
  deadline = shotAt + (setup.botSide == Keeper() ? pacing.strikerDelay + kBotReaction
                                                 : keepersTime + pacing.keeperGrace);
}

void Turn::Judge(const KeeperSwipe& swipe) {
  const Verdict verdict = setup.referee.Judge(*shot, swipe, setup.conditions);
  wire::Object reply = wire::WriteKeys(verdict.save);
  reply.Put(std::string(Tags::BALL_KEEPER_PLANE_POSITION) + Tags::X, verdict.ballFromKeeper);
  reply.Put(Tags::BOT_SAVE_RATIO, setup.botSide == Keeper() ? setup.bot->SaveChance(*shot) : 0.0f);
  room.Broadcast(KEEPER_RESPONSE, reply);
  scored = verdict.scored;
  saved = verdict.save.save == SaveType::SAVE;

  const float runUp = StrikerAnimDuration(shot->strikerAnim);
  const Moment firstRunUp = shotAt + pacing.strikerDelay;
  // A verdict that comes too late in the flight makes the striker's client replay the shot, and
  // the turn must last longer. Say delay, run-up and flight take 1 second each, the share is 0.5
  // and the shot came at 100: the limit is 102.35. Judged at 102, the flight ends at 103; judged
  // at 103, the run-up starts again at 103.15 and the flight ends at 105.15.
  const bool replaying =
      Now() > firstRunUp + runUp + Constants::kReplayShare * shot->shotDuration - kReplayMargin;
  const Moment lastRunUp = replaying ? Now() + kReplayMargin : firstRunUp;
  deadline = lastRunUp + runUp + shot->shotDuration + pacing.flightEnd + pacing.banner;
}

void Turn::JudgeWithoutWord() {
  Judge(setup.botSide == Keeper() ? setup.bot->Keep(*shot, setup.referee.SaveRules(*shot))
                                  : setup.referee.NoSwipe(*shot, keeperSteps * Constants::kKeeperStepLength));
}

void Turn::TimeOut() {
  room.Broadcast(TIMEOUT, {});
  // With shot still empty, this is what TimedOut recognises; a miss has a shot.
  scored = false;
  deadline = Now() + pacing.banner;
}

}  // namespace server
