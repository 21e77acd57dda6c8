#pragma once

#include "base/event.h"
#include "net/requests/processing.h"

// Unlocking a bag's timer, readying a bag at once (for gems or a rewarded ad), and opening a ready bag, whose
// cards the server draws. One object serves both directions. The requests read
// DataManager::UIData::bagOperationData.
class BagLobbyRequestHandler final : public IProcessing {
 public:
  void SendRequest(std::string_view request) override;
  void ReceiveResponse(const wire::Object& data, std::string_view response) override;

  // Each is raised with the reply's result once what it brought is stored, a refusal included: the home
  // screen's bag row listens while it is shown, and redraws itself from the profile.
  static inline base::Event<bool> bagUnlockResponse;
  static inline base::Event<bool> bagReadyResponse;
  // The profile has been replaced; the opened bag's cards are in playerDetails.bagDetails.cards.
  static inline base::Event<bool> bagOpenResponse;
};
