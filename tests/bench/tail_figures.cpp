#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4mm_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrendershadercache_p.h>
#include <dlfcn.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QQuickWindow>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "bench/drawing.h"
#include "bench/figures.h"
#include "bench/samples.h"
#include "engine/canvas/label_item.h"
#include "engine/internal/stage.h"
#include "support/game/football.h"
#include "support/game/login_flows.h"
#include "support/game/match_flows.h"
#include "support/game/matchmaking_flows.h"

// What happened in each frame of a capped match, to see what the slow ones have in common: the parts of the
// frame's time, the processor time and the wait for a core of the game's thread and of the software
// renderer's, the turn's phase, what Qt reports doing in it (pictures uploaded, shaders compiled, glyphs
// cached), collections of the script engine's garbage, the 3D renderer's caches, each hand-back of free
// memory and the labels that changed.

namespace {

using Clock = std::chrono::steady_clock;

// Every call of the game's into the allocator's trim passes through here, to be counted and timed.
std::atomic<int> trims{0};
std::atomic<std::int64_t> trimNanoseconds{0};

}  // namespace

extern "C" int malloc_trim(size_t pad) {
  static const auto next = reinterpret_cast<int (*)(size_t)>(dlsym(RTLD_NEXT, "malloc_trim"));
  const auto began = Clock::now();
  const int result = next(pad);
  ++trims;
  trimNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - began).count();
  return result;
}

namespace {

constexpr int kFramesASecond = 60;
// A frame this many times the median is slow: the tail's aim.
constexpr double kSlowRatio = 1.3;
// Every so many frames of the match, the same picture is drawn again a few times, at the same pace and with
// nothing changed: how much those repeats vary is the machine's share of the tail, since their work is the
// same.
constexpr int kFramesBetweenRepeats = 30;
constexpr int kRepeats = 4;

// Qt's reports that are counted in each frame, by their logging category.
constexpr const char* kCategories[] = {"qt.scenegraph.time.texture", "qt.scenegraph.time.compilation",
                                       "qt.scenegraph.time.glyph"};
constexpr const char* kCategoryNames[] = {"texture", "compile", "glyph"};
constexpr int kCategoryCount = std::size(kCategories);

// The 3D renderer's caches, read from its private members as housekeeping.cpp sweeps them.
auto& Pipelines(QSSGRhiContext& context);
auto& Bindings(QSSGRhiContext& context);
auto& Shaders(QSSGShaderCache& cache);
template <auto pipelines, auto bindings, auto shaders>
struct CacheAccess {
  friend auto& Pipelines(QSSGRhiContext& context) { return context.*pipelines; }
  friend auto& Bindings(QSSGRhiContext& context) { return context.*bindings; }
  friend auto& Shaders(QSSGShaderCache& cache) { return cache.*shaders; }
};
template struct CacheAccess<&QSSGRhiContext::m_pipelines, &QSSGRhiContext::m_srbCache,
                            &QSSGShaderCache::m_rhiShaders>;

struct Caches {
  int pipelines = 0;
  int bindings = 0;
  int shaders = 0;
};

Caches ReadCaches(const QQuickWindow& window) {
  const auto* const renderer = QSSGRenderContextInterface::renderContextForWindow(window);
  if (!renderer) return {};
  return {static_cast<int>(Pipelines(*renderer->rhiContext()).size()),
          static_cast<int>(Bindings(*renderer->rhiContext()).size()),
          static_cast<int>(Shaders(*renderer->shaderCache()).size())};
}

// Processor time and time spent waiting for a core, in nanoseconds, as the kernel counts them for a thread.
struct ThreadTimes {
  std::int64_t running = 0;
  std::int64_t waiting = 0;
};

enum class Group { Game, Renderer, Other };
constexpr int kGroupCount = 3;
constexpr const char* kGroupNames[] = {"game", "renderer", "other"};

class ThreadWatch {
 public:
  // Summed over each group of threads.
  std::array<ThreadTimes, kGroupCount> Read() {
    std::array<ThreadTimes, kGroupCount> sums{};
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
      const int id = std::stoi(entry.path().filename().string());
      std::ifstream file(entry.path() / "schedstat");
      ThreadTimes times;
      if (!(file >> times.running >> times.waiting)) continue;
      ThreadTimes& sum = sums[static_cast<int>(GroupOf(id, entry.path()))];
      sum.running += times.running;
      sum.waiting += times.waiting;
    }
    return sums;
  }

