#pragma once

#include "net/requests/processing.h"

// Asks for what a session needs: the profile, the catalogue of outfits, the season and the league.
class LoginRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Stores the profile, the catalogue of outfits, the season and the league.
class LoginResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};
