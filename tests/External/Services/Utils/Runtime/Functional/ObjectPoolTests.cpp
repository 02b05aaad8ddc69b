/*
 * Follows objects through a pool: Get creates or reuses one and hands back a handle, and disposing
 * the handle returns the object. Numbered objects and a log of callbacks show the exact order of
 * events.
 */
#include "External/Services/Utils/Runtime/Functional/ObjectPool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quillon::Services::Collections::ObjectPool;
using Item = std::shared_ptr<int>;

// The callbacks capture this object's address, so a Recorded must outlive the pool it builds; each
// test declares it first.
struct Recorded {
  std::vector<std::string> calls;
  int created = 0;

  std::shared_ptr<ObjectPool<Item>> Pool(int32_t maxSize, bool collectionCheck = true) {
    return std::make_shared<ObjectPool<Item>>(ObjectPool<Item>::Settings{
        .createFunc = [this] { return std::make_shared<int>(++created); },
        .actionOnGet = [this](Item& i) { calls.push_back("get " + std::to_string(*i)); },
        .actionOnRelease = [this](Item& i) { calls.push_back("release " + std::to_string(*i)); },
        .actionOnDestroy = [this](Item& i) { calls.push_back("destroy " + std::to_string(*i)); },
        .collectionCheck = collectionCheck,
        .defaultCapacity = 1,
        .maxSize = maxSize,
    });
  }
};

TEST(ObjectPoolTests, ReusesIdleObjectsAndDiscardsBeyondTheMaximum) {
  Recorded r;
  auto pool = r.Pool(1);
  Item a, b;
  auto ha = pool->Get(a);
  auto hb = pool->Get(b);
  EXPECT_NE(a, b);
  ha.Dispose();
  // The first return filled the single idle place, so object 2 is released and then destroyed.
  hb.Dispose();
  EXPECT_EQ(pool->countInactive(), 1);
  Item again;
  pool->Get(again).Dispose();
  EXPECT_EQ(again, a);
  EXPECT_EQ(r.calls,
            (std::vector<std::string>{"get 1", "get 2", "release 1", "release 2", "destroy 2", "get 1", "release 1"}));
}

TEST(ObjectPoolTests, TheDuplicateCheckRefusesASecondReturn) {
  Recorded checked;
  auto pool = checked.Pool(10);
  Item a;
  auto handle = pool->Get(a);
  handle.Dispose();
  EXPECT_THROW(handle.Dispose(), Support::InvalidOperationException);
  EXPECT_EQ(pool->countInactive(), 1);

  Recorded unchecked;
  auto lax = unchecked.Pool(10, false);
  auto laxHandle = lax->Get(a);
  laxHandle.Dispose();
  // Without the check the same object is stored a second time, so the idle count is 2 for one
  // object.
  laxHandle.Dispose();
  EXPECT_EQ(lax->countInactive(), 2);
}

TEST(ObjectPoolTests, AHandleOutlivingItsPoolDropsTheObject) {
  Recorded r;
  auto pool = r.Pool(10);
  Item a;
  auto handle = pool->Get(a);
  // The handle does not keep the pool alive, so the later Dispose triggers no release or destroy
  // callback.
  pool.reset();
  handle.Dispose();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"get 1"}));
}

}  // namespace
