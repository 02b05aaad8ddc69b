/*
 * Checks that pooled lists and dictionaries are cleared on return, lent again, and given back even
 * when an exception ends the borrow.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "External/Services/Utils/Runtime/DictionaryPool.hpp"
#include "External/Services/Utils/Runtime/ListPool.hpp"
#include "External/Services/Utils/Runtime/ScratchPool.hpp"
#include "engine/context/ScopedContext.hpp"

namespace {

using Quillon::Services::Collections::DictionaryPool;
using Quillon::Services::Collections::ListPool;

class ScratchPoolTest : public testing::Test {
 protected:
  Engine::ScopedContext context_;
};

TEST_F(ScratchPoolTest, ABorrowedCollectionComesBackClearedAndIsLentAgainWithItsCapacity) {
  const std::vector<int>* lent = nullptr;
  {
    // The inner scope ends the borrow; afterwards the pointer serves only to compare identity,
    // never to reach the list.
    ListPool<int>::Borrowed list;
    list->assign(100, 7);
    lent = &*list;
  }
  ListPool<int>::Borrowed again;
  EXPECT_EQ(lent, &*again);
  EXPECT_TRUE(again->empty());
  EXPECT_GE(again->capacity(), 100u);
}

TEST_F(ScratchPoolTest, NestedBorrowsGetTheirOwnCollectionsAndAnExceptionGivesThemBack) {
  const Support::Dictionary<int, std::string>* outer = nullptr;
  try {
    DictionaryPool<int, std::string>::Borrowed map;
    map->Add(1, "a");
    outer = &*map;
    DictionaryPool<int, std::string>::Borrowed nested;
    EXPECT_NE(outer, &*nested);
    EXPECT_EQ(0, nested->Count());
    // Thrown while both borrows are live, so stack unwinding must return them.
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  std::shared_ptr<Support::Dictionary<int, std::string>> map;
  auto handle = DictionaryPool<int, std::string>::Get(map);
  // A leftover entry 1 from the borrow above could show here if returning did not clear.
  EXPECT_EQ(0, map->Count());
  handle.Dispose();
}

}  // namespace
