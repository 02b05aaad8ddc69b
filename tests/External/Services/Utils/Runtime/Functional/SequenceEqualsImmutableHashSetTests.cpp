/*
 * Tests a set wrapper whose equality depends on enumeration order, unlike ordinary set equality.
 * The first test builds sets from vectors through the conversion helper, and the second wraps an
 * existing shared set to show that wrapper and set stay linked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SequenceEqualsImmutableHashSet.hpp"
#include "External/Services/Utils/Runtime/Functional/SequenceEqualsListExts.hpp"
#include "support/HashSet.hpp"

namespace {

using Collections::SequenceEqualsImmutableHashSet;
namespace Exts = Collections::SequenceEqualsListExts;

TEST(SequenceEqualsImmutableHashSetTests, SetsAreEqualWhenTheyEnumerateEqualElementsInTheSameOrder) {
  // The repeated 2 is dropped, so this set enumerates 1, 2 just like b.
  auto a = Exts::ToSequenceEqualsImmutableHashSet(std::vector<int>{1, 2, 2});
  auto b = Exts::ToSequenceEqualsImmutableHashSet(std::vector<int>{1, 2});
  auto reversed = Exts::ToSequenceEqualsImmutableHashSet(std::vector<int>{2, 1});
  EXPECT_EQ(2, a->Count());
  EXPECT_TRUE(*a == *b);
  EXPECT_FALSE(*a == *reversed) << "the same elements in another order";
  EXPECT_FALSE(*a == SequenceEqualsImmutableHashSet<int>());
  EXPECT_EQ("[1, 2]", a->ToString());
  EXPECT_EQ("[2, 1]", reversed->ToString());
}

TEST(SequenceEqualsImmutableHashSetTests, WrapsTheVerySetAndHashesAsIt) {
  auto set = std::make_shared<Support::HashSet<int>>();
  SequenceEqualsImmutableHashSet<int> wrapped(set);
  SequenceEqualsImmutableHashSet<int> again(set);
  // Added after wrapping, so the wrapper sees the 5 only because it holds the same set and not a
  // copy.
  set->Add(5);
  EXPECT_EQ(1, wrapped.Count());
  EXPECT_EQ(5, *wrapped.begin());
  // Two wrappers around one set hash alike, while a wrapper with a set of its own does not.
  EXPECT_EQ(wrapped.GetHashCode(), again.GetHashCode());
  EXPECT_NE(wrapped.GetHashCode(), SequenceEqualsImmutableHashSet<int>().GetHashCode());
}

}  // namespace
