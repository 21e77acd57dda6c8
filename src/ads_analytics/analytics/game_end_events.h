#pragma once

#include <string_view>

// The analytics events of a match's end and of the result screen. A positive `result` is a win.
namespace FirebaseUtils {

void CheckGameEndedEvent(int result);
// Sent only for a win.
void CoinChangeGameEnd(int result);
void CheckXPIncreased(int xp);
void GameForfeitEvent(int userScore, int oppScore, std::string_view oppID, std::string_view userID,
                      std::string_view roomName);
void GameEndChatCommunication(int chatType);
void GameEndAddFriend();
// `action` is 1 when the opponent accepted, 0 when the time ran out.
void RematchSendRequest(std::string_view userId, std::string_view userName, int action);

}  // namespace FirebaseUtils

namespace FirebaseUtilsUI::GameEndEvents {

// Despite its name, this reports the home button.
void RematchButtonClicked();
void LevelUpEvent();

}  // namespace FirebaseUtilsUI::GameEndEvents
