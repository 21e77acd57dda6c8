#pragma once

#include <QtCore/QObject>
#include <deque>
#include <optional>
#include <set>

#include "engine/input.h"

class QQuickItem;
class QQuickWindow;

namespace engine::internal {

// Watches the window's mouse and keys, and deals them out frame by frame. The mouse is the finger.
class InputReader : public QObject {
 public:
  explicit InputReader(QQuickWindow& window);
  ~InputReader() override;

  void BeginFrame();

  const std::optional<Touch>& CurrentTouch() const { return touch; }
  bool WasPressed(int qtKey) const { return keys.contains(qtKey); }
  bool IsHeld(int qtKey) const { return heldKeys.contains(qtKey); }

 private:
  bool eventFilter(QObject*, QEvent* event) override;
  void Record(TouchPhase phase, QPointF position);

  QQuickWindow& window;
  std::deque<Touch> pendingTouches;
  std::set<int> pendingKeys;
  std::set<int> heldKeys;
  bool isDown = false;

  std::optional<Touch> touch;
  std::set<int> keys;
};

// The topmost control that a touch at this point of the window would land on, if any.
QQuickItem* ControlAt(QQuickWindow& window, QPointF position);

}  // namespace engine::internal
