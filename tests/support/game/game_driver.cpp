/*
 * Runs the whole game inside a test, frame by frame on a virtual clock, and plays it through its
 * window as a person would. Frames() is the heart of it: waits, taps, swipes and keys all pass
 * time through it, and each frame steps the game and then the server. Names and texts are looked
 * up among the items now visible, and a wait that runs out throws with the texts on the screen.
 * Points are fractions of the window from its bottom left, turned into Qt's pixels only at the
 * edge. The last functions run test bodies in forked processes, each of which can start Qt for
 * itself.
 */
#include "support/game/game_driver.h"

#include "core/records/player_prefs_constant.h"
#include "engine/preferences.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgrenderloop_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <QAnimationDriver>
#include <QQuickItem>
#include <QTest>

#include "app/game.h"
#include "base/qt_strings.h"
#include "core/records/player_prefs_constant.h"
#include "engine/assets/asset_index.h"
#include "engine/internal/object_state.h"
#include "engine/internal/stage.h"
#include "engine/preferences.h"
#include "platform/ads/local/local_consent.h"
#include "progression/free_reward/daily_free_reward_manager.h"
#include "support/game/driven_server.h"
#include "support/game/language_check.h"
#include "support/game/lockstep.h"
#include "support/game/screen_reader.h"
#include "support/temporary_folder.h"
#include "ui/language/current_language.h"

namespace {

QQuickWindow& Window() { return engine::internal::Stage::Get().Window(); }
QQuickItem& Root() { return *Window().contentItem(); }

// Null when the variable is not set. When it is set, the driver opens a real window and
// Screenshot() saves its files there.
const char* PictureFolder() { return std::getenv("FOOTBALL_SCREENSHOTS"); }

// The temporary folder serves a test that names none; a test that starts the game twice on the
// same data has to name its own.
base::Path DataFolderFor(const GameDriver::Options& options, const TemporaryFolder& temporary) {
  return options.dataFolder.empty() ? temporary.Path() : options.dataFolder;
}

// Empty, which keeps the players in memory, unless a later start could come back for them.
base::Path ServerFolderFor(const GameDriver::Options& options) {
  const base::Path& lasting = options.cloudFolder.empty() ? options.dataFolder : options.cloudFolder;
  return lasting.empty() ? lasting : lasting / "server";
}

app::LaunchOptions LaunchOptionsFor(const GameDriver::Options& options, const base::Path& dataFolder,
                                    DrivenServer& server) {
  const char* const size = std::getenv("FOOTBALL_SIZE");
  app::LaunchOptions launch{
      .dataFolder = dataFolder,
      .windowSize = app::ParseWindowSize(size ? size : "540x960"),
      .scene = options.scene,
      .cloudFolder = options.cloudFolder.empty() ? dataFolder / "cloud" : options.cloudFolder};
  // Of the parsed arguments only the notification and link fields are taken over, so a folder,
  // size or scene given among them has no effect here.
  if (!options.arguments.empty()) {
    std::vector<std::string> words{"football"};
    words.insert(words.end(), options.arguments.begin(), options.arguments.end());
    const app::LaunchOptions parsed = app::ParseCommandLine(words).options;
    launch.notificationJsonData = parsed.notificationJsonData;
    launch.notificationId = parsed.notificationId;
    launch.localNotificationId = parsed.localNotificationId;
    launch.openLink = parsed.openLink;
  }
  if (options.serverAddress.empty()) {
    // The game keeps a reference to the driven server through this dialer, so the server has to
    // outlive the game.
    launch.dialer = [&server] { return server.Connect(); };
  } else {
    launch.server = app::ParseServerAddress(options.serverAddress);
  }
  return launch;
}

constexpr auto kRealFrame =
    std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(GameDriver::kFrame));

