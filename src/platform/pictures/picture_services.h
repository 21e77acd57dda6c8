#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/service.h"

namespace platform {

// The outcome of a download: its bytes, or why there are none.
struct Download {
  std::optional<base::Bytes> bytes;
  std::string error;
};

// The bucket that holds the players' pictures. A key is a name, never a path.
class PictureStorage : public Service {
 public:
  enum class Upload { Stored, Refused, Unreachable };

  virtual void Put(const std::string& key, base::Bytes bytes, std::function<void(Upload)> done) = 0;
  virtual void Get(const std::string& key, std::function<void(Download)> done) = 0;
  // `done` hears whether the bucket holds nothing under the key any more.
  virtual void Remove(const std::string& key, std::function<void(bool removed)> done) = 0;
};

// The service that looks for offensive content in a picture.
class PictureModeration : public Service {
 public:
  using Labels = std::vector<std::string>;

  // What it finds with at least that confidence, in percent; nothing when the check could not be made.
  virtual void DetectLabels(base::Bytes jpeg, float minConfidence,
                            std::function<void(std::optional<Labels>)> done) = 0;
};

// Pictures on the web.
class WebPictures : public Service {
 public:
  // Only over HTTP and HTTPS. A token is added to this one request, and appears in no error.
  virtual void Get(const std::string& url, const std::string& accessToken,
                   std::function<void(Download)> done) = 0;
};

}  // namespace platform
