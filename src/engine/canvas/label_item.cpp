/*
 * Lays out rich text in a TextBlock, shrinks it to fit the item and paints it into an image that
 * one scene graph node shows. A new key passes through Translate into the text, a new text or
 * style through Rebuild, which makes a new block, and a new size through Fit alone, which breaks
 * the lines again and finds the shrink. Fit and changes of look raise `content`, by which
 * updatePaintNode tells whether the picture on its node is out of date. Layout waits until the
 * component is complete, so properties set one by one at creation do not each cost a layout.
 */
#include "engine/canvas/label_item.h"

#include <QSGImageNode>
#include <QScopedValueRollback>
#include <numbers>

#include "base/qt_strings.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/text_block.h"
#include "engine/internal/stage.h"

namespace engine::internal {
namespace {

constexpr qreal kNoLimit = 100'000;
constexpr qreal kShrinkStep = 0.94;
constexpr qreal kSmallestWrappedShrink = 0.4;

// The share of the free space that goes before the text: 0 for left or top, 1 for right or bottom,
// otherwise 0.5. One function serves both axes because Qt's horizontal and vertical flags are
// different bits.
qreal Fraction(int alignment) {
  if (alignment & (Qt::AlignLeft | Qt::AlignTop)) return 0;
  return alignment & (Qt::AlignRight | Qt::AlignBottom) ? 1 : 0.5;
}

QImage Blank(QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The shape of `image`, grown by `radius` pixels, in one colour.
QImage Silhouette(const QImage& image, qreal radius, const QColor& color) {
  QImage shape = image;
  QPainter painter(&shape);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Copies of the image are stamped in a circle around it: 8 of them, 45 degrees apart, below 2.5
  // pixels, and 16 for wider rims, where the gaps between copies would be larger. Without a radius
  // the shape is the image itself.
  const int steps = radius <= 0 ? 0 : radius < 2.5 ? 8 : 16;
  for (int step = 0; step < steps; ++step) {
    const qreal angle = 2 * std::numbers::pi * step / steps;
    painter.drawImage(QPointF(std::cos(angle), std::sin(angle)) * radius, image);
  }
  // SourceIn keeps the coverage of what has been stamped and replaces its colours, so soft edges
  // stay soft.
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(shape.rect(), color);
  return shape;
}

}  // namespace

LabelItem::LabelItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &LabelItem::keyChanged, &LabelItem::Translate);
  connect(this, &LabelItem::textChanged, &LabelItem::Rebuild);
  connect(this, &LabelItem::styleChanged, &LabelItem::Rebuild);
  // Colours and alignment do not move line breaks, so the picture is marked as stale without a new
  // layout.
  connect(this, &LabelItem::lookChanged, [this] {
    ++content;
    update();
  });
  // updatePaintNode drops the node of a hidden label, so showing the label again has to ask for
  // another.
  connect(this, &LabelItem::visibleChanged, &LabelItem::update);
  Stage::Get().ScaleChanged().Add(this, &LabelItem::update);
}

LabelItem::~LabelItem() = default;

void LabelItem::componentComplete() {
  QQuickItem::componentComplete();
  Translate();
  // Setting `text` in Translate already runs Rebuild through textChanged. The block is still
  // missing only when there was no key or the text did not change.
  if (!block) Rebuild();
}

void LabelItem::Translate() {
  if (key.isEmpty() || !isComponentComplete()) return;
  LocaleChanged().Add(this, &LabelItem::Translate);
  // Goes through the property, as a plain assignment to the member would send no textChanged and
  // leave the old block in place.
  setProperty("text", base::ToQString(Localise(key.toStdString())));
}

void LabelItem::Rebuild() {
  if (!isComponentComplete()) return;
  // Escaping each "<" lets plain text take the same path through the parser as rich text.
  const std::string markup = rich ? text.toStdString() : EscapeRichText(text.toStdString());
  block = std::make_unique<TextBlock>(
      ParseRichText(markup, static_cast<float>(fontSize)),
      TextBlock::Style{family, fontSize, weight, italic, caps, spacing, lineHeight, outline});
  Fit();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  // Setting the implicit size inside Fit can resize the item and lead back here; the flag keeps
  // Fit from running inside itself.
  if (block && !isFitting && now.size() != before.size()) Fit();
}

