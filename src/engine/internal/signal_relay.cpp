/*
 * Links a signal looked up by name at run time to an engine event, through a relay object whose
 * slot raises the event.
 */
#include "engine/internal/signal_relay.h"

#include <QMetaMethod>

#include "base/log.h"
#include "engine/internal/object_state.h"

namespace engine::internal {

void SignalRelay::Connect(QObject& sender, const char* signal, base::Event<>& event) {
  const QMetaObject& type = *sender.metaObject();
  // Indexes run from base class to derived, so going backwards finds a derived class's own signal
  // first.
  for (int i = type.methodCount() - 1; i >= 0; --i) {
    if (type.method(i).methodType() != QMetaMethod::Signal || type.method(i).name() != signal) continue;
    connect(&sender, type.method(i), new SignalRelay(sender, event),
            staticMetaObject.method(staticMetaObject.indexOfSlot("Relay()")));
    return;
  }
  throw std::invalid_argument(fmt::format("{} has no signal \"{}\"", Describe(sender), signal));
}

void SignalRelay::Relay() {
  base::log::Guard("A control's handler", [this] { event.SafeInvoke(); });
}

}  // namespace engine::internal
