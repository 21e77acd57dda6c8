#pragma once

#include "net/requests/processing.h"

// Builds the requests about friends, rematches and the player's availability.
class FriendsRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Reads the replies and the pushes about friends and friendly challenges.
class FriendsResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};
