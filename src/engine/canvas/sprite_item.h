#pragma once

#include <QtQuick/QQuickItem>

#include <optional>

#include "base/ref.h"
#include "engine/canvas/sprite_node.h"

namespace engine::internal {

// The QML type Sprite: a picture by its asset key, tinted by `color`; without a key, a rectangle of that
// colour. Drawings are rendered at the size at which they are shown.
class SpriteItem : public QQuickItem, public base::Tracked {
  Q_OBJECT
  Q_PROPERTY(QString sprite MEMBER sprite NOTIFY spriteChanged)
  Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
  // Keep the picture's shape, inside the item (`fit`) or covering it (`crop`), instead of stretching it.
  Q_PROPERTY(bool fit MEMBER fit NOTIFY lookChanged)
  Q_PROPERTY(bool crop MEMBER crop NOTIFY lookChanged)
  // Rounds the picture's corners.
  Q_PROPERTY(qreal radius MEMBER radius NOTIFY lookChanged)
  // A border of this width keeps its size while the middle stretches. `sliceY` gives the top and bottom
  // another one; with 0 the picture scales to the item's height and only its ends keep their shape.
  Q_PROPERTY(qreal slice MEMBER slice NOTIFY lookChanged)
  Q_PROPERTY(qreal sliceY MEMBER sliceY NOTIFY lookChanged)
  // Shows only a share: from the left, from the bottom, or round from the top. `clockwise: false` reverses
  // any of the three.
  Q_PROPERTY(Fill fill MEMBER fill NOTIFY lookChanged)
  Q_PROPERTY(qreal fillAmount MEMBER fillAmount NOTIFY lookChanged)
  Q_PROPERTY(bool clockwise MEMBER clockwise NOTIFY lookChanged)

 public:
  enum Fill { Whole, Horizontal, Vertical, Radial };
  Q_ENUM(Fill)

  explicit SpriteItem(QQuickItem* parent = nullptr);
  ~SpriteItem() override;

 Q_SIGNALS:
  void spriteChanged();
  void lookChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  void updatePolish() override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  // Where and how the picture is drawn; nothing when it is not.
  struct Shown {
    QRectF box;
    QSizeF source, border;
    SpriteNode::Look look;
  };

  void LoadPicture();
  void Redraw();
  std::optional<Shown> WhatIsShown() const;
  QRectF FilledPart(const QRectF& box) const;

  QString sprite;
  QColor color = Qt::white;
  bool fit = false;
  bool crop = false;
  qreal radius = 0;
  qreal slice = 0;
  qreal sliceY = -1;
  Fill fill = Whole;
  qreal fillAmount = 1;
  bool clockwise = true;

  Picture picture;
};

}  // namespace engine::internal
