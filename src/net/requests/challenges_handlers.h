#pragma once

#include "net/requests/processing.h"

// Asks for the bag that an achievement has earned.
class ChallengesRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Stores what the bag of an achievement has changed.
class ChallengesResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};
