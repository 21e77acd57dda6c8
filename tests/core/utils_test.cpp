/*
 * Exercises the small containers and helpers of the core on their edge cases. The queue, list and
 * trigger are tested as plain objects. The singleton, dispatcher and pool need a running game,
 * because their effects show only after frames have passed, so they share a fixture.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/utils/cyclic_list.h"
#include "core/utils/generic_pool.h"
#include "core/utils/main_thread_dispatcher.h"
#include "core/utils/priority_queue.h"
#include "core/utils/singleton.h"
#include "core/utils/trigger.h"
#include "support/game/game_driver.h"
#include "support/log_capture.h"

namespace {

TEST(PriorityQueue, EqualPrioritiesLeaveInHeapOrder) {
  // Larger numbers leave first, but ties do not keep their arrival order. With three equal entries
  // A leaves, C moves from the end to the root and stays there, and B comes last.
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{1, 5, 3}, "BCA"}, {{1, 1, 1}, "ACB"}, {{1, 1, 1, 1}, "ADCB"}, {{0, 2, 1, 2}, "BDCA"}};
  for (const auto& [priorities, expected] : cases) {
    PriorityQueue<char> queue;
    for (char name = 'A'; const int priority : priorities) queue.Enqueue(name++, priority);
    std::string order;
    while (!queue.IsEmpty()) order += queue.Dequeue();
    EXPECT_EQ(order, expected);
    EXPECT_THROW(queue.Dequeue(), std::out_of_range);
  }
}

TEST(CyclicList, TheCursorWrapsAndRecoversFromAFailedSearch) {
  CyclicList<char> list({'a', 'b', 'c'});
  EXPECT_EQ(list.GetPrevious(), 'c');
  EXPECT_EQ(list.GetNext(), 'a');
  // The failed search leaves the cursor on no element, so GetCurrent throws, while GetNext starts
  // again at the first.
  list.SetIndexWhere([](char letter) { return letter == 'z'; });
  EXPECT_THROW(list.GetCurrent(), std::out_of_range);
  EXPECT_EQ(list.GetNext(), 'a');
  EXPECT_THROW(CyclicList<char>().GetNext(), std::out_of_range);
}

TEST(Trigger, FiresOnceUntilItIsReset) {
  std::string calls;
  Trigger trigger([&] { calls += 'f'; }, [&] { calls += 'r'; });
  // The leading Reset and the second Fire add nothing, which leaves "frf".
  for (const auto step : {&Trigger::Reset, &Trigger::Fire, &Trigger::Fire, &Trigger::Reset, &Trigger::Fire}) {
    (trigger.*step)();
  }
  EXPECT_EQ(calls, "frf");
}

class Utilities : public testing::Test {
 protected:
  Utilities() { game.Frames(2); }

  GameDriver game{{.scene = "empty"}};
};

class Umpire : public Singleton<Umpire> {};

TEST_F(Utilities, TheFirstSingletonOutlivesItsSceneAndASecondRemovesItself) {
  EXPECT_FALSE(Umpire::Instance());
  const auto first = engine::CreateObject("First").Add<Umpire>();
  const engine::Object host = engine::CreateObject("Second");
  const auto second = host.Add<Umpire>();
  game.Frames(1);
  // Only the surplus component goes; the object that hosted it stays.
  EXPECT_TRUE(host && !second);
  engine::UnloadScene("empty");
  game.Frames(3);
  EXPECT_TRUE(first && Umpire::Instance() == first);
}

TEST_F(Utilities, AThrowingActionPostponesTheRestOfTheDispatchersQueue) {
  const LogCapture log(LogCapture::kFaultsExpected);
  MainThreadDispatcher::Initialize();
  std::string ran;
  std::thread([&] {
    MainThreadDispatcher::Instance().Enqueue([&] { ran += '1'; });
    MainThreadDispatcher::Instance().Enqueue([] { throw std::runtime_error("2"); });
    MainThreadDispatcher::Instance().Enqueue([&] { ran += '3'; });
  }).join();
  // The join has put all three actions in the queue. This frame runs the first and ends at the
  // throw, and the third waits for the next frame.
  game.Frames(1);
  EXPECT_EQ(ran, "1");
  game.Frames(1);
  EXPECT_EQ(ran, "13");
}

TEST_F(Utilities, APoolReusesWhatIsReturnedAndSkipsWhatWasDestroyed) {
  GenericPool<engine::Widget> pool("Qml/Engine/Tap", 2);
  const engine::Widget first = pool.GetObject();
  const engine::Widget second = pool.GetObject();
  // Returning the first object twice must not list it twice, or two callers could be given the
  // same one.
  for (const engine::Widget& object : {first, first, second}) pool.ReturnObject(object);
  EXPECT_EQ(pool.AvailableCount(), 2);

  first.Destroy();
  game.Frames(1);
  EXPECT_EQ(pool.GetObject(), second);
  // With the destroyed object skipped and the second in use, this call has to supply a new one.
  EXPECT_TRUE(second.IsActive() && pool.GetObject());
  EXPECT_EQ(pool.ActiveCount(), 2);
}

}  // namespace
