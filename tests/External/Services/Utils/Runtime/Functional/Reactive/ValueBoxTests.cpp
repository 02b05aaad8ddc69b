// Ref, Val and RefWithCallback: the plain boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/Ref.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RefWithCallback.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/Val.hpp"
#include "support/Equality.hpp"

namespace {

using Fablet::core::reactive::IRef;
using Fablet::core::reactive::IVal;
using Fablet::core::reactive::Ref;
using Fablet::core::reactive::RefWithCallback;
using Fablet::core::reactive::Val;

TEST(RefTest, StoresEveryWrite) {
  std::shared_ptr<IRef<int>> ref = Ref<>::A(3);
  EXPECT_EQ(ref->value(), 3);
  // Writes the value already held, which is accepted like any other write.
  ref->set_value(3);
  ref->set_value(4);
  EXPECT_EQ(ref->value(), 4);
}

TEST(ValTest, CallsItsGetterOnEveryRead) {
  int calls = 0;
  // Nothing is cached: the first read raises calls to 1 and gives 10, the second raises it to 2
  // and gives 20. Making the box does not run the getter, or the first read would give 20.
  auto val = Val<>::A([&] { return ++calls * 10; });
  EXPECT_EQ(val->value(), 10);
  EXPECT_EQ(val->value(), 20);
  EXPECT_EQ(calls, 2);
}

TEST(ValTest, AsIValIsTheSameObject) {
  auto val = Val<>::A([] { return 1; });
  std::shared_ptr<IVal<int>> asIVal = Val<>::AsIVal(val);
  // Both sides are IVal pointers, so the check holds even where that base does not start at the
  // object's own address.
  EXPECT_EQ(asIVal.get(), static_cast<IVal<int>*>(val.get()));
}

using Calls = std::vector<std::pair<int, int>>;

TEST(RefWithCallbackTest, ConstructionReportsTheFirstWriteAndThenTheStart) {
  Calls calls;
  auto record = [&](const int& o, const int& n) { calls.emplace_back(o, n); };
  RefWithCallback<int> five(5, record);
  // The constructor writes 5 over the default 0, reported as {0, 5}, and then reports the start as
  // both old and new. With a start of 0 the write changes nothing, so one call is left.
  EXPECT_EQ(calls, (Calls{{0, 5}, {5, 5}}));
  calls.clear();
  RefWithCallback<int> zero(0, record);
  EXPECT_EQ(calls, (Calls{{0, 0}}));
}

TEST(RefWithCallbackTest, ReportsChangesOnly) {
  Calls calls;
  RefWithCallback<int> ref(5, [&](const int& o, const int& n) { calls.emplace_back(o, n); });
  calls.clear();
  ref.set_value(5);
  EXPECT_TRUE(calls.empty());
  ref.set_value(7);
  EXPECT_EQ(calls, (Calls{{5, 7}}));
  EXPECT_EQ(ref.value(), 7);
}

// Treats numbers with the same tens digit as equal.
class SameTens final : public Support::IEqualityComparer<int> {
 public:
  // Integer division puts 0, 1 and 9 in one group and 12 in the next.
  bool Equals(const int& a, const int& b) const override { return a / 10 == b / 10; }
  // Has to agree with Equals: values that count as equal must hash alike.
  int32_t GetHashCode(const int& v) const override { return v / 10; }
};

TEST(RefWithCallbackTest, TheComparerDecidesWhatAChangeIs) {
  Calls calls;
  RefWithCallback<int> ref(
      1, [&](const int& o, const int& n) { calls.emplace_back(o, n); }, std::make_shared<SameTens>());
  // 1 equals the default 0 here: the field keeps 0, and only the start is reported.
  EXPECT_EQ(calls, (Calls{{1, 1}}));
  EXPECT_EQ(ref.value(), 0);
  // 9 counts as equal to the held 0, so it is neither stored nor reported. 12 differs and is
  // reported against 0, the value really held.
  ref.set_value(9);
  EXPECT_EQ(ref.value(), 0);
  ref.set_value(12);
  EXPECT_EQ(calls, (Calls{{1, 1}, {0, 12}}));
}

TEST(RefWithCallbackTest, ACallbackThatWritesAgainSeesItsOwnValues) {
  Calls calls;
  std::unique_ptr<RefWithCallback<int>> ref;
  ref = std::make_unique<RefWithCallback<int>>(0, [&](const int& o, const int& n) {
    calls.emplace_back(o, n);
    // The constructor calls back before ref is assigned, so the pointer is still null during that
    // call.
    if (n == 1 && ref) ref->set_value(2);
  });
  // The value is stored before the callback runs: the nested write sees 1 as the old value and
  // reports {1, 2}. The outer write does not put 1 back afterwards, so 2 stays.
  ref->set_value(1);
  EXPECT_EQ(calls, (Calls{{0, 0}, {0, 1}, {1, 2}}));
  EXPECT_EQ(ref->value(), 2);
}

}  // namespace
