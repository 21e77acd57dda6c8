/*
 * Runs coroutines in slices, on one thread. Start runs a new routine at once up to its first wait;
 * ResumeRoutines then continues, for one phase of the frame, those whose wait is over. Awaiting
 * never resumes anything directly: the awaiters note in `current` what comes next, and the loop in
 * RoutineRun::Resume acts on it, so they work only inside a run. Stopping merely marks a run, and
 * DropRoutines later takes it off the list.
 */
#include "engine/routine.h"

#include "base/log.h"
#include "engine/internal/frame_loop.h"
#include "engine/time.h"

namespace engine {

// One started routine, with the chain of routines that it is awaiting.
struct RoutineRun {
  enum class Kind { Routine, DelayedCall };

  // `next` is declared after `root` and so set after it, from the member; `routine` has been moved
  // from by then.
  RoutineRun(const base::Tracked* owner, Kind kind, Routine routine)
      : owner(owner ? owner->GetAnchor() : nullptr),
        kind(kind),
        root(std::move(routine)),
        next(root.handle) {}

  // A run without an owner lives until it ends or is stopped; one with an owner also ends with it.
  bool IsLive() const { return !stopped && (!owner || owner->target); }
  bool IsDue(Wait::Phase phase) const;
  void Resume();

  std::shared_ptr<base::Anchor> owner;
  // Lets StopRoutines and CancelDelayedCalls each leave the other's runs alone.
  Kind kind;
  Routine root;
  // The innermost routine: the one to resume.
  std::coroutine_handle<> next;
  std::optional<Wait> wait;
  // The frame in which the present wait began.
  std::int64_t waitingSince = 0;
  bool stopped = false;
};

namespace {

// Seconds add up from frame times, so allow for their rounding.
constexpr double kTimeSlack = 1e-5;

std::vector<std::shared_ptr<RoutineRun>> runs;
// The run whose code is executing now, or null between runs.
RoutineRun* current = nullptr;

Task Start(const base::Tracked* owner, RoutineRun::Kind kind, Routine routine) {
  // A copy of the pointer, not a reference into the list: the routine may start others, and the
  // list may then move its elements.
  const auto run = runs.emplace_back(std::make_shared<RoutineRun>(owner, kind, std::move(routine)));
  if (run->IsLive()) run->Resume();
  return Task(run);
}

void StopAll(const base::Tracked* owner, RoutineRun::Kind kind) {
  for (const auto& run : runs) {
    // A null owner matches just the runs that were started without one.
    if (run->kind == kind && run->owner == (owner ? owner->GetAnchor() : nullptr)) run->stopped = true;
  }
}

Wait WaitOn(double (*clock)(), float seconds) {
  // The end is fixed when the wait is made: at clock 10, half a second gives 10.49999. The frame
  // test makes even a wait of 0 seconds last until a later frame.
  return {Wait::Phase::Update, [clock, end = clock() + seconds - kTimeSlack, frame = FrameCount()] {
            return FrameCount() > frame && clock() >= end;
          }};
}

Routine CallAfter(double (*clock)(), float seconds, std::function<void()> action) {
  co_await WaitOn(clock, seconds);
  action();
}

Routine CallEvery(float firstDelay, float interval, std::function<void()> action) {
  // Each delay counts from the moment the action before it returned, so lateness adds up instead
  // of being caught up: there are no bursts of calls after a long frame.
  for (float delay = firstDelay;; delay = interval) {
    co_await Seconds(delay);
    action();
  }
}

}  // namespace

bool RoutineRun::IsDue(Wait::Phase phase) const {
  if (!IsLive() || !wait || wait->phase != phase) return false;
  // Keeps an Update wait begun before this frame's Update from ending in the same frame. Waits for
  // the other phases may end in the frame they began in.
  if (phase == Wait::Phase::Update && waitingSince == FrameCount()) return false;
  return !wait->isOver || wait->isOver();
}

// Calls and returns between nested routines bounce through this loop, so they cost no stack and a run that
// was stopped meanwhile goes no further.
void RoutineRun::Resume() {
  // A routine may start another, whose Resume nests in this one, so the outer run is put back
  // afterwards.
  RoutineRun* const outer = std::exchange(current, this);
  wait.reset();
  while (next && !wait && IsLive()) next.resume();
  current = outer;

  // A `next` that is left means the run is waiting or was stopped. None means that the root has
  // ended; as nobody awaits it, its outcome is collected below.
  if (next) return;
  stopped = true;
  base::log::Guard("A routine", [this] { root.await_resume(); });
}

void Routine::promise_type::ReturnToCaller::await_suspend(Handle ended) noexcept {
  // Goes back to the routine that awaited the ended one. The root has none, which ends the loop in
  // Resume.
  current->next = ended.promise().caller;
}

void Routine::await_suspend(std::coroutine_handle<> caller) {
  handle.promise().caller = caller;
  current->next = handle;
}

void Wait::await_suspend(std::coroutine_handle<>) {
  // The coroutine's handle is not needed, since `next` already points to it. Setting `wait` is
  // what makes the loop in Resume stop.
  current->wait = *this;
  current->waitingSince = FrameCount();
}

Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {Wait::Phase::EndOfFrame}; }
Wait NextFixedStep() { return {Wait::Phase::FixedStep}; }
Wait Seconds(float seconds) { return WaitOn(GameTime, seconds); }
Wait RealSeconds(float seconds) { return WaitOn(RealTime, seconds); }

