#include "engine/canvas/sprite_painter.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QThreadPool>
#include <atomic>
#include <future>
#include <map>

#include "engine/internal/picture_data.h"

namespace engine::internal {
namespace {

constexpr qsizetype kKeptBytes = 6 << 20;
// Phones have four to eight cores; the window's thread keeps one.
constexpr int kMostWorkers = 3;

std::atomic<int> paintCount = 0;

// `paint`'s picture is `data`, which the caller keeps alive.
QImage PaintOn(PictureData& data, const SpritePaint& paint) {
  ++paintCount;
  const QSize whole = paint.crop
                          ? data.NaturalSize().scaled(paint.pixels, Qt::KeepAspectRatioByExpanding).toSize()
                          : paint.pixels;
  const QSize spare = (whole - paint.pixels) / 2;
  QImage image = data.Render(whole, {QPoint(spare.width(), spare.height()), paint.pixels});
  if (paint.cornerRadius <= 0) return image;

  QImage rounded(paint.pixels, image.format());
  rounded.fill(Qt::transparent);
  QPainter painter(&rounded);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(image);
  painter.drawRoundedRect(rounded.rect(), paint.cornerRadius, paint.cornerRadius);
  return rounded;
}

struct Underway {
  // Holds the picture until it is painted, so that it is never released on a worker.
  Picture picture;
  std::shared_future<QImage> image;
};

struct Painter {
  Painter() { workers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostWorkers)); }
  ~Painter() { workers.waitForDone(); }

  // What has been painted moves into `kept`, which holds no more than it may.
  void Collect() {
    std::erase_if(underway, [&](auto& entry) {
      if (entry.second.image.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
      Keep(entry.first, entry.second.image.get());
      return true;
    });
  }

  void Keep(const QString& key, const QImage& image) {
    kept.insert(key, new QImage(image), image.sizeInBytes());
  }

  QThreadPool workers;
  QCache<QString, QImage> kept{kKeptBytes};
  std::map<QString, Underway> underway;
};

// Made with the application's first painting and gone with the application, once its workers are done.
Painter& ThePainter() {
  static Painter* painter = nullptr;
  if (!painter) {
    painter = new Painter;
    qAddPostRoutine([] { delete std::exchange(painter, nullptr); });
  }
  return *painter;
}

}  // namespace

QString SpritePaint::Key() const {
  return QString::fromStdString(
      fmt::format("{} {}x{} {} {}", picture.Key(), pixels.width(), pixels.height(), crop, cornerRadius));
}

namespace sprite_painter {

QImage PaintNow(const SpritePaint& paint) { return PaintOn(paint.picture.Data(), paint); }

int PaintCount() { return paintCount; }

void Prepare(const SpritePaint& paint) {
  Painter& painter = ThePainter();
  painter.Collect();
  const QString key = paint.Key();
  if (painter.kept.contains(key) || painter.underway.contains(key)) return;

  auto promise = std::make_shared<std::promise<QImage>>();
  painter.underway[key] = {paint.picture, promise->get_future().share()};
  // The worker reaches the picture only through the entry above, which outlives the painting.
  PictureData* const data = &paint.picture.Data();
  SpritePaint borrowed = paint;
  borrowed.picture = {};
  painter.workers.start([promise, borrowed, data] {
    try {
      promise->set_value(PaintOn(*data, borrowed));
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  });
}

QImage Take(const SpritePaint& paint) {
  Painter& painter = ThePainter();
  const QString key = paint.Key();
  if (const auto found = painter.underway.find(key); found != painter.underway.end()) {
    const QImage image = found->second.image.get();
    painter.underway.erase(found);
    painter.Keep(key, image);
    return image;
  }
  painter.Collect();
  if (const QImage* kept = painter.kept.object(key)) return *kept;
  QImage image = PaintNow(paint);
  painter.Keep(key, image);
  return image;
}

}  // namespace sprite_painter

}  // namespace engine::internal
