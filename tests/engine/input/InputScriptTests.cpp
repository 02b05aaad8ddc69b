/*
 * Checks how script text is read, without playing it in a World. Valid text goes through Parsed
 * and is examined with EventsForFrame; bad text must make Parse return null and leave an error
 * that starts with the script name and line. The remaining tests cover the word splitting and
 * quoting of ScriptArgs, a file that cannot be read, key names and the names allowed for steps.
 */
#include "engine/input/InputScript.hpp"

#include <gtest/gtest.h>

#include "engine/input/ScriptArgs.hpp"
#include "support/Exceptions.hpp"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

// A function that returns a value cannot use ASSERT_NE, so a failed parse is reported here and
// null still comes back. The caller has to check the pointer before using it.
std::shared_ptr<InputScript> Parsed(std::string_view text) {
  std::string error;
  auto script = InputScript::Parse(text, "test.input", error);
  EXPECT_NE(script, nullptr) << error;
  return script;
}

TEST(InputScriptTests, ReadsEveryEventIntoItsFrame) {
  // The text mixes in a comment line, a blank line, a comment after an event and a final CR LF,
  // none of which may disturb the events. Events of one frame keep the order of their lines.
  auto script = Parsed(
      "# a tap\n\n2 begin 0 10 20   # finger 0 down\n2 move 0 11.5 20\n3 hold 0\n4 end 1\n"
      "4 cancel 2\n5 mouse move 1 2\n5 mouse down 0\n6 mouse up 1\n"
      "7 key Escape down\n7 key A up\n8 gyro 0.1 0 -1\r\n");
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(script->EventsForFrame(1).empty());
  auto two = script->EventsForFrame(2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].kind, Kind::Begin);
  EXPECT_EQ(two[0].position, Vector2(10, 20));
  EXPECT_EQ(two[1].position, Vector2(11.5f, 20));
  EXPECT_EQ(script->EventsForFrame(3)[0].kind, Kind::Hold);
  EXPECT_EQ(script->EventsForFrame(4)[1].kind, Kind::Cancel);
  auto five = script->EventsForFrame(5);
  EXPECT_EQ(five[0].kind, Kind::MouseMove);
  EXPECT_TRUE(five[1].down);
  // For mouse buttons, the finger field carries the button number.
  EXPECT_EQ(script->EventsForFrame(6)[0].finger, 1);
  auto seven = script->EventsForFrame(7);
  EXPECT_EQ(seven[0].key, KeyCode::Escape);
  EXPECT_EQ(seven[1].key, KeyCode::A);
  EXPECT_FALSE(seven[1].down);
  EXPECT_EQ(script->EventsForFrame(8)[0].rate, Vector3(0.1f, 0, -1));
  EXPECT_TRUE(script->EventsForFrame(9).empty());
  EXPECT_TRUE(script->finished()) << "a script of frame lines has no step to wait for";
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
      {"1 move 0 1 1e300\n", 1, "not a number"},
      {"1 key Esc down\n", 1, "unknown key"},
      {"1 key Escape sideways\n", 1, "\"down\" or \"up\""},
      {"1 mouse down 7\n", 1, "0, 1 and 2"},
      {"1 mouse\n", 1, "takes"},
      {"\n\n1\n", 3, "not followed by an event"},
      {"jump\n", 1, "unknown step \"jump\""},
      {"wait-active \"Canvas/Play\n", 1, "quoted text is not closed"},
      {"wait-active\n", 1, "takes 1 to 2 value(s), 0 given"},
      {"wait-active Play 0\n", 1, "1 frame or more"},
      {"wait-active Play\nwait-active Play soon\n", 2, "not a whole number"},
      {"wait-active Pl\"a\"y\n", 1, "one \"quoted text\""},
      {"wait -1\n", 1, "0 seconds or more"},
      {"back now\n", 1, "\"back\" takes 0 value(s), 1 given"},
      {"end 1\n", 1, "\"end\" takes 0"},
      {"shot\n", 1, "\"shot\" takes 1 value(s), 0 given"},
      {"shot floor 0\n", 1, "\"shot\" takes 1 value(s), 2 given"},
      {"shot \"\"\n", 1, "a name that is not empty"},
      {"tap\n", 1, "lacks a point"},
      {"tap 10\n", 1, "lacks a number"},
      {"tap 10 20 30\n", 1, "unexpected 30 after the point"},
      {"tap @\n", 1, "names no object"},
      {"tap @\"\"\n", 1, "names no object"},
      {"tap @Toy[x]\n", 1, "[INDEX]"},
      {"tap @\"Toy\"1\n", 1, "[INDEX]"},
      {"tap @Toy via\n", 1, "lacks a value"},
      {"drag 0 10 20 in 5\n", 1, "two points or more"},
      {"drag 0 10 20 30 40\n", 1, "\"in\""},
      {"drag 0 10 20 30 40 in 0\n", 1, "1 frame or more"},
      {"drag -1 10 20 30 40 in 3\n", 1, "from 0"},
      {"touch 1\n", 1, "lacks a point"},
      {"up 1 10 20\n", 1, "\"up\" takes 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(InputScript::Parse(c.text, "test.input", error), nullptr) << c.text;
    std::string where = "input test.input:" + std::to_string(c.line) + ": ";
    // The place has to come first in the message, while the rest is matched by a fragment, so its
    // other wording may change.
    EXPECT_TRUE(error.starts_with(where)) << c.text << " gave " << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << " gave " << error;
  }
}

