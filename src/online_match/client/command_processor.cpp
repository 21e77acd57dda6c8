/*
 * Looks up a command's name in a fixed table and calls the matching receiver of the match client
 * with the message's fields. It catches nothing, so what a receiver throws reaches the caller.
 */
#include "online_match/client/command_processor.h"

#include <map>

#include "core/records/protocol/match_protocol.h"
#include "core/records/protocol/network_constants.h"
#include "online_match/client/football_game.h"

namespace GamePlay {

void CommandProcessor::ProcessesCommand(std::string_view cmd, const wire::Object& params) const {
  using namespace NetworkConstants;
  using ICommand = void (FootballGame::*)(const wire::Object&);
  // Built once, on the first command, and shared by later calls. The entries name private methods,
  // which the friend declaration in FootballGame permits. A new command needs an entry here,
  // unless OnExtensionResponse deals with it before this lookup.
  static const std::map<std::string_view, ICommand> commandMap{
      {START, &FootballGame::ReceiveStartGame},
      {SWITCH_TURN, &FootballGame::ReceiveSwitchTurn},
      {STRIKER_RESPONSE, &FootballGame::ReceiveStrikerResponse},
      {KEEPER_RESPONSE, &FootballGame::RecieveKeeperResponse},
      {GAME_END, &FootballGame::ReceiveEndGame},
      {TIMEOUT, &FootballGame::ReceieveTimeOut},
      {UPDATE_LEVEL_AND_BAGS, &FootballGame::ReceiveUpdateUserDetails},
      {IN_GAME_CHAT, &FootballGame::ReceiveChat},
      {NOTIFY_DAILY_CHALLENGES, &FootballGame::ReceiveDailyChallenges},
      {EQUIP_SPECIAL_EFFECT, &FootballGame::ReceiveSpecialEffect},
      {IN_GAME_CONSUMABLE_PURCHASE, &FootballGame::PurchaseResponse},
      {KEEPER_POS, &FootballGame::KeeperPositionUpdate},
  };

  const auto command = commandMap.find(cmd);
  if (command == commandMap.end()) return base::log::Error("UnRecogonized Command => {}", cmd);
  (game.*command->second)(params);
}

}  // namespace GamePlay
