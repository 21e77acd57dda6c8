#pragma once

#include <map>
#include <memory>

#include "base/files.h"
#include "engine/assets/picture.h"
#include "platform/pictures/picture_services.h"

class QNetworkAccessManager;

namespace platform {

// Keeps the pictures as files of one folder, which the games of a machine share as players share the bucket.
class LocalPictureStorage final : public PictureStorage {
 public:
  // What the bucket holds under a key before anybody has uploaded to it; mostly an empty picture.
  using Stock = std::function<engine::Picture(const std::string& key)>;

  // Pictures stored in `former`, where an install kept them for itself, are still found there.
  explicit LocalPictureStorage(base::Path folder, Stock stock = {}, base::Path former = {})
      : folder(std::move(folder)), former(std::move(former)), stock(std::move(stock)) {}

  // Refuses what is too big to be a profile picture.
  void Put(const std::string& key, base::Bytes bytes, std::function<void(Upload)> done) override;
  void Get(const std::string& key, std::function<void(Download)> done) override;
  void Remove(const std::string& key, std::function<void(bool)> done) override;

  Responder responder;

 private:
  base::Path folder, former;
  Stock stock;
};

// Checks that the bytes are a picture. It cannot judge what the picture shows, and so finds in every one the
// labels that it has been told to.
class LocalPictureModeration final : public PictureModeration {
 public:
  void DetectLabels(base::Bytes jpeg, float minConfidence,
                    std::function<void(std::optional<Labels>)> done) override;

  std::map<std::string, float> confidenceByLabel;
  Responder responder;
};

// Downloads with Qt's HTTP client.
class HttpPictures final : public WebPictures {
 public:
  HttpPictures();
  ~HttpPictures() override;

  void Get(const std::string& url, const std::string& accessToken,
           std::function<void(Download)> done) override;

  Responder responder;

 private:
  void Deliver(Download download, std::function<void(Download)> done);

  std::unique_ptr<QNetworkAccessManager> network;  // Made for the first download, as it is slow to start.
};

}  // namespace platform
