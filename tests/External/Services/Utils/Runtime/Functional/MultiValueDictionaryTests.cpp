/*
 * Exercises an index that maps each added key to several values and can be asked for the keys
 * under a value. An extractor supplied by the fixture yields a key's values, reading them from a
 * map that tests may change and counting its runs. Adding and removing a key both go through that
 * extractor, so the tests also cover what remains when it throws. The engine's clipboard text is
 * read back to check the printed form.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/MultiValueDictionary.hpp"
#include "engine/core/Application.hpp"
#include "engine/testing/WorldTest.hpp"

namespace {

using Quillon::Services::Collections::MultiValueDictionary;
using Strings = std::vector<std::string>;

// Keys are names; their values the letters given per name.
class MultiValueDictionaryTests : public Engine::Testing::WorldTest {
 protected:
  // The lambda uses letters and extractions, which are declared after the index, so it must not
  // run while the fixture is being constructed. It reads letters at call time, so an edit to the
  // map takes effect at the next Add or Remove of that key.
  MultiValueDictionary<std::string, std::string> index{[this](const std::string& key, std::vector<std::string>& out) {
    ++extractions;
    if (key == "broken") throw std::runtime_error("no values");
    for (const auto& value : letters[key]) out.push_back(value);
  }};
  std::map<std::string, Strings> letters{{"a", {"x", "y"}}, {"b", {"y"}}, {"c", {"z"}}};
  int extractions = 0;

  Strings AllFor(const std::string& value) { return index.AllFor(value).ToVector(); }
  Strings Keys() {
    Strings keys;
    for (const auto& key : index) keys.push_back(key);
    return keys;
  }
};

TEST_F(MultiValueDictionaryTests, ListsEachKeyUnderItsValues) {
  index.Add("a");
  index.Add("b");
  EXPECT_EQ((Strings{"a", "b"}), AllFor("y"));
  EXPECT_EQ((Strings{"a"}), AllFor("x"));
  EXPECT_EQ((Strings{"a", "b"}), Keys());
  EXPECT_TRUE(index.Contains(std::string("a")));
  EXPECT_TRUE(index.ContainsValue("x"));
  EXPECT_FALSE(index.ContainsValue("z"));
  EXPECT_TRUE(AllFor("z").empty());

  Support::Seq<std::string> live;
  EXPECT_TRUE(index.TryGetValue(std::string("y"), live));
  // Changed before Add, because the extractor reads the map then. The sequence obtained earlier
  // must still show the new key.
  letters["c"] = {"y"};
  index.Add("c");
  EXPECT_EQ((Strings{"a", "b", "c"}), live.ToVector()) << "a live view";
}

TEST_F(MultiValueDictionaryTests, AddingAKeyAgainRunsTheExtractorAgainAndChangesNothing) {
  index.Add("a");
  index.Add("a");
  EXPECT_EQ(1, index.count());
  EXPECT_EQ(2, extractions);
  EXPECT_EQ((Strings{"a"}), AllFor("y"));
}

TEST_F(MultiValueDictionaryTests, RemovingAKeyDropsItsListingsAndEmptiedValues) {
  index.Add("a");
  index.Add("b");
  index.Remove(std::string("a"));
  EXPECT_FALSE(index.ContainsValue("x"));
  EXPECT_EQ((Strings{"b"}), AllFor("y"));
  EXPECT_EQ(1, index.count());

  int before = extractions;
  index.Remove(std::string("missing"));
  EXPECT_EQ(before, extractions) << "no extractor call for an absent key";
}

TEST_F(MultiValueDictionaryTests, RemovingAValueLeavesNoRemovedKeyListedAnywhere) {
  index.Add("a");
  index.Add("b");
  index.Add("c");
  // Both a and b hold y, so both keys go. Since a also held x, its listing there must go too,
  // which empties x and drops it; c holds only z and stays.
  index.RemoveValue("y");
  EXPECT_EQ((Strings{"c"}), Keys());
  EXPECT_FALSE(index.Contains(std::string("a")));
  EXPECT_TRUE(AllFor("x").empty()) << "a was removed with y";
  EXPECT_FALSE(index.ContainsValue("x")) << "and x has no key left";
  EXPECT_EQ((Strings{"c"}), AllFor("z"));
  index.RemoveValue("unknown");
  EXPECT_EQ(1, index.count());
}

TEST_F(MultiValueDictionaryTests, AFailingExtractorLeavesTheKeyAddedAndReturnsTheScratchList) {
  // The key is recorded even though its extractor throws, so the count is 1. Removing it throws as
  // well, yet still takes the key out.
  EXPECT_THROW(index.Add("broken"), std::runtime_error);
  EXPECT_EQ(1, index.count());
  EXPECT_THROW(index.Remove(std::string("broken")), std::runtime_error);
  EXPECT_EQ(0, index.count());
  index.Add("a");
  EXPECT_EQ((Strings{"a"}), AllFor("x")) << "the pool lends a cleared list again";
}

TEST_F(MultiValueDictionaryTests, FindsTheStoredKey) {
  index.Add("a");
  std::string actual;
  EXPECT_TRUE(index.TryGetValue(std::string("a"), actual));
  EXPECT_EQ("a", actual);
  EXPECT_FALSE(index.TryGetValue(std::string("q"), actual));
  index.Clear();
  EXPECT_EQ(0, index.count());
  EXPECT_FALSE(index.ContainsValue("x"));
}

TEST_F(MultiValueDictionaryTests, CopiesOneLinePerValueToTheClipboard) {
  index.Add("a");
  index.Add("b");
  index.CopyToClipboard();
  EXPECT_EQ("x -> a\ny -> a, b", Engine::Application::clipboardText());

  MultiValueDictionary<int32_t, int32_t> numbers(
      [](const int32_t& key, std::vector<int32_t>& out) { out.push_back(key % 2); });
  // Both 1 and 3 give 1 for key % 2, so they share one line in the clipboard text.
  numbers.Add(1);
  numbers.Add(3);
  numbers.CopyToClipboard();
  EXPECT_EQ("1 -> 1, 3", Engine::Application::clipboardText());
  // Removing the value 1 takes both keys with it, and an empty index must overwrite the clipboard
  // with empty text.
  numbers.RemoveValue(1);
  numbers.CopyToClipboard();
  EXPECT_EQ("", Engine::Application::clipboardText());
}

}  // namespace
