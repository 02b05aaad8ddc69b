/*
 * Builds caller records, each a member name, a file path and a line number, and checks their text,
 * equality and hash. Name and path may each be absent, which the record keeps apart from empty
 * text. Fixed values drive the text, equality and hash tests; the call-site test lets the compiler
 * supply the location and compares it with a line number taken from __LINE__ just before the call.
 */
#include "External/Services/Utils/Runtime/Functional/CallerData.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/Equality.hpp"
#include "support/ToText.hpp"

namespace {

using Fablet::core::data::CallerData;
using Text = CallerData::Text;

// A default argument is evaluated where the function is called, so the record holds the caller's
// function and line. Calling current() in the body would give this line for every caller.
CallerData Remember(CallerData caller = std::source_location::current()) { return caller; }

TEST(CallerDataTest, FileNameIsThePartAfterTheLastSeparator) {
  struct Case {
    Text path;
    std::string_view fileName;
  };
  const Case cases[] = {
      {"./External/Services/Utils/Runtime/Functional/Option.cpp", "Option.cpp"},
      {"C:\\work\\Tracker.cpp", "Tracker.cpp"},
      {"C:\\work/mixed\\Last.cpp", "Last.cpp"},
      {"C:/work\\mixed/Last.cpp", "Last.cpp"},
      {"./External/", ""},
      {"Plain.cpp", "Plain.cpp"},
      {"", ""},
      {std::nullopt, "[null]"},
  };
  for (const Case& c : cases) EXPECT_EQ(CallerData("M", c.path, 1).fileName(), c.fileName) << Support::Text(c.path);
}

TEST(CallerDataTest, TextsShowMemberPathAndLine) {
  CallerData caller("Subscribe", "./External/Services/Reactive/Observable.cpp", -12);
  EXPECT_EQ(caller.AsString(), "Subscribe @ ./External/Services/Reactive/Observable.cpp:-12");
  EXPECT_EQ(caller.AsShortString(), "Subscribe @ Observable.cpp:-12");
  EXPECT_EQ(caller.ToString(), caller.AsString());
  EXPECT_EQ(Support::Text(caller), caller.AsString());

  // The two forms treat an absent path differently: the long one writes nothing between "@ " and
  // the colon, the short one writes [null]. An absent member name is empty in both.
  CallerData absent(std::nullopt, std::nullopt, 0);
  EXPECT_EQ(absent.AsString(), " @ :0");
  EXPECT_EQ(absent.AsShortString(), " @ [null]:0");
  EXPECT_EQ(absent.ToString(), absent.AsString());
}

TEST(CallerDataTest, EqualityComparesAllThreeFieldsByContent) {
  // Equal text in separate string objects, so a comparison or hash based on addresses would fail
  // here.
  std::string memberA = "OnEnable", memberB = "OnEnable";
  std::string pathA = "./External/A.cpp", pathB = "./External/A.cpp";
  CallerData a(memberA, pathA, 7), b(memberB, pathB, 7);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());

  EXPECT_NE(a, CallerData(memberA, pathA, 8));
  EXPECT_NE(a, CallerData("OnDisable", pathA, 7));
  EXPECT_NE(a, CallerData(memberA, "./External/B.cpp", 7));
  // Absent and empty are different values for both text fields, although AsString prints them
  // alike.
  EXPECT_NE(CallerData(std::nullopt, pathA, 7), CallerData("", pathA, 7));
  EXPECT_NE(CallerData(memberA, std::nullopt, 7), CallerData(memberA, "", 7));
  EXPECT_EQ(CallerData(std::nullopt, std::nullopt, 0), CallerData());
}

TEST(CallerDataTest, HashFollowsTheRecordRule) {
  auto h = [](uint32_t value) { return static_cast<int32_t>(value); };
  // An absent member name leaves 6749, which the first step turns into 2679353.
  EXPECT_EQ(CallerData(std::nullopt, std::nullopt, 5).GetHashCode(), h(2679353u * 397u ^ 5u));

  // The sum is done in uint32_t because its overflow wraps, while signed overflow is undefined.
  // The line -3 enters as 4294967293, and the final cast brings the result back to the signed
  // hash.
  auto member = static_cast<uint32_t>(Support::Hash(std::string("Update")));
  auto path = static_cast<uint32_t>(Support::Hash(std::string("./External/U.cpp")));
  uint32_t expected = ((6749u ^ member) * 397u ^ path) * 397u ^ static_cast<uint32_t>(-3);
  EXPECT_EQ(CallerData("Update", "./External/U.cpp", -3).GetHashCode(), h(expected));
  EXPECT_EQ(Support::Hash(CallerData("Update", "./External/U.cpp", -3)), h(expected));
}

TEST(CallerDataTest, CallSiteGivesMemberRepositoryRelativePathAndLine) {
  // The call must stay on the line right after this one; a line inserted between them breaks the
  // expected number.
  int line = __LINE__ + 1;
  CallerData here = CallerData::CreateAtThisLine();
  EXPECT_EQ(here.memberName(), Text("TestBody"));
  EXPECT_EQ(here.filePath(), Text("./tests/External/Services/Utils/Runtime/Functional/CallerDataTests.cpp"));
  EXPECT_EQ(here.lineNumber(), line);
  EXPECT_EQ(here.fileName(), "CallerDataTests.cpp");

  line = __LINE__ + 1;
  EXPECT_EQ(CallerData::CreateAtThisLine().AsString(),
            "TestBody @ ./tests/External/Services/Utils/Runtime/Functional/CallerDataTests.cpp:" +
                Support::Text(line));
  line = __LINE__ + 1;
  EXPECT_EQ(CallerData::CreateAtThisLine().AsShortString(), "TestBody @ CallerDataTests.cpp:" + Support::Text(line));

  line = __LINE__ + 1;
  CallerData viaDefault = Remember();
  EXPECT_EQ(viaDefault, CallerData("TestBody", here.filePath(), line));
}

TEST(CallerDataTest, FixedCallerDataIsALiteralConstant) {
  // constexpr forces construction at compile time, so a constructor step that cannot run there
  // stops the build.
  constexpr CallerData fixed{"SubscribeWithSubTrackerWithoutEmit",
                             "./External/Services/Utils/Runtime/Functional/Reactive/ObservableOps", 106};
  EXPECT_EQ(fixed.AsShortString(), "SubscribeWithSubTrackerWithoutEmit @ ObservableOps:106");
}

}  // namespace
