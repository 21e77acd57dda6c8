#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/math.h"
#include "engine/canvas/widgets.h"
#include "engine/runtime.h"

class DrivenServer;

// Plays the real game with real input events, on a virtual clock and a seeded random source. A process can
// start the game only once; RunInOwnProcess gives a test several starts.
//
// Controls are named by their template's `objectName`; "Popup/Close" is a Close somewhere under a Popup.
// Whatever cannot be done throws, which fails the test and says what was on the screen.
class GameDriver {
 public:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr float kPatience = 15;

  struct Options {
    // A developer scene, or one of tests/fixtures/assets/scenes, instead of the game.
    std::string scene;
    // By default a temporary one.
    base::Path dataFolder;
    std::uint64_t seed = 1;
    base::TimePoint startTime = base::ManualClock::kDefaultStart;
    // Otherwise the consent form, "ConsentForm", comes up at the first entry into home.
    bool hasConsented = true;
    // Otherwise the player counts as having answered the notification prompt twice: on a desktop without
    // a notification service notifications are off, and the prompt would come up at home on the second start.
    bool asksForNotifications = false;
    // Otherwise no free reward is offered at home: the offer comes by chance, and would get in the way of
    // taps.
    bool offersFreeRewards = false;
    // Otherwise the login calendar is not asked for: it would come up at home for a player of three matches.
    bool offersDailyRewards = false;
    // What stands for the cloud and holds the server's players. By default it lies in the data folder, so
    // give one to play a fresh install.
    base::Path cloudFolder;
    // HOST:PORT of a server to reach over TCP, instead of Server().
    std::string serverAddress;
    // Command-line options of the game, as a tapped notification or an opened link starts it with.
    std::vector<std::string> arguments;
    // Opens a real window, as `./dev screenshots` does. Nothing is drawn in it unasked.
    bool hasWindow = false;
  };

  // Nothing has run yet when this returns, so a test can still set preferences and services.
  GameDriver();
  explicit GameDriver(Options options);
  ~GameDriver();

  void Frames(int count);
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float patience = kPatience,
                 std::source_location caller = std::source_location::current());
  engine::Widget WaitFor(std::string_view name, float patience = kPatience);
  void WaitUntilGone(std::string_view name, float patience = kPatience);
  // Until a visible text contains this.
  void WaitForText(std::string_view text, float patience = kPatience);
  // Moves the calendar on without running frames, as while the app is away.
  void SkipTime(std::chrono::seconds time);

  // Waits until the control is shown and nothing covers it, then taps it.
  void Tap(std::string_view name, float patience = kPatience);
  // The same for a `control` in the `row` that shows `text` as one of its texts, as a row of a list is told
  // from the others by what it shows.
  void TapIn(std::string_view row, std::string_view text, std::string_view control,
             float patience = kPatience);
  // Points are fractions of the screen, from its bottom left.
  void TapAt(Vec2 point);
  void Swipe(const std::vector<Vec2>& path, float seconds);
  void TouchDown(Vec2 point);
  void TouchMove(Vec2 point);
  void TouchUp(Vec2 point);
  // Into the focused input field.
  void Type(std::string_view text);
  void PressBack();
  // A letter, a digit, ' ', '\n' or '\b'.
  void PressKey(char key);

  // The topmost visible one, or an absent handle.
  engine::Widget Find(std::string_view name) const;
  bool IsShown(std::string_view name) const { return static_cast<bool>(Find(name)); }
  bool CanTap(std::string_view name) const;
  // Where a tap on the control lands now, for tapping there again once it may have stopped taking taps.
  Vec2 PointOf(std::string_view name) const;
  // The visible texts in and under it, without their tags, joined by spaces.
  std::string TextOf(std::string_view name) const;
  std::vector<std::string> VisibleTexts() const;
  bool Shows(std::string_view text) const;
  // The centres of all controls that a tap would reach now.
  std::vector<Vec2> TappablePoints() const;

  // The upright box round what an item and the visible items under it cover on the screen, turned and
  // scaled as they are now, in fractions of the screen from its bottom left.
  struct Box {
    Vec2 min{};
    Vec2 max{};

    bool Meets(const Box& other) const {
      return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
  };
  // One for each visible item of that name that covers anything, in the order of drawing.
  std::vector<Box> BoxesOf(std::string_view name) const;

  // The templates' animations that run on hidden items (screen_reader.h).
  std::vector<std::string> AnimationsOutOfSight() const;

  // Saves NAME.png under `./dev screenshots`, and does nothing in other runs.
  void Screenshot(std::string_view name);

  // The window as drawn now, for a test that looks at its pixels. Needs Options::hasWindow.
  struct Picture {
    int width = 0, height = 0;
    // 0xRRGGBB, row by row from the top.
    std::vector<std::uint32_t> pixels;

    // The pixels of the part from LEFT, TOP to RIGHT, BOTTOM, in shares of the window from its top left.
    std::vector<std::uint32_t> Part(float left, float top, float right, float bottom) const;
  };
  Picture Grab();
  // Draws the window now, as the running game does after a frame that changed it. Needs Options::hasWindow.
  void Draw();
  // Whether an item of the window changed since it was last drawn: the running game draws it only then.
  bool HasChangesToDraw() const;
  // What changed since the window was last drawn: each item's name, or its type and its parent's name.
  std::vector<std::string> ChangedItems() const;

  const base::Clock& Clock() const;
  engine::Runtime& Runtime();
  // The server that the game talks to (driven_server.h).
  DrivenServer& Server();

  // Called at the end of every frame.
  std::function<void()> onFrame;
  // Whether Screenshot fails the test on a text shown in English in another language (language_check.h).
  // Only a tour of data that is known to be English turns it off, and says why.
  bool checksLanguage = true;
  // How long the last frame took: the game's step, the server's and the templates' animations.
  std::chrono::steady_clock::duration lastFrameTime{};
  // Of which the game's step, and the server's exchange of messages with it.
  std::chrono::steady_clock::duration lastStepTime{};
  std::chrono::steady_clock::duration lastServerTime{};

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  bool Reaches(const std::function<bool()>& condition, float patience);

  struct Parts;
  std::unique_ptr<Parts> parts;
};

// Runs `body` in a child process and passes its failures on. The test itself must not have started the game.
void RunInOwnProcess(const std::function<void()>& body);
// The same for several at once.
void RunInOwnProcesses(const std::vector<std::function<void()>>& bodies);
