/*
 * Checks list helpers for removal, shuffling, folding, lookup, typed search and building new
 * lists, along with their behaviour on empty lists, bad indices and misses. The fixture pins the
 * random seed, so a test can work out the expected draws in a separate context and compare them
 * with what a helper did. A further draw with a bound of 100 then shows whether the helper
 * consumed exactly the expected number of values. Tests that need no randomness use plain suites.
 * Several count callback calls to pin down laziness, early exit or the absence of work on empty
 * input.
 */
#include "External/Services/Utils/Runtime/ListExtensions.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/context/ScopedContext.hpp"
#include "engine/random/Random.hpp"
#include "support/Exceptions.hpp"
#include "support/HashSet.hpp"

namespace {

namespace ListExtensions = Exts::ListExtensions;
using Quillon::Services::Functional::Option;
using Strings = std::vector<std::string>;

// A fresh context with a pinned entropy seed, so the class's generator repeats its draws.
class ListExtensionsTests : public testing::Test {
 protected:
  // The member context is already in place when SetUp runs, so the seed is pinned there and not in
  // some outer context.
  void SetUp() override { Engine::Random::PinEntropySeed(kSeed); }
  // The draws a fresh generator of the same seed makes for these bounds.
  static std::vector<int32_t> DrawsOfAFreshGenerator(const std::vector<int32_t>& bounds) {
    // The nested context has a generator of its own, so predicting draws doesn't advance the one
    // under test. It must be opened before the seed is pinned, or the pin would land in the test's
    // context.
    Engine::ScopedContext fresh;
    Engine::Random::PinEntropySeed(kSeed);
    std::vector<int32_t> draws;
    for (int32_t n : bounds) draws.push_back(ListExtensions::detail::NextIndex(n));
    return draws;
  }
  static constexpr int32_t kSeed = 1234;
  Engine::ScopedContext context_;
};

TEST_F(ListExtensionsTests, RemoveAtReplacingWithLastMovesOnlyTheLastElement) {
  struct Case {
    Strings list;
    int32_t index;
    std::string removed;
    Strings left;
  };
  // The last element fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
  // Removing the last element, or the only one, moves nothing.
  const std::vector<Case> cases = {
      {{"A", "B", "C"}, 0, "A", {"C", "B"}},
      {{"A", "B", "C"}, 1, "B", {"A", "C"}},
      {{"A", "B", "C"}, 2, "C", {"A", "B"}},
      {{"A"}, 0, "A", {}},
  };
  // Each case is copied because the removal changes its list.
  for (auto c : cases) {
    EXPECT_EQ(ListExtensions::RemoveAtReplacingWithLast(c.list, c.index), c.removed);
    EXPECT_EQ(c.list, c.left);
  }

  // Taking index 0 repeatedly doesn't give queue order. After A goes, C moves to the front and
  // comes out before B.
  Strings queue{"A", "B", "C"};
  Strings drained;
  while (!queue.empty()) drained.push_back(ListExtensions::RemoveAtReplacingWithLast(queue, 0));
  EXPECT_EQ(drained, (Strings{"A", "C", "B"}));
}

TEST_F(ListExtensionsTests, RemovalsOutsideTheListThrowAndChangeNothing) {
  Strings list{"A", "B"};
  Strings empty;
  using OutOfRange = Support::ArgumentOutOfRangeException;
  // Index 2 is one past the end of a two-element list, the smallest index that must be refused.
  EXPECT_THROW(ListExtensions::RemoveAtReplacingWithLast(list, 2), OutOfRange);
  EXPECT_THROW(ListExtensions::RemoveAtReplacingWithLast(list, -1), OutOfRange);
  EXPECT_THROW(ListExtensions::RemoveAtReplacingWithLast(empty, 0), OutOfRange);
  EXPECT_THROW(ListExtensions::RemoveLast(empty), OutOfRange);
  // A refused removal must throw before it touches the list, so both elements are still there.
  EXPECT_EQ(list, (Strings{"A", "B"}));

  EXPECT_EQ(ListExtensions::RemoveLast(list), "B");
  EXPECT_EQ(list, (Strings{"A"}));
}

TEST_F(ListExtensionsTests, TryRemoveTakesTheFirstEqualElement) {
  Strings list{"A", "B", "A"};
  // Only the first A goes, and the rest keep their order, unlike the removal that fills the gap
  // with the last element.
  EXPECT_TRUE(ListExtensions::TryRemove(list, "A"));
  EXPECT_EQ(list, (Strings{"B", "A"}));
  EXPECT_FALSE(ListExtensions::TryRemove(list, "Z"));
  EXPECT_EQ(list, (Strings{"B", "A"}));
}

TEST_F(ListExtensionsTests, ShuffleDrawsOncePerElementAfterTheFirstFromShrinkingRanges) {
  // The bounds 5, 4, 3 and 2 are those of a five-element shuffle. The final 100 is a probe: it
  // matches later only if the shuffle used exactly four draws.
  auto expected = DrawsOfAFreshGenerator({5, 4, 3, 2, 100});
  Strings list{"a", "b", "c", "d", "e"};
  Strings manual = list;
  // Repeats the shuffle by hand: draw k below n, lower n by one, then swap positions k and n. When
  // k equals the lowered n, the element stays where it is.
  for (int32_t n = 5, step = 0; n > 1; ++step) {
    int32_t k = expected[static_cast<std::size_t>(step)];
    --n;
    std::swap(manual[static_cast<std::size_t>(k)], manual[static_cast<std::size_t>(n)]);
  }
  ListExtensions::Shuffle(list);
  EXPECT_EQ(list, manual);
  EXPECT_EQ(ListExtensions::detail::NextIndex(100), expected[4]) << "exactly four draws";
}

TEST_F(ListExtensionsTests, ShuffleOfOneElementDrawsNothingAndOfTwoSwapsOnADrawOfZero) {
  // Only one draw precedes the probe, so shuffling the single-element list must not consume any.
  auto expected = DrawsOfAFreshGenerator({2, 100});
  Strings one{"a"};
  ListExtensions::Shuffle(one);
  Strings two{"a", "b"};
  ListExtensions::Shuffle(two);
  // A draw of 0 swaps the two elements, while a draw of 1 swaps the last one with itself.
  EXPECT_EQ(two, expected[0] == 0 ? (Strings{"b", "a"}) : (Strings{"a", "b"}));
  EXPECT_EQ(ListExtensions::detail::NextIndex(100), expected[1]);
}

TEST_F(ListExtensionsTests, APinnedSeedRepeatsAShuffleAndEveryElementStays) {
  // Each call opens its own context and pins the seed again, so both runs start from the same
  // generator state.
  auto shuffled = [] {
    Engine::ScopedContext fresh;
    Engine::Random::PinEntropySeed(kSeed);
    std::vector<int32_t> list(20);
    for (int32_t i = 0; i < 20; ++i) list[static_cast<std::size_t>(i)] = i;
    ListExtensions::Shuffle(list);
    return list;
  };
  auto first = shuffled();
  EXPECT_EQ(first, shuffled());
  // Sorting must bring back 0 to 19, which shows that the shuffle neither lost nor duplicated an
  // element.
  auto sorted = first;
  std::sort(sorted.begin(), sorted.end());
  for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i);
}

