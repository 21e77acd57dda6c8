#include "engine/canvas/sprite_item.h"

#include <QQmlInfo>

#include "engine/canvas/sprite_node.h"
#include "engine/canvas/sprite_painter.h"
#include "engine/canvas/widgets.h"
#include "engine/internal/picture_data.h"
#include "engine/internal/stage.h"

namespace engine::internal {
namespace {

// Sizes are rounded up in steps of about a tenth, so a sprite that grows is not rendered anew at every frame.
int PixelsFor(qreal units) {
  constexpr int kStepsPerDoubling = 8;
  constexpr qreal kLargest = 2048;
  const qreal pixels = std::clamp(units * Stage::Get().PixelsPerUnit(), 1.0, kLargest);
  return qRound(std::exp2(std::ceil(std::log2(pixels) * kStepsPerDoubling) / kStepsPerDoubling));
}

QRectF CentredIn(const QRectF& box, QSizeF size) {
  return {box.center() - QPointF(size.width(), size.height()) / 2, size};
}

}  // namespace

SpriteItem::SpriteItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &SpriteItem::spriteChanged, &SpriteItem::LoadPicture);
  connect(this, &SpriteItem::lookChanged, &SpriteItem::Redraw);
  connect(this, &SpriteItem::visibleChanged, this, &SpriteItem::Redraw);
  Stage::Get().ScaleChanged().Add(this, &SpriteItem::Redraw);
}

// The base item still says that it is no longer visible while it is being destroyed, once this part of it has
// gone: a sprite destroyed while on show would redraw a half-destroyed object.
SpriteItem::~SpriteItem() { disconnect(this, &QQuickItem::visibleChanged, this, &SpriteItem::Redraw); }

void SpriteItem::LoadPicture() {
  picture = Picture::Load(sprite.toStdString());
  if (picture) {
    setImplicitSize(picture.Size().x, picture.Size().y);
  } else if (!sprite.isEmpty()) {
    qmlWarning(this) << "There is no picture " << sprite;
  }
  Redraw();
}

void SpriteItem::Redraw() {
  update();
  polish();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Redraw();
}

QRectF SpriteItem::FilledPart(const QRectF& box) const {
  const QSizeF hidden = box.size() * (1 - std::clamp(fillAmount, 0.0, 1.0));
  if (fill == Horizontal)
    return clockwise ? box.adjusted(0, 0, -hidden.width(), 0) : box.adjusted(hidden.width(), 0, 0, 0);
  if (fill == Vertical)
    return clockwise ? box.adjusted(0, hidden.height(), 0, 0) : box.adjusted(0, 0, 0, -hidden.height());
  return box;
}

std::optional<SpriteItem::Shown> SpriteItem::WhatIsShown() const {
  const QSizeF natural = picture ? picture.Data().NaturalSize() : size();
  if (size().isEmpty() || natural.isEmpty() || !isVisible() || (!picture && !sprite.isEmpty()))
    return std::nullopt;

  Shown shown;
  shown.box = fit ? CentredIn(boundingRect(), natural.scaled(size(), Qt::KeepAspectRatio)) : boundingRect();
  // The size of the picture as it is rendered, and its borders at that size.
  shown.source = shown.box.size();
  shown.border = QSizeF(slice, sliceY < 0 ? slice : sliceY);
  if (slice > 0) {
    const qreal zoom = shown.border.height() == 0 ? height() / natural.height() : 1;
    shown.source = natural * zoom;
    shown.border *= zoom;
  }
  const QSize pixels(PixelsFor(shown.source.width()), PixelsFor(shown.source.height()));
  shown.look = {picture, pixels, color, crop, qRound(radius * pixels.width() / shown.source.width())};
  return shown;
}

// Runs for every changed sprite before any is drawn, so that their pictures are painted side by side.
void SpriteItem::updatePolish() {
  if (const auto shown = WhatIsShown(); shown && picture) sprite_painter::Prepare(shown->look.Paint());
}

QSGNode* SpriteItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const auto shown = WhatIsShown();
  if (!shown) {
    delete old;
    return nullptr;
  }
  auto* const node = old ? static_cast<SpriteNode*>(old) : new SpriteNode;
  node->SetLook(*window(), shown->look);
  if (fill == Radial) {
    node->ShowSector(shown->box, std::clamp(fillAmount, 0.0, 1.0), clockwise);
  } else {
    node->ShowSlices(shown->box, shown->source, shown->border, FilledPart(shown->box));
  }
  return node;
}

}  // namespace engine::internal

namespace engine {

void PaintAhead(std::string_view picture, Vec2 size, Filling filling) {
  const Picture found = Picture::Load(picture);
  if (!found || size.x <= 0 || size.y <= 0) return;
  using namespace internal;
  // The same paint as a SpriteItem of that size asks for (see WhatIsShown), so that it finds this one.
  QSizeF box(size.x, size.y);
  if (filling == Filling::Fit) box = found.Data().NaturalSize().scaled(box, Qt::KeepAspectRatio);
  if (box.isEmpty()) return;
  sprite_painter::Prepare(
      {found, QSize(PixelsFor(box.width()), PixelsFor(box.height())), filling == Filling::Crop, 0});
}

}  // namespace engine
