/*
 * Runs the game's frames: Run's one-shot timer calls Step, which moves the clocks on, then takes
 * input, sound, fixed steps, updates, layout and clean-up in a set order. Clocks and app state are
 * file-wide variables that the free functions below read and write; what a run owns sits in Parts.
 * The constructor publishes its options through a pointer, so Now, Rng and DataFolder throw before
 * it and after the destructor.
 */
#include "engine/runtime.h"

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "engine/application.h"
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/pixel_steps.h"
#include "engine/canvas/screen.h"
#include "engine/internal/conversions.h"
#include "engine/internal/frame_loop.h"
#include "engine/internal/housekeeping.h"
#include "engine/internal/input_reader.h"
#include "engine/internal/life_cycle.h"
#include "engine/internal/object_state.h"
#include "engine/internal/qt_start.h"
#include "engine/internal/stage.h"
#include "engine/preferences.h"

namespace engine {

using namespace internal;

namespace {

// After a hitch the game slows down for a moment instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

struct Times {
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  double game = 0;
  double real = 0;
  double beat = 0;
  float worldDelta = 0;
  double world = 0;
  // Scaled time that no fixed step has used yet; less than kFixedStep once Step's loop is done.
  double sinceFixedStep = 0;
  std::int64_t frame = 0;
} times;

struct AppState {
  int targetFrameRate = 60;
  bool focused = true;
  bool paused = false;
  bool quitting = false;
} app;

const Runtime::Options* running = nullptr;

const Runtime::Options& RunningOptions() {
  if (!running) throw std::logic_error("The engine is not running");
  return *running;
}

// Without a given size, keeps the 1:2 shape within nine tenths of the screen: 1920 x 1000
// available leaves 1728 x 900, so the window is 450 x 900.
QSize WindowSize(const Runtime::Options& options) {
  if (options.windowSize) return {options.windowSize->x, options.windowSize->y};
  constexpr QSizeF kLargest(500, 1000);
  const QSizeF room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
  return kLargest.scaled(room.boundedTo(kLargest), Qt::KeepAspectRatio).toSize();
}

// Keeps a window from drawing.
class DrawBlocker : public QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
  }
};

// The world's clock keeps step with the game's; on the beat, it stands still between beats and catches up at
// each, and it catches up too when the beat ends.
void AdvanceWorldClock(float scaled, bool onANewBeat) {
  const bool onTheBeat = WorldOnTheBeat();
  // The game clock already includes this frame, so equality means the world had kept up, and the
  // exact delta serves instead of a rounded difference.
  if (!onTheBeat && times.world + scaled == times.game) {
    times.worldDelta = scaled;
  } else if (!onTheBeat || onANewBeat) {
    times.worldDelta = static_cast<float>(times.game - times.world);
  } else {
    times.worldDelta = 0;
    return;
  }
  times.world = times.game;
}

void Raise(const base::Event<>& event) {
  base::log::Guard("The engine", [&] { event.SafeInvoke(); });
}

}  // namespace

// Order matters: members are built from the top and destroyed from the bottom, so the window
// outlives its input reader, and Qt outlives the window.
struct Runtime::Parts {
  explicit Parts(Options given) : options(std::move(given)) {}

  Options options;
  AudioMixer mixer{options.headless ? AudioMixer::Output::Silent : AudioMixer::Output::Loudspeaker};
  std::unique_ptr<QGuiApplication> qt = StartQt(options.headless);
  Stage stage{WindowSize(options)};
  InputReader input{stage.Window()};
  DrawBlocker drawBlocker;
  RenderThreadRelease release{stage.Window()};
  bool stopped = false;
};

Runtime::Runtime(Options options) : parts(std::make_unique<Parts>(std::move(options))) {
  running = &parts->options;
  TuneAllocator();
  QQuickWindow& window = parts->stage.Window();
  // Installed before show(), so that the first expose is already held back.
  if (running->headless) window.installEventFilter(&parts->drawBlocker);
  window.setTitle(ToQString(running->title));
  window.show();
}

Runtime::~Runtime() {
  Stop();
  parts.reset();
  running = nullptr;
}

void Runtime::Stop() {
  // An explicit Stop followed by the destructor's raises the quit hooks just once.
  if (std::exchange(parts->stopped, true)) return;
  SetPaused(true);
  LifeCycle::Quit();
  UnloadAllScenes();
  DropRoutines(Drop::All);
  DropTweens(Drop::All);
  Raise(Frame().stopping);
  prefs::Save();
}

void Runtime::Run() {
  QQuickWindow& window = parts->stage.Window();
  QTimer timer;
  // With the timer as their context, both connections end when Run returns.
  QObject::connect(&window, &QWindow::activeChanged, &timer, [&] { SetFocused(window.isActive()); });
  QObject::connect(&window, &QWindow::windowStateChanged, &timer,
                   [](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });

  // On a timer of their own, the templates' animations would have the window drawn twice a frame.
  QAnimationDriver decorations;
  decorations.install();

  QElapsedTimer watch;
  watch.start();
  double lastFrame = 0;
  double nextFrame = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const auto now = [&] { return static_cast<double>(watch.nsecsElapsed()) / 1e9; };
    const double start = now();
    // Measured from start to start of the ticks; a hitch of 0.5 s counts as 0.1 s.
    Step(std::min(static_cast<float>(start - std::exchange(lastFrame, start)), kLongestFrame));
    if (decorations.isRunning()) decorations.advance();
    // Asked after the step, so the frame that calls Quit still runs to its end.
    if (app.quitting) return QGuiApplication::exit();
    // Counting from the due time keeps small delays from adding up: at 60 a second, a tick due at
    // 1.000 s but begun at 1.002 s puts the next at 1.017 s. After a long frame `start` wins, so
    // missed frames are not made up in a burst.
    nextFrame = std::max(nextFrame + (app.targetFrameRate > 0 ? 1.0 / app.targetFrameRate : 0), start);
    timer.start(std::max(0, qRound((nextFrame - now()) * 1000)));
  });
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  timer.start(0);
  QGuiApplication::exec();
}