TEST(InputScriptTests, WordsQuotesAndComments) {
  std::vector<std::string> words;
  std::string error;
  // Split leaves the quotation marks on the words, so later code can still tell quoted text from
  // bare text. Spaces inside quotes do not end a word, even when the quote opens after \"@\", and
  // the unquoted # drops the rest of the line.
  ASSERT_TRUE(
      ScriptArgs::Split("when-text \"Gate/Question\" \"3 + 4 = ?\" click @\"a b\"[1] # the gate", words, error));
  EXPECT_EQ(words,
            (std::vector<std::string>{"when-text", "\"Gate/Question\"", "\"3 + 4 = ?\"", "click", "@\"a b\"[1]"}));
  std::string text;
  // Inside quotes, a backslash keeps the next quotation mark or backslash as text, and # has no
  // special meaning.
  EXPECT_TRUE(ScriptArgs::Unquote(R"("say \"hi\" \\ # not a comment")", text, error));
  EXPECT_EQ(text, R"(say "hi" \ # not a comment)");
  EXPECT_TRUE(ScriptArgs::Unquote("bare", text, error));
  EXPECT_EQ(text, "bare");
  EXPECT_FALSE(ScriptArgs::Unquote("\"a\"b", text, error));
}

TEST(InputScriptTests, LoadNamesFileAndLine) {
  std::string error;
  EXPECT_EQ(InputScript::Load("/nonexistent/script.txt", error), nullptr);
  // The message has no line number, since no line was read.
  EXPECT_EQ(error, "input /nonexistent/script.txt: cannot be read");
}

TEST(InputScriptTests, KeyNamesRoundTrip) {
  for (KeyCode code : {KeyCode::Escape, KeyCode::A, KeyCode::Z, KeyCode::Alpha7, KeyCode::F11, KeyCode::Mouse1})
    EXPECT_EQ(ParseKeyCode(ToString(code)), code) << ToString(code);
}

TEST(InputScriptTests, StepNamesALineCouldNotStartWithAreRefused) {
  // A leading digit would look like a frame number, # starts a comment and a quotation mark starts
  // quoted text, while an empty name or one with a space is not a single word. The empty factory
  // is passed because the name alone must cause the exception.
  for (const char* name : {"", "7up", "-x", "+x", "#x", "\"x\"", "two words"})
    EXPECT_THROW(InputScript::RegisterStep(name, {}), Support::ArgumentException) << name;
}

}  // namespace
}  // namespace Engine
