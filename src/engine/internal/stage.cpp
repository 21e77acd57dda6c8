/*
 * Builds the one window and fills it from the template Qml/Engine/Stage, whose objects named
 * "view" and "canvas" become the 3D view and the 2D layer. The constructor publishes the stage,
 * registers the C++ types, prepares the QML engine and only then compiles the template, since each
 * step relies on those before it. Afterwards resizing the window refits the canvas, and listeners
 * to the scale are told.
 */
#include "engine/internal/stage.h"

#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include <QQmlComponent>
#include <QSGTextureProvider>

#include "base/qt_strings.h"
#include "engine/assets/asset_index.h"
#include "engine/canvas/screen.h"
#include "engine/world/quick/still_world.h"

namespace engine {

using internal::Stage;

namespace {

// Set for the lifetime of the Stage; outside it, Get throws.
Stage* stage = nullptr;

void ReportWarnings(const QList<QQmlError>& warnings) {
  for (const QQmlError& warning : warnings)
    base::log::Write(base::log::Level::Fault, warning.toString().toStdString());
}

// The runtime paces the frames. Waiting for the display's refresh as well would halve a rate that just misses
// it.
void SwitchVerticalSyncOff(QWindow& window) {
  // The format is read when the native window is created, so this must happen before the window is
  // first shown.
  QSurfaceFormat format = window.requestedFormat();
  format.setSwapInterval(0);
  window.setFormat(format);
}

}  // namespace

Stage::Stage(QSize size) {
  // First, so that items made while the template is created can already call Get.
  stage = this;
  RegisterQmlTypes();
  qml.addImportPath(base::ToQString(std::filesystem::canonical(base::AssetsFolder() / "qml").native()));
  qml.setOutputWarningsToStandardError(false);
  QObject::connect(&qml, &QQmlEngine::warnings, ReportWarnings);

  root.reset(qobject_cast<QQuickItem*>(Compile("Qml/Engine/Stage").create()));
  root->setParentItem(window.contentItem());
  view = root->findChild<QQuick3DViewport*>("view");
  canvas = root->findChild<QQuickItem*>("canvas");

  window.setColor(root->property("color").value<QColor>());
  window.setMinimumSize(QSize(195, 422));
  window.resize(size);
  SwitchVerticalSyncOff(window);
  still = std::make_unique<StillWorld>(window, *root, *view);
  // The pass that smooths the world's edges samples its picture between pixels, and the view hands out a
  // new texture now and then.
  std::vector<QQuick3DViewport*> views{view};
  filteredPictures.resize(views.size());
  // The direct connection runs the lambda inside the signal, before the frame is drawn. With
  // `root` as context, the connection ends when the root item does.
  QObject::connect(
      &window, &QQuickWindow::beforeRendering, root.get(),
      [this, views] {
        for (std::size_t i = 0; i < views.size(); ++i) {
          QSGTextureProvider* const picture = views[i] ? views[i]->textureProvider() : nullptr;
          if (!picture) continue;
          const auto filter = [picture] {
            if (QSGTexture* const texture = picture->texture()) texture->setFiltering(QSGTexture::Linear);
          };
          // Hooks a provider up once, not on every frame. The stored QPointer turns null when its
          // provider dies, so a new provider at the same address is still noticed.
          if (std::exchange(filteredPictures[i], picture) != picture)
            QObject::connect(picture, &QSGTextureProvider::textureChanged, picture, filter,
                             Qt::DirectConnection);
          // The signal tells only of later textures, so the present one is set here.
          filter();
        }
      },
      Qt::DirectConnection);
  FitCanvas();
  QObject::connect(&window, &QWindow::widthChanged, root.get(), [this] { FitCanvas(); });
  QObject::connect(&window, &QWindow::heightChanged, root.get(), [this] { FitCanvas(); });
}

Stage::~Stage() {
  // Destroyed by hand so that Get still works meanwhile; as a plain member it would go after
  // `stage` is cleared.
  still.reset();
  stage = nullptr;
}

Stage& Stage::Get() {
  if (!stage) throw std::logic_error("The engine is not running");
  return *stage;
}

void Stage::FitCanvas() {
  const QSizeF size = window.size();
  const qreal scale = std::min(size.width() / kCanvasReference.x, size.height() / kCanvasReference.y);
  root->setSize(size);
  canvas->setScale(scale);
  canvas->setSize(size / scale);
  pixelsPerUnit = scale * window.effectiveDevicePixelRatio();
  scaleChanged.SafeInvoke();
}

QQmlComponent& Stage::Compile(std::string_view key) {
  const base::Path file = RequireAsset(AssetKind::Template, key);
  // A component that failed to compile stays in the map too, so asking again throws the same error
  // without compiling again.
  auto& component = components[file];
  if (!component)
    component = std::make_unique<QQmlComponent>(&qml, QUrl::fromLocalFile(base::ToQString(file.native())));
  if (!component->isReady()) throw std::runtime_error(component->errorString().trimmed().toStdString());
  return *component;
}

// Runs now the polish step that Qt would otherwise leave until just before the next frame, so
// sizes can be read straight away.
void Stage::LayOut() { QQuickWindowPrivate::get(&window)->polishItems(); }

Vec2 ScreenSize() { return Vec2(Stage::Get().Window().width(), Stage::Get().Window().height()); }
Vec2 CanvasSize() { return Vec2(Stage::Get().Canvas().width(), Stage::Get().Canvas().height()); }

}  // namespace engine
