/*
 * Exercises typed preference values against the engine's preference store, checking the stored
 * int, float or text as well as the value read back. A Set first reads the store, or the default
 * when the key is absent, and an unequal value that can be encoded is written, announced to
 * subscribers and saved when the frame ends. Each object also keeps an observable mirror, which
 * value() and subscribers see, while Get reads the store itself. The tests therefore step frames
 * to observe saves, and write to the store directly to create forms that a typed value would not
 * produce.
 */
#include "External/Services/Utils/Runtime/persistence/PrefVal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/Reactive/DisposableTracker.hpp"
#include "External/Services/Utils/Runtime/Functional/Reactive/ObservableSubscribeOps.hpp"
#include "External/Services/Utils/Runtime/persistence/IdentitySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/PrefsUtils.hpp"
#include "engine/preferences/Preferences.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/DateTime.hpp"

namespace {

namespace PrefVal = Quillon::Services::Utils::PrefVal;
namespace Preferences = Engine::Preferences;
namespace PrefsUtils = Exts::PrefsUtils;
using Quillon::Services::Functional::Option;
using Quillon::Services::Utils::IdentitySerializer;
using Fablet::core::reactive::DisposableTracker;
using Fablet::core::reactive::RxVersion;
namespace Ops = Fablet::core::reactive::ObservableSubscribeOps;
using Strings = std::vector<std::string>;
using StringSet = Support::HashSet<std::string>;

// Separates the items of stored arrays, sets and dictionaries. Keeping it in its own constant also
// stops a following letter such as "b" from being absorbed into the hex escape.
const std::string O = "\xE3\x82\xAA";   // U+30AA
// Stands between key and value inside one dictionary entry, so two entries are stored as key, KA,
// value, O, key, KA, value.
const std::string KA = "\xE3\x82\xAB";  // U+30AB

class PrefValTest : public Engine::Testing::WorldTest {
 protected:
  // The saves so far, once the current frame has ended.
  int32_t SavesAtFrameEnd() {
    // Saving is deferred to the end of the frame, so the count is settled after a step. Each call
    // thus closes a frame: writes before and after it belong to different saves. The count is
    // cumulative, so an unchanged number means that nothing was saved in between.
    Step();
    return Preferences::saveCount();
  }
  void TearDown() override {
    // Subscriber lambdas capture locals of the test body by reference, and those are gone by now.
    // Subscriptions are dropped before the base class tears the world down, so nothing can call
    // into them.
    tracker->Dispose();
    WorldTest::TearDown();
  }
  // Collects error messages in console order, repeats included and expected ones too, which lets
  // tests count how often a read or write logged.
  Strings errors() {
    Strings messages;
    for (const Engine::ConsoleEntry& entry : console().entries())
      if (entry.level == Engine::ConsoleLevel::Error) messages.push_back(entry.message);
    return messages;
  }