// Keys reach the window's focus item, and a tap gives an item the active focus, only while the window is the
// active one. In a display that other games share (./dev screenshots), the window that opened last has taken
// the activation, so a name typed meanwhile went nowhere. The driver's window takes it back, within the
// process, before each key, tap and picture: nothing is handed on in between, so what follows reaches it.
void Activate() {
  if (!Window().isExposed() || Window().isActive()) return;
  QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
      &Window(), Qt::ActiveWindowFocusReason);
}

// Qt counts y from the top, the driver from the bottom. In a window of 540 by 960, the point (0.5,
// 0.25) becomes pixel (270, 720).
QPoint ToWindow(Vec2 point) {
  return QPointF(point.x * Window().width(), (1 - point.y) * Window().height()).toPoint();
}
Vec2 FromWindow(QPointF point) {
  return Vec2(point.x() / Window().width(), 1 - point.y() / Window().height());
}

// An item without an "interactable" property counts as tappable, because a missing property is an
// invalid QVariant and so differs from false. Only an explicit false rules an item out.
QQuickItem* ReachableItem(std::string_view name) {
  for (QQuickItem* item : screen_reader::VisibleItemsNamed(Root(), name)) {
    if (screen_reader::IsReachable(*item) && item->property("interactable") != QVariant(false)) return item;
  }
  return nullptr;
}

QQuickItem* ReachableItemIn(std::string_view row, std::string_view text, std::string_view control) {
  for (QQuickItem* each : screen_reader::VisibleItemsNamed(Root(), row)) {
    // The text must equal one of the row's texts in full, unlike Shows(), which is content with a
    // part.
    if (std::ranges::count(screen_reader::VisibleTexts(*each), text) == 0) continue;
    for (QQuickItem* item : screen_reader::VisibleItemsNamed(*each, control)) {
      if (screen_reader::IsReachable(*item) && item->property("interactable") != QVariant(false)) return item;
    }
  }
  return nullptr;
}

// Runs the templates' decorative animations on the virtual clock, so that pictures come out the same every
// time, and draws only when a picture is taken.
class Decorations : public QAnimationDriver {
 public:
  Decorations() {
    install();
    // The filter swallows the window's update requests, so nothing is drawn until a picture is
    // grabbed or Draw() asks.
    Window().installEventFilter(this);
  }

  void Advance(float seconds) {
    if (!isRunning()) return;
    time += seconds;
    advance();
  }

 private:
  void start() override {
    time = 0;
    QAnimationDriver::start();
  }
  // Rounding the running total to milliseconds, and not each step, keeps rounding errors from
  // adding up over many frames.
  qint64 elapsed() const override { return qRound64(time * 1000); }
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }

  double time = 0;
};

}  // namespace

// The order of the members matters, since they are built from top to bottom and destroyed in
// reverse. The server and the game take the clock and the folders declared before them, and the
// game goes away before the server that it dials. The decorations come last because their
// constructor already needs the window.
struct GameDriver::Parts {
  explicit Parts(const Options& options)
      : isServerRemote(!options.serverAddress.empty()),
        clock(options.startTime),
        random(options.seed),
        server(clock, ServerFolderFor(options), options.seed),
        game(LaunchOptionsFor(options, DataFolderFor(options, temporary), server), clock, random,
             /*headless=*/!options.hasWindow) {}

  bool isServerRemote;
  std::chrono::steady_clock::time_point frameDue = std::chrono::steady_clock::now();
  TemporaryFolder temporary;
  base::ManualClock clock;
  base::Random random;
  DrivenServer server;
  app::Game game;
  Decorations decorations;
};

GameDriver::GameDriver() : GameDriver(Options()) {}

