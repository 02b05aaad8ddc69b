/*
 * Covers the helpers that build, test, flatten and collect Option values, together with casts,
 * dictionary building, pass-through functions and console logging. Many tests count the calls made
 * to the supplied function, because when and how often it runs is part of what callers depend on:
 * lazy sequences run it again on each traversal, while the first-match search stops early. The
 * last tests connect the same helpers to reactive sources, where a subscription must be live
 * before pushed values are recorded.
 */
#include "External/Services/Utils/Runtime/Functional/Extensions.Options.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/RxRef.hpp"
#include "External/Services/Utils/Runtime/Functional/Subject.hpp"
#include "engine/console/Console.hpp"
#include "support/Dictionary.hpp"
#include "support/Seq.hpp"
#include "tests/common/CapturedConsole.hpp"

namespace {

namespace Extensions = Quillon::Services::Functional::Extensions;
using Quillon::Services::Functional::Option;
using Support::Seq;

// Comparing the remainder with 0 rather than 1 also keeps negative odd numbers, since -3 % 2 is -1
// in C++.
Option<int> KeepOdd(const int& v) { return v % 2 != 0 ? Option<int>::Some(v) : Option<int>::None; }

TEST(ExtensionsOptionsTests, OptRunsTheGetterOnlyWhenTheConditionHolds) {
  int calls = 0;
  auto getter = [&calls] {
    ++calls;
    return 7;
  };
  EXPECT_EQ(Extensions::Opt(false, getter), Option<int>::None);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Extensions::Opt(true, getter), Option<int>::Some(7));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Extensions::Opt(true, std::string("x")), Option<std::string>::Some("x"));
  EXPECT_EQ(Extensions::Opt(false, 3), Option<int>::None);
  // A null pointer is still a value here: only the condition decides between Some and None, so
  // callers must check the payload for null themselves.
  auto null = Extensions::Opt(true, std::shared_ptr<int>());
  EXPECT_TRUE(null.isSome());
  EXPECT_EQ(null.unsafeGet(), nullptr);
}

TEST(ExtensionsOptionsTests, BooleanOptionTests) {
  struct Case {
    Option<bool> opt;
    bool noneOrTrue;
    bool noneOrFalse;
  };
  // None satisfies both predicates, so they are not opposites of each other; they differ only when
  // a value is present.
  for (const Case& c : std::vector<Case>{{Option<bool>::None, true, true},
                                         {Option<bool>::Some(true), true, false},
                                         {Option<bool>::Some(false), false, true}}) {
    EXPECT_EQ(Extensions::IsNoneOrTrue(c.opt), c.noneOrTrue) << c.opt.ToString();
    EXPECT_EQ(Extensions::IsNoneOrFalse(c.opt), c.noneOrFalse) << c.opt.ToString();
  }
}

TEST(ExtensionsOptionsTests, ExistsAndNestedFlatten) {
  EXPECT_FALSE(Extensions::Exists(Option<int>::None, [](const int&) { return true; }));
  EXPECT_TRUE(Extensions::Exists(Option<int>::Some(4), [](const int& v) { return v > 3; }));
  EXPECT_FALSE(Extensions::Exists(Option<int>::Some(2), [](const int& v) { return v > 3; }));
  EXPECT_TRUE(Extensions::Exists(Option<std::string>::Some("a"), std::string("a")));
  EXPECT_FALSE(Extensions::Exists(Option<std::string>::None, std::string("a")));

  using OO = Option<Option<int>>;
  // An outer Some around an inner None and an outer None both flatten to the same None, so the
  // result no longer tells which level was empty.
  EXPECT_EQ(Extensions::Flatten(OO::Some(Option<int>::None)), Option<int>::None);
  EXPECT_EQ(Extensions::Flatten(OO::None), Option<int>::None);
  EXPECT_EQ(Extensions::Flatten(OO::Some(Option<int>::Some(5))), Option<int>::Some(5));
}

TEST(ExtensionsOptionsTests, CollectIsLazyAndRunsPerTraversal) {
  int calls = 0;
  auto collected = Extensions::Collect(Seq<int>::Of({1, 2, 3}), [&calls](const int& v) {
    ++calls;
    return KeepOdd(v);
  });
  // Building the sequence must not call the function yet; the work is done when the sequence is
  // read.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(collected.ToVector(), (std::vector<int>{1, 3}));
  EXPECT_EQ(calls, 3);
  // Results are not cached. The second traversal calls the function for all three items again,
  // which takes the count from 3 to 6.
  EXPECT_EQ(collected.ToVector(), (std::vector<int>{1, 3}));
  EXPECT_EQ(calls, 6);
}

