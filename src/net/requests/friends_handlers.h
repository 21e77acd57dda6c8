#pragma once

#include "net/requests/processing.h"

class ProfileManager;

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

// Hands another player's card ("null" for a deleted profile) to the popup that asked for it, once it is read
// and checked. A card for another player than the one the popup shows came after it had moved on to him, and
// is dropped. A reply without a card changes nothing.
void ReceiveProfileCard(const wire::Object& data, ProfileManager* popup);
