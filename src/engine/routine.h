#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "base/ref.h"

namespace engine {

// Work that is spread over frames. It does nothing until it is started, or awaited by another routine.
// Take parameters by value, and never make a capturing lambda a routine: both would dangle.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      void await_suspend(Handle ended) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> caller);
  void await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend struct RoutineRun;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

// What a routine can co_await. The functions below make them.
struct [[nodiscard]] Wait {
  enum class Phase { Update, FixedStep, EndOfFrame };

  Phase phase = Phase::Update;
  // Asked once in each such phase; an empty one is over at the first.
  std::function<bool()> isOver;

  bool await_ready() const { return phase == Phase::Update && isOver && isOver(); }
  void await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
// Both wait at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

// Goes on at once if the condition already holds.
inline Wait Until(std::function<bool()> condition) { return {Wait::Phase::Update, std::move(condition)}; }

struct RoutineRun;

// A started routine or delayed call. Dropping the handle does not stop it.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  bool IsRunning() const;
  // A routine that stops itself goes on until its next co_await.
  void Stop();
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

// All of these end with their owner; a null owner is the whole game. Behaviours have shorter forms.

// Runs the first step at once.
Task StartRoutine(const base::Tracked* owner, Routine routine);
void StopRoutines(const base::Tracked* owner);

// Delayed calls, on a later frame even for no delay. StopRoutines leaves them running.
Task After(const base::Tracked* owner, float seconds, std::function<void()> action);
Task AfterRealSeconds(const base::Tracked* owner, float seconds, std::function<void()> action);
Task Every(const base::Tracked* owner, float firstDelay, float interval, std::function<void()> action);
void CancelDelayedCalls(const base::Tracked* owner);

}  // namespace engine
