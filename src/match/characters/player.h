#pragma once

#include "engine/character/character_animator.h"
#include "match/characters/character_state.h"

class GameManager;

// The parameters of the characters' animators.
namespace AnimationParams {
inline constexpr char SHOOT_ANIM[] = "Shoot";
inline constexpr char JUMP_ANIM[] = "Jump";
inline constexpr char RESET_ANIM[] = "Reset";
inline constexpr char MIRROR_ANIM[] = "Mirror";
inline constexpr char MOVE_ANIM[] = "Move";
inline constexpr char SWITCH_ANIM[] = "Switch";
}  // namespace AnimationParams

// What the striker and the keeper have in common.
class Player : public SceneObjectController {
 public:
  // Waits for the local player's swipe, if this character is his in this turn.
  virtual void SetInputState() = 0;
  virtual void ReceivedKeeperResponse() = 0;
  virtual void SetIdle() { stateManager.IdleState(); }

  engine::Ref<engine::CharacterAnimator> GetAnimator() const;
  using SceneObjectController::GetNode;

 protected:
  void OnDisable() override;
  // Goes idle when the app is paused, and shows the marker while the player in goal has a bad connection.
  void FollowConnection(GameManager& manager);
  // Upright, whatever the height of the point.
  void Face(Vec3 point) const;

  CharacterStateManager stateManager{GetObject()};
  engine::Object inputCanvas = Field("inputCanvas");

 private:
  void LowNetworkPlayer(bool connected);
  void LowNetworkOpponent(bool connected);
  void HideLowNetwork() { lowNetwork.SetActive(false); }

  engine::Object lowNetwork = Field("lowNetwork");
};
