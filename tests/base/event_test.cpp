/*
 * Checks the order in which an event calls its handlers, what changes during a raise do, and that
 * handlers end with their owner. The listeners append to one shared string, so its text shows who
 * was called and in which order.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace {

struct Listener : base::Tracked {
  Listener(std::string& heard, char name) : heard(heard), name(name) {}
  void Hear() { heard += name; }
  void HearNumber(int number) { heard += std::to_string(number); }

  std::string& heard;
  char name;
};

class EventTest : public testing::Test {
 protected:
  std::string heard;
  Listener a{heard, 'a'};
  Listener b{heard, 'b'};
  base::Event<int> event;
};

TEST_F(EventTest, AHandlerIsAddedOnceAndMovesToTheEndWhenAddedAnew) {
  event.Add(&a, &Listener::Hear);
  event.Add(&b, &Listener::Hear);
  // A repeat is ignored, so b is heard once. Removing and adding a's Hear puts it behind
  // HearNumber: b, 7, a.
  event.Add(&b, &Listener::Hear);
  event.Add(&a, &Listener::HearNumber);
  event.Remove(&a, &Listener::Hear);
  event.Add(&a, &Listener::Hear);
  event.SafeInvoke(7);
  EXPECT_EQ(heard, "b7a");
}

TEST_F(EventTest, ChangesDuringARaiseNeverRunARemovedOrANewHandler) {
  event.Add(&a, [&] {
    event.Remove(&b, &Listener::Hear);
    event.Add(&a, &Listener::Hear);
  });
  event.Add(&b, &Listener::Hear);
  event.SafeInvoke(0);
  EXPECT_EQ(heard, "");
  // The lambda runs again, but its removal and addition now change nothing, and the Hear added
  // last time gets its first call.
  event.SafeInvoke(0);
  EXPECT_EQ(heard, "a");
}

TEST_F(EventTest, HandlersCompletionsAndHandlesEndWithTheirOwner) {
  auto owner = std::make_unique<Listener>(heard, 'c');
  const base::Ref<Listener> handle = owner.get();
  auto completion = base::WhileAlive(owner.get(), &Listener::HearNumber);
  event.Add(&a, [&] { owner.reset(); });
  event.Add(owner.get(), &Listener::Hear);

  completion(1);
  // The first handler destroys the owner of the second in mid-raise, so the second must be
  // skipped.
  event.SafeInvoke(0);
  completion(2);

  EXPECT_EQ(heard, "1");
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Hear(), base::AbsentError);
}

}  // namespace
