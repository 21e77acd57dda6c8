#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/sprite_atlas_manager.h"
#include "engine/behaviour.h"

// Gives the Sprite that it sits on a picture from an atlas, and slices the picture if it has a border.
class AtlasManager : public engine::Behaviour {
 public:
  // AUTOMATIC is the atlas of the scene on show.
  enum class AtlasType { AUTOMATIC, HOME, CHALLENGES, SOCIAL, LEADERBOARD };

  // From the home atlas, or else from that of the challenges.
  static engine::Picture GetHomeSprite(std::string_view name);

 private:
  void OnCreate() override;
  // Nothing in a scene without an atlas, where the image keeps its picture.
  std::optional<AtlasSprite> FindSprite() const;

  AtlasType atlasSource = Field("atlas").Or(AtlasType::AUTOMATIC);
  std::string spriteName = Field("spriteName");
};
