/*
 * Checks the free functions that treat an array and a separate count, both held by the caller, as
 * a growable list. Store plays that caller: the functions take its array and count by reference,
 * may put another array in place of the first, and keep the used elements in the slots below
 * count. The tests therefore look at two things, the used elements and the raw slots, because what
 * is left behind the count differs from one operation to another. Failing calls are also checked
 * for their parameter name, their text and an unchanged store.
 */
#include "External/Services/Utils/Runtime/Functional/AList.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Exceptions.hpp"

namespace {

namespace AList = Fablet::core::collection::AList;
using Strings = AList::Array<std::string>;

// Caller-owned storage, as a future keeps its listeners.
struct Store {
  // This array is shared by all empty lists of the type, so it must not be written to; the first
  // add has to replace it.
  Strings arr = AList::EmptyArray<std::string>();
  uint32_t count = 0;

  // Items go in one at a time, so the capacity follows the growth rule: three items leave four
  // slots, the last of them "".
  explicit Store(std::initializer_list<std::string> items = {}) {
    for (const auto& item : items) AList::Add(arr, count, item);
  }
  uint32_t capacity() const { return static_cast<uint32_t>(arr->size()); }
  std::vector<std::string> used() const { return {arr->begin(), arr->begin() + count}; }
  // Shows the slots behind count too, which is how the tests see whether a removal cleared them.
  std::vector<std::string> slots() const { return *arr; }
};

// The exception type is named by the caller and the callable is deduced. FAIL returns from the
// function, which therefore has to be void; an exception of another type passes through and fails
// the test.
template <class E, class F>
void ExpectArgumentError(F&& call, const std::string& paramName, const std::string& message) {
  try {
    call();
    FAIL() << "expected " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.ParamName(), paramName);
    EXPECT_EQ(e.Message(), message);
  }
}

TEST(AListTests, AddGrowsFromTheSharedEmptyArrayToFourThenDoubles) {
  Store store;
  // Pairs of the count reached and the capacity expected then: the 5th add takes 4 slots to 8, the
  // 9th takes 8 to 16.
  const std::vector<std::pair<uint32_t, uint32_t>> countToCapacity = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}};
  uint32_t added = 0;
  // The number added carries over from row to row, so one store grows through the whole table.
  for (auto [count, capacity] : countToCapacity) {
    while (added < count) AList::Add(store.arr, store.count, std::to_string(added++));
    EXPECT_EQ(store.capacity(), capacity) << "after " << count << " adds";
  }
  EXPECT_EQ(store.used(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(AList::EmptyArray<std::string>()->size(), 0u);
}

TEST(AListTests, AddAllJumpsToWhatItNeedsAndKeepsTheEmptyArrayForNothing) {
  Store store;
  AList::AddAll(store.arr, store.count, std::vector<std::string>{});
  // Compares the arrays themselves, not their contents: adding nothing must not allocate.
  EXPECT_EQ(store.arr, AList::EmptyArray<std::string>());

  std::vector<std::string> ten(10, "x");
  ten[9] = "last";
  AList::AddAll(store.arr, store.count, ten);
  // Ten elements get exactly ten slots in one step, not the 16 that repeated doubling from 4 would
  // give.
  EXPECT_EQ(store.capacity(), 10u);
  EXPECT_EQ(store.count, 10u);
  EXPECT_EQ(store.used(), ten);

  AList::AddAll(store.arr, store.count, std::vector<std::string>{"y"});
  // Eleven are needed now, and doubling 10 covers that, so the capacity becomes 20.
  EXPECT_EQ(store.capacity(), 20u);
  EXPECT_EQ((*store.arr)[10], "y");
}

TEST(AListTests, SetCapacityRefusesToCutUsedElementsAndReusesArrays) {
  Store store{"a", "b", "c"};
  // Keeps hold of the first array, so that the checks below can tell a reused array from a new one
  // with equal contents.
  auto before = store.arr;
  ExpectArgumentError<Support::ArgumentException>([&] { AList::SetCapacity(store.arr, store.count, 2u); }, "capacity",
                                                  "Requested capacity 2 < current size 3");
  EXPECT_EQ(store.arr, before);

  AList::SetCapacity(store.arr, store.count, 4u);
  EXPECT_EQ(store.arr, before) << "same length keeps the same array";

  // Three is allowed since it equals the count; only the spare fourth slot goes, and that takes a
  // new array.
  AList::SetCapacity(store.arr, store.count, 3u);
  EXPECT_NE(store.arr, before);
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"a", "b", "c"}));

  Store empty{"z"};
  // Leaves a count of 0 but four slots, so the next call really has something to give up.
  AList::RemoveAt(empty.arr, empty.count, 0);
  AList::SetCapacity(empty.arr, empty.count, 0u);
  EXPECT_EQ(empty.arr, AList::EmptyArray<std::string>());
}