TEST_F(ListExtensionsTests, GetRandomPicksTheDrawnIndexAndDrawsNothingForAnEmptyList) {
  auto expected = DrawsOfAFreshGenerator({3, 100});
  // An empty list gives the element type's default, an empty string or a null pointer. If either
  // call drew a number, the pick below would no longer match the first expected draw.
  EXPECT_EQ(ListExtensions::GetRandom(Strings{}), "");
  EXPECT_EQ(ListExtensions::GetRandom(std::vector<std::shared_ptr<int>>{}), nullptr);
  Strings list{"a", "b", "c"};
  EXPECT_EQ(ListExtensions::GetRandom(list), list[static_cast<std::size_t>(expected[0])]);
  EXPECT_EQ(ListExtensions::detail::NextIndex(100), expected[1]);
}

TEST_F(ListExtensionsTests, MainShufflesFiveNumbers) {
  // Main's result isn't visible here, so its work is judged by the generator alone: four draws, as
  // for any five-element shuffle.
  auto expected = DrawsOfAFreshGenerator({5, 4, 3, 2, 100});
  ListExtensions::Main();
  EXPECT_EQ(ListExtensions::detail::NextIndex(100), expected[4]);
}

TEST(ListExtensionsFoldTests, SumsStartFromTheGivenZeroAndAddInListOrder) {
  std::vector<int> empty;
  int calls = 0;
  // Counts its calls, so that the sums over the empty list can be shown not to invoke the
  // selector.
  auto counted = [&](int v) { return ++calls, v; };
  EXPECT_EQ(ListExtensions::Sum(empty, std::string("z"), counted, [](std::string a, int) { return a; }), "z");
  EXPECT_EQ(ListExtensions::Sum(empty, counted), 0.0f);
  EXPECT_EQ(ListExtensions::Sum(empty, 1, [&](int v, int) { return ++calls, v; }), 0.0f);
  EXPECT_EQ(calls, 0);

  std::vector<int> digits{1, 2, 3};
  // The start value is the left operand of the first addition, so the text grows as ">1", ">12",
  // ">123".
  auto joined = ListExtensions::Sum(
      digits, std::string(">"), [](int v) { return std::to_string(v); },
      [](std::string a, std::string b) { return a + b; });
  EXPECT_EQ(joined, ">123");
  // The 0 is the start value and the 10 is data passed to the selector: 10 + 20 + 30 = 60.
  auto scaled = ListExtensions::Sum(
      digits, 0, 10, [](int v, int data) { return v * data; }, [](int a, int b) { return a + b; });
  EXPECT_EQ(scaled, 60);
  // With this overload the second argument is selector data and not a start value: 0.5 + 1 + 1.5 =
  // 3.
  EXPECT_EQ(ListExtensions::Sum(digits, 0.5f, [](int v, float data) { return v * data; }), 3.0f);
}

