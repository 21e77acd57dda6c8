#pragma once

#include <vector>

// The state of the match in progress.
namespace DataManager::GamePlayData {

inline bool IsMyTurn = false;  // The local player is the striker.
inline bool IsBotGame = false;
inline bool ShowMyKeeperMovement = false;

// One entry for each turn as the striker: 1 for a goal, else 0.
inline std::vector<int> playerGoals;
inline std::vector<int> opponentGoals;

// Set when the match ends.
inline int PlayerTotalGoals = 0;
inline int OpponentTotalGoals = 0;

}  // namespace DataManager::GamePlayData
