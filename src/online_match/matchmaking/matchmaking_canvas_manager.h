#pragma once

#include "engine/behaviour.h"
#include "engine/canvas/widgets.h"
#include "online_match/matchmaking/attribute_comparison.h"
#include "online_match/matchmaking/coins.h"
#include "online_match/matchmaking/game_mode_matchmaking_panel.h"
#include "online_match/matchmaking/player_match_making.h"
#include "online_match/matchmaking/queue_timer.h"
#include "online_match/matchmaking/sequence_animation.h"

namespace MatchMaking {

// Runs the matchmaking scene: starts the search, and presents the opponent when there is one.
class CanvasManager : public engine::Behaviour {
 public:
  // The session holds the pairing by now.
  void OpponentFound();

 private:
  void OnStart() override;

  engine::Ref<Coins> coins = Field("coins");
  engine::Ref<PlayerMatchMaking> player = Field("player");
  engine::Ref<PlayerMatchMaking> opponent = Field("opponent");
  engine::Ref<SequenceAnimation> sequence = Field("sequence");
  engine::Ref<AttributeManagerMatchMaking> attributeManager = Field("attributeManager");
  engine::Ref<QueueTimer> queueTimer = Field("queueTimer");
  engine::Ref<GameModeMatchmakingPanel> gameModeMatchmakingPanel = Field("gameModeMatchmakingPanel");
  engine::Text title = Field("title");
};

}  // namespace MatchMaking
