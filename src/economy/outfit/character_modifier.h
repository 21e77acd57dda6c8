#pragma once

#include <map>

#include "core/records/outfit.h"
#include "engine/character/character_animator.h"
#include "engine/character/skinned_mesh.h"
#include "engine/world/material.h"

// The numbers are those of the profile's kit type.
enum class ModelState { MALE, FEMALE };

// Dresses a footballer from item ids: in the local player's looks and kit or, by turns, in the opponent's.
class CharacterModifier : public engine::Behaviour {
 public:
  enum class PlayerState { KEEPER, STRIKER };

  // As the scene and the turn call for.
  void SetCharacter();
  // As whoever has this character's role in the turn.
  void SetMaterials();
  void SetPlayerMaterial();
  void SetOpponentMaterial();
  // For a caller that knows the kind of scene.
  void AwakeGameplay() { SetMaterials(); }
  void AwakePractice() { SetPlayerMaterial(); }
  void AwakeSimulation() { SetPlayerMaterial(); }

  // Shows the man's or the woman's body. False, with nothing changed, for any other value.
  bool UpdateModel(ModelState state);
  // Puts on one item. A model is dropped while another one is still loading.
  void UpdateAsset(const std::string& uid);

  static const PlayerKitAttributes& GetPlayerKitAttributes(int model);
  engine::Ref<engine::CharacterAnimator> GetAnimator() const { return animator; }
  engine::Node GetCharacterTransform() const { return characterTransform; }

 private:
  void OnCreate() override { SetCharacter(); }
  void OnEnable() override;
  void OnDisable() override;

  void LoadOutfit(const std::string& uid);
  void LoadSkin(const std::string& uid);
  void ApplySkin(const std::string& uid, const engine::Picture& texture);
  void LoadHair(const std::string& uid);
  void ShowHair(const engine::Object& hair);
  void CountFinishedAsset();
  void ShowBody(bool shown) const;

  const PlayerState playerState = Field("playerState");
  const bool takesTurns = Field("takesTurns");
  const engine::Ref<engine::CharacterAnimator> animator = Field("animator");
  const engine::Node characterTransform = Field("characterTransform");
  const engine::Node meshes = Field("meshes");
  const engine::Node hairParent = Field("hairParent");
  const engine::SkinnedMesh bodyMesh = Field("bodyMesh");
  const engine::Material skin = Field("skin");
  const std::string bumpMap = Field("bumpMap");

  // By model id.
  std::map<std::string, engine::Object> hairModelDict;
  std::map<std::string, engine::Picture> skinTextureDict;
  engine::Object currentHair;
  int loadingAssets = 0;
};
