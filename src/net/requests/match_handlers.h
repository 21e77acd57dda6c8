#pragma once

#include "net/requests/processing.h"

// Asks which game modes are open.
class GameModeRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Stores which game modes are open.
class GameModeResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};

// Leaves the game room, before the client returns to the lobby zone.
class ReLoginLobbyRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Tells the lobby that a match is over, so that a bot opponent may ask to be friends.
class GameEndRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
};

// Hears that the lobby knows of the end of a match.
class GameEndResponseHandler final : public IProcessing {
 public:
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;
};
