#pragma once

#include "net/requests/processing.h"

// The traffic of the home screens, in both directions: coins, upgrades, practice, notifications and rewards.
class UILobbyRequestHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
  void SendRequest(std::string_view request) override;
};
