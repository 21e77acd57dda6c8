#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"

class AttributeManagerMatchMaking;
class Coins;
class GameModeMatchmakingPanel;
class PlayerMatchMaking;
class QueueTimer;
class SequenceAnimation;

namespace MatchMaking {

// Runs the matchmaking scene: starts the search, and presents the opponent when there is one.
class CanvasManager : public engine::Behaviour {
 public:
  CanvasManager();

  // The session holds the pairing by now.
  void OpponentFound();

 private:
  void OnStart() override;

  engine::Ref<Coins> coins;
  engine::Ref<PlayerMatchMaking> player;
  engine::Ref<PlayerMatchMaking> opponent;
  engine::Ref<SequenceAnimation> sequence;
  engine::Ref<AttributeManagerMatchMaking> attributeManager;
  engine::Ref<QueueTimer> queueTimer;
  engine::Ref<GameModeMatchmakingPanel> gameModeMatchmakingPanel;
  engine::Text title = Field("title");
};

}  // namespace MatchMaking
