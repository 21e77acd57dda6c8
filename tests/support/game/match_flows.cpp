/*
 * Plays a match turn by turn by polling the state of its scene. PlayMatch loops over PlayTurn,
 * which acts in whichever role is open, and WaitForNextTurn, until LastMatch holds a result.
 * ResultLog listens to GameManager's events meanwhile.
 */
#include "support/game/match_flows.h"

#include "core/session/data_manager.h"
#include "core/session/last_match.h"
#include "match/game_manager.h"

namespace {

using DataManager::GamePlayData::IsMyTurn;

constexpr float kTurnPatience = 40;
constexpr int kMostTurns = 60;
constexpr float kBannerEntrance = 0.4f;
constexpr Vec2 kWide{5.2f, 1};

const SwitchTurn* Turn() {
  const auto scene = GamePlay::DependencyManager::Instance();
  // Null until the scene, its online part and the first turn data exist. The pointer leads into
  // the scene's own data, so it is fetched anew for each use.
  if (!scene || !scene->Online() || !scene->Online()->switchTurnData) return nullptr;
  return &*scene->Online()->switchTurnData;
}

// Takes the turn's first target if it has one, else a corner that changes sides each round: round
// 2 gives x = 2.1, round 3 gives x = -2.1.
Vec2 BestAim(const SwitchTurn& turn) {
  if (!turn.bullsEyePosList.empty()) return turn.bullsEyePosList.front();
  const float side = turn.roundCount % 2 == 0 ? 1 : -1;
  return {2.1f * side, 1.4f};
}

SHOT_RESULT ResultPastABeatenKeeper() {
  const SaveType verdict = CurrentTurn().keeperOutputValues.save;
  if (verdict == SaveType::HIT) return SHOT_RESULT::HIT;
  if (verdict == SaveType::MISS) return SHOT_RESULT::MISS;
  return verdict == SaveType::STOPPER ? SHOT_RESULT::STOPPER : SHOT_RESULT::GOAL;
}

}  // namespace

bool IsMatchOver() { return LastMatch::GameResult != 0; }

int TurnNumber() { return Turn() ? Turn()->turnCount : 0; }

void WaitForOwnShot(GameDriver& game) { game.WaitUntil(CanShoot, kTurnPatience); }

void WaitForOpponentsShot(GameDriver& game) {
  game.WaitUntil([] { return Turn() && !IsMyTurn; }, kTurnPatience);
}

void WaitForNextTurn(GameDriver& game) {
  // The number is taken once, before the wait. The match's end must count too, as no turn follows
  // the last.
  game.WaitUntil([present = TurnNumber()] { return TurnNumber() > present || IsMatchOver(); }, kTurnPatience);
}

void PlayTurn(GameDriver& game, Outcome outcome) {
  game.WaitUntil([] { return CanShoot() || CanDive() || IsMatchOver(); }, kTurnPatience);
  if (IsMatchOver()) return;
  if (CanShoot()) {
    // A losing keeper gets no branch below: he does nothing.
    Shoot(game, {.aim = outcome == Outcome::Win ? BestAim(*Turn()) : kWide});
  } else if (outcome == Outcome::Win) {
    DiveCorrectly(game);
  }
}

void PlayMatch(GameDriver& game, Outcome outcome) {
  // The result of the match before stands until this one's client has started.
  game.WaitUntil([] {
    return GamePlay::DependencyManager::Instance() && GamePlay::DependencyManager::Instance()->Online();
  });
  while (!IsMatchOver()) {
    // Throws from turn 61 on, so that an undecided match cannot loop for ever.
    if (TurnNumber() > kMostTurns) throw std::runtime_error("The match does not end");
    PlayTurn(game, outcome);
    WaitForNextTurn(game);
  }
  game.WaitUntilGone("pauseButton");
  game.Wait(kBannerEntrance);
  // Only 1 counts as a win, so Lose accepts every other result.
  if ((LastMatch::GameResult == 1) != (outcome == Outcome::Win))
    throw std::runtime_error("The match went the other way");
}

ResultLog::ResultLog() {
  GameManager::Instance()->OnShotResult.Add(this, [this](SHOT_RESULT result) { results.push_back(result); });
  // This event carries no result, so the handler works one out from the current turn's save
  // verdict.
  GameManager::Instance()->OnKeeperMistimed.Add(this,
                                                [this] { results.push_back(ResultPastABeatenKeeper()); });
}
