#pragma once

#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickWindow>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "base/files.h"

class QQmlComponent;
class QQuick3DViewport;
class QQuickItem;

namespace engine::internal {

class StillWorld;

// The window and what fills it: the 3D view that all scenes share, and over it the canvas.
class Stage {
 public:
  explicit Stage(QSize size);
  ~Stage();

  static Stage& Get();

  QQmlEngine& Qml() { return qml; }
  QQuickWindow& Window() { return window; }
  QQuick3DViewport& View() { return *view; }
  QQuickItem& Canvas() { return *canvas; }

  // Device pixels to a canvas unit.
  qreal PixelsPerUnit() const { return pixelsPerUnit; }
  base::Event<>& ScaleChanged() { return scaleChanged; }

  // Compiles a template once. Throws when it is missing or has errors.
  QQmlComponent& Compile(std::string_view key);
  // Brings rows, columns and layouts up to date.
  void LayOut();

 private:
  void FitCanvas();

  base::Event<> scaleChanged;
  QQmlEngine qml;
  QQuickWindow window;
  std::map<base::Path, std::unique_ptr<QQmlComponent>> components;
  std::unique_ptr<QQuickItem> root;
  QQuick3DViewport* view = nullptr;
  QQuickItem* canvas = nullptr;
  std::unique_ptr<StillWorld> still;
  std::vector<QPointer<const QObject>> filteredPictures;
  qreal pixelsPerUnit = 1;
};

// Makes the engine's C++ items known to templates, in the module Engine.
void RegisterQmlTypes();

}  // namespace engine::internal
