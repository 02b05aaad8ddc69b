#include <gtest/gtest.h>

#include "engine/input/InputScript.hpp"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScriptTests, ReadsEveryEventIntoItsFrame) {
  ScriptedInput input;
  int32_t line = 0;
  std::string error;
  ASSERT_TRUE(InputScript::Parse("# a tap\n\n2 begin 0 10 20\n2 move 0 11.5 20\n3 hold 0\n4 end 1\n"
                                 "4 cancel 2\n5 mouse move 1 2\n5 mouse down 0\n6 mouse up 1\n"
                                 "7 key Escape down\n7 key A up\n8 gyro 0.1 0 -1\n",
                                 input, line, error))
      << error;
  EXPECT_TRUE(input.EventsForFrame(1).empty());
  auto two = input.EventsForFrame(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].kind, Kind::Begin);
  EXPECT_EQ(two[0].position, Vector2(10, 20));
  EXPECT_EQ(two[1].position, Vector2(11.5f, 20));
  EXPECT_EQ(input.EventsForFrame(3)[0].kind, Kind::Hold);
  EXPECT_EQ(input.EventsForFrame(4)[1].kind, Kind::Cancel);
  auto five = input.EventsForFrame(5);
  EXPECT_EQ(five[0].kind, Kind::MouseMove);
  EXPECT_TRUE(five[1].down);
  EXPECT_EQ(input.EventsForFrame(6)[0].finger, 1);
  auto seven = input.EventsForFrame(7);
  EXPECT_EQ(seven[0].key, KeyCode::Escape);
  EXPECT_EQ(seven[1].key, KeyCode::A);
  EXPECT_FALSE(seven[1].down);
  EXPECT_EQ(input.EventsForFrame(8)[0].rate, Vector3(0.1f, 0, -1));
  EXPECT_TRUE(input.empty());
}

TEST(InputScriptTests, BadLinesNameTheirLine) {
  struct Case {
    const char* text;
    int32_t line;
    const char* fragment;
  };
  const Case cases[] = {
      {"1 begin 0 1 2\nx begin 0 1 2\n", 2, "frame number"},
      {"0 begin 0 1 2\n", 1, "frame number"},
      {"3 hold 0\n2 hold 0\n", 2, "comes after frame 3"},
      {"1 jump 0\n", 1, "unknown event \"jump\""},
      {"1 begin 0 1\n", 1, "takes 3 value(s), 2 given"},
      {"1 begin zero 1 2\n", 1, "not a whole number"},
      {"1 move 0 1 nan\n", 1, "not a number"},
      {"1 key Esc down\n", 1, "unknown key"},
      {"1 key Escape sideways\n", 1, "\"down\" or \"up\""},
      {"1 mouse down 7\n", 1, "0, 1 and 2"},
      {"1 mouse\n", 1, "takes"},
      {"\n\n1\n", 3, "not followed by an event"},
  };
  for (const Case& c : cases) {
    ScriptedInput input;
    int32_t line = 0;
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, input, line, error)) << c.text;
    EXPECT_EQ(line, c.line) << c.text;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " gave " << error;
  }
}

TEST(InputScriptTests, LoadNamesFileAndLine) {
  std::string error;
  EXPECT_EQ(InputScript::Load("/nonexistent/script.txt", error), nullptr);
  EXPECT_EQ(error, "input /nonexistent/script.txt: cannot be read");
}

TEST(InputScriptTests, KeyNamesRoundTrip) {
  for (KeyCode code : {KeyCode::Escape, KeyCode::A, KeyCode::Z, KeyCode::Alpha7, KeyCode::F11, KeyCode::Mouse1})
    EXPECT_EQ(ParseKeyCode(ToString(code)), code) << ToString(code);
}

}  // namespace
}  // namespace Engine
