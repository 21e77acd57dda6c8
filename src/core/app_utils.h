#pragma once

namespace Utils {

// Starts the game over, from its first scene and with a new login.
void GameRestartOnConnectionLost();
// Reports the answer to analytics. Without a connection it also shows the loading screen's no-internet panel.
bool InternetAvailabe();

}  // namespace Utils
