#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/math.h"
#include "base/ref.h"

namespace engine {

namespace internal {
class PictureData;
}

// A drawing or a bitmap, for sprites and textures. Copies share it; an empty one is false.
class Picture {
 public:
  Picture() = default;

  // Empty when there is no such asset. Nothing is read until the picture is drawn.
  static Picture Load(std::string_view key);
  // Calls back on a later frame, unless the owner is gone.
  static void LoadAsync(const base::Tracked* owner, std::string_view key,
                        std::function<void(Picture)> loaded);
  // A JPEG or PNG from outside. Empty when it is neither, or more than 4096 pixels wide or high.
  static Picture Decode(base::ByteView bytes);
  // The centred square of a JPEG or PNG, `side` pixels a side. Only that square is decoded, so however long
  // the picture, no more than the square is held. Empty when it is no such picture.
  static Picture DecodeSquare(base::ByteView bytes, int side);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Picture&) const = default;

  // What a template's `sprite` takes to show this picture; Load finds it by that while a copy exists.
  std::string Key() const;
  Vec2 Size() const;
  // Scaled down, if need be, to at most `maxSide` pixels a side.
  base::Bytes EncodeJpeg(int maxSide, int quality) const;

  // For the engine's own use.
  internal::PictureData& Data() const;

 private:
  explicit Picture(std::shared_ptr<internal::PictureData> data) : data(std::move(data)) {}

  std::shared_ptr<internal::PictureData> data;
};

}  // namespace engine
