/*
 * Checks a store that keeps one value per priority and calls back with the value of the highest
 * one held, or with None when nothing is left. The first test is table-driven: Run plays a list of
 * steps against a fresh store and compares the callbacks of each step with those listed for it.
 * The other tests build their own store to look at construction, ordering and a callback that
 * throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/PriorityOverrides.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
using Quillon::Services::Utils::PriorityOverrides;

enum class Priority : int32_t { Low = 1, Middle = 5, High = 10 };

// One step: add (or, with no value, remove) a priority, and the callbacks that step makes.
struct Step {
  Priority priority;
  std::optional<std::string> value;
  std::vector<std::string> applied;  // "None" for an applied None
};

class PriorityOverridesTest : public testing::Test {
 protected:
  void Run(const char* name, const std::vector<Step>& steps) {
    // Declared before the store because the callback holds a reference to it and so must not
    // outlive it.
    std::vector<std::string> applied;
    PriorityOverrides<Priority, std::string> overrides(
        [&](const Option<std::string>& v) { applied.push_back(v.isSome() ? v.unsafeGet() : "None"); });
    int32_t index = 0;
    for (const Step& step : steps) {
      // Each step is judged on its own callbacks alone, so an empty expected list proves that the
      // step stayed silent.
      applied.clear();
      if (step.value)
        overrides.Add(step.priority, *step.value);
      else
        overrides.AddOrRemove(step.priority, None::_);
      EXPECT_EQ(step.applied, applied) << name << ", step " << index++;
    }
  }
  Engine::ScopedContext context_;
};

TEST_F(PriorityOverridesTest, TheHighestPriorityIsAppliedWhenItOrItsValueChanges) {
  using P = Priority;
  using V = std::vector<std::string>;
  // Removing High uncovers Low, so "a" is applied a second time; removing Low as well leaves
  // nothing and applies None.
  Run("lower then higher",
      {{P::Low, "a", V{"a"}}, {P::High, "b", V{"b"}}, {P::High, {}, V{"a"}}, {P::Low, {}, V{"None"}}});
  Run("higher then lower", {{P::High, "b", V{"b"}}, {P::Low, "a", V{}}, {P::Low, {}, V{}}, {P::High, {}, V{"None"}}});
  Run("same value again, then a new one", {{P::High, "b", V{"b"}}, {P::High, "b", V{}}, {P::High, "c", V{"c"}}});
  Run("new value of a lower priority", {{P::High, "b", V{"b"}}, {P::Low, "a", V{}}, {P::Low, "z", V{}}});
  Run("removing an absent priority", {{P::High, {}, V{}}, {P::Middle, "m", V{"m"}}, {P::Low, {}, V{}}});
  Run("equal values of two priorities", {{P::Low, "a", V{"a"}}, {P::High, "a", V{"a"}}, {P::High, {}, V{"a"}}});
  Run("back to empty and again", {{P::Middle, "m", V{"m"}}, {P::Middle, {}, V{"None"}}, {P::Low, "a", V{"a"}}});
}

TEST_F(PriorityOverridesTest, ConstructingCallsNothingAndCompareOrdersHighestFirst) {
  int32_t calls = 0;
  PriorityOverrides<Priority, int> overrides([&](const Option<int>&) { ++calls; });
  EXPECT_EQ(0, calls);
  // A negative result means the first argument sorts ahead, so High (10) comes before Low (1).
  EXPECT_LT(overrides.Compare(Priority::High, Priority::Low), 0);
  EXPECT_GT(overrides.Compare(Priority::Low, Priority::Middle), 0);
  EXPECT_EQ(0, overrides.Compare(Priority::Low, Priority::Low));
}

TEST_F(PriorityOverridesTest, AThrowingCallbackKeepsTheChangeButNotTheAppliedPriority) {
  bool fail = true;
  std::vector<Option<std::shared_ptr<int>>> applied;
  PriorityOverrides<Priority, std::shared_ptr<int>> overrides([&](const Option<std::shared_ptr<int>>& v) {
    applied.push_back(v);
    if (fail) throw std::runtime_error("apply");
  });
  // The value is stored before the callback runs, so the throw leaves Low held and the same Add
  // afterwards finds no change.
  EXPECT_THROW(overrides.Add(Priority::Low, nullptr), std::runtime_error);
  fail = false;
  overrides.Add(Priority::Low, nullptr);
  EXPECT_EQ(1u, applied.size()) << "Low is held; nothing changed to apply, although it never applied";
  overrides.Add(Priority::High, nullptr);
  ASSERT_EQ(2u, applied.size()) << "a new highest priority applies even an equal (absent) value";
  overrides.AddOrRemove(Priority::High, None::_);
  EXPECT_EQ(3u, applied.size());
  EXPECT_EQ(Option<>::Some(std::shared_ptr<int>()), applied.back());
}

}  // namespace
