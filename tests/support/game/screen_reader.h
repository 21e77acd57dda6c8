#pragma once

#include <QtCore/QPointF>
#include <string>
#include <string_view>
#include <vector>

class QQuickItem;

// What a player would see in the window, read from the item tree.
namespace screen_reader {

// In the order of drawing, the topmost last.
std::vector<QQuickItem*> VisibleItems(QQuickItem& root);
// `path` is an objectName, or several joined by "/" from the outside in.
std::vector<QQuickItem*> VisibleItemsNamed(QQuickItem& root, std::string_view path);
std::vector<std::string> VisibleTexts(QQuickItem& root);

// The templates' animations that run although what they move is hidden: each makes the window draw
// again for nothing. One line each, naming the animation and the items round it.
std::vector<std::string> AnimationsOutOfSight(QQuickItem& root);

// In the window's coordinates.
QPointF CentreOf(const QQuickItem& item);
// Whether a touch on its centre would land on it, or on a control inside it.
bool IsReachable(QQuickItem& item);

}  // namespace screen_reader