void Runtime::Step(float seconds) {
  if (app.paused) return;
  const float scaled = seconds * times.scale;
  ++times.frame;
  times.unscaledDelta = seconds;
  times.real += seconds;
  const double beat = DecorationTime();
  const bool onANewBeat = std::exchange(times.beat, beat) != beat;
  internal::PixelSteps::Get().SetTime(beat);
  // Must come before AdvanceWorldClock, which compares the world's clock with this one.
  times.game += scaled;
  AdvanceWorldClock(scaled, onANewBeat);
  parts->input.BeginFrame();
  parts->mixer.Advance(seconds);

  times.delta = kFixedStep;
  // With 0.015 s left over, a frame of 0.03 s makes 0.045 s: two steps run and 0.005 s stays for
  // the next frame.
  for (times.sinceFixedStep += scaled; times.sinceFixedStep >= kFixedStep;
       times.sinceFixedStep -= kFixedStep) {
    LifeCycle::FixedUpdate();
    Raise(Frame().afterFixedStep);
    ResumeRoutines(Wait::Phase::FixedStep);
  }

  times.delta = scaled;
  LifeCycle::Update();
  // Routines and tweens move things before LateUpdate and the layout, so those see this frame's
  // positions, and end-of-frame routines see the finished layout.
  ResumeRoutines(Wait::Phase::Update);
  AdvanceTweens();
  LifeCycle::LateUpdate();
  parts->stage.LayOut();
  ResumeRoutines(Wait::Phase::EndOfFrame);

  // Has to precede beforeDrawing: a replaced scene's handler there releases resources and counts
  // on its objects being gone.
  LifeCycle::DestroyDoomed();
  DropRoutines(Drop::Ended);
  DropTweens(Drop::Ended);
  Raise(Frame().beforeDrawing);
  SweepRenderCaches(parts->stage.Window());
  parts->release.AfterFrame(times.real);
  prefs::Save();
}

Runtime::Census Runtime::TakeCensus() const { return {ObjectState::Count(), RoutineCount()}; }

FrameEvents& internal::Frame() {
  static FrameEvents events;
  return events;
}

float DeltaTime() { return times.delta; }
float UnscaledDeltaTime() { return times.unscaledDelta; }
double GameTime() { return times.game; }
double RealTime() { return times.real; }
// Rounds down to a beat: 1.05 s is 31.5 beats, which gives 31 / 30, about 1.033 s.
double DecorationTime() { return std::floor(times.real * kDecorationBeats) / kDecorationBeats; }
float WorldDeltaTime() { return times.worldDelta; }
double WorldTime() { return times.world; }
// With 0.005 s left over this is 0.25; inside the fixed-step loop the remainder is still a whole
// step or more, and the clamp gives 1.
float FixedStepFraction() { return Clamp01(static_cast<float>(times.sinceFixedStep) / kFixedStep); }
std::int64_t FrameCount() { return times.frame; }
float TimeScale() { return times.scale; }
// At 0, frames and Update go on with a delta of 0, but no fixed step runs.
void SetTimeScale(float scale) { times.scale = std::max(scale, 0.0f); }
base::TimePoint Now() { return RunningOptions().clock.Now(); }
base::Random& Rng() { return RunningOptions().random; }

const base::Path& DataFolder() { return RunningOptions().dataFolder; }
void SetTargetFrameRate(int rate) { app.targetFrameRate = rate; }
int TargetFrameRate() { return app.targetFrameRate; }
bool IsFocused() { return app.focused; }
bool IsPaused() { return app.paused; }
// Sets only a flag, which Run reads after each step; whoever calls Step directly has to ask
// IsQuitting.
void Quit() { app.quitting = true; }
bool IsQuitting() { return app.quitting; }

void BringToFront() {
  QWindow& window = Stage::Get().Window();
  if (window.windowState() == Qt::WindowMinimized) window.showNormal();
  window.raise();
  window.requestActivate();
}

void SetFocused(bool focused) {
  if (!app.paused && std::exchange(app.focused, focused) != focused) LifeCycle::Focus(focused);
}

// SetFocused ignores calls during a pause, so focus is taken away before the flag is set and given
// back after it is cleared.
void SetPaused(bool paused) {
  if (app.paused == paused) return;
  if (paused) SetFocused(false);
  app.paused = paused;
  AudioMixer::Current().SetSuspended(paused);
  LifeCycle::Pause(paused);
  if (!paused) SetFocused(true);
  // A phone may end a paused app without another word.
  prefs::Save();
}

}  // namespace engine
