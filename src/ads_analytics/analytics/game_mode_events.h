#pragma once

// The analytics events of the panel on which game modes are ticked.
namespace FirebaseUtilsUI::GameModeEvents {

void GameModeButtonClicked();
// On closing the panel: the ticks as they were when it opened, and as they are now.
void GameModeTickEvent();
void GameModeInfoButtonEvent(int modeName);

}  // namespace FirebaseUtilsUI::GameModeEvents
