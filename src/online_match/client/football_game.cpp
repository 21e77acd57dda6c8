/*
 * Carries an online match between the server and the match controller. Outgoing swipes, chat and
 * reports pass through SendMessage; incoming messages enter at OnExtensionResponse and reach their
 * receivers through the command processor. A receiver typically stores the server's values first
 * and then tells GameManager to act on them. The player's own shot is delayed, and a verdict that
 * arrives meanwhile waits for it. After the result, a settlement, or a timer in its place, closes
 * the match exactly once.
 */
#include "online_match/client/football_game.h"

#include "progression/challenges/challenge_notificaiton.h"

#include "ads_analytics/promotion/match_tracker.h"
#include "core/records/protocol/match_keys.h"
#include "core/records/protocol/network_constants.h"
#include "core/records/sound_numbers.h"
#include "core/session/data_manager.h"
#include "core/session/game_mode_data.h"
#include "core/session/last_match.h"
#include "match/game_manager.h"
#include "match/keeper/keeper.h"
#include "match/rules/shot_keys.h"
#include "net/connection/ping.h"
#include "net/requests/envelope.h"
#include "online_match/client/settlement.h"
#include "online_match/hud/canvas_manager.h"
#include "online_match/hud/celebratory_anim.h"
#include "online_match/hud/striker_shoot_speed.h"
#include "online_match/special_shots/special_shot_manager.h"
#include "wire/client.h"

