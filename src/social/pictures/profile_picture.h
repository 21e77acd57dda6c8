#pragma once

#include "engine/assets/picture.h"
#include "platform/pictures/picture_services.h"

// The form in which the players' pictures travel.
namespace ProfilePicture {

inline constexpr int kMaxSide = 256;
inline constexpr int kJpegQuality = 75;

inline base::Bytes Encode(const engine::Picture& picture) {
  return picture.EncodeJpeg(kMaxSide, kJpegQuality);
}

// Empty when the download failed or is no usable picture; its `error` then says why.
inline engine::Picture Decode(platform::Download& download) {
  if (!download.bytes) return {};
  const auto picture = engine::Picture::Decode(*download.bytes);
  if (!picture) download.error = "the picture is damaged or too big";
  return picture;
}

}  // namespace ProfilePicture