GameDriver::GameDriver(Options options) {
  engine::MountAssets(Fixture("assets"));
  // Decided before the parts are built, as the game is told at its construction whether it runs
  // headless.
  if (PictureFolder()) options.hasWindow = true;
  parts = std::make_unique<Parts>(options);
  if (options.hasConsented) platform::LocalConsent::StoreAnswer(platform::LocalConsent::Answer::Personalised);
  // A count that an earlier start left in the same data folder is kept; only a fresh one is filled
  // in.
  if (!options.asksForNotifications &&
      !engine::prefs::HasKey(PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT))
    engine::prefs::SetInt(PlayerPrefsConstant::NOTIFICATION_PERMISSION_COUNT, 2);
  // A time ten years ahead of the starting clock stands as the last showing, so ordinary skips of
  // time do not pass it.
  if (!options.offersFreeRewards)
    DailyFreeRewardManager::StoreLastFreeRewardShownTime(options.startTime + std::chrono::years(10));
  if (!options.offersDailyRewards) engine::prefs::SetInt(PlayerPrefsConstant::DAILY_REWARD_ENABLED, 0);
  if (const char* language = std::getenv("FOOTBALL_LANGUAGE")) CurrentLanguage::SetCode(language);
  Window().requestActivate();
  if (options.hasWindow && !QTest::qWaitForWindowExposed(&Window())) Fail("The window did not open");
  QCoreApplication::processEvents();
}

// Defined here, where Parts is a complete type, as the unique_ptr needs for deleting it.
GameDriver::~GameDriver() = default;

const base::Clock& GameDriver::Clock() const { return parts->clock; }
engine::Runtime& GameDriver::Runtime() { return parts->game.Runtime(); }
DrivenServer& GameDriver::Server() { return parts->server; }

// It does not return, and callers rely on that: PointOf() uses its item straight after the check.
void GameDriver::Fail(const std::string& what) const {
  throw std::runtime_error(fmt::format("{}. On the screen: {}", what, fmt::join(VisibleTexts(), " | ")));
}

void GameDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    const auto began = std::chrono::steady_clock::now();
    // Time moves first, so the step sees the new time. The server's turn follows the step, so it
    // gets what the game sent during this same frame.
    parts->clock.Advance(std::chrono::duration<double>(kFrame));
    const auto stepBegan = std::chrono::steady_clock::now();
    Runtime().Step(kFrame);
    const auto stepEnded = std::chrono::steady_clock::now();
    Server().Exchange();
    lastStepTime = stepEnded - stepBegan;
    lastServerTime = std::chrono::steady_clock::now() - stepEnded;
    if (lockstep::IsPlayer()) {
      // Players in lockstep are paced by one another, so this takes the place of the sleep in real
      // time.
      lockstep::AwaitOthers();
    } else if (parts->isServerRemote) {
      // That server lives in real time. Making up for slow frames would outrun its replies.
      std::this_thread::sleep_until(parts->frameDue);
      parts->frameDue = std::chrono::steady_clock::now() + kRealFrame;
    }
    parts->decorations.Advance(kFrame);
    QCoreApplication::processEvents();
    // processEvents() leaves deferred deletions pending when no event loop is running, so objects
    // given to deleteLater() would pile up without this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    lastFrameTime = std::chrono::steady_clock::now() - began;
    // Called after the frame has been timed, so the callback's own work does not count in
    // lastFrameTime.
    if (onFrame) onFrame();
  }
}

// Rounds to whole frames; less than half a frame runs none.
void GameDriver::Wait(float seconds) { Frames(qRound(seconds / kFrame)); }

// Moves the clock without stepping the game, which meets the jump in its next frame as if no time
// had been played between.
void GameDriver::SkipTime(std::chrono::seconds time) { parts->clock.Advance(time); }

// The condition is tried before the first frame and again after each. Patience worth two frames
// means up to three tries with two frames between them, and no patience at all still means one
// try.
bool GameDriver::Reaches(const std::function<bool()>& condition, float patience) {
  for (int frames = qRound(patience / kFrame); !condition(); Frames(1)) {
    if (frames-- == 0) return false;
  }
  return true;
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, float patience,
                           std::source_location caller) {
  if (!Reaches(condition, patience))
    Fail(fmt::format("Waited in vain at {}:{}", caller.file_name(), caller.line()));
}

