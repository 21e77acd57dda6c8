#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/files.h"
#include "support/game/driven_server.h"
#include "support/game/game_driver.h"

// Ways from a fresh start to the home screen. Each ends once home is shown and its data has arrived.

// Through the name entry, as a new player does it.
void ReachHomeAsNewPlayer(GameDriver& game, std::string_view name = "Robin");

// The same in a process of its own, against the server program that keeps its data in `serverData`, the
// game's in `gameData`, and `then` plays on from home. Returns the id that the server gave the player.
std::string ReachHomeAsNewPlayerOverTcp(const base::Path& gameData, const base::Path& serverData,
                                        std::string_view name, const std::function<void(GameDriver&)>& then);

// As a player whom the server knows already, by the name of Robin and as `edit` makes him. Call it before the
// first frame.
void ReachHome(GameDriver& game, const std::function<void(server::Player&)>& edit = {});
// Its first half, for tests of what happens on the way.
void SignUp(GameDriver& game, const std::function<void(server::Player&)>& edit = {});
inline constexpr char kKnownUserId[] = "Known0player0of0the0test0bed";

// From wherever the game is on its way there.
void WaitForHome(GameDriver& game);

// What the server holds about the signed-in player.
UserDetails ProfileOnServer(GameDriver& game);
