/*
 * Tracks the client opened last and the one that is live, which differ while a new client is still
 * connecting. Open closes the former and dials anew; the caller passes the connected client to
 * SetConnection, and the send functions use it from then on.
 */
#include "net/connection/smart_fox_connection.h"

#include "base/log.h"

namespace SmartFoxConnection {
namespace {

Dialer dial;
// Weak, because a client that is still connecting belongs to the caller of Open; once dropped,
// there is nothing left to close.
std::weak_ptr<wire::Client> lastOpened;
std::shared_ptr<wire::Client> live;

void CloseLastOpened() {
  if (const auto client = lastOpened.lock()) client->Close();
}

bool CanSend(std::string_view command) {
  if (!live) base::log::Warning("There is no connection: \"{}\" was not sent", command);
  return live != nullptr;
}

}  // namespace

void SetDialer(Dialer dialer) { dial = std::move(dialer); }

std::shared_ptr<wire::Client> Open(std::string zone) {
  if (!dial) throw std::logic_error("No game server has been set");
  // This may be the live client, which stays in live until SetConnection replaces it.
  CloseLastOpened();
  auto client = wire::Client::Connect(dial(), std::move(zone));
  lastOpened = client;
  return client;
}

const std::shared_ptr<wire::Client>& Connection() { return live; }

void SetConnection(std::shared_ptr<wire::Client> client) { live = std::move(client); }

bool IsConfiguredFor(std::string_view zone) { return live && live->ConfiguredZone() == zone; }

void Send(std::string_view command, wire::Object params) {
  if (CanSend(command)) live->Send(command, std::move(params));
}

void SendToRoom(std::string_view command, wire::Object params) {
  if (CanSend(command)) live->SendToRoom(command, std::move(params));
}

void Shutdown() {
  CloseLastOpened();
  live.reset();
  dial = nullptr;
}

}  // namespace SmartFoxConnection