void LabelItem::Fit() {
  const QScopedValueRollback fitting(isFitting, true);
  // The air above the first line and below the last may stick out.
  const auto inkHeight = [&] { return std::max(1.0, block->Size().height() - fontSize * (lineHeight - 1)); };
  const auto largestThatFits = [&] {
    return std::min(width() / std::max(1.0, block->Size().width()), height() / inkHeight());
  };

  block->BreakLines(kNoLimit);
  setImplicitWidth(std::ceil(block->Size().width()));
  // Measured before any wrapping, as the fallback that the wrapped result is compared with at the
  // end.
  const qreal onOneLine = largestThatFits();
  const bool wraps = wrap && width() > 0 && block->Size().width() > width();
  if (wraps) block->BreakLines(width());
  setImplicitHeight(std::ceil(block->Size().height()));

  const qreal before = std::exchange(shrink, 1);
  // Text drawn at a smaller scale has room for longer lines, so each step breaks them again: a box
  // 200 wide takes lines of about 213 units at 0.94. The loop ends after at most 15 steps, at
  // about 0.395.
  while (wraps && inkHeight() * shrink > height() && shrink > kSmallestWrappedShrink) {
    shrink *= kShrinkStep;
    block->BreakLines(width() / shrink);
  }
  // Covers what the loop leaves over: text that does not wrap, a word wider than the box, or lines
  // still too high at the smallest step. A box without width or height gives 0, for which nothing
  // is drawn.
  shrink = std::min(shrink, largestThatFits());
  // A box too low for the lines that a long word needs shows it larger on one.
  if (wraps && onOneLine > shrink) {
    block->BreakLines(kNoLimit);
    shrink = std::min(1.0, onOneLine);
  }
  if (shrink != before) Q_EMIT fitted();
  ++content;
  update();
}

QImage LabelItem::Paint(QSize pixels, QPointF origin, qreal pixelsPerUnit) const {
  QImage letters = Blank(pixels);
  {
    QPainter painter(&letters);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.translate(origin);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    // The letters are painted opaque; the alpha of the colour is applied when the layers are put
    // together.
    block->Draw(painter, QColor(color.rgb()), Fraction(align));
  }
  if (outline <= 0 && shadow == 0 && color.alpha() == 255) return letters;

  QImage image = Blank(pixels);
  QPainter painter(&image);
  painter.setOpacity(color.alphaF());
  const qreal radius = outline * pixelsPerUnit;
  if (shadow != 0)
    painter.drawImage(QPointF(0, shadow * pixelsPerUnit), Silhouette(letters, radius, shadowColor));
  if (outline > 0) painter.drawImage(0, 0, Silhouette(letters, radius, outlineColor));
  // Drawn last, over the outline, whose silhouette also fills the area under the letters.
  painter.drawImage(0, 0, letters);
  return image;
}

QSGNode* LabelItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!block || text.isEmpty() || shrink <= 0 || !isVisible()) {
    // Qt leaves it to this method to delete the node when it returns none. Resetting `painted`
    // makes the next node get a texture.
    delete old;
    painted = {};
    return nullptr;
  }

  const qreal screenScale = Stage::Get().PixelsPerUnit();
  const QSizeF shown = block->Size() * shrink;
  // Room for what reaches out of the line box: slanted letters, accents, the outline and the shadow.
  const qreal margin = std::ceil((fontSize * 0.2 + outline + std::abs(shadow)) * shrink * screenScale);
  // With 100 units shown, a scale of 2 and a margin of 18 pixels, the picture is 236 pixels wide.
  const QSize pixels(qCeil(shown.width() * screenScale + 2 * margin),
                     qCeil(shown.height() * screenScale + 2 * margin));

  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    painted = {};
  }
  // The shrink needs no field of its own here, because Fit raises `content` each time it runs.
  if (const Painted now{content, pixels, screenScale}; now != painted) {
    // The node lets go of the picture before.
    node->setTexture(window()->createTextureFromImage(Paint(pixels, {margin, margin}, screenScale * shrink),
                                                      QQuickWindow::TextureCanUseAtlas));
    painted = now;
  }
  const QPointF corner((width() - shown.width()) * Fraction(align),
                       (height() - shown.height()) * Fraction(valign));
  // The margin is in pixels and the item in units, hence the division. The line box is what gets
  // aligned, and the margin hangs over its edges.
  node->setRect({corner - QPointF(margin, margin) / screenScale, QSizeF(pixels) / screenScale});
  return node;
}

}  // namespace engine::internal