TEST(ListExtensionsFoldTests, FloatSumsAndAveragesAccumulateInSinglePrecision) {
  // Near 1e8 neighbouring floats are 8 apart, so adding 1 changes nothing and the total comes back
  // to 0. Accumulating in double would give 1 and fail.
  std::vector<float> values{1e8f, 1.0f, -1e8f};
  auto same = [](float v) { return v; };
  EXPECT_EQ(ListExtensions::Sum(values, same), 0.0f) << "1 is lost next to 1e8 in single precision";
  EXPECT_EQ(ListExtensions::Average(values, same), 0.0f);
  // The average of an empty list is 0, not the NaN that dividing zero by zero would give.
  EXPECT_EQ(ListExtensions::Average(std::vector<float>{}, same), 0.0f);
  EXPECT_EQ(ListExtensions::Average(std::vector<float>{1, 2, 4}, same), 7.0f / 3.0f);
}

TEST(ListExtensionsFoldTests, AggregateFoldsLeftAndAnyStopsAtTheFirstHit) {
  std::vector<std::string> words{"a", "b", "c"};
  EXPECT_EQ(
      ListExtensions::Aggregate(words, std::string("<"), [](std::string acc, const std::string& w) { return acc + w; }),
      "<abc");
  // The search looks at "a" and "b" and stops there, so "c" isn't tested and the count stays at 2.
  int calls = 0;
  auto isData = [&](const std::string& w, const std::string& data) { return ++calls, w == data; };
  EXPECT_TRUE(ListExtensions::Any(words, std::string("b"), isData));
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ListExtensions::Any(Strings{}, std::string("b"), isData));
}

TEST(ListExtensionsAccessTests, GetAnswersNoneOutsideTheListAndGetWrappedWrapsOnlyForward) {
  Strings list{"a", "b", "c"};
  EXPECT_EQ(ListExtensions::Get(list, -1), Option<std::string>::None);
  EXPECT_EQ(ListExtensions::Get(list, 3), Option<std::string>::None);
  EXPECT_EQ(ListExtensions::Get(list, 2), Option<std::string>::Some("c"));

  // Indices past the end wrap by remainder: 3 % 3 = 0 gives "a" and 7 % 3 = 1 gives "b".
  EXPECT_EQ(ListExtensions::GetWrapped(list, 3), "a");
  EXPECT_EQ(ListExtensions::GetWrapped(list, 7), "b");
  // A negative index is not wrapped to the end of the list, and an empty list throws the same
  // exception, as it has no element to wrap to.
  EXPECT_THROW(ListExtensions::GetWrapped(list, -1), Support::ArgumentOutOfRangeException);
  EXPECT_THROW(ListExtensions::GetWrapped(Strings{}, 0), Support::ArgumentOutOfRangeException);
}

TEST(ListExtensionsAccessTests, IndexOfFindsTheFirstMatchIncludingAnAbsentTarget) {
  Strings list{"a", "b", "b"};
  EXPECT_EQ(ListExtensions::IndexOf(list, [](const std::string& s) { return s == "b"; }), Option<int32_t>::Some(1));
  EXPECT_EQ(ListExtensions::IndexOf(list, [](const std::string&) { return false; }), Option<int32_t>::None);
  EXPECT_EQ(ListExtensions::IndexOf(list, "b"), Option<int32_t>::Some(1));
  EXPECT_EQ(ListExtensions::IndexOf(list, "z"), Option<int32_t>::None);

  std::vector<std::shared_ptr<int>> refs{std::make_shared<int>(1), nullptr, nullptr};
  // A null target is a legitimate search value and matches the first null entry, at index 1.
  EXPECT_EQ(ListExtensions::IndexOf(refs, nullptr), Option<int32_t>::Some(1));
}