TEST(ExtensionsOptionsTests, CollectReadsNoFurtherThanTheConsumer) {
  int calls = 0;
  auto collected = Extensions::Collect(Seq<int>::Of({1, 2, 3, 5}), [&calls](const int& v) {
    ++calls;
    return KeepOdd(v);
  });
  auto it = collected.begin();
  EXPECT_EQ(*it, 1);
  // Reaching the first result needs only item 1, so nothing beyond it may have been tested yet.
  EXPECT_EQ(calls, 1);
  ++it;
  EXPECT_EQ(*it, 3);
  // Advancing tests 2, which is rejected, and then 3, which is kept. That makes three calls in
  // total, and 5 stays untouched.
  EXPECT_EQ(calls, 3);
}

TEST(ExtensionsOptionsTests, CollectWithPositionsCountsRejectedItems) {
  std::vector<int32_t> positions;
  auto collected = Extensions::Collect(Seq<std::string>::Of({"a", "b", "c", "d"}),
                                       [&positions](const std::string& s, int32_t position) {
                                         positions.push_back(position);
                                         // Positions number the source items, so "b" is 1 and "d"
                                         // is 3. If only accepted items were counted, the position
                                         // would stay at 0 and nothing would be kept.
                                         return position % 2 == 1 ? Option<std::string>::Some(s + "!")
                                                                  : Option<std::string>::None;
                                       });
  EXPECT_EQ(collected.ToVector(), (std::vector<std::string>{"b!", "d!"}));
  EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(ExtensionsOptionsTests, SequenceFlattenKeepsSomePayloadsInOrder) {
  auto flat = Extensions::Flatten(
      Seq<Option<int>>::Of({Option<int>::Some(1), Option<int>::None, Option<int>::Some(3), Option<int>::None}));
  EXPECT_EQ(flat.ToVector(), (std::vector<int>{1, 3}));
}

// The virtual destructor makes the type polymorphic, which a run-time checked cast from Animal to
// a derived type requires.
struct Animal {
  virtual ~Animal() = default;
};
struct Dog : Animal {};
struct Cat : Animal {};

TEST(ExtensionsOptionsTests, FilterCastAndDownCasts) {
  auto dog = std::make_shared<Dog>();
  std::shared_ptr<Animal> cat = std::make_shared<Cat>();
  // The Cat and the null pointer are both dropped without an error, so a caller never receives a
  // null entry in the result.
  auto dogs = Extensions::FilterCast<Dog>(Seq<std::shared_ptr<Animal>>::Of({cat, nullptr, dog}));
  auto found = dogs.ToVector();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], dog);

  // The null second argument only names the target type; the result is still dog. TryDownCast has
  // a form that uses its second argument in the same way.
  std::shared_ptr<Animal> asAnimal = Extensions::UpCast(dog, std::shared_ptr<Animal>());
  EXPECT_EQ(Extensions::TryDownCast<Dog>(asAnimal), Option<std::shared_ptr<Dog>>::Some(dog));
  EXPECT_EQ(Extensions::TryDownCast(cat, std::shared_ptr<Dog>()), Option<std::shared_ptr<Dog>>::None);
  // A null source pointer gives None rather than a Some that holds null.
  EXPECT_EQ(Extensions::TryDownCast<Dog>(std::shared_ptr<Animal>()), Option<std::shared_ptr<Dog>>::None);
}

TEST(ExtensionsOptionsTests, CollectFirstStopsAtTheFirstSome) {
  int calls = 0;
  auto first = Extensions::CollectFirst(std::vector<int>{2, 3, 5}, [&calls](const int& v) {
    ++calls;
    return KeepOdd(v);
  });
  EXPECT_EQ(first, Option<int>::Some(3));
  // Item 2 is rejected and 3 accepted, so the search ends after two calls and never looks at 5.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Extensions::CollectFirst(std::vector<int>{2, 4}, KeepOdd), Option<int>::None);

  // The extra argument 2 is handed to the function on each call, which lets the lambda work
  // without a capture. Only 3 exceeds it, giving 30.
  auto withClosure = Extensions::CollectFirst(Seq<int>::Of({1, 2, 3}), 2, [](const int& v, const int& limit) {
    return v > limit ? Option<int>::Some(v * 10) : Option<int>::None;
  });
  EXPECT_EQ(withClosure, Option<int>::Some(30));

  // The first two nines are rejected by position; the third is at position 2, so the result is 9 +
  // 2 = 11.
  auto positioned = Extensions::CollectFirst(Seq<int>::Of({9, 9, 9}), [](const int& v, int32_t position) {
    return position == 2 ? Option<int>::Some(v + position) : Option<int>::None;
  });
  EXPECT_EQ(positioned, Option<int>::Some(11));
}

