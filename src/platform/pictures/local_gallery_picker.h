#pragma once

#include <vector>

#include "base/files.h"
#include "platform/pictures/gallery_picker.h"

namespace platform {

// A sheet of the JPEG and PNG files in the player's pictures folder and in the data folder's gallery, the
// newest first.
class LocalGalleryPicker final : public GalleryPicker {
 public:
  explicit LocalGalleryPicker(std::vector<base::Path> folders) : folders(std::move(folders)) {}

  void PickImage(std::function<void(Download)> done) override;

  std::vector<base::Path> Pictures() const;
  // What the sheet gives for a file; the player is told when it cannot be read.
  static Download Read(const base::Path& file);
  // From the header alone.
  static bool IsReadable(const base::Path& file);

  Responder responder;

 private:
  std::vector<base::Path> folders;
};

}  // namespace platform
