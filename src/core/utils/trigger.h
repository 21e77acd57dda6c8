#pragma once

#include <functional>
#include <utility>

// Runs an action once, until it is reset.
class Trigger {
 public:
  explicit Trigger(std::function<void()> func, std::function<void()> resetFunc = {})
      : func(std::move(func)), resetFunc(std::move(resetFunc)) {}

  void Fire() {
    if (!std::exchange(fire, true)) func();
  }

  void Reset() {
    if (std::exchange(fire, false) && resetFunc) resetFunc();
  }

  // Whether it has fired.
  bool fire = false;

 private:
  std::function<void()> func;
  std::function<void()> resetFunc;
};