TEST(ListExtensionsAccessTests, NonEmptyOptionsHoldTheListItself) {
  auto list = std::make_shared<Strings>(Strings{"a"});
  // The option must hold the same shared list and not a copy, so the pointers are compared, not
  // the contents.
  EXPECT_EQ(ListExtensions::NonZeroOpt(list).unsafeGet(), list);
  EXPECT_EQ(ListExtensions::NonZeroOpt2(list).unsafeGet(), list);
  EXPECT_EQ(ListExtensions::ToNonEmpty(list).unsafeGet(), list);
  EXPECT_TRUE(ListExtensions::NonZeroOpt(std::make_shared<Strings>()).isNone());
  // An empty list and a missing list are different cases: the first gives none, while a null
  // pointer throws.
  EXPECT_THROW(ListExtensions::NonZeroOpt(std::shared_ptr<Strings>()), Support::NullReferenceException);
}

// The virtual destructor makes the type polymorphic, so an element's actual class can be found at
// run time through a base pointer. It also lets a Cat be deleted correctly through an Animal
// pointer.
struct Animal {
  virtual ~Animal() = default;
  std::string name;
  explicit Animal(std::string n) : name(std::move(n)) {}
};
struct Cat : Animal {
  using Animal::Animal;
};

TEST(ListExtensionsSearchTests, AMissWritesTheDefaultValue) {
  Strings list{"a", "bb", "cc"};
  // The old content shows that the result is overwritten in both cases: by the match on a hit, and
  // by an empty string on a miss.
  std::string found = "stale";
  EXPECT_TRUE(ListExtensions::TryFindObject(
      list, [](const std::string& s) { return s.size() == 2; }, found));
  EXPECT_EQ(found, "bb");
  EXPECT_FALSE(ListExtensions::TryFindObject(
      list, [](const std::string& s) { return s.empty(); }, found));
  EXPECT_EQ(found, "");
  // This overload hands the extra value 2 to the predicate. The size is compared first, so the
  // first character is read only from a string of that length.
  EXPECT_TRUE(ListExtensions::TryFindObject(
      list, std::size_t{2}, [](const std::string& s, std::size_t n) { return s.size() == n && s[0] == 'c'; }, found));
  EXPECT_EQ(found, "cc");
}

TEST(ListExtensionsSearchTests, TypedSearchesMatchByRunTimeType) {
  // The list begins with a null entry, which the typed searches have to pass over, followed by an
  // Animal that is no Cat.
  std::vector<std::shared_ptr<Animal>> animals{nullptr, std::make_shared<Animal>("dog"), std::make_shared<Cat>("tom"),
                                               std::make_shared<Cat>("kit")};
  std::shared_ptr<Cat> cat = std::make_shared<Cat>("stale");
  EXPECT_TRUE(ListExtensions::TryFindObjectOfType(animals, cat));
  EXPECT_EQ(cat->name, "tom");
  EXPECT_TRUE(ListExtensions::TryFindObjectOfDerivedType(animals, cat));
  EXPECT_EQ(cat->name, "tom");

  // The null check is needed because the condition may be called with the list's first entry,
  // which is null.
  auto startsWithDOrK = [](const std::shared_ptr<Animal>& a) { return a && (a->name[0] == 'd' || a->name[0] == 'k'); };
  // An element has to pass both the condition and the cast. The dog fails the cast, tom fails the
  // condition, and the search goes on to kit.
  EXPECT_TRUE(ListExtensions::TryFindObjectWithCast(animals, startsWithDOrK, cat));
  EXPECT_EQ(cat->name, "kit") << "the dog meets the condition but is no cat";

  std::vector<std::shared_ptr<Animal>> dogs{std::make_shared<Animal>("rex")};
  EXPECT_FALSE(ListExtensions::TryFindObjectOfType(dogs, cat));
  // A miss resets the output to null, so the kit found earlier doesn't linger.
  EXPECT_EQ(cat, nullptr);
}

TEST(ListExtensionsBuildTests, PartitionSplitsInOrderIntoTwoNewLists) {
  auto [even, odd] = ListExtensions::Partition(std::vector<int>{1, 2, 3, 4, 5}, [](int v) { return v % 2 == 0; });
  EXPECT_EQ(even, (std::vector<int>{2, 4}));
  EXPECT_EQ(odd, (std::vector<int>{1, 3, 5}));
  auto [none, nothing] = ListExtensions::Partition(std::vector<int>{}, [](int) { return true; });
  EXPECT_TRUE(none.empty() && nothing.empty());
}

