/*
 * Runs a real game on an empty scene and checks in which order behaviours, scenes, routines and
 * tweens come to life and end. Probe writes a line to the shared journal from its hooks, and the
 * routines and callbacks write there too. A test acts, lets frames or seconds pass through
 * GameDriver, and compares the journal with the expected order. TakeJournal empties it as it
 * reads, so the next check sees only what came after.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/behaviour.h"
#include "engine/scenes.h"
#include "engine/time.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> journal;

std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

class Probe : public engine::Behaviour {
 public:
  // The default makes this field optional in a template. `name` has none, so a template without it
  // fails to instantiate, which a test below relies on.
  engine::Ref<Probe> other = Field("friend").Or(engine::Ref<Probe>());
  std::string name = Field("name");
  bool throwsOnUpdate = false;

 private:
  void Note(std::string_view hook) { journal.push_back(fmt::format("{} {}", name, hook)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    // Using an absent object throws, so the note below is never reached and the journal lacks this
    // probe's update.
    if (throwsOnUpdate) engine::Object().Name();
    Note("update");
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
};
REGISTER_BEHAVIOUR(Probe);

class LifeCycle : public testing::Test {
 protected:
  LifeCycle() { game.Frames(2); }

  GameDriver game{{.scene = "empty"}};
};

TEST_F(LifeCycle, HooksRunInScriptOrderAndOnlyWhileActive) {
  const engine::Object root = engine::Instantiate("Test/Probes");
  // The child comes first, and each probe is enabled right after its own creation. Start waits for
  // the next frame.
  EXPECT_THAT(TakeJournal(), ElementsAre("child create", "child enable", "parent create", "parent enable"));
  EXPECT_EQ(root.Get<Probe>()->other->name, "child");

  game.Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("child start", "parent start", "child update", "parent update",
                                         "child late", "parent late"));

  root.SetActive(false);
  game.Frames(1);
  root.SetActive(true);
  // Coming back brings enable alone, with no second create or start, and the frame spent inactive
  // leaves no line.
  EXPECT_THAT(TakeJournal(), ElementsAre("child disable", "parent disable", "child enable", "parent enable"));

  const auto probe = root.Get<Probe>();
  probe->other->Remove();
  root.Destroy();
  // Remove and Destroy take effect only at the end of the next frame. Until then the references
  // hold, and the parent still gets its update and late update, though the removed child gets
  // neither.
  EXPECT_TRUE(root && probe);
  game.Frames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent update", "parent late", "child disable", "child destroy",
                                         "parent disable", "parent destroy"));
  EXPECT_FALSE(root || probe);
  EXPECT_THROW(root.SetActive(true), base::AbsentError);
}

TEST_F(LifeCycle, LeavingTheAppRaisesFocusPauseAndQuitInAPhonesOrder) {
  engine::Instantiate("Test/Probes").Get<Probe>()->other->SetEnabled(false);
  // Drops the lines from creation and from switching the child off. From here on the disabled
  // child hears nothing of focus, pause or quit and is only destroyed.
  TakeJournal();
  engine::SetPaused(true);
  // Frames run while paused call no hook, not even the start that the parent is still due.
  game.Frames(3);
  engine::SetPaused(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("parent blur", "parent pause", "parent resume", "parent focus"));

  game.Runtime().Stop();
  EXPECT_THAT(TakeJournal(), ElementsAre("parent blur", "parent pause", "parent quit", "child destroy",
                                         "parent disable", "parent destroy"));
}

TEST_F(LifeCycle, AnExceptionIsLoggedAndEndsOnlyItsOwnHook) {
  const LogCapture log(LogCapture::kFaultsExpected);
  engine::Instantiate("Test/Probes").Get<Probe>()->other->throwsOnUpdate = true;
  game.Frames(1);
  EXPECT_TRUE(log.Contains("Probe: Used an absent engine::Object"));
  // The child's failed update costs neither its own late update nor the parent's update.
  EXPECT_THAT(journal, testing::IsSupersetOf({"parent update", "child late"}));
}

TEST_F(LifeCycle, AMissingFieldNamesItsTemplateAndLeavesNothingBehind) {
  const auto children = engine::ActiveScene().Children();
  EXPECT_THAT([] { engine::Instantiate("Test/NamelessProbe"); },
              testing::ThrowsMessage<std::exception>(
                  HasSubstr("\"name\" of Probe in nameless_probe.qml is missing")));
  // The children are the same as before, so the half-made object is gone from the scene.
  EXPECT_EQ(engine::ActiveScene().Children(), children);
}

TEST_F(LifeCycle, UnloadingASceneSparesWhatIsKept) {
  const engine::Object kept = engine::Instantiate("Test/Probes");
  const engine::Object dropped = engine::CreateObject("Dropped");
  const engine::Node node = engine::CreateNode("Dropped too");
  engine::KeepAcrossScenes(kept);
  const engine::Task unloading = engine::UnloadScene("empty");
  game.WaitUntil([&] { return !unloading.IsRunning(); });
  EXPECT_TRUE(kept.Get<Probe>()->IsActiveAndEnabled());
  EXPECT_FALSE(dropped || node || engine::IsSceneLoaded("empty"));
}

TEST_F(LifeCycle, AReplacedSceneGoesInTheFrameThatMakesTheNewOneWhichTakesItsPlaceAsTheActiveScene) {
  const engine::Task replacing = engine::ReplaceScene("popups", "empty");
  for (int frame = 0; frame < 5; ++frame) {
    // Exactly one of the two scenes is loaded after every frame: neither a gap nor an overlap is
    // allowed.
    game.Frames(1);
    // What the window drew in this frame.
    EXPECT_NE(engine::IsSceneLoaded("empty"), engine::IsSceneLoaded("popups")) << "frame " << frame;
  }
  EXPECT_FALSE(replacing.IsRunning());
  EXPECT_EQ(engine::SceneNameOf(engine::CreateObject("Loose")), "popups");
}

class Routines : public LifeCycle {
 protected:
  // The note is taken by value because the coroutine outlives the call. A reference could be
  // dangling once the wait is over.
  static engine::Routine NoteAfter(float seconds, std::string note) {
    co_await engine::Seconds(seconds);
    journal.push_back(note);
  }

  engine::Routine Nest() {
    journal.push_back("first");
    co_await NoteAfter(0.5f, "nested");
    co_await engine::FadeTo(widget, 0, 0.5f);
    journal.push_back("faded");
  }

  engine::Routine EndOwnLife(std::function<void()> how) {
    co_await engine::NextFrame();
    how();
    journal.push_back("same step");
    co_await engine::NextFrame();
    journal.push_back("next step");
  }

  // Declared before `owner`, whose initializer uses it. Both come after the game, which the base
  // class has already built.
  engine::Widget widget = engine::CreateObject("Owner").As<engine::Widget>();
  engine::Ref<engine::Behaviour> owner = widget.Add<engine::Behaviour>();
};

TEST_F(Routines, TheFirstStepRunsAtOnceAndWaitsFollowScaledTime) {
  // At half speed, 0.5 seconds of routine take one second of waiting. Nothing has happened after
  // 0.95, the note is there at 1.05, and the fade ends at about 2.
  engine::SetTimeScale(0.5f);
  owner->StartRoutine(Nest());
  game.Wait(0.95f);
  EXPECT_THAT(TakeJournal(), ElementsAre("first"));
  game.Wait(0.1f);
  EXPECT_THAT(TakeJournal(), ElementsAre("nested"));
  game.Wait(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("faded"));
  EXPECT_EQ(widget.Alpha(), 0);
}

TEST_F(Routines, OneThatStopsItselfOrDestroysItsOwnerFinishesOnlyThatStep) {
  engine::Task task;
  const std::function<void()> ways[] = {[&] { task.Stop(); }, [&] { widget.SetActive(false); },
                                        [&] { widget.Destroy(); }};
  for (const auto& way : ways) {
    // The way before may have switched the widget off. Destroying it has to be the last way, since
    // nothing brings it back.
    widget.SetActive(true);
    // The routine waits a frame before it calls `way`, so `task` already holds this routine when
    // the first way stops it.
    task = owner->StartRoutine(EndOwnLife(way));
    game.Frames(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("same step"));
    EXPECT_FALSE(task.IsRunning());
  }
}

TEST_F(Routines, NothingOutlivesItsOwner) {
  const auto note = [](auto&&...) { journal.push_back("too late"); };
  const int routinesBefore = game.Runtime().TakeCensus().routines;
  owner->StartRoutine(NoteAfter(0.2f, "too late"));
  owner->Every(0.2f, 0.2f, note);
  // Here the callback has no owner and the widget is what ends the tween. The next line is the
  // other way round: the number belongs to nobody, and only its callback has an owner.
  engine::ScaleTo(widget, 2, 0.2f).OnComplete(nullptr, note);
  engine::TweenNumber(nullptr, 0, 1, 0.2f, [](float) {}).OnComplete(owner.Get(), note);
  engine::Sequence(owner.Get()).AppendInterval(0.2f).AppendCallback(note);
  auto loader = std::make_unique<base::Tracked>();
  engine::LoadTemplateAsync(loader.get(), "Test/Probes", note);
  engine::Picture::LoadAsync(loader.get(), "Sprites/Logo", note);

  // Both owners go before a single frame has run, so everything started above is still pending.
  // The second that follows is far longer than the 0.2 each timer needs.
  loader.reset();
  widget.Destroy();
  game.Wait(1);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_EQ(game.Runtime().TakeCensus().routines, routinesBefore);
}

TEST_F(Routines, ASequenceStartsEachStepFromWhereTheLastLeftOff) {
  engine::Sequence(owner.Get())
      .Append(engine::OffsetTo(widget, {100, 0}, 1).SetEase(engine::Ease::Linear))
      .AppendCallback([] { journal.push_back("turned"); })
      .Append(engine::OffsetTo(widget, {100, 100}, 1).SetEase(engine::Ease::Linear))
      .Join(engine::FadeTo(widget, 0, 0.5f).SetLoops(2, engine::Tween::Loop::Yoyo));
  // After 1.5 seconds the first move is done and the second is halfway, at (100, 50). The joined
  // fade began with the second move, so it is at 0 now and back at 1 by second 2.
  game.Wait(1.5f);
  EXPECT_NEAR(glm::distance(widget.Offset(), Vec2(100, 50)), 0, 0.1);
  EXPECT_NEAR(widget.Alpha(), 0, 0.01);
  game.Wait(1);
  EXPECT_EQ(widget.Alpha(), 1);
  EXPECT_THAT(journal, ElementsAre("turned"));
}

// A tween on the beat shows itself only when the decorations' clock moves on, where the time since it started
// has taken it: it keeps its pace and ends on time.
TEST_F(Routines, ATweenOnTheBeatShowsItselfOnlyAtTheBeatsAndKeepsItsPace) {
  engine::OffsetTo(widget, {90, 0}, 1).SetEase(engine::Ease::Linear).OnTheBeat();
  Vec2 shown = widget.Offset();
  int changes = 0;
  float elapsed = 0;
  for (int frame = 0; frame < 45; ++frame) {
    const double beat = engine::DecorationTime();
    game.Frames(1);
    elapsed += engine::DeltaTime();
    if (widget.Offset() == shown) continue;
    ++changes;
    shown = widget.Offset();
    // A change may be seen only in a frame in which the decorations' clock has moved.
    EXPECT_NE(engine::DecorationTime(), beat) << "at frame " << frame;
    // The place follows the whole time elapsed, not the number of beats: after half a second it is
    // about 45.
    EXPECT_NEAR(shown.x, 90 * elapsed, 1) << "at frame " << frame;
  }
  // Without this, a widget that never moved would pass the loop, which skips frames without a
  // change.
  EXPECT_GE(changes, 15);
  game.Wait(0.3f);
  EXPECT_EQ(widget.Offset(), Vec2(90, 0));
}

}  // namespace