TEST(AListTests, RemoveAtReplacingWithLastMovesTheLastIntoTheGap) {
  Store first{"a", "b", "c"};
  EXPECT_EQ(AList::RemoveAtReplacingWithLast(first.arr, first.count, 0), "a");
  // "c" moves from slot 2 to slot 0, and slot 2 is reset so that no second copy stays behind the
  // count.
  EXPECT_EQ(first.slots(), (std::vector<std::string>{"c", "b", "", ""}));
  EXPECT_EQ(first.count, 2u);

  Store last{"a", "b", "c"};
  // Here the gap is the last element itself: nothing has to move, but its slot must still be
  // cleared.
  EXPECT_EQ(AList::RemoveAtReplacingWithLast(last.arr, last.count, 2u), "c");
  EXPECT_EQ(last.slots(), (std::vector<std::string>{"a", "b", "", ""}));
}

TEST(AListTests, RemoveAtKeepsOrderAndClearsTheOldLastSlot) {
  Store store{"a", "b", "c"};
  EXPECT_EQ(AList::RemoveAt(store.arr, store.count, 0), "a");
  // "b" and "c" each move down one slot, then the slot "c" came from is reset.
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"b", "c", "", ""}));
  EXPECT_EQ(AList::RemoveAt(store.arr, store.count, 1u), "c");
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"b", "", "", ""}));
}

TEST(AListTests, IndexChecksReportTheirOwnTextsAndChangeNothing) {
  Store store{"a", "b", "c"};
  using OutOfRange = Support::ArgumentOutOfRangeException;
  ExpectArgumentError<OutOfRange>([&] { AList::RemoveAt(store.arr, store.count, 3u); }, "index", "3 >= count (3)!");
  ExpectArgumentError<OutOfRange>([&] { AList::RemoveAtReplacingWithLast(store.arr, store.count, 3u); }, "index",
                                  "index 3 >= count 3");
  // A signed index is accepted so that -1 is reported as -1 and not as a huge unsigned number.
  ExpectArgumentError<OutOfRange>([&] { AList::RemoveAt(store.arr, store.count, -1); }, "index", "-1 < 0!");
  ExpectArgumentError<OutOfRange>([&] { AList::RemoveAtReplacingWithLast(store.arr, store.count, -1); }, "index",
                                  "-1 < 0!");
  // Inserting allows an index equal to the count, which appends, so the first bad index is 4 here,
  // while for the removals it is 3.
  ExpectArgumentError<OutOfRange>([&] { AList::Insert(store.arr, store.count, std::string("x"), 4u); }, "index",
                                  "index 4 > count 3");
  ExpectArgumentError<OutOfRange>([&] { AList::Insert(store.arr, store.count, std::string("x"), -1); }, "index",
                                  "index -1 < 0");
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"a", "b", "c", ""}));
  EXPECT_EQ(store.count, 3u);
}

TEST(AListTests, InsertShiftsTheTailAndGrowsAFullStore) {
  Store store{"a", "b", "c", "d"};
  // All four slots are used, so the array grows to 8 as "b", "c" and "d" move up by one.
  AList::Insert(store.arr, store.count, std::string("x"), 1);
  EXPECT_EQ(store.capacity(), 8u);
  EXPECT_EQ(store.used(), (std::vector<std::string>{"a", "x", "b", "c", "d"}));
  AList::Insert(store.arr, store.count, std::string("end"), store.count);
  EXPECT_EQ(store.used(), (std::vector<std::string>{"a", "x", "b", "c", "d", "end"}));
}

TEST(AListTests, CutOutReturnsTheRunAndLeavesVacatedSlotsAsTheyWere) {
  Store store{"a", "b", "c", "d"};
  auto cut = AList::CutOut(store.arr, store.count, 1u, 2u);
  EXPECT_EQ(*cut, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(store.count, 2u);
  // "d" closes the gap in slot 1, but slots 2 and 3 still hold "c" and "d". Unlike the removals,
  // cutting out does not reset them, so only count tells what is valid.
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"a", "d", "c", "d"}));

  Store toEnd{"a", "b", "c", "d"};
  // A run that ends exactly at the count is allowed (2 + 2 = 4) and leaves no tail to move.
  EXPECT_EQ(*AList::CutOut(toEnd.arr, toEnd.count, 2u, 2u), (std::vector<std::string>{"c", "d"}));
  EXPECT_EQ(toEnd.count, 2u);
}

