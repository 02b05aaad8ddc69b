/*
 * Checks how the built-in configuration defaults are read from their JSON resource and turned into
 * a lookup table. Each test stores a text as that resource, then loads either the raw entry list
 * or the finished table. Parsing picks the value member by the entry's Type, where 0 is bool, 1 is
 * long and 2 is string, and the table answers by key and kind. Broken input must fail the whole
 * load with an exception, and the console entries written on the way are part of what is checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "External/Services/Bindings/Runtime/LocalConfigValues.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigData.hpp"
#include "External/Services/Bindings/Runtime/RemoteConfigResource.hpp"
#include "External/Services/Bindings/Runtime/TamoBindingsConsts.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/testing/WorldTest.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Bindings/Runtime/RemoteConfigTestSupport.hpp"

namespace {

namespace RC = Quillon::Services::Bindings::RemoteConfig;
using RC::LocalConfigValues;
using RC::RemoteConfigData;
using RC::RemoteConfigKeyAndValue;

using BindingsTestSupport::Resource;
constexpr auto Defaults = BindingsTestSupport::SetDefaults;

using LocalConfigDefaultsTest = Engine::Testing::WorldTest;

TEST_F(LocalConfigDefaultsTest, ReadsEveryKindInOrderAndOnlyTheMemberOfItsKind) {
  // Members that do not belong to the entry's kind are not looked at, so the text in the first
  // LongValue and the 3 in the second BoolValue do no harm. The two other long values are the ends
  // of the 64-bit range and must arrive without rounding.
  Defaults(R"({"m_Data":[
    {"Key":"CanWatchAds","Type":0,"BoolValue":true,"LongValue":"ignored"},
    {"Key":"IAds_SecondsBetweenAds","Type":1,"LongValue":-9223372036854775808,"BoolValue":3},
    {"Key":"SpecialEvent","Type":2,"StringValue":"none"},
    {"Key":"Big","Type":1,"LongValue":9223372036854775807}]})");
  RemoteConfigData data = RemoteConfigData::LoadDefaultConfig();
  ASSERT_EQ(data.m_Data.size(), 4u);
  // Fields of the other kinds keep their defaults: no string and 0, although the entry carried a
  // LongValue.
  EXPECT_EQ(data.m_Data[0], RemoteConfigKeyAndValue("CanWatchAds", 0, std::nullopt, 0, true));
  EXPECT_EQ(data.m_Data[1].LongValue, INT64_MIN);
  EXPECT_EQ(data.m_Data[2].ToString(), "[Key=SpecialEvent, Type=2, StringValue=none, LongValue=0, BoolValue=False]");
  EXPECT_EQ(data.m_Data[0].ToString(), "[Key=CanWatchAds, Type=0, StringValue=, LongValue=0, BoolValue=True]");

  auto table = LocalConfigValues::Create(data);
  EXPECT_EQ(table->GetBool("CanWatchAds").unsafeGet(), true);
  EXPECT_EQ(table->GetLong("Big").unsafeGet(), INT64_MAX);
  EXPECT_EQ(table->GetString("SpecialEvent").unsafeGet(), "none");
  // The optional getters give None both for a wrong kind and for a missing key. GetUnsafe, used
  // below, tells the two apart by its exception type.
  EXPECT_TRUE(table->Get<bool>("IAds_SecondsBetweenAds").isNone()) << "a long read as bool";
  EXPECT_TRUE(table->Get<int64_t>("SpecialEvent").isNone()) << "a string read as long";
  EXPECT_TRUE(table->Get<int64_t>("missing").isNone());
  std::vector<std::string> keys;
  for (const auto& [key, value] : *table->values()) keys.push_back(key);
  // The table keeps the order of the document. Sorted by key, "Big" would come first instead of
  // last.
  EXPECT_EQ(keys, (std::vector<std::string>{"CanWatchAds", "IAds_SecondsBetweenAds", "SpecialEvent", "Big"}));
  EXPECT_EQ(table->GetUnsafe<std::string>("SpecialEvent"), "none");
  EXPECT_THROW(table->GetUnsafe<bool>("SpecialEvent"), Support::InvalidCastException);
  EXPECT_THROW(table->GetUnsafe<bool>("missing"), Support::KeyNotFoundException);
  EXPECT_NE(LocalConfigValues::LoadDefaultConfig(), LocalConfigValues::LoadDefaultConfig()) << "a new table each call";
  EXPECT_NE(Quillon::Builder::CodeGen::TamoBindingsConsts::remoteConfigResource(), nullptr);
  EXPECT_EQ(Quillon::Builder::CodeGen::TamoBindingsConsts::remoteConfigResource(),
            Quillon::Builder::CodeGen::RemoteConfigResource::resource());
}

TEST_F(LocalConfigDefaultsTest, AStringEndingInJsonTakesTheWholeTextOfThatResource) {
  // The ".json" ending marks a reference and is not part of the resource path:
  // "Ads/Waterfall.json" loads "Ads/Waterfall", whose text replaces the string value unparsed.
  Resource("Ads/Waterfall", R"({"ads":[1,2]})");
  Defaults(R"({"m_Data":[{"Key":"AdsPriority","Type":2,"StringValue":"Ads/Waterfall.json"}]})");
  EXPECT_EQ(LocalConfigValues::LoadDefaultConfig()->GetString("AdsPriority").unsafeGet(), R"({"ads":[1,2]})");
}

TEST_F(LocalConfigDefaultsTest, AMissingJsonResourceIsLoggedByNameThenFailsTheLoad) {
  Defaults(R"({"m_Data":[{"Key":"AdsPriority","Type":2,"StringValue":"x.json"}]})");
  // The first message names the file as the entry wrote it, "x.json", while the second names the
  // path without its ending, "x". The entry levels below fix their order: the error comes before
  // the exception.
  ExpectConsoleError("Error trying to get file `x.json`: ");
  ExpectConsoleError("No text resource at \"x\".");
  EXPECT_THROW(RemoteConfigData::LoadDefaultConfig(), Support::NullReferenceException);
  auto entries = console().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, Engine::ConsoleLevel::Error);
  EXPECT_EQ(entries[1].level, Engine::ConsoleLevel::Exception);
}

TEST_F(LocalConfigDefaultsTest, BadEntriesFailTheLoadWithTheirMessageLoggedAtExceptionLevel) {
  struct Case {
    std::string data;
    std::string message;
  };
  // Some cases lie just outside a range. 9223372036854775808 is one more than the largest 64-bit
  // value, and 4294967296 cut to 32 bits would be 0, so a careless narrowing would load that entry
  // as a bool. No conversion between JSON types is made either: "5" is not a long, 1 is not a bool
  // and "0" is not a Type.
  for (const Case& c : std::vector<Case>{
           {R"([{"Key":"A","Type":1,"LongValue":"5"}])", "Tried parsing A, but LongValue was not of correct type."},
           {R"([{"Key":"A","Type":1,"LongValue":5.5}])", "Tried parsing A, but LongValue was not of correct type."},
           {R"([{"Key":"A","Type":1,"LongValue":9223372036854775808}])",
            "Tried parsing A, but LongValue was not of correct type."},
           {R"([{"Key":"A","Type":0}])", "Tried parsing A, but could not find key BoolValue."},
           {R"([{"Key":"A","Type":0,"BoolValue":1}])", "Tried parsing A, but BoolValue was not of correct type."},
           {R"([{"Key":"A","Type":2,"StringValue":null}])", "Tried parsing A, but StringValue was not of correct type."},
           {R"([{"Key":"A","BoolValue":true}])", "Tried parsing A, but could not find key Type."},
           {R"([{"Key":"A","Type":"0","BoolValue":true}])", "Tried parsing A, but Type was not of correct type."},
           {R"([{"Key":"A","Type":4294967296,"BoolValue":true}])", "Tried parsing A, but Type was not of correct type."},
           {R"([7])", "A configuration default is not a JSON object."},
       }) {
    // Without this the count of one entry per case would include the entries of earlier cases.
    console().Clear();
    Defaults(R"({"m_Data":)" + c.data + "}");
    // A plain try block is used because the message is compared as well as the type. ADD_FAILURE
    // reports a load that went through and lets the other cases run.
    try {
      RemoteConfigData::LoadDefaultConfig();
      ADD_FAILURE() << c.data << " loaded";
    } catch (const Engine::Json::JsonError& e) {
      EXPECT_EQ(e.Message(), c.message) << c.data;
    }
    EXPECT_TRUE(console().Contains(Engine::ConsoleLevel::Exception, c.message)) << c.data;
    EXPECT_EQ(console().entries().size(), 1u) << c.data;
  }
  // These entries were not announced with ExpectConsoleError, so the last one is removed before
  // the fixture shuts down.
  console().Clear();
}

TEST_F(LocalConfigDefaultsTest, AnUnknownKindADuplicateOrANullKeyFailsAndAnEmptyListGivesAnEmptyTable) {
  ExpectConsoleError("System.ArgumentOutOfRangeException");
  Defaults(R"({"m_Data":[{"Key":"A","Type":3}]})");
  EXPECT_THROW(RemoteConfigData::LoadDefaultConfig(), Support::ArgumentOutOfRangeException);
  // The kind is checked a second time when the table is built, so entries made in code are refused
  // just like parsed ones.
  EXPECT_THROW(LocalConfigValues::Create(RemoteConfigData({{"A", 3, std::nullopt, 0, false}})),
               Support::ArgumentOutOfRangeException);

  // The key alone must be unique: a bool A and a long A still collide. The entry without a Key
  // further down is refused as a null key, with a different exception type.
  Defaults(R"({"m_Data":[{"Key":"A","Type":0,"BoolValue":true},{"Key":"A","Type":1,"LongValue":1}]})");
  EXPECT_THROW(LocalConfigValues::LoadDefaultConfig(), Support::ArgumentException);
  Defaults(R"({"m_Data":[{"Type":0,"BoolValue":true}]})");
  EXPECT_THROW(LocalConfigValues::LoadDefaultConfig(), Support::ArgumentNullException);

  Defaults(R"({"m_Data":[]})");
  auto empty = LocalConfigValues::LoadDefaultConfig();
  EXPECT_EQ(empty->values()->Count(), 0);
  EXPECT_TRUE(empty->GetString("A").isNone());
}

TEST_F(LocalConfigDefaultsTest, AMissingDefaultsResourceFailsUnlogged) {
  // No defaults were stored in this test, so the load fails before there is any text to parse, and
  // the console stays empty.
  EXPECT_THROW(RemoteConfigData::LoadDefaultConfig(), Support::NullReferenceException);
  EXPECT_TRUE(console().entries().empty());
}

TEST_F(LocalConfigDefaultsTest, TextThatIsNoDefaultsDocumentFails) {
  // In turn: no text, an unclosed object, an array as the root, m_Data that is not an array, and
  // an object without m_Data. An empty list is valid, but a missing one is not.
  for (const std::string text : {"", "{", "[]", R"({"m_Data":{}})", R"({"other":[]})"}) {
    console().Clear();
    Defaults(text);
    EXPECT_THROW(RemoteConfigData::LoadDefaultConfig(), Engine::Json::JsonError) << text;
    EXPECT_EQ(console().Count(Engine::ConsoleLevel::Exception), 1) << text;
  }
  console().Clear();
}

TEST(RemoteConfigKeyAndValueTest, TheConverterDoesNotWrite) {
  // The converter works in the reading direction alone; asking it to write raises an exception
  // instead of giving partial output.
  EXPECT_THROW(RemoteConfigKeyAndValue::Converter::WriteJson({}), Support::NotSupportedException);
}

}  // namespace
