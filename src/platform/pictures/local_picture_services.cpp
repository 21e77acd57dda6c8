/*
 * Provides picture storage in files, a label check with preset answers, and downloads over HTTP.
 * Each operation answers through its class's responder, whose flag can turn the outcome into a
 * failure, even for a download that has already arrived. The size limit is shared by uploads,
 * stored files and downloads.
 */
#include "platform/pictures/local_picture_services.h"

#include <QtCore/QUrlQuery>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#include "base/log.h"
#include "base/qt_strings.h"
#include "engine/assets/picture.h"
#include "platform/named_files.h"

namespace platform {
namespace {

// 4,194,304 bytes; a picture of exactly this size is still accepted.
constexpr std::int64_t kMaxPictureBytes = 4 << 20;
constexpr int kStockSide = 256, kStockQuality = 92;
constexpr int kTimeoutMilliseconds = 15'000;

Download Failure(std::string why) { return {.error = std::move(why)}; }

Download ReadPicture(const base::Path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return Failure("there is no such picture");
  if (size > kMaxPictureBytes) return Failure("the picture is too big");
  const auto content = base::ReadFile(file);
  if (!content) return Failure("the picture cannot be read");
  return {base::Bytes(content->begin(), content->end())};
}

}  // namespace

void LocalPictureStorage::Put(const std::string& key, base::Bytes bytes, std::function<void(Upload)> done) {
  // The path is worked out now and the bytes are moved in, so the answer needs nothing from this
  // object later.
  responder.Respond([file = FileNamed(folder, key), bytes = std::move(bytes),
                     done = std::move(done)](bool succeeds) {
    if (!succeeds) return done(Upload::Unreachable);
    // The size is tested first, so an oversized picture leaves the stored one untouched. A failed
    // write is reported as Refused too.
    const bool stored = std::ssize(bytes) <= kMaxPictureBytes && base::WriteFile(file, base::AsText(bytes));
    done(stored ? Upload::Stored : Upload::Refused);
  });
}

void LocalPictureStorage::Get(const std::string& key, std::function<void(Download)> done) {
  responder.Respond([this, key, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done(Failure("the storage cannot be reached"));
    Download uploaded = ReadPicture(FileNamed(folder, key));
    // The places are tried in order: the shared folder, the former one, then the stock. Any
    // failure moves on to the next, not just a missing file. If none has a picture, the caller
    // gets the error of the last file tried.
    if (!uploaded.bytes && !former.empty()) uploaded = ReadPicture(FileNamed(former, key));
    const engine::Picture stocked = !uploaded.bytes && stock ? stock(key) : engine::Picture();
    done(stocked ? Download{stocked.EncodeJpeg(kStockSide, kStockQuality)} : uploaded);
  });
}

void LocalPictureStorage::Remove(const std::string& key, std::function<void(bool)> done) {
  responder.Respond([this, key, done = std::move(done)](bool succeeds) {
    if (!succeeds) return done(false);
    bool removed = true;
    // Both places are cleared, or Get would go on finding the copy in the former folder. A failure
    // in one does not keep the other from being tried.
    for (const base::Path& place : {folder, former}) {
      if (place.empty()) continue;
      std::error_code error;
      // Removing a file that does not exist sets no error, so an unknown key counts as removed.
      std::filesystem::remove(FileNamed(place, key), error);
      removed = removed && !error;
    }
    done(removed);
  });
}

void LocalPictureModeration::DetectLabels(base::Bytes jpeg, float minConfidence,
                                          std::function<void(std::optional<Labels>)> done) {
  responder.Respond([this, jpeg = std::move(jpeg), minConfidence, done = std::move(done)](bool succeeds) {
    // No value means that the check was not made, while an empty list means that it found nothing.
    // Callers must keep the two apart.
    if (!succeeds || !engine::Picture::Decode(jpeg)) return done(std::nullopt);
    Labels labels;
    for (const auto& [label, confidence] : confidenceByLabel) {
      // With labels at 80 and 40 and a minimum of 50, only the first is reported; a confidence
      // equal to the minimum counts.
      if (confidence >= minConfidence) labels.push_back(label);
    }
    done(std::move(labels));
  });
}

// Defined here, where QNetworkAccessManager is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
HttpPictures::HttpPictures() = default;
HttpPictures::~HttpPictures() = default;

void HttpPictures::Get(const std::string& url, const std::string& accessToken,
                       std::function<void(Download)> done) {
  QUrl address(base::ToQString(url));
  if (address.scheme() != "http" && address.scheme() != "https") {
    return Deliver(Failure("that is no web address"), std::move(done));
  }
  if (!accessToken.empty()) {
    QUrlQuery query(address);
    // Encoded beforehand, because QUrlQuery leaves a plus sign as it is and many servers read that
    // as a space. Parameters already in the address are kept.
    query.addQueryItem("access_token", QUrl::toPercentEncoding(base::ToQString(accessToken)));
    address.setQuery(query);
  }
  if (!network) network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest request(address);
  // Limits the time without any data moving, not the whole download, so a slow but steady one can
  // take longer.
  request.setTransferTimeout(kTimeoutMilliseconds);
  QNetworkReply* const reply = network->get(request);

  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
    // Aborting makes the reply finish with an error, so the handler below still gives the one
    // answer.
    if (received > kMaxPictureBytes) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, done = std::move(done)] {
    // Deferred, since a reply must not be deleted inside a handler of its own signal.
    reply->deleteLater();
    // Qt's own description of an error quotes the address, and with it the token.
    if (reply->error()) return Deliver(Failure(fmt::format("network error {}", int{reply->error()})), done);
    const QByteArray body = reply->readAll();
    Deliver({base::Bytes(body.begin(), body.end())}, done);
  });
}

void HttpPictures::Deliver(Download download, std::function<void(Download)> done) {
  responder.Respond([download = std::move(download), done = std::move(done)](bool succeeds) {
    done(succeeds ? download : Failure("there is no connection"));
  });
}

}  // namespace platform
