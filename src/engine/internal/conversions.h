#pragma once

#include <QtCore/QPointF>
#include <QtGui/QColor>
#include <QtGui/QQuaternion>
#include <QtGui/QVector3D>

#include "base/math.h"
#include "base/qt_strings.h"

// The one place where the game's axes meet Qt's. The game's world is left-handed and Qt's is right-handed, so
// z is mirrored; the game's canvas runs upwards and Qt's downwards, so y is.
namespace engine::internal {

using base::ToQString;

inline QVector3D ToQt(Vec3 point) { return {point.x, point.y, -point.z}; }
inline Vec3 FromQt(QVector3D point) { return {point.x(), point.y(), -point.z()}; }

inline QQuaternion ToQt(Quat turn) { return {turn.w, -turn.x, -turn.y, turn.z}; }
inline Quat FromQt(QQuaternion turn) { return {turn.scalar(), -turn.x(), -turn.y(), turn.z()}; }

// Sizes and scales have no direction to mirror.
inline QVector3D SizeToQt(Vec3 size) { return {size.x, size.y, size.z}; }
inline Vec3 SizeFromQt(QVector3D size) { return {size.x(), size.y(), size.z()}; }

// `height` is where the game's y of 0 lies in Qt's coordinates; leave it out for an offset.
inline QPointF ToQt(Vec2 point, double height = 0) { return {point.x, height - point.y}; }
inline Vec2 FromQt(QPointF point, double height = 0) { return Vec2(point.x(), height - point.y()); }

inline QColor ToQt(Color color) {
  return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}
inline Color FromQt(const QColor& color) {
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace engine::internal
