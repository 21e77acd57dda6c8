/*
 * Gathers the window's mouse and key events as they arrive and deals them out in step with the
 * frames. The event filter fills the pending queues, and BeginFrame moves their contents into the
 * current touch and keys, which the free functions at the end read through `reader`; they need a
 * live InputReader. Held keys skip the queues and change as soon as their event comes.
 */
#include "engine/internal/input_reader.h"

#include <QtQuick/private/qquickitem_p.h>

#include "engine/internal/conversions.h"

namespace engine {

using internal::InputReader;

namespace {

const InputReader* reader = nullptr;
bool isBlocked = false;

// Asks the children before the item itself, the last painted first, so the control drawn on top
// wins. A hidden or disabled item rules out its whole subtree, and a clipping one does so for
// points outside it; without clipping, a child can be hit beyond its parent's edge.
QQuickItem* TopmostControl(QQuickItem& item, QPointF position) {
  if (!item.isVisible() || !item.isEnabled()) return nullptr;
  const bool isInside = item.contains(item.mapFromScene(position));
  if (item.clip() && !isInside) return nullptr;
  const QList<QQuickItem*> children = QQuickItemPrivate::get(&item)->paintOrderChildItems();
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* control = TopmostControl(*child, position)) return control;
  }
  // Plain text and 3D views ask for the mouse only to pass it on.
  const bool takesTouches = item.acceptedMouseButtons().testFlag(Qt::LeftButton) &&
                            !item.inherits("QQuickText") && !item.inherits("QQuick3DViewport");
  return isInside && takesTouches ? &item : nullptr;
}

}  // namespace

QQuickItem* internal::ControlAt(QQuickWindow& window, QPointF position) {
  return isBlocked ? nullptr : TopmostControl(*window.contentItem(), position);
}

InputReader::InputReader(QQuickWindow& window) : window(window) {
  window.installEventFilter(this);
  reader = this;
}

InputReader::~InputReader() { reader = nullptr; }

bool InputReader::eventFilter(QObject*, QEvent* event) {
  constexpr QEvent::Type kPresses[] = {QEvent::KeyPress, QEvent::MouseButtonPress,
                                       QEvent::MouseButtonDblClick};
  // Releases and moves still pass while input is blocked, so a key or touch that was down before
  // the block can end.
  if (isBlocked && std::ranges::count(kPresses, event->type()) > 0) return true;
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) pendingKeys.insert(key->key());
    heldKeys.insert(key->key());
  } else if (event->type() == QEvent::KeyRelease) {
    heldKeys.erase(static_cast<QKeyEvent*>(event)->key());
  } else if (event->type() == QEvent::MouseMove) {
    if (isDown) Record(TouchPhase::Moved, static_cast<QMouseEvent*>(event)->position());
  } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool pressed = event->type() == QEvent::MouseButtonPress;
    // Records changes only: the release of a press that was swallowed finds `isDown` already
    // false.
    if (mouse->button() == Qt::LeftButton && std::exchange(isDown, pressed) != pressed) {
      Record(pressed ? TouchPhase::Began : TouchPhase::Ended, mouse->position());
    }
  }
  return false;
}

void InputReader::Record(TouchPhase phase, QPointF position) {
  // Of the moves within one frame only the last counts.
  if (!pendingTouches.empty() && pendingTouches.back().phase == TouchPhase::Moved) pendingTouches.pop_back();
  pendingTouches.push_back({.phase = phase,
                            .position = FromQt(position, window.height()),
                            .overControl = phase == TouchPhase::Began && ControlAt(window, position)});
}

void InputReader::BeginFrame() {
  keys = std::exchange(pendingKeys, {});
  if (touch && touch->phase == TouchPhase::Ended) touch.reset();

  // One touch event a frame: if a press, a move and a release come before the same frame, Record
  // has dropped the move, and the tap shows as Began now and Ended in the next frame.
  if (!pendingTouches.empty()) {
    Touch next = pendingTouches.front();
    pendingTouches.pop_front();
    if (touch) {
      next.delta = next.position - touch->position;
      next.overControl = touch->overControl;
    }
    touch = next;
  } else if (touch) {
    touch->phase = TouchPhase::Stationary;
    touch->delta = {};
  }
}

std::optional<Touch> CurrentTouch() { return reader->CurrentTouch(); }

bool KeyPressed(Key key) {
  // Indexed by the value of Key, so the order must follow its enumerators.
  constexpr int kQtKeys[] = {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_Left,
                             Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down};
  return reader->WasPressed(kQtKeys[static_cast<int>(key)]) ||
         (key == Key::Back && reader->WasPressed(Qt::Key_Back));
}

// Qt's codes for letters are those of the capitals: 'R' matches the R key, 'r' does not.
bool KeyPressed(char key) { return reader->WasPressed(key); }
bool KeyHeld(char key) { return reader->IsHeld(key); }

void BlockInput(bool blocked) { isBlocked = blocked; }

}  // namespace engine
