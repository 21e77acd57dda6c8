#include "engine/canvas/text_block.h"

#include <QFontMetricsF>
#include <QLocale>

#include "base/qt_strings.h"
#include "engine/assets/localisation.h"
#include "engine/canvas/font_choice.h"
#include "engine/internal/picture_data.h"

namespace engine::internal {
namespace {

// Fonts come in whole pixel sizes, so text is laid out this much larger and drawn smaller.
constexpr qreal kOversize = 4;
// Fractions of the font size.
constexpr qreal kCapHeight = 0.7;
constexpr qreal kIconSize = 1.05;
// French writes one before "!", "?", ":", ";" and between the groups of a number's digits.
constexpr char16_t kNarrowNoBreakSpace = 0x202F;
// A narrow space's share of the word space, in a face that has no narrow space of its own.
constexpr qreal kNarrowShare = 0.75;

QFont FontFor(const TextBlock::Style& style, const QStringList& families, const TextRun& run) {
  QFont font(families);
  font.setPixelSize(std::max(1, qRound(run.size * kOversize)));
  font.setWeight(
      static_cast<QFont::Weight>(run.bold ? std::clamp(style.weight + 200, 700, 900) : style.weight));
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoSubpixelAntialias);
  font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing * kOversize);
  // An icon is drawn over a space that is stretched to its width.
  if (run.sprite) {
    font.setLetterSpacing(
        QFont::AbsoluteSpacing,
        font.pixelSize() * kIconSize - QFontMetricsF(font).horizontalAdvance(QChar(QChar::Nbsp)));
  }
  return font;
}

// The font of a narrow no-break space in a run of `font`. It is drawn as the face's own no-break space, made
// as wide as the face's narrow space or, in a face without one (League Spartan), as its share of the word
// space: Qt would borrow Noto Sans's, a sixth of an em that heavy letters all but close up. An outline grows
// every letter into the gaps beside it, so the space also gets back what the outline takes from it.
QFont NarrowSpaceFont(const QFont& font, const TextBlock::Style& style, const QString& face) {
  QFont plain = font;
  plain.setLetterSpacing(QFont::AbsoluteSpacing, 0);
  const QFontMetricsF metrics(plain);
  const qreal space = metrics.horizontalAdvance(QChar(QChar::Nbsp));
  const qreal narrow = FontHasGlyph(face.toStdString(), kNarrowNoBreakSpace)
                           ? metrics.horizontalAdvance(QChar(kNarrowNoBreakSpace))
                           : space * kNarrowShare;
  QFont stretched = font;
  stretched.setLetterSpacing(QFont::AbsoluteSpacing,
                             font.letterSpacing() + narrow + 2 * style.outline * kOversize - space);
  return stretched;
}

// Tags write the alpha last, and Qt expects it first.
QColor ParseColor(const std::string& name) {
  return QColor(
      base::ToQString(name.size() == 9 && name[0] == '#' ? "#" + name.substr(7) + name.substr(1, 6) : name));
}

}  // namespace

TextBlock::TextBlock(const std::vector<TextRun>& runs, const Style& style) : style(style) {
  // Capitals follow the language: Turkish has a dotted capital İ.
  const QLocale language(base::ToQString(SelectedLocale()));
  QStringList pieces;
  for (const TextRun& run : runs) {
    QString piece = run.sprite ? QString(QChar(QChar::Nbsp)) : base::ToQString(run.text);
    if (style.caps || run.allCaps) piece = language.toUpper(piece);
    pieces.append(piece.replace('\n', QChar(QChar::LineSeparator)));
  }
  QStringList families;
  for (const std::string& family :
       FontFamiliesFor(style.family.toStdString(), pieces.join(QString()).toStdString()))
    families.append(base::ToQString(family));

  QString text;
  QList<QTextLayout::FormatRange> formats;
  for (std::size_t index = 0; index < runs.size(); ++index) {
    const TextRun& run = runs[index];
    QString piece = pieces[static_cast<qsizetype>(index)];
    const QFont font = FontFor(style, families, run);
    const QColor color = ParseColor(run.color);
    const auto format = [&](int start, int length, const QFont& shown) {
      QTextLayout::FormatRange range{static_cast<int>(text.size()) + start, length, {}};
      range.format.setFont(shown);
      if (color.isValid()) range.format.setForeground(color);
      formats.append(range);
    };
    // Narrow spaces get a range each, between the ranges of the letters.
    int from = 0;
    for (int at = static_cast<int>(piece.indexOf(QChar(kNarrowNoBreakSpace))); at >= 0;
         at = static_cast<int>(piece.indexOf(QChar(kNarrowNoBreakSpace), at + 1))) {
      if (at > from) format(from, at - from, font);
      format(at, 1, NarrowSpaceFont(font, style, families.front()));
      piece[at] = QChar::Nbsp;
      from = at + 1;
    }
    if (piece.size() > from || piece.isEmpty()) format(from, static_cast<int>(piece.size()) - from, font);
    spans.push_back({static_cast<int>(text.size()), static_cast<int>(piece.size()), run.size,
                     run.sprite ? Picture::Load(fmt::format("Sprites/Inline/{}", *run.sprite)) : Picture()});
    text += piece;
  }

  QTextOption option;
  // Never inside a word: a word too long for its line makes the label shrink instead.
  option.setWrapMode(QTextOption::WordWrap);
  option.setUseDesignMetrics(true);
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  layout.setTextOption(option);
  layout.setFont(FontFor(style, families, {.size = static_cast<float>(style.size)}));
  layout.setText(text);
  layout.setFormats(formats);
  layout.setCacheEnabled(true);
}

qreal TextBlock::LargestSizeOn(const QTextLine& line) const {
  qreal largest = 0;
  for (const Span& span : spans) {
    if (span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart()) {
      largest = std::max(largest, span.size);
    }
  }
  return largest > 0 ? largest : style.size;
}

void TextBlock::BreakLines(qreal maxWidth) {
  size = {0, 0};
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(maxWidth * kOversize);
    const qreal fontSize = LargestSizeOn(line);
    const qreal baseline = size.height() + fontSize * (style.lineHeight + kCapHeight) / 2;
    line.setPosition({0, baseline * kOversize - line.ascent()});
    size = {std::max(size.width(), line.naturalTextWidth() / kOversize),
            size.height() + fontSize * style.lineHeight};
  }
  layout.endLayout();
}

void TextBlock::Draw(QPainter& painter, const QColor& color, qreal align) const {
  painter.scale(1 / kOversize, 1 / kOversize);
  painter.setPen(color);
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal indent = (size.width() * kOversize - line.naturalTextWidth()) * align;
    line.draw(&painter, {indent, 0});

    for (const Span& span : spans) {
      if (!span.icon || layout.lineForTextPosition(span.start).lineNumber() != i) continue;
      const qreal side = span.size * kOversize * kIconSize;
      const qreal middle = line.y() + line.ascent() - span.size * kOversize * kCapHeight / 2;
      const QRectF box(indent + line.cursorToX(span.start), middle - side / 2, side, side);
      painter.drawImage(box,
                        span.icon.Data().Render(painter.transform().mapRect(box).toAlignedRect().size()));
    }
  }
}

}  // namespace engine::internal
