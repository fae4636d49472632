/*
 * Checks that a signal keeps working when its handlers change it, raise it again, throw, or lose
 * their owner.
 */
#include "engine/core/signal.h"

#include "support/engine_test.h"

namespace {

TEST(SignalTest, HandlersMayRemoveAddAndRaise) {
  Signal<int> signal;
  std::string calls;
  Subscription once{}, victim{};
  once = signal.Add([&](int) {
    calls += "once ";
    signal.Remove(once);
    signal.Remove(victim);
    signal.Add([&](int depth) { calls += fmt::format("late{} ", depth); });
  });
  signal.Add([&](int depth) {
    calls += fmt::format("again{} ", depth);
    if (depth == 0) signal.Raise(1);
  });
  victim = signal.Add([&](int) { calls += "victim "; });

  // The first handler removes victim before its turn. The late handler, added during this raise,
  // misses it but is called by the nested raise of 1, so there is a late1 and no late0.
  signal.Raise(0);
  EXPECT_EQ(calls, "once again0 again1 late1 ");
}

TEST(SignalTest, AHandlerEndsWithItsOwnerAndAThrowLeavesTheSignalUsable) {
  Signal<> signal;
  int calls = 0;
  auto owner = std::make_unique<SceneObject>();
  signal.Add(owner.get(), [&](SceneObject&) { ++calls; });
  const Subscription thrower = signal.Add([] { throw std::runtime_error("no"); });
  EXPECT_THROW(signal.Raise(), std::runtime_error);

  signal.Remove(thrower);
  owner.reset();
  signal.Raise();
  EXPECT_EQ(calls, 1);
}

}  // namespace
