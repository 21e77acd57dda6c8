#pragma once

#include <functional>

#include "platform/pictures/picture_services.h"
#include "platform/service.h"

namespace platform {

// The device's picture gallery.
class GalleryPicker : public Service {
 public:
  // The encoded picture that the player chose; an error when it cannot be read, and neither when he chose
  // none. A picture comes only when it is a JPEG or PNG whose header the game can read.
  virtual void PickImage(std::function<void(Download)> done) = 0;
};

}  // namespace platform
