#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/utils/singleton.h"
#include "engine/assets/picture.h"

// A picture of an atlas; false when there is none.
struct AtlasSprite {
  engine::Picture picture;
  // How much of each edge keeps its size when the picture is stretched; 0 for a picture without a border.
  float border = 0;

  explicit operator bool() const { return static_cast<bool>(picture); }
};

// A named set of sprites: the pictures of the folder Sprites/Atlases/<name>.
struct SpriteAtlas {
  struct Border {
    std::string sprite;
    float width = 0;
    RECORD_FIELDS(sprite, width)
  };

  std::string name;
  std::vector<Border> borders;
  RECORD_FIELDS(name, borders)
};

// Hands out sprites by the name of their atlas and their own.
class SpriteAtlasManager : public Singleton<SpriteAtlasManager> {
 public:
  // An unknown atlas logs a warning; an unknown sprite does not.
  AtlasSprite GetSprite(std::string_view atlasName, std::string_view spriteName) const;

 private:
  std::vector<SpriteAtlas> spriteAtlases = Field("spriteAtlas");
};
