#pragma once

#include <QtCore/QObject>

#include "base/event.h"

namespace engine::internal {

// Raises an engine event for a signal that is known only by its name. It is a child of the sender.
class SignalRelay : public QObject {
  Q_OBJECT

 public:
  // Throws when the sender has no such signal. The event must last as long as the sender.
  static void Connect(QObject& sender, const char* signal, base::Event<>& event);

 private:
  SignalRelay(QObject& sender, base::Event<>& event) : QObject(&sender), event(event) {}
  Q_SLOT void Relay();

  base::Event<>& event;
};

}  // namespace engine::internal