bool Task::IsRunning() const {
  const auto alive = run.lock();
  return alive && alive->IsLive();
}

void Task::Stop() {
  // A routine that stops itself still runs on to its next suspension.
  if (const auto alive = run.lock()) alive->stopped = true;
}

Wait Task::operator co_await() const {
  // A stopped task counts as over too, so whoever awaits it goes on.
  return {Wait::Phase::Update, [task = *this] { return !task.IsRunning(); }};
}

Task StartRoutine(const base::Tracked* owner, Routine routine) {
  return Start(owner, RoutineRun::Kind::Routine, std::move(routine));
}

void StopRoutines(const base::Tracked* owner) { StopAll(owner, RoutineRun::Kind::Routine); }

Task After(const base::Tracked* owner, float seconds, std::function<void()> action) {
  return Start(owner, RoutineRun::Kind::DelayedCall, CallAfter(GameTime, seconds, std::move(action)));
}

Task AfterRealSeconds(const base::Tracked* owner, float seconds, std::function<void()> action) {
  return Start(owner, RoutineRun::Kind::DelayedCall, CallAfter(RealTime, seconds, std::move(action)));
}

Task Every(const base::Tracked* owner, float firstDelay, float interval, std::function<void()> action) {
  return Start(owner, RoutineRun::Kind::DelayedCall, CallEvery(firstDelay, interval, std::move(action)));
}

void CancelDelayedCalls(const base::Tracked* owner) { StopAll(owner, RoutineRun::Kind::DelayedCall); }

void internal::ResumeRoutines(Wait::Phase phase) {
  // By index and up to a fixed count, because routines start others.
  for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
    // Refers to the run, not to its place in the list, so it stays valid when a routine started
    // here makes the list grow.
    RoutineRun& run = *runs[i];
    try {
      if (run.IsDue(phase)) run.Resume();
    } catch (const std::exception& error) {
      // Otherwise the failing condition would be asked again, and logged again, frame after frame.
      run.stopped = true;
      base::log::Write(base::log::Level::Fault, fmt::format("A routine's condition: {}", error.what()));
    }
  }
}

void internal::DropRoutines(Drop which) {
  // Their locals are destroyed only once the list is whole again: a destructor may start a routine.
  const auto all = std::exchange(runs, {});
  // For any other `which` the list stays empty, so live runs go as well.
  if (which == Drop::Ended) std::ranges::copy_if(all, std::back_inserter(runs), &RoutineRun::IsLive);
}

int internal::RoutineCount() { return static_cast<int>(runs.size()); }

}  // namespace engine
