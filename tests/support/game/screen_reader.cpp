/*
 * Answers what is visible, legible and touchable by walking Qt's item tree. VisibleItems does the
 * basic walk, and the lookups by path and by text filter its list. The search for hidden
 * animations walks separately, since it needs the very items that the first walk leaves out.
 */
#include "support/game/screen_reader.h"

#include <QtQuick/private/qquickitem_p.h>

#include "base/qt_strings.h"
#include "base/text.h"
#include "engine/canvas/rich_text.h"
#include "engine/internal/input_reader.h"

namespace screen_reader {
namespace {

constexpr qreal kFaintest = 0.05;

void Collect(QQuickItem& item, qreal opacity, std::vector<QQuickItem*>& found) {
  // Opacity multiplies down the tree: 0.2 inside 0.2 gives 0.04, which is under kFaintest. The
  // return then drops the whole subtree, whose items can only be fainter.
  opacity *= item.opacity();
  if (!item.isVisible() || opacity < kFaintest || item.scale() == 0) return;
  found.push_back(&item);
  // Paint order takes z into account, unlike childItems, so a raised sibling comes later.
  for (QQuickItem* child : QQuickItemPrivate::get(&item)->paintOrderChildItems())
    Collect(*child, opacity, found);
}

// The last name must be the item's own; the others need only appear among its ancestors in that
// order. So "shop/buyButton" also finds a buyButton in a list in the shop.
bool HasPath(const QQuickItem& item, std::vector<std::string_view> path) {
  if (item.objectName() != base::ToQString(path.back())) return false;
  for (const QQuickItem* above = &item; above && !path.empty(); above = above->parentItem()) {
    if (above->objectName() == base::ToQString(path.back())) path.pop_back();
  }
  return path.empty();
}

void CollectHiddenAnimations(QQuickItem& item, std::vector<std::string>& found) {
  // Animations are plain objects, not items, so they are found among children() and the recursion
  // below uses childItems().
  for (const QObject* child : item.children()) {
    // isVisible is also false when an ancestor is hidden. A paused animation still reports that it
    // is running, hence the separate question.
    if (item.isVisible() || !child->inherits("QQuickAbstractAnimation") ||
        !child->property("running").toBool() || child->property("paused").toBool())
      continue;
    std::string where = child->metaObject()->className();
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
      const QString name = above->objectName();
      where += " in " + (name.isEmpty() ? std::string(above->metaObject()->className()) : name.toStdString());
    }
    found.push_back(where);
  }
  for (QQuickItem* child : item.childItems()) CollectHiddenAnimations(*child, found);
}

}  // namespace

std::vector<QQuickItem*> VisibleItems(QQuickItem& root) {
  std::vector<QQuickItem*> found;
  Collect(root, 1, found);
  return found;
}

std::vector<QQuickItem*> VisibleItemsNamed(QQuickItem& root, std::string_view path) {
  std::vector<QQuickItem*> items = VisibleItems(root);
  std::erase_if(items,
                [names = base::Split(path, '/')](const QQuickItem* item) { return !HasPath(*item, names); });
  return items;
}

std::vector<std::string> VisibleTexts(QQuickItem& root) {
  std::vector<std::string> texts;
  for (const QQuickItem* item : VisibleItems(root)) {
    if (!item->inherits("engine::internal::LabelItem") && !item->inherits("QQuickTextInput")) continue;
    std::string text = item->property("text").toString().toStdString();
    // A text input has no such property, and the invalid value reads as false.
    if (item->property("rich").toBool()) text = engine::PlainText(text);
    if (!text.empty()) texts.push_back(text);
  }
  return texts;
}

std::vector<std::string> AnimationsOutOfSight(QQuickItem& root) {
  std::vector<std::string> found;
  CollectHiddenAnimations(root, found);
  return found;
}

QPointF CentreOf(const QQuickItem& item) { return item.mapToScene(QRectF({}, item.size()).center()); }

// The item must be in a window, as both checks ask it.
bool IsReachable(QQuickItem& item) {
  if (!QRectF({}, item.window()->size()).contains(CentreOf(item))) return false;
  const QQuickItem* control = engine::internal::ControlAt(*item.window(), CentreOf(item));
  // A control that merely contains the item does not count: the touch would go to something else.
  return control && (control == &item || item.isAncestorOf(control));
}

}  // namespace screen_reader
