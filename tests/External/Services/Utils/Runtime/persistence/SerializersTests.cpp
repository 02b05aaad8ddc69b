/*
 * Pins down the stored form of each serializer and what it accepts when reading back. Scalars
 * become an integer or a decimal text, and a read that fails gives None. Collections hand their
 * elements to an inner serializer and join the pieces with U+30AA, while dictionaries also put
 * U+30AB between key and value. Arrays drop the pieces that do not parse, but a dictionary fails
 * as a whole. Since the separators are not escaped, writing a text that contains one throws.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "External/Services/Utils/Runtime/persistence/BoolSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/DateTimeSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/EnumIntArraySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/EnumIntSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/EnumIntSetSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/EnumStringSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/IdentitySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/LambdaStringSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringArraySerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringDictSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/StringSetSerializer.hpp"
#include "External/Services/Utils/Runtime/persistence/UIntSerializer.hpp"
#include "support/DateTime.hpp"
#include "support/Exceptions.hpp"
#include "support/Parse.hpp"

namespace {

using namespace Quillon::Services::Utils;
using Quillon::Services::Functional::Option;
using Strings = std::vector<std::string>;

// The separators as the UTF-8 bytes that occur in the stored strings. The SEPARATOR constants of
// the serializers are single UTF-16 units and are therefore compared separately.
const std::string O = "\xE3\x82\xAA";   // U+30AA
const std::string KA = "\xE3\x82\xAB";  // U+30AB

// Numbers such as 7 and 9 have no name here, which lets the tests tell a kept unnamed value from a
// rejected one.
enum class Fruit : int32_t { Apple = 1, Pear = 2 };

}  // namespace

// The unnamed namespace is closed first because a specialization has to be declared in a namespace
// that encloses the Support template. It also has to precede the first use of the Fruit
// serializers.
template <>
struct Support::EnumTraits<Fruit> {
  static constexpr std::string_view fullName = "Tests.Fruit";
  static constexpr std::array<std::pair<Fruit, std::string_view>, 2> members{{
      {Fruit::Apple, "Apple"},
      {Fruit::Pear, "Pear"},
  }};
};

namespace {

std::shared_ptr<const Strings> Array(Strings items) { return std::make_shared<const Strings>(std::move(items)); }

// Returns a copy, so the elements do not depend on the temporary option. The caller must pass a
// text that reads successfully, as the option is not checked.
Strings ReadArray(const std::string& text) { return *StringArraySerializer::instance->Read(text).unsafeGet(); }

// Flipping the top bit maps the unsigned range onto the signed one without changing the order: 0
// becomes the smallest int32 and 4294967295 the largest. For 1 the bits become 0x80000001, which
// is -2147483647.
TEST(SerializersTests, UnsignedValuesAreStoredWithBit31Inverted) {
  const std::vector<std::pair<uint32_t, int32_t>> cases = {
      {0u, std::numeric_limits<int32_t>::min()},
      {2147483647u, -1},
      {2147483648u, 0},
      {4294967295u, std::numeric_limits<int32_t>::max()},
      {1u, -2147483647},
  };
  for (auto [value, stored] : cases) {
    EXPECT_EQ(UIntSerializer::instance->Write(value), stored) << value;
    EXPECT_EQ(UIntSerializer::instance->Read(stored), Option<uint32_t>::Some(value)) << value;
  }
}

TEST(SerializersTests, BoolsAreOneOrZeroAndOtherIntegersDoNotParse) {
  EXPECT_EQ(BoolSerializer::instance->Write(true), 1);
  EXPECT_EQ(BoolSerializer::instance->Write(false), 0);
  EXPECT_EQ(BoolSerializer::instance->Read(1), Option<bool>::Some(true));
  EXPECT_EQ(BoolSerializer::instance->Read(0), Option<bool>::Some(false));
  EXPECT_TRUE(BoolSerializer::instance->Read(2).isNone());
  EXPECT_TRUE(BoolSerializer::instance->Read(-1).isNone());
}

// A tick is 100 nanoseconds counted from the start of year 1. The text holds the count alone, so
// the Utc kind is lost and the value reads back as Unspecified. Surrounding blanks are tolerated.
TEST(SerializersTests, InstantsAreTheirDecimalTickCountAndReadBackUnspecified) {
  Support::DateTime utc(2024, 2, 29, 13, 5, 9, Support::DateTimeKind::Utc);
  EXPECT_EQ(DateTimeSerializer::instance->Write(utc), "638448087090000000");
  auto read = DateTimeSerializer::instance->Read(" 638448087090000000 ");
  ASSERT_TRUE(read.isSome());
  EXPECT_EQ(read.unsafeGet().Ticks(), utc.Ticks());
  EXPECT_EQ(read.unsafeGet().Kind(), Support::DateTimeKind::Unspecified);
  // The last two are range errors: 3155378976000000000 is one tick past the latest instant, and
  // the twenty-digit number does not fit into 64 bits.
  for (const char* bad : {"", "12x", "1.5", "-1", "3155378976000000000", "99999999999999999999"})
    EXPECT_TRUE(DateTimeSerializer::instance->Read(bad).isNone()) << bad;
  EXPECT_TRUE(DateTimeSerializer::instance->Read("3155378975999999999").isSome());
}

TEST(SerializersTests, ArraysJoinWithTheSeparatorAndDropEmptyPiecesOnReading) {
  EXPECT_EQ(StringArraySerializer::instance->Write(Array({})), "");
  // An array with one empty text and an array with no elements share the same stored form, so they
  // cannot be told apart later. Reading gives the array with no elements.
  EXPECT_EQ(StringArraySerializer::instance->Write(Array({""})), "");
  EXPECT_EQ(StringArraySerializer::instance->Write(Array({"a", "", "b"})), "a" + O + O + "b");
  EXPECT_EQ(ReadArray(""), Strings{});
  EXPECT_EQ(ReadArray("a" + O + O + "b"), (Strings{"a", "b"}));
  EXPECT_EQ(ReadArray(O + "a" + O), Strings{"a"});
  // U+30AB does not split arrays on reading; it stays part of the element.
  EXPECT_EQ(ReadArray("x" + KA + "y"), Strings{"x" + KA + "y"});
  EXPECT_EQ(StringArraySerializer::SEPARATOR, u'\u30AA');
}

TEST(SerializersTests, ElementsThatDoNotParseAreDroppedFromArrays) {
  auto digitsOnly = std::make_shared<const LambdaStringSerializer<int32_t>>(
      [](const std::string& text) {
        int32_t n = 0;
        return Support::TryParseInt32(text, n) ? Option<int32_t>::Some(n) : Option<int32_t>::None;
      },
      [](const int32_t& n) { return std::to_string(n); });
  ArrayStringSerializer<int32_t> numbers(digitsOnly);
  // The middle piece "x" makes the inner serializer answer None, so it is skipped and the result
  // is still a Some holding 1 and 3.
  EXPECT_EQ(*numbers.Read("1" + O + "x" + O + "3").unsafeGet(), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(numbers.Write(std::make_shared<const std::vector<int32_t>>(std::vector<int32_t>{4, -5})), "4" + O + "-5");
}

TEST(SerializersTests, SetsWriteInIterationOrderAndCollapseDuplicatesOnReading) {
  auto set = std::make_shared<Support::HashSet<std::string>>(std::initializer_list<std::string>{"b", "a"});
  // The order is that of insertion, b before a; nothing is sorted.
  EXPECT_EQ(StringSetSerializer::instance->Write(set), "b" + O + "a");
  auto read = StringSetSerializer::instance->Read("a" + O + "b" + O + "a").unsafeGet();
  EXPECT_EQ(read->Count(), 2);
  EXPECT_TRUE(read->Contains("a") && read->Contains("b"));
}

TEST(SerializersTests, EnumsAsIntegersKeepUnnamedValues) {
  EXPECT_EQ(EnumIntSerializer<Fruit>::instance->Write(Fruit::Pear), 2);
  EXPECT_EQ(EnumIntSerializer<Fruit>::instance->Read(7), Option<Fruit>::Some(static_cast<Fruit>(7)));

  // Writing gives the number even though the member has a name. Reading accepts either form: an
  // exact, case-sensitive name or an integer, with or without a matching member.
  EXPECT_EQ(EnumStringSerializer<Fruit>::instance->Write(Fruit::Pear), "2");
  EXPECT_EQ(EnumStringSerializer<Fruit>::instance->Read("Apple"), Option<Fruit>::Some(Fruit::Apple));
  EXPECT_EQ(EnumStringSerializer<Fruit>::instance->Read("9"), Option<Fruit>::Some(static_cast<Fruit>(9)));
  EXPECT_TRUE(EnumStringSerializer<Fruit>::instance->Read("apple").isNone());
  EXPECT_TRUE(EnumStringSerializer<Fruit>::instance->Read("2x").isNone());

  EnumIntArraySerializer<Fruit> array(EnumIntSerializer<Fruit>::instance);
  auto fruits = std::make_shared<const std::vector<Fruit>>(std::vector<Fruit>{Fruit::Pear, Fruit::Apple});
  EXPECT_EQ(array.Write(fruits), "2" + O + "1");
  // Of the five pieces, "2" is Pear and "7" is kept unnamed. "x" is no number, the empty piece is
  // dropped, and 99999999999 exceeds int32.
  EXPECT_EQ(*array.Read("2" + O + "x" + O + O + "7" + O + "99999999999").unsafeGet(),
            (std::vector<Fruit>{Fruit::Pear, static_cast<Fruit>(7)}));

  auto set = EnumIntSetSerializer<Fruit>::instance->Read("1" + O + "2" + O + "1").unsafeGet();
  EXPECT_EQ(set->Count(), 2);
  EXPECT_EQ(EnumIntSetSerializer<Fruit>::instance->Write(set), "1" + O + "2");
}

TEST(SerializersTests, DictionariesAreKeyKaValueEntriesAndOneBadEntryFailsTheWhole) {
  using Dict = Support::Dictionary<std::string, std::string>;
  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  StringDictSerializer<std::string, std::string> serializer(identity, identity);
  auto dict = std::make_shared<Dict>();
  dict->set_Item("k", "v");
  dict->set_Item("", "empty");
  // An empty key is legal: its entry simply starts with U+30AB.
  EXPECT_EQ(serializer.Write(dict), "k" + KA + "v" + O + KA + "empty");
  EXPECT_EQ(serializer.Write(std::make_shared<const Dict>()), "");

  // Empty pieces between entries are skipped, and a repeated key takes its last value. The text
  // thus yields a=1, then a=2 over it, then the empty key with "e", which makes two entries.
  auto read = serializer.Read(O + "a" + KA + "1" + O + O + "a" + KA + "2" + O + KA + "e").unsafeGet();
  EXPECT_EQ(read->Count(), 2);
  EXPECT_EQ((*read)["a"], "2");
  EXPECT_EQ((*read)[""], "e");
  EXPECT_EQ(serializer.Read("").unsafeGet()->Count(), 0);
  // An entry needs exactly one U+30AB. "b" has none and the next text has two, and in both cases
  // the valid start of the text is not returned.
  EXPECT_TRUE(serializer.Read("a" + KA + "1" + O + "b").isNone());
  EXPECT_TRUE(serializer.Read("a" + KA + "1" + KA + "2").isNone());
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((StringDictSerializer<std::string, std::string>::SEPARATOR), u'\u30AB');

  auto strictValues = std::make_shared<const LambdaStringSerializer<std::string>>(
      [](const std::string& text) { return text == "bad" ? Option<std::string>::None : Option<std::string>::Some(text); },
      [](const std::string& text) { return text; });
  StringDictSerializer<std::string, std::string> strict(identity, strictValues);
  // The text is well formed here, so the None comes from the value serializer rejecting "bad"; the
  // good entry for "a" is lost with it.
  EXPECT_TRUE(strict.Read("a" + KA + "ok" + O + "b" + KA + "bad").isNone());
}

// Written as it is, the single element "a", U+30AA, "b" would read back as two. Arrays and sets
// refuse either separator, although their reading splits on U+30AA alone.
TEST(SerializersTests, CollectionWritesRefuseSeparatorsInsideTexts) {
  EXPECT_THROW(StringArraySerializer::instance->Write(Array({"a" + O + "b"})), Support::ArgumentException);
  EXPECT_THROW(StringArraySerializer::instance->Write(Array({"a" + KA})), Support::ArgumentException);
  auto set = std::make_shared<Support::HashSet<std::string>>(std::initializer_list<std::string>{"x" + O});
  EXPECT_THROW(StringSetSerializer::instance->Write(set), Support::ArgumentException);

  auto identity = std::make_shared<const IdentitySerializer<std::string>>();
  StringDictSerializer<std::string, std::string> dict(identity, identity);
  // The pairs place each separator once in the key and once in the value, so that both sides are
  // checked for both characters.
  for (auto [key, value] : std::vector<std::pair<std::string, std::string>>{
           {"k" + KA, "v"}, {"k", "v" + KA}, {"k" + O, "v"}, {"k", O}}) {
    auto d = std::make_shared<Support::Dictionary<std::string, std::string>>();
    d->set_Item(key, value);
    EXPECT_THROW(dict.Write(d), Support::ArgumentException);
  }
}

}  // namespace
