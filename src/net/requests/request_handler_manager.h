#pragma once

#include <string_view>

#include "core/records/protocol/network_constants.h"

namespace wire {
class Object;
}

// Routes lobby traffic to its family by name. A name that is on none of the routing lists is dropped.
namespace RequestHandlerManager {

// First set whatever the request reads from DataManager::UIData.
void SendRequest(std::string_view request);

// False when the reply is malformed: it is then logged, and has changed nothing.
bool ResponseReceived(const wire::Object& data, std::string_view response);

}  // namespace RequestHandlerManager
