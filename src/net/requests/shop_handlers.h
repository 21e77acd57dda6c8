#pragma once

#include "net/requests/processing.h"

// Asks for the shop's catalogue and its offers.
class ShopRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Stores the shop's catalogue and its offers.
class ShopResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};