 private:
  Group GroupOf(int id, const std::filesystem::path& folder) {
    if (const auto known = groups.find(id); known != groups.end()) return known->second;
    std::string name;
    std::getline(std::ifstream(folder / "comm"), name);
    const Group group = id == getpid()                 ? Group::Game
                        : name.starts_with("llvmpipe") ? Group::Renderer
                                                       : Group::Other;
    return groups[id] = group;
  }

  std::map<int, Group> groups;
};

struct Record {
  // Milliseconds.
  double step = 0, server = 0, events = 0, polish = 0, sync = 0, render = 0, swap = 0, finish = 0, frame = 0;
  double oversleep = 0;
  std::array<double, kGroupCount> running{}, waiting{};
  int turn = 0;
  std::string phase;
  std::array<int, kCategoryCount> reports{};
  // Collections of the script engine's garbage.
  int collections = 0;
  int newPipelines = 0, newShaders = 0, bindingsSwept = 0, newBindings = 0, trims = 0;
  double trimMs = 0;
  // The labels that show something new, which makes a new picture of each.
  std::string labels;
  // The engine's objects, counted every so often (0 in between): a wall's men, for instance, come and stay.
  int objects = 0;
};

// What each label on the screen shows, to name those that change.
class LabelWatch {
 public:
  std::string Changes(QQuickItem& root) {
    std::map<const QQuickItem*, QString> now;
    Gather(root, now);
    std::string changes;
    for (const auto& [item, look] : now) {
      const auto before = shown.find(item);
      if (before != shown.end() && before->second == look) continue;
      if (!changes.empty()) changes += " | ";
      changes += look.left(40).toStdString();
    }
    shown = std::move(now);
    return changes;
  }

 private:
  static void Gather(QQuickItem& item, std::map<const QQuickItem*, QString>& looks) {
    if (!item.isVisible() || item.opacity() <= 0) return;
    if (qobject_cast<engine::internal::LabelItem*>(&item)) {
      looks[&item] = QStringLiteral("%1 %2 %3 %4x%5")
                         .arg(item.property("text").toString(), item.property("color").toString())
                         .arg(item.property("shownScale").toDouble())
                         .arg(item.width())
                         .arg(item.height());
    }
    for (QQuickItem* child : item.childItems()) Gather(*child, looks);
  }

  std::map<const QQuickItem*, QString> shown;
};

// Gathers Qt's reports of the categories counted, and passes the others on.
std::mutex reportsLock;
std::array<int, kCategoryCount> reported{};
// Over the whole run, home and the match's opening included, to show that each kind is heard at all.
std::array<int, kCategoryCount> reportedInAll{};
QtMessageHandler passOn = nullptr;

void Gather(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (context.category) {
    for (int i = 0; i < kCategoryCount; ++i) {
      if (std::strcmp(context.category, kCategories[i]) != 0) continue;
      const std::scoped_lock lock(reportsLock);
      ++reported[i];
      ++reportedInAll[i];
      return;
    }
  }
  if (passOn) passOn(type, context, message);
}

// What the script engine's heap holds after its last collection, which changes with each collection.
std::size_t SlotsAfterCollection() {
  return engine::internal::Stage::Get().Qml().handle()->memoryManager->usedSlotsAfterLastFullSweep;
}

std::string PhaseNow() {
  if (IsMatchOver()) return "over";
  if (TurnNumber() == 0) return "opening";
  if (FlightTime() > 0) return "flight";
  if (CanShoot()) return "aiming";
  if (CanDive()) return "keeping";
  return "between";
}

double Ms(Clock::duration time) { return Milliseconds(time); }

// The moments of a frame's drawing, as the window signals them.
struct DrawingMoments {
  Clock::time_point began, synchronising, synchronised, rendered, swapped, finished;
};

DrawingMoments DrawWatched(QQuickWindow& window) {
  DrawingMoments moments;
  std::vector<QMetaObject::Connection> watches;
  const auto note = [&](auto signal, Clock::time_point& moment) {
    watches.push_back(QObject::connect(&window, signal, [&moment] { moment = Clock::now(); }));
  };
  note(&QQuickWindow::beforeSynchronizing, moments.synchronising);
  note(&QQuickWindow::afterSynchronizing, moments.synchronised);
  note(&QQuickWindow::afterRendering, moments.rendered);
  note(&QQuickWindow::frameSwapped, moments.swapped);
  moments.began = Clock::now();
  DrawGame();
  for (const auto& watch : watches) QObject::disconnect(watch);
  moments.finished = Clock::now();
  return moments;
}

