#pragma once

#include <optional>

#include "core/records/friends.h"
#include "engine/canvas/widgets.h"
#include "online_match/chat/chat_selection_manager.h"

// The last opponent's entry in the player's list of friends.
std::optional<FriendInfo> OpponentAsFriend();

// The rematch button after a friendly match. For half a minute it offers a rematch, or accepts the one that
// the opponent has offered; then it goes.
class RematchLogic : public engine::Behaviour {
 public:
  // Present only while the button is on show.
  static inline engine::Ref<RematchLogic> Instance;

  void SetRematch();
  // The opponent has offered a rematch.
  void OnRequestReceived();
  // The opponent cannot play.
  void RejectRequest();
  // Whether this player's offer stands on the server: from its passing on until it is taken up, or lapses
  // with the button.
  void SetOfferStanding(bool stands);

 private:
  enum class State { Waiting, Offered, Challenged, Accepted };

  void OnCreate() override;
  void OnDestroy() override;

  engine::Routine CountDown();
  void OnClick();
  void OnRequestInitiated();
  void OnRequestAccepted();
  void Enter(State next);

  const engine::Button rematchButton = Field("rematchButton");
  const engine::Text label = Field("label");
  const engine::Ref<ChatSelectionManager> chatSelectionManager = Field("chatSelectionManager");

  State state = State::Waiting;
  // Whom this player has sent an offer.
  std::optional<FriendInfo> opponentFriendInfo;
  bool isOfferStanding = false;
};
