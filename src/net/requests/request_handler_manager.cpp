/*
 * Finds the family of a request or a reply by its name and passes the call to that family's
 * handler. One table pairs each list of names with a handler for either direction; the handlers
 * are created on first use and then kept. Replies also run inside a try block that turns malformed
 * data into a logged false.
 */
#include "net/requests/request_handler_manager.h"

#include <algorithm>
#include <span>

#include "base/record.h"
#include "core/records/request_names.h"
#include "net/requests/bag_lobby_request_handler.h"
#include "net/requests/challenges_handlers.h"
#include "net/requests/friends_handlers.h"
#include "net/requests/login_handlers.h"
#include "net/requests/match_handlers.h"
#include "net/requests/shop_handlers.h"
#include "net/requests/ui_lobby_request_handler.h"

namespace RequestHandlerManager {
namespace {

// Holds one object per handler type, so a class that the table names for both directions, such as
// UILobbyRequestHandler, can keep state from request to reply.
template <class Handler>
IProcessing& Slot() {
  static Handler handler;
  return handler;
}

struct Route {
  std::span<const std::string_view> names;
  IProcessing& (*requests)();
  IProcessing& (*replies)();  // Null where replies are not read.
};

constexpr Route kRoutes[] = {
    {UIConstants::LoginRequests, Slot<LoginRequestHandler>, Slot<LoginResponseHandler>},
    {UIConstants::FriendRequests, Slot<FriendsRequestHandler>, Slot<FriendsResponseHandler>},
    {UIConstants::UIRequests, Slot<UILobbyRequestHandler>, Slot<UILobbyRequestHandler>},
    {UIConstants::BagRequests, Slot<BagLobbyRequestHandler>, Slot<BagLobbyRequestHandler>},
    {UIConstants::reloginRequest, Slot<ReLoginLobbyRequestHandler>, nullptr},
    {UIConstants::ChallengesRequests, Slot<ChallengesRequestHandler>, Slot<ChallengesResponseHandler>},
    {UIConstants::ShopRequests, Slot<ShopRequestHandler>, Slot<ShopResponseHandler>},
    {UIConstants::GameModeRequests, Slot<GameModeRequestHandler>, Slot<GameModeResponseHandler>},
    {UIConstants::GameEndRequest, Slot<GameEndRequestHandler>, Slot<GameEndResponseHandler>},
};

// The first list with the name wins, so a name repeated on a later list never reaches that family.
const Route* FindRoute(std::string_view name) {
  for (const Route& route : kRoutes) {
    if (std::ranges::count(route.names, name) > 0) return &route;
  }
  return nullptr;
}

bool Drop(std::string_view response, const std::exception& error) {
  base::log::Error("Dropped the reply \"{}\": {}", response, error.what());
  return false;
}

}  // namespace

void SendRequest(std::string_view request) {
  if (const Route* route = FindRoute(request)) route->requests().SendRequest(request);
}

// An unknown name, or a family without a reply handler, gives true: a reply that nobody reads is
// not malformed. Exceptions other than the two caught here, such as the std::logic_error from
// IProcessing, pass on to the caller.
bool ResponseReceived(const wire::Object& data, std::string_view response) {
  const Route* route = FindRoute(response);
  try {
    if (route && route->replies) route->replies().ReceiveResponse(data, response);
    return true;
  } catch (const wire::Error& error) {
    return Drop(response, error);
  } catch (const base::JsonError& error) {
    return Drop(response, error);
  }
}

}  // namespace RequestHandlerManager
