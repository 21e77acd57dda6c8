#pragma once

#include <functional>
#include <memory>
#include <span>

#include "base/ref.h"

namespace platform {

// The base of the interface to an outside service.
class Service : public base::Tracked {};

// The newest service that implements an interface is the one in use.
// Returns the service, which lives until UninstallAll.
Service& Install(std::unique_ptr<Service> service);
void UninstallAll();
std::span<const std::unique_ptr<Service>> Installed();

// The service that is a T: the game asks by interface, a test may ask for the local class.
template <class T>
T& Get() {
  for (auto service = Installed().rbegin(); service != Installed().rend(); ++service) {
    if (T* match = dynamic_cast<T*>(service->get())) return *match;
  }
  base::ThrowAbsent(typeid(T));
}

// How a local service answers: on a later frame, never inside the call. Tests set its fields to play a
// service that fails, stalls or is late.
class Responder : public base::Tracked {
 public:
  bool fails = false;
  bool stalls = false;
  float delay = 0;  // In seconds; below 0 the answer comes before the call returns, as some services give it.

  // `answer` is told whether to succeed.
  void Respond(std::function<void(bool succeeds)> answer) const;
};

}  // namespace platform