// Asks every item to be drawn again, the 3D views included, so that a frame repeats the whole picture.
void UpdateAll(QQuickItem& item) {
  item.update();
  for (QQuickItem* child : item.childItems()) UpdateAll(*child);
}

void WriteTable(const std::vector<Record>& records, const char* path) {
  std::ofstream table(path);
  table << "frame\tms\tstep\tserver\tevents\tpolish\tsync\trender\tswap\tfinish\toversleep";
  for (const char* group : kGroupNames) table << '\t' << group << "_run\t" << group << "_wait";
  table << "\tturn\tphase";
  for (const char* name : kCategoryNames) table << '\t' << name;
  table
      << "\tpipelines\tshaders\tbindings_new\tbindings_swept\ttrims\ttrim_ms\tcollections\tobjects\tlabels\n";
  int number = 0;
  for (const Record& r : records) {
    table << fmt::format("{}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}\t{:.2f}",
                         number++, r.frame, r.step, r.server, r.events, r.polish, r.sync, r.render, r.swap,
                         r.finish, r.oversleep);
    for (int g = 0; g < kGroupCount; ++g)
      table << fmt::format("\t{:.2f}\t{:.2f}", r.running[g], r.waiting[g]);
    table << '\t' << r.turn << '\t' << r.phase;
    for (const int count : r.reports) table << '\t' << count;
    table << fmt::format("\t{}\t{}\t{}\t{}\t{}\t{:.2f}\t{}\t{}\t{}\n", r.newPipelines, r.newShaders,
                         r.newBindings, r.bindingsSwept, r.trims, r.trimMs, r.collections, r.objects,
                         r.labels);
  }
}

// The median of one part of the frame, over the slow frames and over the others.
void ReportPart(const std::vector<Record>& records, const std::vector<bool>& slow, const std::string& name,
                double (*part)(const Record&)) {
  Samples inSlow, inOthers;
  for (std::size_t i = 0; i < records.size(); ++i) (slow[i] ? inSlow : inOthers).Add(part(records[i]));
  Report("tail_slow_" + name, inSlow.Count() ? inSlow.Median() : 0.0);
  Report("tail_others_" + name, inOthers.Median());
}

// The share of slow frames, and of the others, in which something happened.
void ReportShare(const std::vector<Record>& records, const std::vector<bool>& slow, const std::string& name,
                 const std::function<bool(std::size_t)>& happened) {
  int slowCount = 0, slowWith = 0, othersCount = 0, othersWith = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    (slow[i] ? slowCount : othersCount)++;
    if (happened(i)) (slow[i] ? slowWith : othersWith)++;
  }
  Report("tail_slow_share_" + name, slowCount ? static_cast<double>(slowWith) / slowCount : 0.0);
  Report("tail_others_share_" + name, static_cast<double>(othersWith) / othersCount);
}

