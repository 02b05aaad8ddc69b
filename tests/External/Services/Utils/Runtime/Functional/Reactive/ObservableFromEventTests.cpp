/*
 * Tests streams built from a pair of register and unregister functions, as used to wrap an
 * ordinary event. The stream registers when its first subscriber arrives and unregisters when the
 * last one leaves, however many there are in between. The fixture keeps the callbacks it was
 * given, so the tests can compare what was registered with what was removed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Observable.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "support/Event.hpp"
#include "tests/common/ReactiveTest.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::Observable;
using Quillon::Services::Functional::Unit;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;

// An event source with a log of what was registered with it.
class FromEventTest : public TestCommon::ReactiveTest<> {
 protected:
  Support::Event<const int&> source;
  std::vector<Observable<>::Push<int>> registered, unregistered;
  std::vector<int> seen;
};

TEST_F(FromEventTest, RegistersWhileItHasSubscribersWithTheSameCallbackEachTime) {
  auto stream = Observable<>::FromEvent<int>(
      [&](const Observable<>::Push<int>& push) {
        registered.push_back(push);
        source.Add(push);
      },
      [&](const Observable<>::Push<int>& push) {
        unregistered.push_back(push);
        source.Remove(push);
      });
  // Building the stream does not touch the event; registration waits for a subscriber.
  EXPECT_TRUE(registered.empty());
  auto a = Ops::Subscribe(stream, tracker, [&](const int& v) { seen.push_back(v); });
  // Negates the value so that the two subscribers can be told apart in `seen`: the event value 5
  // arrives as 5 and -5.
  auto b = Ops::Subscribe(stream, tracker, [&](const int& v) { seen.push_back(-v); });
  ASSERT_EQ(registered.size(), 1u);
  source.Invoke(5);
  a->Unsubscribe();
  // One subscriber is left, so the registration has to stay.
  EXPECT_TRUE(unregistered.empty());
  b->Unsubscribe();
  ASSERT_EQ(unregistered.size(), 1u);
  // The event finds a callback to remove by equality, so the stream must hand back the one it
  // registered; otherwise the event would keep calling it.
  EXPECT_EQ(unregistered[0], registered[0]);
  EXPECT_EQ(source.Count(), 0);
  // The stream had gone idle, so this subscriber causes a second registration. It alone receives
  // the 6, as 60.
  Ops::Subscribe(stream, tracker, [&](const int& v) { seen.push_back(v * 10); });
  EXPECT_EQ(registered.size(), 2u);
  source.Invoke(6);
  EXPECT_EQ(seen, (std::vector<int>{5, -5, 60}));
}

// Here the register function returns a token, and the unregister function gets that token instead
// of the callback. Each activation has its own, so two rounds yield "token1" and then "token2".
TEST_F(FromEventTest, FromEvent2HandsTheRegistrationTokenToTheUnregistration) {
  std::vector<std::string> unregisteredTokens;
  int next = 0;
  auto stream = Observable<>::FromEvent2<int, std::string>(
      [&](const Observable<>::Push<int>& push) {
        source.Add(push);
        return "token" + std::to_string(++next);
      },
      [&](const std::string& token) { unregisteredTokens.push_back(token); });
  Ops::Subscribe(stream, tracker, [&](const int& v) { seen.push_back(v); })->Unsubscribe();
  Ops::Subscribe(stream, tracker, [&](const int& v) { seen.push_back(v); })->Unsubscribe();
  EXPECT_EQ(unregisteredTokens, (std::vector<std::string>{"token1", "token2"}));
}

// The event carries no argument, so the stream emits a Unit for each call. The callback compared
// at the end is the plain one without parameters that the stream gave to the event.
TEST_F(FromEventTest, FromEventUnitRegistersOnePlainCallbackAndUnregistersThatOne) {
  Support::Event<> plain;
  std::vector<Support::Delegate<void()>> added, removed;
  auto stream = Observable<>::FromEventUnit(
      [&](const Support::Delegate<void()>& callback) {
        added.push_back(callback);
        plain.Add(callback);
      },
      [&](const Support::Delegate<void()>& callback) {
        removed.push_back(callback);
        plain.Remove(callback);
      });
  int units = 0;
  auto sub = Ops::Subscribe(stream, tracker, [&](const Unit&) { ++units; });
  plain.Invoke();
  plain.Invoke();
  sub->Unsubscribe();
  // Comes after the unsubscription and reaches nobody, which is why the count stays at 2.
  plain.Invoke();
  EXPECT_EQ(units, 2);
  ASSERT_EQ(added.size(), 1u);
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0], added[0]);
}

}  // namespace
