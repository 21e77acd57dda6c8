#pragma once

#include <QtGui/QTextLayout>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/canvas/rich_text.h"

namespace engine::internal {

// Styled text broken into lines, in canvas units. Capitals sit in the middle of their line whatever the
// font's own metrics, so a centred label looks centred in every script.
class TextBlock {
 public:
  struct Style {
    QString family;
    qreal size;
    int weight;
    bool italic;
    bool caps;
    qreal spacing;
    qreal lineHeight;
    // How far an outline drawn round the letters reaches out of them.
    qreal outline = 0;
  };

  TextBlock(const std::vector<TextRun>& runs, const Style& style);

  void BreakLines(qreal maxWidth);
  QSizeF Size() const { return size; }

  // `align` places each line within the block, from 0 (left) to 1 (right).
  void Draw(QPainter& painter, const QColor& color, qreal align) const;

 private:
  struct Span {
    int start;
    int length;
    qreal size;
    Picture icon;
  };

  qreal LargestSizeOn(const QTextLine& line) const;

  Style style;
  QTextLayout layout;
  std::vector<Span> spans;
  QSizeF size;
};

}  // namespace engine::internal