TEST(ExtensionsOptionsTests, IndexedCollectFirstVisitsItemsAddedDuringTheWalk) {
  std::vector<int> items{1, 2};
  std::vector<int> seen;
  auto found = Extensions::CollectFirst(items, [&](const int& v, int32_t) {
    seen.push_back(v);
    if (items.size() < 4) items.push_back(v + 10);
    return v == 12 ? Option<int>::Some(v) : Option<int>::None;
  });
  EXPECT_EQ(found, Option<int>::Some(12));
  // The vector grows during the search: visiting 1 appends 11 and visiting 2 appends 12, after
  // which the size of 4 stops further growth. An end fixed before the walk would have stopped
  // after 2 and found nothing.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 11, 12}));
}

// Key comparison for a dictionary that ignores letter case. It must be used together with
// IgnoreCaseHash, so that keys equal here also share a hash.
struct IgnoreCaseEq {
  static bool Equals(const std::string& a, const std::string& b) {
    // Lets the loop use one index for both strings without running past the shorter one.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
        return false;
    return true;
  }
};
// Hashes the lowercased text, so "A" and "a" give the same number. A hash of the raw text could
// send equal keys to different buckets and the dictionary would keep both.
struct IgnoreCaseHash {
  static int32_t Hash(const std::string& s) {
    std::string lower;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed.
    for (char c : s) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Support::DefaultHash<std::string>::Hash(lower);
  }
};

TEST(ExtensionsOptionsTests, DictionaryCollectorsKeepTheLastValuePerKey) {
  using P = std::pair<std::string, int>;
  std::vector<P> pairs{{"a", 1}, {"A", 2}, {"a", 3}, {"skip", 0}};
  auto keepNonZero = [](const P& p) { return p.second != 0 ? Option<P>::Some(p) : Option<P>::None; };

  // The pair with value 0 is filtered out. Of the rest, "a" is written twice and keeps the later
  // 3, while "A" is a separate key under the default comparison.
  auto plain = Extensions::CollectToDictionary(pairs, keepNonZero);
  EXPECT_EQ(plain.Count(), 2);
  EXPECT_EQ(plain["a"], 3);
  EXPECT_EQ(plain["A"], 2);

  // All three remaining keys are now equal, so 1 is overwritten by 2 and then by 3, leaving one
  // entry.
  auto ignoringCase = Extensions::CollectToDictionary<IgnoreCaseEq, IgnoreCaseHash>(pairs, keepNonZero);
  EXPECT_EQ(ignoringCase.Count(), 1);
  EXPECT_EQ(ignoringCase["A"], 3);

  auto readOnly = Extensions::CollectToReadOnlyDictionary(pairs, keepNonZero);
  EXPECT_EQ(readOnly->Count(), 2);
  auto immutable = Extensions::CollectToImmutableDictionary(pairs, keepNonZero);
  EXPECT_EQ((*immutable)["a"], 3);

  // An exception from the supplied function must reach the caller. Here it is thrown at the third
  // pair, after two have been accepted.
  EXPECT_THROW(Extensions::CollectToDictionary(pairs,
                                               [](const P& p) -> Option<P> {
                                                 if (p.second == 3) throw std::runtime_error("boom");
                                                 return Option<P>::Some(p);
                                               }),
               std::runtime_error);
}

TEST(ExtensionsOptionsTests, GetAndSetItemLeaveTheSourceUnchanged) {
  Support::Dictionary<std::string, int> dictionary;
  dictionary.set_Item("a", 1);
  EXPECT_EQ(Extensions::Get(dictionary, std::string("a")), Option<int>::Some(1));
  // Looking up an absent key must not insert it, which the unchanged count below confirms.
  EXPECT_EQ(Extensions::Get_(dictionary, std::string("b")), Option<int>::None);
  EXPECT_EQ(dictionary.Count(), 1);

  // Each call returns a new dictionary built from the same source, so the change made for added
  // does not show in the source and the replacement of "a" does not either.
  auto added = Extensions::SetItem(dictionary, std::string("b"), 2);
  auto replaced = Extensions::SetItem(dictionary, std::string("a"), 5);
  EXPECT_EQ(added->Count(), 2);
  EXPECT_EQ((*added)["b"], 2);
  EXPECT_EQ((*replaced)["a"], 5);
  EXPECT_EQ(dictionary.Count(), 1);
  EXPECT_EQ(dictionary["a"], 1);
}