void Summarise(const std::vector<Record>& records) {
  Samples frames;
  for (const Record& record : records) frames.Add(record.frame);
  const double median = frames.Median();
  std::vector<bool> slow;
  for (const Record& record : records) slow.push_back(record.frame > kSlowRatio * median);
  Report("tail_frame_ms", median);
  Report("tail_p99_ms", frames.Percentile(99));
  Report("tail_p99_ratio", frames.Percentile(99) / median);
  Report("tail_frames", frames.Count());
  Report("tail_slow_frames", static_cast<int>(std::ranges::count(slow, true)));

  ReportPart(records, slow, "ms", [](const Record& r) { return r.frame; });
  ReportPart(records, slow, "step_ms", [](const Record& r) { return r.step; });
  ReportPart(records, slow, "server_ms", [](const Record& r) { return r.server; });
  ReportPart(records, slow, "events_ms", [](const Record& r) { return r.events; });
  ReportPart(records, slow, "polish_ms", [](const Record& r) { return r.polish; });
  ReportPart(records, slow, "sync_ms", [](const Record& r) { return r.sync; });
  ReportPart(records, slow, "render_ms", [](const Record& r) { return r.render; });
  ReportPart(records, slow, "swap_ms", [](const Record& r) { return r.swap; });
  ReportPart(records, slow, "finish_ms", [](const Record& r) { return r.finish; });
  ReportPart(records, slow, "game_run_ms", [](const Record& r) { return r.running[0]; });
  ReportPart(records, slow, "game_wait_ms", [](const Record& r) { return r.waiting[0]; });
  ReportPart(records, slow, "renderer_run_ms", [](const Record& r) { return r.running[1]; });
  ReportPart(records, slow, "renderer_wait_ms", [](const Record& r) { return r.waiting[1]; });
  ReportPart(records, slow, "other_run_ms", [](const Record& r) { return r.running[2]; });
  ReportPart(records, slow, "other_wait_ms", [](const Record& r) { return r.waiting[2]; });

  for (int c = 0; c < kCategoryCount; ++c) {
    ReportShare(records, slow, kCategoryNames[c], [&](std::size_t i) { return records[i].reports[c] > 0; });
  }
  ReportShare(records, slow, "pipelines", [&](std::size_t i) { return records[i].newPipelines > 0; });
  ReportShare(records, slow, "shaders", [&](std::size_t i) { return records[i].newShaders > 0; });
  ReportShare(records, slow, "bindings_new", [&](std::size_t i) { return records[i].newBindings > 0; });
  ReportShare(records, slow, "sweep", [&](std::size_t i) { return records[i].bindingsSwept > 0; });
  ReportShare(records, slow, "trim", [&](std::size_t i) { return records[i].trims > 0; });
  ReportShare(records, slow, "collection", [&](std::size_t i) { return records[i].collections > 0; });
  // A new turn within two frames: the cut of the camera, the HUD's and the players' change of role.
  ReportShare(records, slow, "turn_change", [&](std::size_t i) {
    for (std::size_t j = i >= 2 ? i - 2 : 0; j <= std::min(i + 2, records.size() - 1); ++j) {
      if (j > 0 && records[j].turn != records[j - 1].turn) return true;
    }
    return false;
  });
  ReportShare(records, slow, "renderer_waited_2ms", [&](std::size_t i) { return records[i].waiting[1] > 2; });
  for (const char* phase : {"aiming", "keeping", "flight", "between"}) {
    ReportShare(records, slow, fmt::format("phase_{}", phase),
                [&](std::size_t i) { return records[i].phase == phase; });
  }
  Samples oversleep;
  for (const Record& record : records) oversleep.Add(record.oversleep);
  Report("tail_oversleep_median_ms", oversleep.Median());
  Report("tail_oversleep_p99_ms", oversleep.Percentile(99));
}

}  // namespace