  std::shared_ptr<DisposableTracker> tracker = DisposableTracker::New();
};

// An unsigned value is stored shifted down by 2147483648 to fit the signed slot: 0 becomes
// -2147483648, 2147483648 becomes 0 and 4294967295 becomes 2147483647. Numeric order survives the
// shift.
TEST_F(PrefValTest, StoredFormsSitInTheirSlots) {
  // The default differs from the value being set, here and below, because setting the default on
  // an absent key would write nothing and leave no stored form to check.
  PrefVal::UInt("u0", 5)->Set(0);
  PrefVal::UInt("u1", 0)->Set(2147483648u);
  PrefVal::UInt("u2", 0)->Set(4294967295u);
  PrefVal::Bool("t", false)->Set(true);
  PrefVal::Bool("f", true)->Set(false);
  PrefVal::Int("i", 0)->Set(-3);
  PrefVal::Float("x", 0)->Set(0.25f);
  PrefVal::String("s", "")->Set("text");
  PrefVal::StringArray("a", std::make_shared<const Strings>())->Set(std::make_shared<const Strings>(Strings{"a", "", "b"}));
  PrefVal::DateTime("d", Support::DateTime())->Set(Support::DateTime(1234567, Support::DateTimeKind::Utc));
  EXPECT_EQ(Preferences::GetInt("u0"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Preferences::GetInt("u1"), 0);
  EXPECT_EQ(Preferences::GetInt("u2"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Preferences::GetInt("t"), 1);
  EXPECT_EQ(Preferences::GetInt("f"), 0);
  EXPECT_EQ(Preferences::GetInt("i"), -3);
  EXPECT_EQ(Preferences::GetFloat("x"), 0.25f);
  EXPECT_EQ(Preferences::GetString("s"), "text");
  EXPECT_EQ(Preferences::GetString("a"), "a" + O + O + "b");
  EXPECT_EQ(Preferences::GetString("d"), "1234567");

  // New objects are built for reading, so the results come from the stored forms and not from a
  // mirror filled by the earlier Set.
  EXPECT_EQ(PrefVal::UInt("u0", 5)->Get(), 0u);
  EXPECT_EQ(PrefVal::UInt("u1", 0)->Get(), 2147483648u);
  EXPECT_EQ(PrefVal::UInt("u2", 0)->Get(), 4294967295u);
  // The empty item was written, as the two adjacent separators show, but reading drops it: three
  // items go in and two come out.
  EXPECT_EQ(*PrefVal::StringArray("a", std::make_shared<const Strings>())->Get(), (Strings{"a", "b"}));
  Support::DateTime read = PrefVal::DateTime("d", Support::DateTime())->Get();
  EXPECT_EQ(read.Ticks(), 1234567);
  // Only the ticks are stored, so the Utc kind given to Set is lost on the way back.
  EXPECT_EQ(read.Kind(), Support::DateTimeKind::Unspecified);
}

TEST_F(PrefValTest, AnUnparsableFormIsLoggedOnEveryGetAndTheDefaultDoesNotOverwriteIt) {
  // A boolean accepts 0 and 1 in its int slot, so 7 is present yet unparsable.
  Preferences::SetInt("K", 7);
  auto flag = PrefVal::Bool("K", true);
  const std::string message =
      "Error parsing: key=K, result=7. Falling back to default value=True. SourceT=Boolean, StoreT=Int32";
  ExpectConsoleError(message);
  EXPECT_TRUE(flag->Get());
  EXPECT_TRUE(flag->Get());
  EXPECT_EQ(errors(), (Strings{message, message}));
  // The failed parse yields the default true, which equals the new value, so Set stops before
  // writing and the 7 stays. Setting false below differs from that fallback and replaces it.
  flag->Set(true);
  EXPECT_EQ(Preferences::GetInt("K"), 7);
  EXPECT_EQ(SavesAtFrameEnd(), 0);
  flag->Set(false);
  EXPECT_EQ(Preferences::GetInt("K"), 0);
  EXPECT_FALSE(flag->Get());
  EXPECT_EQ(errors().size(), 4u);  // Set reads first, so each of the two Sets logged once more
}

TEST_F(PrefValTest, TypeNamesOfTheOtherKindsInTheParseMessage) {
  Preferences::SetString("when", "soon");
  ExpectConsoleError("Error parsing: key=when, result=soon. Falling back to default value=01/01/0001 00:00:00. "
                     "SourceT=DateTime, StoreT=String");
  PrefVal::DateTime("when", Support::DateTime())->Get();
  // Text without a KA cannot be split into key and value. The whole dictionary then falls back,
  // and the check below compares pointers: the caller's default object itself is returned.
  Preferences::SetString("dict", "a");
  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  ExpectConsoleError("Error parsing: key=dict, result=a. Falling back to default "
                     "value=System.Collections.Generic.Dictionary<System.String,System.String>. "
                     "SourceT=Dictionary<String,String>, StoreT=String");
  auto empty = std::make_shared<const Support::Dictionary<std::string, std::string>>();
  auto dict = PrefVal::Dict<std::string, std::string>("dict", identity, identity, empty);
  EXPECT_EQ(dict->Get(), empty);
}

TEST_F(PrefValTest, EveryWritingSetSavesAtTheEndOfItsFrameAndSetOfTheDefaultOnAnAbsentKeyWritesNothing) {
  auto count = PrefVal::UInt("count", 0);
  count->Set(0);
  EXPECT_FALSE(Preferences::HasKey("count"));
  EXPECT_EQ(SavesAtFrameEnd(), 0);
  count->Set(1);
  // 1 - 2147483648 = -2147483647, the shifted form of 1.
  EXPECT_EQ(Preferences::GetInt("count"), -2147483647);
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  count->Set(1);
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  // This helper changes the store without requesting a save, so its value stays out of the saved
  // snapshot until some typed value triggers one. A save covers the whole store, which is why
  // setting count to 2 also persists "shown".
  PrefsUtils::SetBool("shown", true);
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  EXPECT_EQ(Preferences::savedSnapshot().count("shown"), 0u);
  count->Set(2);
  EXPECT_EQ(SavesAtFrameEnd(), 2);
  EXPECT_EQ(Preferences::savedSnapshot().count("shown"), 1u);

  Relaunch();
  EXPECT_EQ(PrefVal::UInt("count", 0)->Get(), 2u);
  EXPECT_TRUE(PrefsUtils::GetBool("shown", false));
}

// Four writes in one frame collapse into one save, which holds the last value of each key: a is 4,
// not 1.
TEST_F(PrefValTest, TheWritesOfOneFrameAreOneSave) {
  auto a = PrefVal::Int("a", 0);
  auto b = PrefVal::String("b", "");
  auto c = PrefVal::Bool("c", false);
  a->Set(1);
  b->Set("two");
  c->Set(true);
  a->Set(4);
  EXPECT_EQ(Preferences::saveCount(), 0);
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  EXPECT_EQ(Preferences::savedSnapshot(), (Engine::PreferenceMap{{"a", 4}, {"b", "two"}, {"c", 1}}));
}

TEST_F(PrefValTest, PrefsUtilsBoolIsTrueOnlyForOne) {
  EXPECT_TRUE(PrefsUtils::GetBool("absent", true));
  EXPECT_FALSE(PrefsUtils::GetBool("absent", false));
  Preferences::SetInt("two", 2);
  // The helper treats any stored number other than 1 as false and ignores the default. The typed
  // boolean below sees the same 2 as a parse error, logs it and returns its default true.
  EXPECT_FALSE(PrefsUtils::GetBool("two", true));
  // A fragment of the message is enough for the expectation to match.
  ExpectConsoleError("key=two, result=2");
  EXPECT_TRUE(PrefVal::Bool("two", true)->Get());
  PrefsUtils::SetBool("zero", false);
  EXPECT_FALSE(PrefsUtils::GetBool("zero", true));
  // The default 5 tells a stored 0 apart from an absent key.
  EXPECT_EQ(Preferences::GetInt("zero", 5), 0);
  EXPECT_EQ(SavesAtFrameEnd(), 0);
}

TEST_F(PrefValTest, SubscribeEmitsAtOnceAndSubscribeWithoutEmitOnlyChanges) {
  auto sound = PrefVal::Bool("SoundEnabled", true);
  std::vector<bool> all, changes;
  Ops::Subscribe(sound, tracker, [&](const bool& v) { all.push_back(v); });
  sound->SubscribeWithoutEmit(tracker, [&](const bool& v) { changes.push_back(v); });
  EXPECT_EQ(all, std::vector<bool>{true});
  EXPECT_TRUE(changes.empty());
  // Subscribing reads the default without storing it.
  EXPECT_FALSE(Preferences::HasKey("SoundEnabled"));
  // Assigning through set_value also writes the store. It raises the version from 0 to 1 and
  // reaches both subscribers.
  sound->set_value(false);
  EXPECT_EQ(all, (std::vector<bool>{true, false}));
  EXPECT_EQ(changes, std::vector<bool>{false});
  EXPECT_EQ(sound->version(), RxVersion(1));
  EXPECT_EQ(sound->subscriberCount(), 2);
  EXPECT_EQ(Preferences::GetInt("SoundEnabled"), 0);
}

TEST_F(PrefValTest, TheMirrorDoesNotFollowAnotherWriterOfTheKey) {
  auto mine = PrefVal::Int("n", 0);
  auto other = PrefVal::Int("n", 0);
  std::vector<int32_t> seen;
  // Subscribing fills this object's mirror with 0 before the other object writes.
  Ops::Subscribe(mine, tracker, [&](const int32_t& v) { seen.push_back(v); });
  other->Set(5);
  EXPECT_EQ(mine->value(), 0);
  EXPECT_EQ(mine->Get(), 5);
  // Set compares with the store, which already holds 5, so it returns without touching the mirror
  // or the subscribers. The mirror stays at 0 until a differing value such as 6 is set, and 5 is
  // never announced.
  mine->Set(5);
  EXPECT_EQ(mine->value(), 0);
  EXPECT_EQ(seen, std::vector<int32_t>{0});
  mine->set_value(5);
  EXPECT_EQ(mine->version(), RxVersion(0));
  mine->Set(6);
  EXPECT_EQ(mine->value(), 6);
  EXPECT_EQ(seen, (std::vector<int32_t>{0, 6}));
}

// With plain == a NaN would differ from itself and be rewritten on every Set, while a bitwise
// comparison would treat -0 as a change. Neither write happens, so the stored zero keeps its
// positive sign.
TEST_F(PrefValTest, FloatsCompareWithNaNEqualAndZeroEqualToMinusZero) {
  Preferences::SetFloat("nan", std::nanf(""));
  Preferences::SetFloat("zero", 0.0f);
  PrefVal::Float("nan", 1)->Set(std::nanf(""));
  PrefVal::Float("zero", 1)->Set(-0.0f);
  EXPECT_EQ(SavesAtFrameEnd(), 0);
  EXPECT_FALSE(std::signbit(Preferences::GetFloat("zero")));
}

TEST_F(PrefValTest, InstantsCompareByTicksOnly) {
  auto when = PrefVal::DateTime("when", Support::DateTime());
  when->Set(Support::DateTime(99, Support::DateTimeKind::Utc));
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  // The same 99 ticks with another kind count as equal, so no second save follows.
  when->Set(Support::DateTime(99, Support::DateTimeKind::Local));
  EXPECT_EQ(SavesAtFrameEnd(), 1);
}

TEST_F(PrefValTest, CollectionsCompareByIdentity) {
  auto fallback = std::make_shared<const Strings>(Strings{"x"});
  auto names = PrefVal::StringArray("names", fallback);
  // With the key absent, the current value is the fallback object itself, so the pointers match
  // and nothing is written. The lists below hold the same text but are new objects, so each one is
  // written and saved.
  names->Set(fallback);
  EXPECT_FALSE(Preferences::HasKey("names"));
  names->Set(std::make_shared<const Strings>(Strings{"x"}));
  EXPECT_EQ(SavesAtFrameEnd(), 1);
  names->Set(std::make_shared<const Strings>(Strings{"x"}));
  EXPECT_EQ(SavesAtFrameEnd(), 2);

  auto tags = PrefVal::StringSet("tags", std::make_shared<const StringSet>());
  std::vector<int32_t> sizes;
  Ops::Subscribe(tags, tracker, [&](const std::shared_ptr<const StringSet>& v) { sizes.push_back(v->Count()); });
  tags->Set(std::make_shared<const StringSet>(StringSet{"a", "b"}));
  tags->Set(std::make_shared<const StringSet>(StringSet{"a", "b"}));
  // The initial empty set is followed by two emissions of size 2, because equal contents in a new
  // object still count as a change.
  EXPECT_EQ(sizes, (std::vector<int32_t>{0, 2, 2}));
  EXPECT_EQ(Preferences::GetString("tags"), "a" + O + "b");
}

TEST_F(PrefValTest, AValueHoldingASeparatorIsRefusedLoggedAndNotWritten) {
  auto names = PrefVal::StringArray("names", std::make_shared<const Strings>());
  auto before = names->value();
  ExpectConsoleError("Error writing: key=names.");
  // Stored as it is, this single item would read back as the two items "a" and "b". The write is
  // refused as a whole: store, mirror and version stay as they were, and no save is requested.
  names->Set(std::make_shared<const Strings>(Strings{"a" + O + "b"}));
  EXPECT_FALSE(Preferences::HasKey("names"));
  EXPECT_EQ(names->value(), before);
  EXPECT_EQ(names->version(), RxVersion(0));
  EXPECT_EQ(SavesAtFrameEnd(), 0);
  EXPECT_EQ(errors().size(), 1u);

  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  auto dict = PrefVal::Dict<std::string, std::string>("dict", identity, identity,
                                                      std::make_shared<const Support::Dictionary<std::string, std::string>>());
  auto bad = std::make_shared<Support::Dictionary<std::string, std::string>>();
  // A KA inside a key would blur where the key ends and the value begins, so dictionaries refuse
  // this separator too.
  bad->set_Item("k" + KA, "v");
  ExpectConsoleError("Error writing: key=dict.");
  dict->Set(bad);
  EXPECT_FALSE(Preferences::HasKey("dict"));
}

TEST_F(PrefValTest, DictEntriesRoundTripAndAnEmptyDictIsTheEmptyText) {
  using Dict = Support::Dictionary<std::string, std::string>;
  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  auto dict = PrefVal::Dict<std::string, std::string>("dict", identity, identity, std::make_shared<const Dict>());
  auto value = std::make_shared<Dict>();
  value->set_Item("a", "1");
  value->set_Item("b", "2");
  dict->Set(value);
  EXPECT_EQ(Preferences::GetString("dict"), "a" + KA + "1" + O + "b" + KA + "2");
  EXPECT_EQ((*dict->Get())["b"], "2");
  dict->Set(std::make_shared<const Dict>());
  // The fallback "none" would show up if the key had been removed, so this proves that an empty
  // dictionary is stored as present text.
  EXPECT_EQ(Preferences::GetString("dict", "none"), "");
  EXPECT_EQ(dict->Get()->Count(), 0);
}

enum class Mode : int32_t { Off = 0, On = 1 };

}  // namespace

// A specialization has to stand in a namespace enclosing the template's own, so the anonymous
// namespace is closed before it and reopened after. It must also precede the first use of the enum
// with a typed preference.
template <>
struct Support::EnumTraits<Mode> {
  static constexpr std::string_view fullName = "Tests.Mode";
  static constexpr std::array<std::pair<Mode, std::string_view>, 2> members{{{Mode::Off, "Off"}, {Mode::On, "On"}}};
};

namespace {

TEST_F(PrefValTest, EnumsAreTheirIntegerAndUnnamedValuesReadBack) {
  auto mode = PrefVal::Enum<Mode>("mode", Mode::Off);
  mode->Set(Mode::On);
  EXPECT_EQ(Preferences::GetInt("mode"), 1);
  // 42 has no name in the traits, yet it is cast back unchanged: reading an enum does not check
  // membership. Text in the same key is not matched against names either, so "On" gives the
  // default Off.
  Preferences::SetInt("mode", 42);
  EXPECT_EQ(mode->Get(), static_cast<Mode>(42));
  Preferences::SetString("mode", "On");
  EXPECT_EQ(mode->Get(), Mode::Off);
}

TEST_F(PrefValTest, CustomStringWithFailLogsTheTextThatDoesNotParse) {
  auto number = PrefVal::CustomStringWithFail<int32_t>(
      "n", 3, [](const int32_t& v) { return std::to_string(v); },
      [](const std::string& s) { return s == "bad" ? Option<int32_t>::None : Option<int32_t>::Some(std::stoi(s)); });
  number->Set(12);
  EXPECT_EQ(Preferences::GetString("n"), "12");
  EXPECT_EQ(number->Get(), 12);
  Preferences::SetString("n", "bad");
  ExpectConsoleError("Error parsing: key=n, result=bad. Falling back to default value=3. SourceT=Int32, StoreT=String");
  EXPECT_EQ(number->Get(), 3);
}

TEST_F(PrefValTest, CustomStringSetsStoreEqualTextsOnceAndSkipRejectedTexts) {
  using IntSet = Support::HashSet<int32_t>;
  auto parity = PrefVal::CustomStringSet<int32_t>(
      "parity", std::make_shared<const IntSet>(), [](const int32_t& v) { return v % 2 ? std::string("odd") : "even"; },
      [](const std::string& s) { return s == "odd" ? 1 : 0; });
  // Both 1 and 3 turn into "odd", which is stored once, so the set reads back with the single
  // element 1. Elements that share a text do not survive the round trip separately.
  parity->Set(std::make_shared<const IntSet>(IntSet{1, 3}));
  EXPECT_EQ(Preferences::GetString("parity"), "odd");
  EXPECT_EQ(parity->Get()->Count(), 1);

  auto numbers = PrefVal::CustomStringSetWithFail<int32_t>(
      "numbers", std::make_shared<const IntSet>(), [](const int32_t& v) { return std::to_string(v); },
      [](const std::string& s) { return s == "x" ? Option<int32_t>::None : Option<int32_t>::Some(std::stoi(s)); });
  // One bad item does not discard the set: "x" is logged and skipped while 1 and 2 are kept,
  // unlike a dictionary, which falls back entirely.
  Preferences::SetString("numbers", "1" + O + "x" + O + "2");
  const std::string message = "Error parsing string set value: key=numbers, str=x. Skipping it.";
  ExpectConsoleError(message);
  auto read = numbers->Get();
  EXPECT_EQ(read->Count(), 2);
  EXPECT_TRUE(read->Contains(1) && read->Contains(2));
  // Get did not fill the mirror, so this first value() call parses the stored text again and logs
  // the same message a second time.
  numbers->value();
  EXPECT_EQ(errors(), (Strings{message, message}));
}

}  // namespace
