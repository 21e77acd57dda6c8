#pragma once

#include <QtQuick/QQuickItem>
#include <memory>

#include "base/ref.h"

namespace engine::internal {

class TextBlock;

// The QML type Label: rich text that shrinks to fit its box, with an outline and a drop shadow. Give it a
// `text`, or the `key` of one in the string table.
class LabelItem : public QQuickItem, public base::Tracked {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text NOTIFY textChanged)
  Q_PROPERTY(QString key MEMBER key NOTIFY keyChanged)
  Q_PROPERTY(bool rich MEMBER rich NOTIFY styleChanged)
  Q_PROPERTY(QString family MEMBER family NOTIFY styleChanged)
  Q_PROPERTY(qreal size MEMBER fontSize NOTIFY styleChanged)
  Q_PROPERTY(int weight MEMBER weight NOTIFY styleChanged)
  Q_PROPERTY(bool italic MEMBER italic NOTIFY styleChanged)
  Q_PROPERTY(bool caps MEMBER caps NOTIFY styleChanged)
  Q_PROPERTY(qreal spacing MEMBER spacing NOTIFY styleChanged)
  Q_PROPERTY(qreal lineHeight MEMBER lineHeight NOTIFY styleChanged)
  Q_PROPERTY(bool wrap MEMBER wrap NOTIFY styleChanged)
  Q_PROPERTY(int align MEMBER align NOTIFY lookChanged)
  Q_PROPERTY(int valign MEMBER valign NOTIFY lookChanged)
  Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
  // Lays the text out again: a narrow space widens by what the outline takes from it.
  Q_PROPERTY(qreal outline MEMBER outline NOTIFY styleChanged)
  Q_PROPERTY(QColor outlineColor MEMBER outlineColor NOTIFY lookChanged)
  Q_PROPERTY(qreal shadow MEMBER shadow NOTIFY lookChanged)
  Q_PROPERTY(QColor shadowColor MEMBER shadowColor NOTIFY lookChanged)
  // How much the text is shrunk to fit its box: 1 when it needs no shrinking.
  Q_PROPERTY(qreal shownScale READ ShownScale NOTIFY fitted)

 public:
  explicit LabelItem(QQuickItem* parent = nullptr);
  ~LabelItem() override;

  qreal ShownScale() const { return shrink; }

 Q_SIGNALS:
  void textChanged();
  void keyChanged();
  void styleChanged();
  void lookChanged();
  void fitted();

 protected:
  void componentComplete() override;
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  void Translate();
  void Rebuild();
  void Fit();
  QImage Paint(QSize pixels, QPointF origin, qreal pixelsPerUnit) const;

  QString text;
  QString key;
  bool rich = true;
  QString family = "League Spartan";
  qreal fontSize = 16;
  int weight = QFont::DemiBold;
  bool italic = false;
  bool caps = false;
  qreal spacing = 0;
  qreal lineHeight = 1.2;
  bool wrap = false;
  int align = Qt::AlignHCenter;
  int valign = Qt::AlignVCenter;
  QColor color = Qt::white;
  qreal outline = 0;
  QColor outlineColor = Qt::black;
  qreal shadow = 0;
  QColor shadowColor = QColor(0, 0, 0, 110);

  std::unique_ptr<TextBlock> block;
  qreal shrink = 1;
  bool isFitting = false;

  // What the picture on the node shows. A node that still shows the same is kept as it is, so that a label
  // asked to update with nothing new neither paints again nor makes the window regroup what it draws.
  struct Painted {
    int content = -1;
    QSize pixels;
    qreal pixelsPerUnit = 0;
    bool operator==(const Painted&) const = default;
  };
  // Counts the changes to what the letters look like.
  int content = 0;
  Painted painted;
};

}  // namespace engine::internal