void ReportTail() {
  const QString rules = [] {
    QStringList lines;
    for (const char* category : kCategories) lines << QStringLiteral("%1.debug=true").arg(category);
    return lines.join('\n');
  }();
  QLoggingCategory::setFilterRules(rules);
  GameDriver game({.hasWindow = true});
  passOn = qInstallMessageHandler(Gather);
  QQuickWindow& window = engine::internal::Stage::Get().Window();

  const auto period = std::chrono::nanoseconds(1'000'000'000 / kFramesASecond);
  Clock::time_point due{};
  ThreadWatch threads;
  LabelWatch labels;
  std::vector<Record> records;
  bool measuring = false;
  std::array<ThreadTimes, kGroupCount> threadsBefore = threads.Read();
  Caches cachesBefore;
  int trimsBefore = 0;
  std::size_t slotsBefore = SlotsAfterCollection();
  std::int64_t trimTimeBefore = 0;
  double oversleep = 0;
  Samples repeats, repeatWork, drawings, drawingWork;
  const auto pace = [&] {
    const auto now = Clock::now();
    due = now - due < period ? due + period : now + period;
    std::this_thread::sleep_until(due);
    oversleep = Ms(Clock::now() - due);
  };
  const auto work = [](const std::array<ThreadTimes, kGroupCount>& before,
                       const std::array<ThreadTimes, kGroupCount>& after) {
    std::int64_t sum = 0;
    for (int g = 0; g < kGroupCount; ++g) sum += after[g].running - before[g].running;
    return static_cast<double>(sum) / 1e6;
  };
  game.onFrame = [&] {
    const DrawingMoments moments = DrawWatched(window);
    if (!measuring && !IsMatchOver() && TurnNumber() > 0 && FlightTime() > 0) measuring = true;
    const std::string changedLabels = labels.Changes(*window.contentItem());
    const auto threadsNow = threads.Read();
    const Caches caches = ReadCaches(window);
    std::array<int, kCategoryCount> reports{};
    {
      const std::scoped_lock lock(reportsLock);
      reports = std::exchange(reported, {});
    }
    const std::size_t slotsNow = SlotsAfterCollection();
    const int trimsNow = trims;
    const std::int64_t trimTimeNow = trimNanoseconds;
    if (measuring && !IsMatchOver()) {
      Record& r = records.emplace_back();
      r.step = Ms(game.lastStepTime);
      r.server = Ms(game.lastServerTime);
      r.events = Ms(game.lastFrameTime - game.lastStepTime - game.lastServerTime);
      r.polish = Ms(moments.synchronising - moments.began);
      r.sync = Ms(moments.synchronised - moments.synchronising);
      r.render = Ms(moments.rendered - moments.synchronised);
      r.swap = Ms(moments.swapped - moments.rendered);
      r.finish = Ms(moments.finished - moments.swapped);
      r.frame = Ms(game.lastFrameTime) + Ms(moments.finished - moments.began);
      r.oversleep = oversleep;
      for (int g = 0; g < kGroupCount; ++g) {
        r.running[g] = static_cast<double>(threadsNow[g].running - threadsBefore[g].running) / 1e6;
        r.waiting[g] = static_cast<double>(threadsNow[g].waiting - threadsBefore[g].waiting) / 1e6;
      }
      r.turn = TurnNumber();
      r.phase = PhaseNow();
      r.reports = reports;
      r.newPipelines = std::max(0, caches.pipelines - cachesBefore.pipelines);
      r.newShaders = std::max(0, caches.shaders - cachesBefore.shaders);
      r.newBindings = std::max(0, caches.bindings - cachesBefore.bindings);
      r.bindingsSwept = std::max(0, cachesBefore.bindings - caches.bindings);
      r.trims = trimsNow - trimsBefore;
      r.trimMs = static_cast<double>(trimTimeNow - trimTimeBefore) / 1e6;
      r.labels = changedLabels;
      r.collections = slotsNow != slotsBefore ? 1 : 0;
      if (std::ssize(records) % kFramesBetweenRepeats == 1) r.objects = game.Runtime().TakeCensus().objects;
    }
    if (measuring && !IsMatchOver()) {
      drawings.Add(Ms(moments.finished - moments.began));
      drawingWork.Add(records.back().running[0] + records.back().running[1] + records.back().running[2]);
    }
    threadsBefore = threadsNow;
    cachesBefore = caches;
    trimsBefore = trimsNow;
    trimTimeBefore = trimTimeNow;
    slotsBefore = slotsNow;
    pace();
    if (!measuring || IsMatchOver() || std::ssize(records) % kFramesBetweenRepeats != 0) return;
    for (int i = 0; i < kRepeats; ++i) {
      const auto before = threads.Read();
      UpdateAll(*window.contentItem());
      const DrawingMoments repeat = DrawWatched(window);
      repeats.Add(Ms(repeat.finished - repeat.began));
      threadsBefore = threads.Read();
      repeatWork.Add(work(before, threadsBefore));
      pace();
    }
    cachesBefore = ReadCaches(window);
  };
  ReachHome(game, [](server::Player& player) { player.profile.totalMatchPlayed = 5; });
  game.Wait(3);
  EnterMatch(game);
  PlayMatch(game, Outcome::Win);
  game.onFrame = nullptr;
  // One collection on purpose, to show that they are seen when they happen.
  const std::size_t slotsAtTheEnd = SlotsAfterCollection();
  engine::internal::Stage::Get().Qml().collectGarbage();
  const bool collectionSeen = SlotsAfterCollection() != slotsAtTheEnd;
  qInstallMessageHandler(passOn);
  if (records.empty()) throw std::runtime_error("The match was not measured");
  if (const char* path = std::getenv("FOOTBALL_BENCH_FRAMES")) WriteTable(records, path);
  Summarise(records);
  for (int c = 0; c < kCategoryCount; ++c)
    Report(fmt::format("tail_run_{}", kCategoryNames[c]), reportedInAll[c]);
  Report("tail_collection_seen", collectionSeen ? 1 : 0);
  Report("tail_drawing_ms", drawings.Median());
  Report("tail_drawing_p99_ratio", drawings.Percentile(99) / drawings.Median());
  Report("tail_drawing_work_ms", drawingWork.Median());
  Report("tail_repeat_ms", repeats.Median());
  Report("tail_repeat_p99_ratio", repeats.Percentile(99) / repeats.Median());
  Report("tail_repeat_work_ms", repeatWork.Median());
  Report("tail_repeats", repeats.Count());
}