TEST(AListTests, CutOutRefusesRunsOutsideTheUsedElements) {
  Store store{"a", "b", "c", "d"};
  using OutOfRange = Support::ArgumentOutOfRangeException;
  // The start must lie below the count even when the run is empty.
  ExpectArgumentError<OutOfRange>([&] { AList::CutOut(store.arr, store.count, 4u, 0u); }, "index", "4 >= count (4)!");
  ExpectArgumentError<OutOfRange>([&] { AList::CutOut(store.arr, store.count, 3u, 2u); }, "endIndex",
                                  "5 (3 + 2) >= count (4)!");
  // In 32 bits 1 + UINT32_MAX wraps to 0, which would pass a plain comparison with the count; the
  // call must refuse it all the same.
  EXPECT_THROW(AList::CutOut(store.arr, store.count, 1u, UINT32_MAX), OutOfRange);
  EXPECT_EQ(store.used(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(AListTests, SearchesCallTheComparerWithTheElementFirst) {
  Store store{"a", "b", "a"};
  // Starts at a value no search gives here, which proves that a miss also writes the index: it
  // becomes the count.
  uint32_t index = 99;
  EXPECT_FALSE(AList::IndexOf(store.arr, store.count, std::string("zz"), index));
  EXPECT_EQ(index, 3u);
  EXPECT_TRUE(AList::IndexOf(store.arr, store.count, std::string("a"), index));
  EXPECT_EQ(index, 0u);

  // Deliberately lopsided: "banana" starts with "ban" but not the other way round, so swapped
  // arguments would show.
  struct PrefixComparer final : Support::IEqualityComparer<std::string> {
    bool Equals(const std::string& element, const std::string& a) const override { return element.starts_with(a); }
    int32_t GetHashCode(const std::string&) const override { return 0; }
  };
  Store words{"apple", "banana"};
  auto prefix = std::make_shared<PrefixComparer>();
  EXPECT_TRUE(AList::Contains(words.arr, words.count, std::string("ban"), prefix));
  EXPECT_FALSE(AList::Contains(words.arr, words.count, std::string("ban")));
  // The array still holds "apple", but with a count of 0 no slot may be looked at.
  EXPECT_FALSE(AList::Contains(words.arr, 0u, std::string("apple")));
}

TEST(AListTests, RemoveByValueTakesOnlyTheFirstEqualElement) {
  Store ordered{"a", "x", "b", "x", "c"};
  EXPECT_TRUE(AList::Remove(ordered.arr, ordered.count, std::string("x")));
  EXPECT_EQ(ordered.used(), (std::vector<std::string>{"a", "b", "x", "c"}));

  Store swapped{"a", "x", "b", "x", "c"};
  EXPECT_TRUE(AList::RemoveReplacingWithLast(swapped.arr, swapped.count, std::string("x")));
  // The last element "c" fills slot 1, where the first "x" was; the second "x" stays.
  EXPECT_EQ(swapped.used(), (std::vector<std::string>{"a", "c", "b", "x"}));

  EXPECT_FALSE(AList::Remove(swapped.arr, swapped.count, std::string("none")));
  EXPECT_FALSE(AList::RemoveReplacingWithLast(swapped.arr, swapped.count, std::string("none")));
  EXPECT_EQ(swapped.count, 4u);
}

TEST(AListTests, RemoveWhereTestsEveryElementOnce) {
  Store all{"a", "b", "c"};
  int calls = 0;
  // Each removal brings an untested element to the current index, so the walk must test that index
  // again before it goes on.
  AList::RemoveWhere(
      all.arr, all.count, [&](const std::string&) { return ++calls, true; }, false);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(all.count, 0u);
  EXPECT_EQ(all.slots(), (std::vector<std::string>{"", "", "", ""}));

  auto numbers = AList::EmptyArray<int>();
  uint32_t count = 0;
  for (int i = 1; i <= 4; ++i) AList::Add(numbers, count, i);
  std::vector<int> tested;
  AList::RemoveWhere(
      numbers, count, [&](int v) { return tested.push_back(v), v % 2 == 0; }, true);
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(*numbers, (std::vector<int>{1, 3, 0, 0}));
  // 2 goes and 4 takes its slot; 4 is tested there and goes, then 3 takes the slot and stays.
  // Hence 4 comes before 3, and no value is tested twice.
  EXPECT_EQ(tested, (std::vector<int>{1, 2, 4, 3}));
}

TEST(AListTests, ClearDefaultsTheUsedSlotsAndKeepsTheCapacity) {
  Store store{"a", "b"};
  AList::Clear(store.arr, store.count);
  EXPECT_EQ(store.count, 0u);
  // The capacity stays at 4, so the list can be filled again without a new array.
  EXPECT_EQ(store.slots(), (std::vector<std::string>{"", "", "", ""}));
}

}  // namespace
