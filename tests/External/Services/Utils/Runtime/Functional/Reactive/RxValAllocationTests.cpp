// The paths that run per change allocate nothing: a write to a settable value with subscribers, a
// pull through a chain of maps, and a push through the same chain.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxValOps.Mapping.hpp"
#include "engine/context/ScopedContext.hpp"
#include "tests/common/AllocationCounter.hpp"

namespace {

using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::IRxRef;
using Fablet::core::reactive::IRxVal;
using Fablet::core::reactive::RxRef;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
namespace RxValOps = Fablet::core::reactive::RxValOps;
using TestCommon::AllocationsDuring;

std::shared_ptr<IRxVal<int>> ChainOfMaps(std::shared_ptr<IRxVal<int>> chain, int length = 10) {
  for (int i = 0; i < length; ++i) chain = RxValOps::Map(chain, [](const int& v) { return v + 1; });
  return chain;
}

// Sets ref to 1, 2, ... times and reads top after each write; the sum of the reads.
int64_t SetAndReadEach(const std::shared_ptr<IRxRef<int>>& ref, const std::shared_ptr<IRxVal<int>>& top, int times) {
  int64_t sum = 0;
  for (int i = 1; i <= times; ++i) {
    ref->set_value(i);
    sum += top->value();
  }
  return sum;
}

TEST(RxValAllocationTest, AWriteToAValueWithSubscribersAllocatesNothing) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto tracker = DisposableTracker::New();
  int64_t sum = 0;
  for (int i = 0; i < 10; ++i) Ops::Subscribe(ref, tracker, [&sum](const int& v) { sum += v; });
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 1; i <= 100; ++i) ref->set_value(i);
              ref->set_value(100);  // equal
            }),
            0);
  EXPECT_EQ(sum, 10 * 5050);
  tracker->Dispose();
}

TEST(RxValAllocationTest, PullingAndPushingThroughAChainOfMapsAllocatesNothing) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref);
  int64_t pulled = 0;
  EXPECT_EQ(AllocationsDuring([&] { pulled = SetAndReadEach(ref, top, 100); }), 0);
  EXPECT_EQ(pulled, 5050 + 100 * 10);

  auto tracker = DisposableTracker::New();
  int64_t pushed = 0;
  Ops::Subscribe(top, tracker, [&pushed](const int& v) { pushed += v; });
  pushed = 0;
  EXPECT_EQ(AllocationsDuring([&] {
              for (int i = 101; i <= 200; ++i) ref->set_value(i);
            }),
            0);
  EXPECT_EQ(pushed, 15050 + 100 * 10);
  tracker->Dispose();
}

// Longer than one pass of the read's walk, which keeps its levels on the stack.
TEST(RxValAllocationTest, PullingThroughALongChainAllocatesNothing) {
  Engine::ScopedContext context;
  auto ref = RxRef<>::A(0);
  auto top = ChainOfMaps(ref, 100);
  int64_t pulled = 0;
  EXPECT_EQ(AllocationsDuring([&] { pulled = SetAndReadEach(ref, top, 10); }), 0);
  EXPECT_EQ(pulled, 55 + 10 * 100);
}

}  // namespace
