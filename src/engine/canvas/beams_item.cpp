#include "engine/canvas/beams_item.h"

#include <QtQuick/QSGGeometryNode>
#include <QtQuick/QSGVertexColorMaterial>
#include <array>
#include <numbers>
#include <vector>

#include "engine/internal/stage.h"

namespace engine::internal {
namespace {

constexpr int kBeams = 12;
// Half of a beam's width, as an angle.
constexpr double kHalfWidth = 7.0 * std::numbers::pi / 180;
// How bright a beam is at its root, half way out and at its tip.
constexpr std::array kBrightness{0.9, 0.35, 0.0};
// The soft border along each side of a beam, in pixels, which keeps its edges from stair-stepping.
constexpr double kBorderPixels = 1.2;

using Point = QSGGeometry::ColoredPoint2D;

class Shape {
 public:
  Shape(const QColor& color, QSizeF size, double border) : color(color), size(size), border(border) {}

  std::vector<Point> Beams() {
    for (int beam = 0; beam < kBeams; ++beam) AddBeam(2 * std::numbers::pi * beam / kBeams);
    return std::move(points);
  }

 private:
  // On a circle that fills the item: `angle` runs clockwise from straight up, and `reach` from the middle (0)
  // to the edge (1).
  QPointF At(double angle, double reach) const {
    return {size.width() / 2 * (1 + reach * std::sin(angle)),
            size.height() / 2 * (1 - reach * std::cos(angle))};
  }

  Point Coloured(QPointF at, double brightness) const {
    const double alpha = color.alphaF() * brightness;
    const auto channel = [&](double value) {
      return static_cast<unsigned char>(qRound(255 * value * alpha));
    };
    return {static_cast<float>(at.x()), static_cast<float>(at.y()), channel(color.redF()),
            channel(color.greenF()),    channel(color.blueF()),     channel(1)};
  }

  void Triangle(const Point& a, const Point& b, const Point& c) { points.insert(points.end(), {a, b, c}); }

  void AddBeam(double axis) {
    // Each side from the root out, and the same moved outwards by the border, where the beam has faded away.
    std::array<std::array<Point, 3>, 2> side{};
    std::array<std::array<Point, 3>, 2> outside{};
    for (int which = 0; which < 2; ++which) {
      const double angle = axis + (which == 0 ? -kHalfWidth : kHalfWidth);
      const QPointF root = At(angle, 0);
      const QPointF along = At(angle, 1) - root;
      QPointF away = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y());
      if (QPointF::dotProduct(away, At(axis, 1) - At(angle, 1)) > 0) away = -away;
      for (std::size_t step = 0; step < kBrightness.size(); ++step) {
        const QPointF at = At(angle, step / 2.0);
        side[which][step] = Coloured(at, kBrightness[step]);
        outside[which][step] = Coloured(at + away * border, 0);
      }
    }
    const auto& [left, right] = side;
    Triangle(left[0], right[1], left[1]);
    Triangle(left[1], right[1], left[2]);
    Triangle(left[2], right[1], right[2]);
    for (int which = 0; which < 2; ++which) {
      for (std::size_t step = 0; step + 1 < kBrightness.size(); ++step) {
        Triangle(side[which][step], outside[which][step], side[which][step + 1]);
        Triangle(outside[which][step], outside[which][step + 1], side[which][step + 1]);
      }
    }
  }

  QColor color;
  QSizeF size;
  double border;
  std::vector<Point> points;
};

}  // namespace

BeamsItem::BeamsItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &BeamsItem::lookChanged, &BeamsItem::update);
  Stage::Get().ScaleChanged().Add(this, &BeamsItem::update);
}

void BeamsItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

QSGNode* BeamsItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (size().isEmpty() || color.alpha() == 0) {
    delete old;
    return nullptr;
  }
  auto* node = static_cast<QSGGeometryNode*>(old);
  if (!node) {
    node = new QSGGeometryNode;
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    node->setFlag(QSGNode::OwnsGeometry);
  }
  const std::vector<Point> points =
      Shape(color, size(), kBorderPixels / Stage::Get().PixelsPerUnit()).Beams();
  auto* geometry =
      new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), static_cast<int>(points.size()));
  geometry->setDrawingMode(QSGGeometry::DrawTriangles);
  std::copy(points.begin(), points.end(), geometry->vertexDataAsColoredPoint2D());
  node->setGeometry(geometry);
  node->markDirty(QSGNode::DirtyGeometry);
  return node;
}

}  // namespace engine::internal
