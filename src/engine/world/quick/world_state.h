#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>

namespace engine::internal {

// The QML singleton WorldState: what all surfaces and the view need to know.
class WorldState : public QObject {
  Q_OBJECT
  Q_PROPERTY(int qualityLevel MEMBER qualityLevel NOTIFY qualityLevelChanged)
  Q_PROPERTY(bool fog MEMBER fog NOTIFY fogChanged)
  Q_PROPERTY(float time MEMBER time NOTIFY timeChanged)
  Q_PROPERTY(float lensScale MEMBER lensScale NOTIFY lensScaleChanged)

 public:
  static WorldState& Get();

  // The file of a picture asset. A key that has none is an error of the template that asks.
  Q_INVOKABLE QUrl pictureUrl(const QString& key);
  // The key of the language on show's own version of a picture (engine::LocalisePicture).
  Q_INVOKABLE QString localisedPicture(const QString& key);

  int qualityLevel = 2;
  bool fog = false;
  // The world's clock (engine::WorldTime), for shaders; it only runs while a camera draws.
  float time = 0;
  // The view's vertical scale, 1 / tan(half its field of view), for shaders that size things by the screen.
  float lensScale = 1;

 Q_SIGNALS:
  void qualityLevelChanged();
  void fogChanged();
  void timeChanged();
  void lensScaleChanged();
};

// Makes the C++ parts of the module World known to templates.
void RegisterWorldTypes();

}  // namespace engine::internal