TEST(ListExtensionsBuildTests, ExceptIsLazyAndReadsTheSourceAndCollectionOnEveryPass) {
  int reads = 0;
  // Every pass calls the outer function and gets a new cursor starting at index 0, so the source
  // can be read again. The counter is shared by all passes and records each element handed out.
  Support::Seq<int> source([&reads] {
    auto items = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 2, 3});
    return Support::Seq<int>::Cursor([&reads, items, i = std::size_t{0}]() mutable -> std::optional<int> {
      // An empty optional marks the end of the sequence and isn't counted as a read.
      if (i == items->size()) return std::nullopt;
      ++reads;
      return (*items)[i++];
    });
  });
  auto excluded = std::make_shared<Support::HashSet<int>>();
  excluded->Add(2);
  int selections = 0;
  auto result = ListExtensions::Except(source, excluded, [&](int v) { return ++selections, v; });
  // Building the result reads nothing yet. The work starts when ToVector walks it.
  EXPECT_EQ(reads, 0);
  EXPECT_EQ(result.ToVector(), (std::vector<int>{1, 3}));
  // The selector runs once for each of the four source elements, including the two that are then
  // left out.
  EXPECT_EQ(selections, 4);
  excluded->Clear();
  // The emptied set is consulted again, so the same result now lets both 2s through. Duplicates in
  // the source are kept, which a set-style difference would not do.
  EXPECT_EQ(result.ToVector(), (std::vector<int>{1, 2, 2, 3}));
  // Two passes over four elements make 8 reads, so the first pass wasn't cached.
  EXPECT_EQ(reads, 8);
}

TEST(ListExtensionsBuildTests, MovesSwapTheFirstEqualItemWithItsNeighbour) {
  struct Case {
    Strings list;
    std::string item;
    Strings towardsStart;
    Strings towardsEnd;
  };
  // An item already at the edge it moves towards stays put, and so does a list without the item.
  // With A, B, A, B only the B at index 1 moves, giving B, A, A, B or A, A, B, B.
  const std::vector<Case> cases = {
      {{"A", "B", "C"}, "C", {"A", "C", "B"}, {"A", "B", "C"}},
      {{"A", "B", "C"}, "A", {"A", "B", "C"}, {"B", "A", "C"}},
      {{"A", "B", "C"}, "Z", {"A", "B", "C"}, {"A", "B", "C"}},
      {{"A", "B", "A", "B"}, "B", {"B", "A", "A", "B"}, {"A", "A", "B", "B"}},
  };
  for (const auto& c : cases) {
    // Both directions start from separate copies, so that the first move doesn't affect the
    // second.
    Strings start = c.list, end = c.list;
    ListExtensions::MoveItemTowardsListStartByOnePosition(start, c.item);
    ListExtensions::MoveItemTowardsListEndByOnePosition(end, c.item);
    EXPECT_EQ(start, c.towardsStart) << c.item;
    EXPECT_EQ(end, c.towardsEnd) << c.item;
  }
}

TEST(ListExtensionsBuildTests, ViewsShareAndCopiesDoNot) {
  auto list = std::make_shared<Strings>(Strings{"a"});
  auto view = ListExtensions::AsReadOnly(list);
  auto copy = ListExtensions::ToReadonlyArray(*list);
  // The view refers to the same list and shows the element added now, while the array was copied
  // beforehand and keeps its single element.
  list->push_back("b");
  EXPECT_EQ(*view, (Strings{"a", "b"}));
  EXPECT_EQ(copy, (Strings{"a"}));

  // Populate overwrites the existing slots and doesn't add any, so the vector needs its size
  // first.
  std::vector<int> slots(3);
  ListExtensions::Populate(slots, 7);
  EXPECT_EQ(slots, (std::vector<int>{7, 7, 7}));
}

TEST(ListExtensionsBuildTests, DropdownListsPairTextsWithValues) {
  std::vector<int> numbers{1, 2};
  // The first function gives the text and the second the value, so the element 2 becomes "n2" with
  // 20.
  auto named = ListExtensions::ToDropdownList(
      numbers, [](int v) { return "n" + std::to_string(v); }, [](int v) { return v * 10; });
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[1].text, "n2");
  EXPECT_EQ(named[1].value, 20);
  // Without a value function the element itself is the value. A list of strings needs no function
  // at all and uses each string as both text and value.
  auto itself = ListExtensions::ToDropdownList(numbers, [](int v) { return std::to_string(v); });
  EXPECT_EQ(itself[0].value, 1);
  auto texts = ListExtensions::ToDropdownList(Strings{"x"});
  EXPECT_EQ(texts[0].text, "x");
  EXPECT_EQ(texts[0].value, "x");
}

}  // namespace
