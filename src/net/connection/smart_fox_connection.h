#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "wire/client.h"

// Holds the one live connection to the game server: to the lobby zone, or to the game zone around a match.
namespace SmartFoxConnection {

// How the server is reached. The program sets it before the first scene.
using Dialer = std::function<std::unique_ptr<wire::Transport>()>;
void SetDialer(Dialer dialer);

// Starts to connect a new client. The game has one at a time, so the one opened before it is flushed and
// closed, without any event. The caller pumps the new one, and makes it the live connection once it has
// connected.
std::shared_ptr<wire::Client> Open(std::string zone);

// Null before the first connection and after a lost one.
const std::shared_ptr<wire::Client>& Connection();
void SetConnection(std::shared_ptr<wire::Client> client);
bool IsConfiguredFor(std::string_view zone);

// On the live connection; without one, the request is dropped with a warning.
void Send(std::string_view command, wire::Object params = {});
void SendToRoom(std::string_view command, wire::Object params = {});

// Closes and forgets everything, before the program ends.
void Shutdown();

}  // namespace SmartFoxConnection
