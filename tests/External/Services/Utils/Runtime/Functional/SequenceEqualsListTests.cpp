/*
 * Tests a list wrapper that compares by content and order. The cases cover equality through values
 * and shared pointers, the difference between wrapping a shared vector and copying a plain one,
 * the forwarded list operations, and the exceptions for bad indices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SequenceEqualsList.hpp"
#include "External/Services/Utils/Runtime/Functional/SequenceEqualsListExts.hpp"
#include "support/Equality.hpp"
#include "support/Exceptions.hpp"

namespace {

using Collections::SequenceEqualsList;
namespace Exts = Collections::SequenceEqualsListExts;

TEST(SequenceEqualsListTests, ListsAreEqualWhenTheirElementsAreEqualInOrder) {
  struct Case {
    std::vector<int> a, b;
    bool equal;
  };
  // The cases cover equal lists, a changed order, a list that is only a prefix of the other, and
  // two empty lists.
  for (const auto& [a, b, equal] :
       {Case{{1, 2}, {1, 2}, true}, Case{{1, 2}, {2, 1}, false}, Case{{1}, {1, 1}, false}, Case{{}, {}, true}}) {
    SequenceEqualsList<int> left(a), right(b);
    EXPECT_EQ(equal, left == right) << left.ToString() << " " << right.ToString();
    EXPECT_EQ(equal, left.Equals(right));
  }
}

TEST(SequenceEqualsListTests, ComparedAsReferencesItKeepsContentEqualityAndIdentityHash) {
  auto a = Exts::A(std::vector<int>{1, 2});
  auto b = Exts::ToSequenceEqualsList(std::vector<int>{1, 2});
  EXPECT_TRUE(Support::Equal(a, b)) << "the default equality is the content";
  // Equal lists can have different hashes here, so a hash container keyed by these pointers cannot
  // be relied on to find a list by its content.
  EXPECT_NE(Support::Hash(a), Support::Hash(b)) << "the hash is the object's";
}

TEST(SequenceEqualsListTests, WrapsTheVeryListItIsGiven) {
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1});
  auto wrapped = Exts::A(list);
  list->push_back(2);
  EXPECT_EQ(2, wrapped->Count());
  EXPECT_EQ("[1, 2]", wrapped->ToString());
  EXPECT_EQ(list, wrapped->list());

  // Passing the vector instead of the shared pointer makes a copy, so the 3 pushed next does not
  // reach it.
  auto copied = Exts::A(*list);
  list->push_back(3);
  EXPECT_EQ("[1, 2]", copied->ToString()) << "a sequence is copied";
}

TEST(SequenceEqualsListTests, ForwardsTheListOperations) {
  SequenceEqualsList<int> list;
  EXPECT_EQ("[]", list.ToString());
  list.Add(1);
  list.Add(3);
  list.Insert(1, 2);
  EXPECT_EQ("[1, 2, 3]", list.ToString());
  list.set_Item(0, 0);
  EXPECT_EQ(0, list[0]);
  // The list is now 0, 2, 3, which puts the 3 at index 2.
  EXPECT_EQ(2, list.IndexOf(3));
  EXPECT_TRUE(list.Contains(2));
  EXPECT_TRUE(list.Remove(2));
  EXPECT_FALSE(list.Remove(2));
  // Only the first of the two Remove calls changed the list, leaving 0, 3; dropping index 0 leaves
  // 3.
  list.RemoveAt(0);
  EXPECT_EQ("[3]", list.ToString());
  // The -1 entries reveal any slot that CopyTo writes beyond its single element at index 1.
  std::vector<int> array(3, -1);
  list.CopyTo(array, 1);
  EXPECT_EQ((std::vector<int>{-1, 3, -1}), array);
  list.Clear();
  EXPECT_EQ(0, list.Count());
  EXPECT_FALSE(list.IsReadOnly());
}

TEST(SequenceEqualsListTests, RefusesIndicesOutsideTheList) {
  SequenceEqualsList<int> list(std::vector<int>{1});
  EXPECT_THROW(list[1], Support::ArgumentOutOfRangeException);
  EXPECT_THROW(list.set_Item(-1, 0), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(list.RemoveAt(1), Support::ArgumentOutOfRangeException);
  // With one element, index 2 would leave a gap.
  EXPECT_THROW(list.Insert(2, 0), Support::ArgumentOutOfRangeException);
  std::vector<int> small;
  // Index 0 is not at fault here; the target has no room for the element, hence the different
  // exception type.
  EXPECT_THROW(list.CopyTo(small, 0), Support::ArgumentException);
}

}  // namespace