engine::Widget GameDriver::WaitFor(std::string_view name, float patience) {
  if (!Reaches([&] { return IsShown(name); }, patience)) Fail(fmt::format("{} did not appear", name));
  return Find(name);
}

// Returns at once if the item is not shown to begin with, so wait for it to appear first where
// that matters.
void GameDriver::WaitUntilGone(std::string_view name, float patience) {
  if (!Reaches([&] { return !IsShown(name); }, patience)) Fail(fmt::format("{} did not go away", name));
}

void GameDriver::WaitForText(std::string_view text, float patience) {
  if (!Reaches([&] { return Shows(text); }, patience)) Fail(fmt::format("\"{}\" did not appear", text));
}

void GameDriver::Tap(std::string_view name, float patience) {
  if (!Reaches([&] { return CanTap(name); }, patience)) {
    Fail(fmt::format("{} is {}", name, IsShown(name) ? "covered or not interactable" : "not shown"));
  }
  // No frame runs between the successful check and this second lookup, so the item is still there
  // to be dereferenced.
  TapAt(FromWindow(screen_reader::CentreOf(*ReachableItem(name))));
}

void GameDriver::TapIn(std::string_view row, std::string_view text, std::string_view control,
                       float patience) {
  if (!Reaches([&] { return ReachableItemIn(row, text, control) != nullptr; }, patience)) {
    Fail(fmt::format("No {} of a {} that shows \"{}\" takes a tap", control, row, text));
  }
  TapAt(FromWindow(screen_reader::CentreOf(*ReachableItemIn(row, text, control))));
}

// Clicks whatever lies at the point, without checking that anything there takes a tap.
void GameDriver::TapAt(Vec2 point) {
  Activate();
  QTest::mouseClick(&Window(), Qt::LeftButton, {}, ToWindow(point));
  Frames(2);
}

// The button stays down until TouchUp(), so frames run in between see a held finger.
void GameDriver::TouchDown(Vec2 point) {
  Activate();
  QTest::mousePress(&Window(), Qt::LeftButton, {}, ToWindow(point));
  Frames(1);
}

void GameDriver::TouchMove(Vec2 point) {
  QTest::mouseMove(&Window(), ToWindow(point), qRound(kFrame * 1000));
  Frames(1);
}

void GameDriver::TouchUp(Vec2 point) {
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, ToWindow(point));
  Frames(1);
}

// Each leg of the path takes the same time.
void GameDriver::Swipe(const std::vector<Vec2>& path, float seconds) {
  // At least two frames, so that even the quickest swipe has one move between press and release.
  const int frames = std::max(2, qRound(seconds / kFrame));
  TouchDown(path.at(0));
  for (int frame = 1; frame < frames; ++frame) {
    // Spreads the frames over the legs. With 3 points and 4 frames the moves lie at 0.5, 1 and
    // 1.5, which is halfway along the first leg, at the middle point and halfway along the second.
    // As frame stays below frames, leg + 1 is a valid index; a path of fewer than two points makes
    // at() throw.
    const float along = static_cast<float>(frame * (path.size() - 1)) / static_cast<float>(frames);
    const auto leg = static_cast<std::size_t>(along);
    TouchMove(Mix(path.at(leg), path.at(leg + 1), along - static_cast<float>(leg)));
  }
  TouchUp(path.back());
}

void GameDriver::Type(std::string_view text) {
  Activate();
  // Split by code point and not by UTF-16 unit, so that an emoji arrives as one key press and not
  // as two halves.
  for (const char32_t character : base::ToQString(text).toUcs4()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
    QCoreApplication::sendEvent(&Window(), &press);
  }
  Frames(1);
}

void GameDriver::PressBack() {
  Activate();
  QTest::keyClick(&Window(), Qt::Key_Escape);
  Frames(1);
}

