/*
 * Checks the sequence helpers: matching two lists by key, building and printing dictionaries,
 * pushing onto a bounded stack, and lazy reads of sequences, along with the ordering of enum
 * values. Most matching tests share the two lists kFirst and kSecond and record each callback as
 * text, so one comparison covers which calls were made, with what data and in what order. Tests
 * that provoke console errors announce them first and then inspect the entries. Spread and its
 * traits at the end supply an enum for the last test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/EnumUtils.hpp"
#include "External/Services/Utils/Runtime/EnumerableExts.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Format.hpp"

namespace {

using Quillon::Services::Functional::None;
using Quillon::Services::Functional::Option;
namespace EE = Exts::EnumerableExts;

using EnumerableExtsTest = Engine::Testing::WorldTest;

// A named element with a key; the names are unique so that recorded calls show which of several
// items with one key was used.
struct Item {
  std::string name;
  int32_t key;
};
using Calls = std::vector<std::string>;

int32_t KeyOf(const Item& item) { return item.key; }

// Key 1 occurs twice in the first list and key 2 twice in the second, while 3 and 4 exist on one
// side only. Together the lists reach each kind of callback and both duplicate rules.
const std::vector<Item> kFirst{{"p", 1}, {"q", 2}, {"r", 1}, {"s", 3}};
const std::vector<Item> kSecond{{"t", 2}, {"u", 4}, {"v", 2}, {"w", 1}};

// Records every call of the index form, with the data it was given.
void MatchWithIndexRecording(const std::vector<Item>& first, const std::vector<Item>& second, Calls& calls) {
  EE::MatchWithIndex(
      first, second, std::string("d"), KeyOf, KeyOf,
      [&](const std::string& d, int32_t ia, const Item& a, int32_t ib, const Item& b) {
        calls.push_back(Support::Format("matched({0}, {1}, {2}, {3}, {4})", d, ia, a.name, ib, b.name));
      },
      [&](const std::string& d, int32_t ia, const Item& a) {
        calls.push_back(Support::Format("aNotMatched({0}, {1}, {2})", d, ia, a.name));
      },
      [&](const std::string& d, int32_t ib, const Item& b) {
        calls.push_back(Support::Format("bNotMatched({0}, {1}, {2})", d, ib, b.name));
      });
}

// The first run stores the first list by key and reports r at once, because p already holds key 1.
// The second run walks the second list: t takes q, u finds nothing, v comes too late for key 2,
// and w takes p. The third run reports what is left, here s.
TEST_F(EnumerableExtsTest, MatchWithIndexMakesItsThreeRunsOfCallsInOrder) {
  Calls calls;
  MatchWithIndexRecording(kFirst, kSecond, calls);
  EXPECT_EQ((Calls{"aNotMatched(d, 2, r)", "matched(d, 1, q, 0, t)", "bNotMatched(d, 1, u)", "bNotMatched(d, 2, v)",
                   "matched(d, 0, p, 3, w)", "aNotMatched(d, 3, s)"}),
            calls);
}

TEST_F(EnumerableExtsTest, MatchWithMakesTheSameCallsAndReadsEachKeyOnceFirstSequenceFirst) {
  Calls calls;
  auto keyA = [&](const Item& a) {
    calls.push_back("keyA " + a.name);
    return a.key;
  };
  auto keyB = [&](const Item& b) {
    calls.push_back("keyB " + b.name);
    return b.key;
  };
  EE::MatchWith(
      kFirst, kSecond, 7, keyA, keyB,
      [&](int d, const Item& a, const Item& b) { calls.push_back(Support::Format("m{0} {1} {2}", d, a.name, b.name)); },
      [&](int d, const Item& a) { calls.push_back(Support::Format("a{0} {1}", d, a.name)); },
      [&](int d, const Item& b) { calls.push_back(Support::Format("b{0} {1}", d, b.name)); });
  // The position of "a7 r" right after "keyA r" shows that a duplicate is reported while the first
  // list is still being read. No key is read again for "a7 s", since the leftover run works from
  // what was stored.
  EXPECT_EQ((Calls{"keyA p", "keyA q", "keyA r", "a7 r", "keyA s", "keyB t", "m7 q t", "keyB u", "b7 u", "keyB v",
                   "b7 v", "keyB w", "m7 p w", "a7 s"}),
            calls);
}

TEST_F(EnumerableExtsTest, MatchWithEdgeCases) {
  struct Case {
    const char* name;
    std::vector<Item> first, second;
    bool withMatched, withANotMatched;
    Calls expected;
  };
  // The second case shows the leftover order: the duplicate r comes first, during the reading, and
  // then p, q and s in list order. In the last case w uses up the key of p without a call, so x,
  // with the same key, is reported as unmatched.
  const std::vector<Case> cases{
      {"empty first", {}, {{"t", 2}, {"u", 4}}, true, true, {"b t", "b u"}},
      {"empty second", kFirst, {}, true, true, {"a r", "a p", "a q", "a s"}},
      {"both empty", {}, {}, true, true, {}},
      {"no onANotMatched", kFirst, kSecond, true, false, {"m q t", "b u", "b v", "m p w"}},
      {"no onMatched: a matched key is still used up", {{"p", 1}}, {{"w", 1}, {"x", 1}}, false, true, {"b x"}},
  };
  for (const Case& c : cases) {
    Calls calls;
    // Left empty, these stand for a callback that was not supplied; the matching has to skip the
    // call and carry on.
    std::function<void(int, const Item&, const Item&)> matched;
    std::function<void(int, const Item&)> aNotMatched;
    if (c.withMatched)
      matched = [&](int, const Item& a, const Item& b) { calls.push_back("m " + a.name + " " + b.name); };
    if (c.withANotMatched) aNotMatched = [&](int, const Item& a) { calls.push_back("a " + a.name); };
    int32_t keyCalls = 0;
    auto key = [&](const Item& item) {
      ++keyCalls;
      return item.key;
    };
    EE::MatchWith(c.first, c.second, 0, key, key, matched, aNotMatched,
                  [&](int, const Item& b) { calls.push_back("b " + b.name); });
    EXPECT_EQ(c.expected, calls) << c.name;
    // One key call per item of either list, whatever the outcome and whichever callbacks are
    // absent.
    EXPECT_EQ(static_cast<int32_t>(c.first.size() + c.second.size()), keyCalls) << c.name;
  }
}

TEST_F(EnumerableExtsTest, CollectingFormsAppendTheSomesInCallbackOrder) {
  // The list starts with an entry to show that results are appended and earlier content is kept.
  std::vector<std::string> list{"x"};
  EE::MatchWithAndCollectNoAlloc(
      kFirst, kSecond, std::string("!"), KeyOf, KeyOf, list,
      [](const std::string& d, const Item& a, const Item& b) { return Option<std::string>::Some(a.name + b.name + d); },
      [](const std::string&, const Item& a) {
        // Returning None for r adds nothing, so the duplicate leaves no gap between "x" and "qt!".
        return a.name == "r" ? Option<std::string>(None::_) : Option<>::Some(a.name);
      },
      [](const std::string&, const Item& b) { return Option<>::Some(b.name); });
  EXPECT_EQ((std::vector<std::string>{"x", "qt!", "u", "v", "pw!", "s"}), list);

  // Without the first two callbacks only the unmatched items of the second list contribute: u with
  // key 4 and then v with key 2.
  std::vector<int32_t> indices = EE::MatchWithAndCollect(kFirst, kSecond, 0, KeyOf, KeyOf, nullptr, nullptr,
                                                         [](int, const Item& b) { return Option<>::Some(b.key); });
  EXPECT_EQ((std::vector<int32_t>{4, 2}), indices);
  // With no callback to deduce it from, the result type has to be named.
  EXPECT_TRUE(EE::MatchWithAndCollect<int32_t>(kFirst, kSecond, 0, KeyOf, KeyOf).empty());
}

TEST_F(EnumerableExtsTest, AThrowingCallbackLeavesNoEntriesBehindAndANestedMatchHasItsOwnMap) {
  // The exception leaves the call at its first match, while items of the first list are still
  // waiting for a partner. If they stayed in the map, the next matching would report them as extra
  // calls.
  EXPECT_THROW(EE::MatchWith(kFirst, kSecond, 0, KeyOf, KeyOf,
                             [](int, const Item&, const Item&) { throw std::runtime_error("boom"); }),
               std::runtime_error);
  Calls calls;
  MatchWithIndexRecording({{"z", 1}}, {}, calls);
  EXPECT_EQ((Calls{"aNotMatched(d, 0, z)"}), calls) << "the map came back cleared";

  calls.clear();
  EE::MatchWith(
      kFirst, kSecond, 0, KeyOf, KeyOf,
      [&](int, const Item& a, const Item& b) {
        calls.push_back("outer " + a.name + b.name);
        // The inner matching uses the same key the outer one is working on. With a shared map it
        // would disturb the outer entries, and "outer pw" or "outer s" would be lost or changed.
        MatchWithIndexRecording({{"n", b.key}}, {{"o", b.key}}, calls);
      },
      [&](int, const Item& a) { calls.push_back("outer " + a.name); });
  EXPECT_EQ((Calls{"outer r", "outer qt", "matched(d, 0, n, 0, o)", "outer pw", "matched(d, 0, n, 0, o)", "outer s"}),
            calls);
}

TEST_F(EnumerableExtsTest, AMissingKeyFunctionFailsOnlyWhenAnItemNeedsIt) {
  std::function<int32_t(const Item&)> none;
  // With no items the empty functions are never called, so their absence is not noticed. One item
  // in the first list is enough to make it an error.
  EXPECT_NO_THROW(EE::MatchWith(std::vector<Item>{}, std::vector<Item>{}, 0, none, none));
  EXPECT_THROW(EE::MatchWith(kFirst, std::vector<Item>{}, 0, none, KeyOf), Support::NullReferenceException);
}

TEST_F(EnumerableExtsTest, AnAbsentKeyIsRefusedByTheMaps) {
  auto absent = [](const auto&) { return std::shared_ptr<int>(); };
  auto present = [](const auto&) { return std::make_shared<int>(1); };
  // Both sides are tried because they use the map differently: keys of the first list are stored,
  // keys of the second are looked up. A null key is refused in either case.
  EXPECT_THROW(EE::MatchWith(kFirst, kSecond, 0, absent, present), Support::ArgumentNullException);
  EXPECT_THROW(EE::MatchWith(kFirst, kSecond, 0, present, absent), Support::ArgumentNullException);
  EXPECT_THROW(EE::ToDictionarySafe(kFirst, absent, KeyOf), Support::ArgumentNullException);
  EXPECT_THROW(EE::ToDictionary(std::vector<std::pair<std::optional<int>, int>>{{std::nullopt, 1}}),
               Support::ArgumentNullException);
}

TEST_F(EnumerableExtsTest, ToDictionarySafeKeepsTheFirstValueAndLogsTheDuplicate) {
  const std::vector<std::pair<int, std::string>> items{{1, "a"}, {2, "b"}, {1, "c"}};
  auto first = [](const auto& p) { return p.first; };
  auto second = [](const auto& p) { return p.second; };
  // The message names the key, the value kept and the value dropped: "a" came first under key 1,
  // so "c" is ignored.
  ExpectConsoleError("Duplicate key `1` in ToDictionarySafe, already: `a` new: `c`. Ignoring.");
  auto map = EE::ToDictionarySafe(items, first, second);
  EXPECT_EQ("[1=a, 2=b]", EE::ToStringKV(map));
  ASSERT_EQ(1, console().Count(Engine::ConsoleLevel::Error));
  EXPECT_EQ("", console().entries()[0].context);

  // Emptying the console makes the final count cover only the next two calls.
  console().Clear();
  // The extra true lets the later value win, and that call logs nothing. The one error counted
  // below comes from the immutable form, which keeps the first value.
  EXPECT_EQ("[1=c, 2=b]", EE::ToStringKV(EE::ToDictionarySafe(items, first, second, true)));
  EXPECT_EQ("[1=a, 2=b]", EE::ToStringKV(*EE::ToImmutableDictionarySafe(items, first, second)));
  EXPECT_EQ(1, console().Count(Engine::ConsoleLevel::Error));
}

TEST_F(EnumerableExtsTest, ADuplicateKeyLineIsAboutTheKeyOrElseTheValueWhenItIsAnEngineObject) {
  Engine::GameObject* chair = Engine::GameObject::Create("Chair");
  // The same object twice gives a duplicate whether the object serves as key or, through its name,
  // as value.
  const std::vector<Engine::Handle<Engine::GameObject>> objects{chair, chair};
  auto self = [](const Engine::Handle<Engine::GameObject>& o) { return o; };
  auto name = [](const Engine::Handle<Engine::GameObject>& o) { return o->name(); };
  ExpectConsoleError("Duplicate key `Chair (GameObject)`");
  ExpectConsoleError("Duplicate key `Chair`");
  // Here the object is the key, and in the next call it is the value while the name is the key.
  // Both entries end up with the chair as context.
  EE::ToDictionarySafe(objects, self, name);
  EE::ToDictionarySafe(objects, name, self);
  EE::ToImmutableDictionarySafe(objects, self, name);
  auto entries = console().entries();
  ASSERT_EQ(3u, entries.size());
  EXPECT_EQ("Chair (GameObject)", entries[0].context);
  EXPECT_EQ("Chair (GameObject)", entries[1].context);
  EXPECT_EQ("", entries[2].context) << "the immutable form logs without a context";
}

TEST_F(EnumerableExtsTest, DictionaryBuildersAndTexts) {
  const std::vector<std::pair<int, std::string>> pairs{{1, "a"}, {2, "b"}, {1, "c"}};
  // Unlike the safe form, this one lets the last value win and reports nothing. Key 1 still prints
  // first.
  EXPECT_EQ("[1=c, 2=b]", EE::ToStringKV(EE::ToDictionary(pairs)));
  auto readOnly = EE::ToReadOnlyDictionary(pairs);
  EXPECT_EQ("[1=c; 2=b]", EE::ToStringKV(*readOnly, "; "));
  EXPECT_EQ("[]", EE::ToStringKV(std::vector<std::pair<int, int>>{}));

  auto other = EE::ToReadOnlyDictionary(std::vector<std::pair<int, std::string>>{{2, "x"}, {3, "y"}});
  auto both = EE::UnionWith(readOnly, other);
  // Both inputs hold key 2, and the value of the second argument wins: x replaces b.
  EXPECT_EQ("[1=c, 2=x, 3=y]", EE::ToStringKV(*both));
  EXPECT_EQ("[1=c, 2=b]", EE::ToStringKV(*readOnly)) << "inputs unchanged";
  // An absent second dictionary is an error and is not treated as empty.
  EXPECT_THROW(EE::UnionWith(readOnly, {}), Support::NullReferenceException);
}

TEST_F(EnumerableExtsTest, PushWithLimitDropsExactlyOneBottomItemAtTheLimit) {
  using Stack = std::vector<std::string>;  // bottom first, top last
  struct Case {
    Stack stack;
    int32_t maxSize;
    Stack expected;
  };
  // A full stack loses one item and gains one, so its size stays the same. The third stack holds 4
  // items with a limit of 2 and still comes back with 4: the limit does not shrink a stack that is
  // already over it. An empty stack has nothing to drop, so the new item goes in even with a limit
  // of 0.
  const std::vector<Case> cases{
      {{"a", "b", "c"}, 3, {"b", "c", "d"}},
      {{"a", "b", "c"}, 5, {"a", "b", "c", "d"}},
      {{"a", "b", "c", "e"}, 2, {"b", "c", "e", "d"}},
      {{}, 0, {"d"}},
  };
  for (const Case& c : cases) {
    auto stack = std::make_shared<const Stack>(c.stack);
    EXPECT_EQ(c.expected, *EE::PushWithLimit<std::string>(stack, "d", c.maxSize)) << c.maxSize;
    // The input is shared and constant; the push returns a new stack and leaves this one as it
    // was.
    EXPECT_EQ(c.stack, *stack);
  }
  EXPECT_THROW(EE::PushWithLimit<std::string>(nullptr, "d", 1), Support::NullReferenceException);
}

// A sequence 0, 1, 2, … of `length` items (endless when absent) that counts the items read.
Support::Seq<int32_t> Counting(int32_t& reads, std::optional<int32_t> length = std::nullopt) {
  // The outer function runs once for each traversal and makes a cursor with its own i, so
  // numbering restarts at 0. The counter is held by reference and adds up over all traversals, so
  // it has to outlive the sequence.
  return Support::Seq<int32_t>([&reads, length] {
    return Support::Seq<int32_t>::Cursor([&reads, length, i = 0]() mutable -> std::optional<int32_t> {
      // The end is tested before counting, so asking a finished sequence for more does not count
      // as a read.
      if (length && i >= *length) return std::nullopt;
      ++reads;
      return i++;
    });
  });
}

TEST_F(EnumerableExtsTest, HeadAndOnlyOneReadNoMoreThanTheyNeed) {
  int32_t reads = 0;
  EXPECT_EQ(Option<>::Some(0), EE::HeadOption(Counting(reads)));
  EXPECT_EQ(1, reads);
  EXPECT_EQ(None::_, EE::HeadOption(std::vector<int>{}));
  // A null element is still an element: the result is an option holding null, which differs from
  // None for an empty list.
  EXPECT_EQ(Option<std::shared_ptr<int>>::Some(nullptr), EE::HeadOption(std::vector<std::shared_ptr<int>>{nullptr}));

  reads = 0;
  // The sequence never ends, so this returns only because the search stops at the second item,
  // which already rules out a single one.
  EXPECT_EQ(None::_, EE::OnlyOneOption(Counting(reads)));
  EXPECT_EQ(2, reads) << "no third item is read";
  EXPECT_EQ(Option<>::Some(0), EE::OnlyOneOption(Counting(reads, 1)));
  EXPECT_EQ(None::_, EE::OnlyOneOption(std::vector<int>{}));
  EXPECT_EQ(Option<std::shared_ptr<int>>::Some(nullptr), EE::OnlyOneOption(std::vector<std::shared_ptr<int>>{nullptr}));
}

TEST_F(EnumerableExtsTest, ConcatBeforeReadsBothSourcesAfreshOnEveryTraversal) {
  int32_t reads = 0;
  std::vector<int32_t> toAdd{3};
  auto seq = EE::ConcatBefore(Counting(reads, 2), toAdd);
  // Building the sequence reads nothing; items are fetched only when it is traversed.
  EXPECT_EQ(0, reads);
  EXPECT_EQ((std::vector<int32_t>{3, 0, 1}), seq.ToVector());
  // The added list is not copied when the sequence is built, so the new 4 appears in the next
  // traversal. Two traversals of two items make the four reads checked below.
  toAdd.push_back(4);
  EXPECT_EQ((std::vector<int32_t>{3, 4, 0, 1}), seq.ToVector());
  EXPECT_EQ(4, reads);
  EXPECT_EQ((std::vector<int32_t>{3, 1, 2}),
            EE::ConcatBefore(std::vector<int32_t>{1, 2}, std::vector<int32_t>{3}).ToVector());
}

// Declared out of order, with one negative value and two names for 2, so that sorting and
// duplicates both matter.
enum class Spread : int32_t { Low = -1, Middle = 2, Zero = 0, Alias = 2 };

}  // namespace

// The unnamed namespace is closed around this specialization because it has to be declared in a
// namespace that encloses Support. It also has to come before the first use of the traits for
// Spread.
template <>
struct Support::EnumTraits<Spread> {
  static constexpr std::string_view fullName = "Spread";
  static constexpr std::array<std::pair<Spread, std::string_view>, 4> members{
      {{Spread::Low, "Low"}, {Spread::Middle, "Middle"}, {Spread::Zero, "Zero"}, {Spread::Alias, "Alias"}}};
};

namespace {

TEST(EnumUtilsTest, ValuesAscendAsUnsignedNumbers) {
  // As an unsigned 32-bit number -1 is 4294967295, so Low sorts last instead of first. The value 2
  // appears twice, once for each of its names.
  EXPECT_EQ((std::vector<Spread>{Spread::Zero, Spread::Middle, Spread::Alias, Spread::Low}),
            Exts::EnumUtils<Spread>::values());
  // Equal addresses mean that repeated calls return the same stored list and do not build a new
  // one.
  EXPECT_EQ(&Exts::EnumUtils<Spread>::values(), &Exts::EnumUtils<Spread>::values());
}

}  // namespace
