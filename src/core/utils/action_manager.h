#pragma once

#include "base/event.h"

// An event hub that never holds a handler twice. Its arguments are typed, so a handler cannot be sent the
// wrong kind.
template <class... Args>
class ActionManager : public base::Event<Args...> {
 public:
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void AddSingleAction(Owner* owner, Method method) { this->Add(owner, method); }
};