TEST(ExtensionsOptionsTests, PassThroughFunctions) {
  int seen = 0;
  EXPECT_EQ(Extensions::Tap(4, [&seen](const int& v) { seen = v; }), 4);
  EXPECT_EQ(seen, 4);
  int out = 0;
  EXPECT_EQ(Extensions::Out(6, out), 6);
  EXPECT_EQ(out, 6);
  EXPECT_TRUE(Extensions::OutAndReturnTrue(8, out));
  EXPECT_EQ(out, 8);
}

// Captures console output for the length of each test. Lines also checks that each entry was
// written at error level, so the tests themselves only compare text.
class TapLogTest : public ::testing::Test {
 protected:
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& entry : sink_->entries()) {
      // EXPECT is required in this place: the ASSERT macros return without a value and do not
      // compile in a function that returns a vector.
      EXPECT_EQ(entry.level, Engine::ConsoleLevel::Error);
      lines.push_back(entry.message);
    }
    return lines;
  }
  TestCommon::CapturedConsole sink_;
};

TEST_F(TapLogTest, WritesTheLabelAndTheTextForm) {
  EXPECT_EQ(Extensions::TapLog(5), 5);
  EXPECT_EQ(Extensions::TapLog(std::string("x"), "name"), "x");
  EXPECT_EQ(Extensions::TapLog(std::shared_ptr<int>(), "ptr"), nullptr);
  std::function<std::optional<std::string>(const int&)> toStr = [](const int& v) {
    return std::optional<std::string>("v" + std::to_string(v));
  };
  Extensions::TapLog(3, "n", toStr);
  Extensions::TapLog(3, "n", std::function<std::optional<std::string>(const int&)>(
                                 [](const int&) { return std::optional<std::string>(); }));
  // Without a label there is no equals sign. A null pointer is written as "null", while a text
  // function that returns nullopt leaves the part after the sign empty.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"5", "name=x", "ptr=null", "n=v3", "n="}));
}

TEST(ExtensionsOptionsTests, MapOfAMinimalSourceMapsEveryValue) {
  auto subject = std::make_shared<Quillon::Services::Functional::Subject<int>>();
  auto mapped = Extensions::Map(std::shared_ptr<Quillon::Services::Functional::IRxObservable<int>>(subject),
                                [](const int& v) { return std::to_string(v * 2); });
  std::vector<std::string> got;
  auto handle = mapped->Subscribe(Support::Delegate<void(const std::string&)>(
      [&got](const std::string& s) { got.push_back(s); }));
  subject->Push(1);
  subject->Push(4);
  handle->Dispose();
  // Pushed after the handle was disposed, so its doubled value "10" must not be recorded.
  subject->Push(5);
  EXPECT_EQ(got, (std::vector<std::string>{"2", "8"}));
}

TEST(ExtensionsOptionsTests, ReactiveFlattenFollowsTheNestedOption) {
  using namespace Fablet::core::reactive;
  using OO = Option<Option<int>>;
  auto ref = RxRef<>::A(OO::Some(Option<int>::Some(1)));
  auto flat = Extensions::Flatten(ref);
  EXPECT_EQ(flat->value(), Option<int>::Some(1));
  auto tracker = DisposableTracker::New();
  std::vector<Option<int>> got;
  // Subscribing delivers the current Some(1) at once, which is why the recorded list starts with
  // it before any set_value call.
  ObservableSubscribeOps::Subscribe(flat, tracker, [&got](const Option<int>& v) { got.push_back(v); });
  ref->set_value(OO::Some(Option<int>::None));
  ref->set_value(OO::None);  // flattens to the same None: not delivered
  ref->set_value(OO::Some(Option<int>::Some(2)));
  tracker->Dispose();
  EXPECT_EQ(got, (std::vector<Option<int>>{Option<int>::Some(1), Option<int>::None, Option<int>::Some(2)}));
}

}  // namespace
