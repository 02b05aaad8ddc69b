/*
 * Parses marked-up strings and compares the characters left visible, and the links found, with
 * what is expected. Unknown tags and stray brackets must survive as text, while known tags vanish.
 */
#include "engine/ui/TextMarkup.hpp"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

std::string Visible(const TextMarkup& markup) {
  std::string text;
  // The narrowing cast is enough because the cases hold ASCII only.
  for (char32_t c : markup.visible) text += static_cast<char>(c);
  return text;
}

TEST(TextMarkup, AngleBracketsThatOpenNoKnownTagAreShownAsWritten) {
  struct Case {
    std::string text, visible;
  };
  // At these lengths a parse that searched ahead to the end from every bracket would take
  // quadratic time.
  const std::string many(80000, '<');
  const std::string longBody = "<" + std::string(40000, 'x') + "=y>";
  std::vector<Case> cases{
      {many, many},
      {many + ">", many + ">"},
      {many + "b>bold</b>", std::string(79999, '<') + "bold"},
      {"<<<b>x</b>>", "<<x>"},
      {longBody + "<b>x", longBody + "x"},
      {"<material=glass>m</material> <colour=red>", "m <colour=red>"},
      {"<link=\"a\">one</link><<link='b'>two", "one<two"},
  };
  for (const Case& c : cases) {
    TextMarkup markup = TextMarkup::Parse(c.text, true);
    EXPECT_EQ(Visible(markup), c.visible) << c.text.substr(0, 40);
  }
  TextMarkup links = TextMarkup::Parse("<link=\"a\">one</link><<link='b'>two", true);
  ASSERT_EQ(links.links.size(), 2u);
  EXPECT_EQ(links.links[0].text, "one");
  EXPECT_EQ(links.links[1].id, "b");
  // The index counts visible characters, not markup: "one<" fills 0 to 3, so "two" starts at 4.
  EXPECT_EQ(links.links[1].firstCharIndex, 4);
  EXPECT_EQ(links.links[1].text, "two");
}

}  // namespace
}  // namespace Engine
