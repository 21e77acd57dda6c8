/*
 * Puts a picture on its own image once, at creation, so a later change of scene does not alter it.
 * The atlas is either the configured one or, for AUTOMATIC, the one that belongs to the scene
 * manager's active scene. Lookups go through SpriteAtlasManager, whose instance must exist by
 * then.
 */
#include "core/services/atlas_manager.h"

#include "core/scenes/game_scene_manager.h"
#include "engine/canvas/widgets.h"

REGISTER_BEHAVIOUR(AtlasManager);

namespace {

AtlasSprite GetSprite(std::string_view atlas, std::string_view name) {
  return SpriteAtlasManager::Instance()->GetSprite(atlas, name);
}

// The home atlas wins when both hold the name. The second lookup is returned as it comes, so the
// result can still be false.
AtlasSprite FindHomeSprite(std::string_view name) {
  if (AtlasSprite sprite = GetSprite("Home", name)) return sprite;
  base::log::Debug("sprite is null {}", name);
  return GetSprite("Challenges", name);
}

}  // namespace

engine::Picture AtlasManager::GetHomeSprite(std::string_view name) { return FindHomeSprite(name).picture; }

void AtlasManager::OnCreate() {
  if (!SpriteAtlasManager::Instance()) return;
  const auto sprite = FindSprite();
  // No value means that no atlas applies. A sprite that was looked up and not found does have a
  // value: it goes on to SetPicture, and only its border is skipped.
  if (!sprite) return;

  const auto image = GetObject().As<engine::Image>();
  image.SetPicture(sprite->picture);
  // A slice or a fill set on the image itself takes precedence: the atlas's border is used only
  // while both are 0.
  const bool isPlain = image.Property("slice").As<float>() == 0 && image.Property("fill").As<int>() == 0;
  if (*sprite && isPlain) image.Set("slice", sprite->border);
}

std::optional<AtlasSprite> AtlasManager::FindSprite() const {
  switch (atlasSource) {
    case AtlasType::HOME: return GetSprite("Home", spriteName);
    case AtlasType::CHALLENGES: return GetSprite("Challenges", spriteName);
    case AtlasType::SOCIAL: return GetSprite("Social", spriteName);
    case AtlasType::LEADERBOARD: return GetSprite("Leaderboard", spriteName);
    case AtlasType::AUTOMATIC: break;
  }
  if (!GameSceneManager::Instance()) return std::nullopt;
  using enum GameSceneManager::Scenes;
  // ActiveScene changes as soon as a switch is asked for, so objects created while the new scene
  // loads already get that scene's atlas.
  switch (GameSceneManager::Instance()->ActiveScene) {
    case BOOTSTRAP:
    case LOADING: return GetSprite("Loading", spriteName);
    // Unlike an explicit HOME, this falls back to the challenges atlas.
    case GAME_START: return FindHomeSprite(spriteName);
    case MATCH_MAKING: return GetSprite("Matchmaking", spriteName);
    case GAME_PLAY: return GetSprite("Gameplay", spriteName);
    case GAME_END: return GetSprite("GameEnd", spriteName);
    default: return std::nullopt;
  }
}