namespace GamePlay {

using namespace DataManager;
using namespace NetworkConstants;

namespace {

// Gives the keeper's device a head start, so that his answer is back by the time the ball arrives.
constexpr float kOwnShotDelay = 0.5f;
// The server's number for a refused special effect; ReceiveSpecialEffect passes any other number
// on as a shot type.
constexpr int kNoEffect = -1;
// How long the rewards of a match may take to come after its end: the server's reply comes within moments,
// so this is for one that never comes.
constexpr float kSettlementPatience = 10;

}  // namespace

FootballGame::FootballGame(SceneParts parts) : parts(std::move(parts)) {
  DependencyManager::Instance()->session = this;
  FirebaseUtils::runningMatch = this;

  // The player's number is not known yet, so StoreScores swaps the lists, which makes no
  // difference while both are empty. These scores and results live outside this object and would
  // otherwise carry over from the previous match.
  StoreScores({}, {});
  GamePlayData::PlayerTotalGoals = GamePlayData::OpponentTotalGoals = 0;
  GameModeData::bullsEyePosList.clear();
  LastMatch::GameResult = LastMatch::MatchXPDiff = LastMatch::turnCount = 0;
}

base::Ref<FootballGame> FootballGame::Current() {
  const auto scene = DependencyManager::Instance();
  return scene ? scene->session.As<FootballGame>() : base::Ref<FootballGame>();
}

// Sends to the match's room unless the zone is asked for. Without a live connection the message is
// dropped, not queued, and the caller is not told.
void FootballGame::SendMessage(std::string_view messageType, const IMessageBuilder auto& builder, To to) {
  // A player who has quit stays on the pitch until the lobby has let him in.
  if (!sfs || !sfs->IsConnected()) return;
  if (to == To::Zone) {
    sfs->Send(messageType, builder.Build());
  } else {
    sfs->SendToRoom(messageType, builder.Build());
  }
}

void FootballGame::InitGame(std::shared_ptr<wire::Client> connection) {
  sfs = std::move(connection);
  // Taken before listening starts, because receivers compare the server's player ids with it to
  // tell whose turn, goals and win they are reading.
  myPlayerID = sfs->MySelf().playerId;
  // The listener is in place before READY goes out, so the server's answer finds a receiver.
  sfs->onExtensionResponse.Add(this, &FootballGame::OnExtensionResponse);
  SendMessage(READY, StartReadyMessageBuilder{});
  // The wait for "start" is kept alive too: the server answers while the opponent is still loading, so only
  // a link that carries nothing any more goes unanswered.
  Ping::Instance()->StartPing();
}

void FootballGame::SendShoot(const StrikerInputValues& swipe) {
  PlayerShotInputData.SafeInvoke(swipe);
  records.strikerInputValues = swipe;
  // The round and turn come from the last switch of turn and are both 0 before the first one.
  SendMessage(STRIKER_RESPONSE,
              NetworkStrikerInputData{swipe, RoundCount(), TurnCount(), parts.specialShots->GetShots()});
}

void FootballGame::SendSave(const KeeperInputValues& swipe) {
  records.keeperInputValues = swipe;
  // The duration is that of the last shot PlayShot stored. An opponent's shot is stored as soon as
  // it arrives, so the keeper's swipe goes out with the duration of the shot he faces.
  SendMessage(KEEPER_RESPONSE,
              GenerateKeeperData{swipe, RoundCount(), TurnCount(), records.strikerOutputValues.shotDuration});
}

void FootballGame::SendKeeperMoved(int direction) {
  SendMessage(KEEPER_POS, KeeperMovedMessageBuilder{direction});
}

void FootballGame::SendChat(int id) { SendMessage(IN_GAME_CHAT, ChatMessageBuilder{id}); }

// Before the first turn there is no turn to name.
void FootballGame::SendAppPause() {
  if (switchTurnData) SendMessage(APP_PAUSED, AppPauseMessageBuilder{TurnCount()});
}

void FootballGame::SendAppResume() {
  if (switchTurnData) SendMessage(SYNC_TIME, AppResumeMessageBuilder{TurnCount()});
}

void FootballGame::EquipSpecialEffect(int shotType) {
  SendMessage(EQUIP_SPECIAL_EFFECT, SpecialEffectMessageBuilder{shotType});
}

void FootballGame::RequestPurchase(int shotType) {
  SendMessage(IN_GAME_CONSUMABLE_PURCHASE, PurchaseMessageBuilder{shotType});
}

void FootballGame::SendLevelAndBags() {
  // The builder reads the result given here and the stored goals, so both reports may only go out
  // once ReceiveEndGame has set them.
  SendMessage(UPDATE_DATA, SendLevelBagDataMessageBuilder{GameResult}, To::Zone);
}

void FootballGame::SendWinHistory() {
  SendMessage(USER_WIN_HISTORY, SendWinHistoryMessageBuilder{GameResult}, To::Zone);
}

void FootballGame::OnExtensionResponse(const wire::Extension& response) {
  const std::string& cmd = response.command;
  base::log::Debug("{}######", cmd);
  // These two replies call for no action here; without this line they would be logged as unknown
  // commands.
  if (cmd == SYNC_TIME || cmd == UPDATE_USER_WIN_HISTORY) return;
  if (cmd == PING) return Ping::Instance()->PingReceived(response.params);
  // A JsonError costs only the message that raised it: the error is logged and the next message is
  // handled as usual.
  try {
    commandProcessor.ProcessesCommand(cmd, response.params);
  } catch (const base::JsonError& error) {
    base::log::Error("Dropped a malformed \"{}\": {}", cmd, error.what());
  }
}

void FootballGame::ReceiveStartGame(const wire::Object& params) {
  GamePlayData::IsBotGame = params.GetBool(Tags::BOT_GAME);
  GamePlayData::IsMyTurn = params.GetInt(FIRST_STRIKER) == myPlayerID;
  T1SpeedValue = params.GetFloat(KEEPER_T_DASH);
  Ping::Instance()->StartPing();
}

void FootballGame::ReceiveSwitchTurn(const wire::Object& params) {
  // The turn is unpacked into a local and checked before it replaces the stored one, so a rejected
  // message leaves the previous turn, its scores and any held shot as they were.
  auto unpacked = Envelope::Unpack<SwitchTurn>(params, Tags::JSON);
  if (!unpacked.HasPlayableBallSpot()) throw wire::Error("the ball spot lies off the pitch");
  RequireSoundNumbers(unpacked);
  const SwitchTurn& turn = switchTurnData.emplace(std::move(unpacked));
  // A shot still waiting belongs to the turn that has just ended and must not start in the new
  // one.
  DropHeldShot();
  StoreScores(turn.firstPlayerScoreList, turn.secondPlayerScoreList);
  GameModeData::bullsEyePosList = turn.bullsEyePosList;
  GamePlayData::IsMyTurn = turn.turnId == myPlayerID;

  if (turn.decisiveShot) parts.hud->ShowIGC(FEEDBACKS::DECISIVE_SHOT);
  // With no time left in the message the hud keeps the figure it has.
  if (const auto seconds = turn.timeLeftInCurrentTurn / Constants::MILI; seconds > 0) {
    parts.hud->SetHealth(static_cast<float>(seconds));
  }
  // Called last, so that the controller finds the new turn, scores and striker already stored.
  GameManager::Instance()->SwitchTurn();
}

// Turns the server's order, first and second player, into own and opponent's goals. For player 2,
// lists {1,0} and {1,1} are swapped, so playerGoals becomes {1,1} and opponentGoals {1,0}. The
// lists are taken by value, which lets them be swapped and moved without touching the stored turn.
void FootballGame::StoreScores(std::vector<int> firstPlayer, std::vector<int> secondPlayer) const {
  if (myPlayerID != 1) firstPlayer.swap(secondPlayer);
  GamePlayData::playerGoals = std::move(firstPlayer);
  GamePlayData::opponentGoals = std::move(secondPlayer);
}

// An opponent's shot is played at once, while the player's own is held for kOwnShotDelay. The
// trajectory is checked first, so an unplayable one changes nothing.
void FootballGame::ReceiveStrikerResponse(const wire::Object& params) {
  const auto shot = ReadKeys<StrikerOutputValues>(params);
  if (!shot.IsPlayable()) throw wire::Error("no ball can fly this trajectory");
  // A reply without its special shots leaves those of the turn as they are.
  const bool namesShots = params.Contains(Tags::MOVE);
  if (!GamePlayData::IsMyTurn) return PlayShot(shot, namesShots);

  // A second reply within the delay replaces the first, along with any verdict that was waiting
  // for it.
  DropHeldShot();
  // The shot is captured by value because the message it was read from is gone by the time the
  // task runs.
  heldShot = engine::After(this, kOwnShotDelay, [this, shot, namesShots] {
    PlayShot(shot, namesShots);
    // The verdict has to follow PlayShot, which overwrites the whole stored trajectory, including
    // the ball position that Declare corrects. Taking it out of heldVerdict keeps it from being
    // declared again with a later shot.
    if (const auto verdict = std::exchange(heldVerdict, std::nullopt)) Declare(*verdict);
  });
}

void FootballGame::PlayShot(const StrikerOutputValues& shot, bool namesShots) {
  records.strikerOutputValues = shot;
  // Listeners hear only of the player's own shots; the opponent's reach the controller alone.
  if (GamePlayData::IsMyTurn) PlayerShotData.SafeInvoke(shot);
  if (namesShots) parts.specialShots->SetShots(shot.move);
  GameManager::Instance()->StrikerResponse();
}

// Shot and verdict are dropped together: a verdict left behind would be declared after the next
// held shot, which it does not judge.
void FootballGame::DropHeldShot() {
  heldShot.Stop();
  heldVerdict.reset();
}

// Declares the verdict now, or leaves it for the held shot. If the shot arrives at 0 s and the
// verdict at 0.3 s, the verdict waits and is declared at 0.5 s, right after the shot starts; one
// arriving at 0.7 s is declared directly.
void FootballGame::RecieveKeeperResponse(const wire::Object& params) {
  const Verdict verdict{ReadKeys<KeeperOutputValues>(params),
                        params.GetFloat(std::string(Tags::BALL_KEEPER_PLANE_POSITION) + Tags::X),
                        params.GetFloat(Tags::BOT_SAVE_RATIO)};
  if (heldShot.IsRunning()) {
    heldVerdict = verdict;
  } else {
    Declare(verdict);
  }
}

void FootballGame::Declare(const Verdict& verdict) {
  records.keeperOutputValues = verdict.save;
  // In the opponent's turn this player is the keeper, so the save is his own.
  if (!GamePlayData::IsMyTurn) PlayerSaveData.SafeInvoke(verdict.save);
  // Only the sideways part is replaced by the server's word; the rest of the stored trajectory
  // stays as PlayShot left it.
  records.strikerOutputValues.ballKeeperPlanePosition.x = verdict.ballFromKeeper;
  BotSaveRation = verdict.botSaveRatio;
  GameManager::Instance()->KeeperResponse();
}

void FootballGame::ReceieveTimeOut(const wire::Object&) { GameManager::Instance()->TimeOut(); }

void FootballGame::ReceiveEndGame(const wire::Object& params) {
  // The result is 0 until the match is decided, so a repeated end message neither sends the
  // reports nor starts the timer a second time.
  if (GameResult != 0) return;
  const bool won = params.GetInt(Tags::GAME_WON_BY_PLAYER_ID) == myPlayerID;
  const int firstGoals = params.GetInt(Tags::FIRST_PLAYER_GOALS);
  const int secondGoals = params.GetInt(Tags::SECOND_PLAYER_GOALS);
  StoreScores(params.GetInts(Tags::FIRST_PLAYER_SCORE), params.GetInts(Tags::SECOND_PLAYER_SCORE));
  // Totals come by player number, as the lists do: with 3 goals for the first player and 2 for the
  // second, player 2 stores 2 as his own and 3 as the opponent's.
  GamePlayData::PlayerTotalGoals = myPlayerID == 1 ? firstGoals : secondGoals;
  GamePlayData::OpponentTotalGoals = myPlayerID == 1 ? secondGoals : firstGoals;
  // 1 is a win and -1 a loss. It is set only after all the message's fields have been read, so an
  // end message that fails on one of them does not block a later one.
  LastMatch::GameResult = GameResult = won ? 1 : -1;
  LastMatch::turnCount = TurnCount();
  // The match is decided, so a shot still on hold must not start after it.
  DropHeldShot();

  if (won) parts.celebration->StartCelebratoryAnim();
  SendLevelAndBags();
  SendWinHistory();
  // Once the result is in, quitting no longer leads off the pitch: without its rewards the match still ends
  // after a while, as it does for an update that cannot be read, with nothing paid here. The server keeps its
  // own account, which the lobby login after the match brings back.
  engine::After(this, kSettlementPatience, [this] {
    // Shares its flag with ReceiveUpdateUserDetails: whichever comes first closes the match. An
    // update after 4 s makes this a no-op at 10 s, and one after 12 s is ignored.
    if (std::exchange(isSettled, true)) return;
    base::log::Error("No \"{}\" came in {} s of the end of the match", UPDATE_LEVEL_AND_BAGS,
                     kSettlementPatience);
    ApplySettlement({}, 0, 0);
    GameManager::Instance()->CallGameOver();
  });
  MatchTracker::LogNewMatchStatus(won ? MatchTracker::MatchStatus::WIN : MatchTracker::MatchStatus::LOSS);
  Ping::Instance()->EndPing();
  GamePlayData::IsBotGame = false;
}

void FootballGame::ReceiveUpdateUserDetails(const wire::Object& params) {
  // Set before anything is read, so a repeated or late update cannot pay twice or end the match
  // again.
  if (std::exchange(isSettled, true)) return;
  // An update that cannot be read pays nothing, but the match is over all the same: the result is in, so
  // quitting no longer leads off the pitch, and the player would be left there.
  try {
    const int levelUpGems = params.GetInt(DELTA_CASH), medals = params.GetInt(MEDALS_EARNED);
    // Both counts are checked before any of the update is applied.
    base::bounds::RequireSmallCount(DELTA_CASH, levelUpGems);
    base::bounds::RequireSmallCount(MEDALS_EARNED, medals);
    ApplySettlement(params.GetString(UPDATED_INFO_KEY_WISE), levelUpGems, medals);
  } catch (const std::runtime_error& error) {
    base::log::Error("Dropped a malformed \"{}\": {}", UPDATE_LEVEL_AND_BAGS, error.what());
    ApplySettlement({}, 0, 0);
  }
  // Outside the try block, so it is reached whether the update was applied or replaced by an empty
  // one.
  GameManager::Instance()->CallGameOver();
}

void FootballGame::ReceiveChat(const wire::Object& params) {
  parts.hud->SetOpponentChat(params.GetInt(CHAT_ID));
}

void FootballGame::ReceiveDailyChallenges(const wire::Object& params) {
  for (const auto& notice :
       Envelope::Parse<std::vector<ChallengeNotified>>(params, TO_BE_NOTIFIED_CHALLENGE_LIST)) {
    for (ChallengeObject& challenge : UIData::challengesObjectList) {
      if (challenge.challengeId != notice.challengeId) continue;
      // The inner max keeps the upper limit from falling below 0, since std::clamp is undefined
      // when its limits are crossed. With 5 parts a notice of 7 is stored as 5; with -1 parts the
      // result is 0.
      challenge.partCompleted = std::clamp(notice.partCompleted, 0, std::max(challenge.totalParts, 0));
      ChallengeNotificaiton::EnqueueInMatch(challenge);
    }
  }
}

void FootballGame::ReceiveSpecialEffect(const wire::Object& params) {
  const int effect = params.GetInt(SPECIAL_EFFECT_USED);
  if (effect == kNoEffect) return SpecialEffectRefused.SafeInvoke();
  SpecialEffectEquipped.SafeInvoke(static_cast<ShotType>(effect));
}

// Missing text and an empty list both end here without an event, so listeners are given at least
// one consumable.
void FootballGame::PurchaseResponse(const wire::Object& params) {
  const std::string json = params.GetString(UPDATED_CONSUMABLES);
  base::log::Debug("Updated Consumables are:\n{}", json);
  if (json.empty()) return base::log::Info("List Json is null or empty");

  const auto updated = base::FromJson<std::vector<GameplayConsumableObject>>(base::ParseJson(json));
  if (updated.empty()) return base::log::Info("List GameplayConsumableObject is null or empty");
  OnConsumablePurchaseComplete.SafeInvoke(updated);
}

void FootballGame::KeeperPositionUpdate(const wire::Object& params) {
  // KEEPER_POS names both the command and the field within it, the same way SendKeeperMoved writes
  // it.
  DependencyManager::Instance()->keeper->MoveKeeper(params.GetInt(KEEPER_POS));
}

// Gathers a snapshot from the current turn and the last stored swipe, shot and save. It can be
// asked for before the first turn, when a default SwitchTurn stands in for the missing one.
FirebaseUtils::MatchFacts FootballGame::GetMatchFacts() const {
  const SwitchTurn turn = switchTurnData.value_or(SwitchTurn{});
  FirebaseUtils::MatchFacts facts{
      .roundCount = turn.roundCount,
      .turnCount = turn.turnCount,
      .wind = turn.wind,
      .fog = turn.fogStatus,
      .ballPosition = BallSpot(),
      .stopperPositions = turn.stopperData.stoppersPos,
      .bullsEyePositions = turn.bullsEyePosList,
      .specialShotsInUse = parts.specialShots->GetShots(),
      .gaugeSpeed = static_cast<float>(StrikerShootSpeed::analyticsSpeed),
      .ballActualSpeed = records.strikerOutputValues.ballActualSpeed,
      .sidewaysAcceleration = records.strikerOutputValues.acceleration.x,
      .deltaX = records.strikerInputValues.deltaX,
      .ballCurvePoint = records.strikerInputValues.ballCurvePoint,
      .shotType = static_cast<int>(records.strikerInputValues.shotType),
      .keeperAnimIndex = static_cast<int>(records.keeperOutputValues.animIndex),
      .keeperSwipe = records.keeperOutputValues.swipe,
      .isBotGame = turn.isBotGame,
      .botSaveRatio = BotSaveRation,
      .gameResult = GameResult,
  };
  // Activated moves are listed as available and those still to be bought as unavailable; a move
  // with another status appears in neither list.
  for (const GameplayConsumableObject& move : turn.availableMoves) {
    using enum ConsumableStatus;
    if (move.status == ACTIVATED) facts.availableConsumables.push_back(move.consumableId);
    if (move.status == PURCHASE_AVAILABLE) facts.unavailableConsumables.push_back(move.consumableId);
  }
  return facts;
}

}  // namespace GamePlay