void GameDriver::PressKey(char key) {
  Activate();
  // A newline is sent as a carriage return, the character that the Return key gives.
  QTest::keyClick(&Window(), key == '\n' ? '\r' : key);
  Frames(1);
}

engine::Widget GameDriver::Find(std::string_view name) const {
  const auto items = screen_reader::VisibleItemsNamed(Root(), name);
  // Takes the last visible item of the name, while a tap takes the first reachable one, so the two
  // can differ where a name occurs twice. With none visible the widget is empty, which callers
  // have to test.
  return engine::internal::ToObject(items.empty() ? nullptr : items.back()).As<engine::Widget>();
}

bool GameDriver::CanTap(std::string_view name) const { return ReachableItem(name) != nullptr; }

Vec2 GameDriver::PointOf(std::string_view name) const {
  QQuickItem* const item = ReachableItem(name);
  if (!item) Fail(fmt::format("{} cannot be tapped", name));
  return FromWindow(screen_reader::CentreOf(*item));
}

std::string GameDriver::TextOf(std::string_view name) const {
  const engine::Widget widget = Find(name);
  if (!widget) Fail(fmt::format("{} is not shown", name));
  return fmt::to_string(fmt::join(screen_reader::VisibleTexts(*widget.State().item), " "));
}

std::vector<std::string> GameDriver::VisibleTexts() const { return screen_reader::VisibleTexts(Root()); }

std::vector<std::string> GameDriver::AnimationsOutOfSight() const {
  return screen_reader::AnimationsOutOfSight(Root());
}

