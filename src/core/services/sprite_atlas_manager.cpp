/*
 * Finds an atlas by name, then loads the sprite's picture from that atlas's folder and pairs it
 * with the border width listed for it.
 */
#include "core/services/sprite_atlas_manager.h"

REGISTER_BEHAVIOUR(SpriteAtlasManager);

AtlasSprite SpriteAtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
  const auto atlas = std::ranges::find(spriteAtlases, atlasName, &SpriteAtlas::name);
  if (atlas == spriteAtlases.end()) {
    base::log::Warning("Sprite atlas not found: {}", atlasName);
    return {};
  }
  // A sprite missing from the border list is no error: it gets 0, and the loaded picture alone
  // tells whether the sprite exists.
  const auto border = std::ranges::find(atlas->borders, spriteName, &SpriteAtlas::Border::sprite);
  return {.picture = engine::Picture::Load(fmt::format("Sprites/Atlases/{}/{}", atlasName, spriteName)),
          .border = border == atlas->borders.end() ? 0 : border->width};
}