bool GameDriver::Shows(std::string_view text) const {
  // A part of a text is enough: "5" is found in "15". Use TextOf() where the exact words matter.
  return std::ranges::any_of(VisibleTexts(),
                             [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

std::vector<GameDriver::Box> GameDriver::BoxesOf(std::string_view name) const {
  std::vector<Box> boxes;
  for (QQuickItem* item : screen_reader::VisibleItemsNamed(Root(), name)) {
    QRectF area;
    for (const QQuickItem* part : screen_reader::VisibleItems(*item)) {
      // The box is the union of the visible parts, because a named item may have no size of its
      // own while its children do. Names with nothing of any size give no box.
      if (!part->size().isEmpty()) area |= part->mapRectToScene(QRectF({}, part->size()));
    }
    if (area.isEmpty()) continue;
    // Qt's bottom left becomes the smallest corner once y is turned round.
    boxes.push_back({.min = FromWindow(area.bottomLeft()), .max = FromWindow(area.topRight())});
  }
  return boxes;
}

std::vector<Vec2> GameDriver::TappablePoints() const {
  std::vector<Vec2> points;
  for (QQuickItem* item : screen_reader::VisibleItems(Root())) {
    // Here an item without the property is left out, since a missing one converts to false;
    // ReachableItem() lets it through.
    if (item->property("interactable").toBool() && screen_reader::IsReachable(*item)) {
      points.push_back(FromWindow(screen_reader::CentreOf(*item)));
    }
  }
  return points;
}

void GameDriver::Screenshot(std::string_view name) {
  // The language check comes before the look at the folder, so it also runs where no pictures are
  // kept.
  if (checksLanguage) ExpectNoEnglishOnScreen(Root(), name);
  if (!PictureFolder()) return;
  const std::string file = fmt::format("{}/{}.png", PictureFolder(), name);
  Activate();
  if (!Window().grabWindow().save(base::ToQString(file))) Fail("Cannot save " + file);
}

GameDriver::Picture GameDriver::Grab() {
  if (!Window().isExposed()) Fail("There is no window to grab: give the driver Options::hasWindow");
  const QImage image = Window().grabWindow().convertToFormat(QImage::Format_RGB32);
  Picture picture{.width = image.width(), .height = image.height()};
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    // Read row by row through constScanLine(), because an image's rows may be padded in memory.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The mask drops the top byte, leaving 0xRRGGBB, so pixels compare by colour alone.
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(row[x] & 0xFFFFFFu);
  }
  return picture;
}

void GameDriver::Draw() {
  if (!Window().isExposed()) Fail("There is no window to draw: give the driver Options::hasWindow");
  Window().update();
  // An ordinary update request would be swallowed by the decorations' filter, so the render loop
  // is called directly.
  QQuickWindowPrivate::get(&Window())->windowManager->handleUpdateRequest(&Window());
}

bool GameDriver::HasChangesToDraw() const {
  // Qt Quick's own list of items changed since they were last synchronised for drawing; null means
  // that a new picture would show nothing new.
  return QQuickWindowPrivate::get(&Window())->dirtyItemList != nullptr;
}

std::vector<std::string> GameDriver::ChangedItems() const {
  std::vector<std::string> changed;
  for (QQuickItem* item = QQuickWindowPrivate::get(&Window())->dirtyItemList; item;
       item = QQuickItemPrivate::get(item)->nextDirtyItem) {
    const QQuickItem* const parent = item->parentItem();
    // Items without a name are told apart by their class and their parent's name.
    changed.push_back(!item->objectName().isEmpty()
                          ? item->objectName().toStdString()
                          : fmt::format("{} in {}", item->metaObject()->className(),
                                        parent ? parent->objectName().toStdString() : std::string()));
  }
  return changed;
}

std::vector<std::uint32_t> GameDriver::Picture::Part(float left, float top, float right, float bottom) const {
  std::vector<std::uint32_t> part;
  // The fractions count from the top left here, as the pixels are stored, and not from the bottom
  // left as points do. The right and bottom edges are left out: 0.25 to 0.5 of a width of 540
  // covers columns 135 to 269.
  for (int y = static_cast<int>(top * height); y < static_cast<int>(bottom * height); ++y) {
    for (int x = static_cast<int>(left * width); x < static_cast<int>(right * width); ++x) {
      part.push_back(pixels[static_cast<std::size_t>(y) * width + x]);
    }
  }
  return part;
}

void RunInOwnProcess(const std::function<void()>& body) { RunInOwnProcesses({body}); }

void RunInOwnProcesses(const std::vector<std::function<void()>>& bodies) {
  // Each child is to start Qt for itself; a fork would otherwise inherit an application object
  // made for the parent.
  ASSERT_EQ(QCoreApplication::instance(), nullptr) << "This process has already started Qt";
  // Output still in the buffers would be copied into each child and printed more than once.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  for (const auto& body : bodies) {
    // The parent goes straight on to the next body, so the children run side by side. In a child
    // fork() gives 0, and it runs the body below.
    if (children.emplace_back(fork()) != 0) continue;
    // The child inherits the failures so far, which are not its own.
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int inherited = result.total_part_count();
    try {
      body();
    } catch (const std::exception& error) {
      // An exception that escaped here would unwind into the child's copy of the test runner, so
      // it is turned into a failure.
      ADD_FAILURE() << error.what();
    }
    std::fflush(nullptr);
    // Leaves without destructors or exit handlers, so the child does not run on into the parent's
    // remaining tests. _exit() does not flush either, hence the call before it.
    _exit(result.total_part_count() > inherited ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int failures = 0;
  for (const pid_t child : children) {
    // Starts as a failure, so a wait that fills in nothing is not taken for success.
    int status = -1;
    waitpid(child, &status, 0);
    if (status == 0) continue;
    ++failures;
    // A child that was killed or crashed has written nothing of its own.
    if (WIFSIGNALED(status)) {
      ADD_FAILURE() << "Child process " << child << " was ended by signal " << WTERMSIG(status) << " ("
                    << strsignal(WTERMSIG(status)) << ")";
    }
  }
  ASSERT_EQ(failures, 0) << "A child process failed; its messages are above";
}
