/*
 * Checks a set that is stored as a plain list and read through a hash set built from it. Count,
 * indexing and the serialized order follow the list with its repeats, while enumeration yields
 * distinct elements. While the game runs the built set is kept, so a list overwritten underneath
 * shows up after ResetCache; in edit mode the set is built anew. Null entries and destroyed
 * objects drop out of the set, though a null keeps its place in the saved list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "External/Services/Utils/Runtime/Functional/SerializableHashSet.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/data/JsonUtility.hpp"
#include "support/Exceptions.hpp"
#include "tests/External/Services/Utils/Runtime/Functional/StoredFormsScene.hpp"

namespace {

using namespace Quillon::Services::Collections;
using StoredFormsSamples::StoredFormsSceneTest;
using Names = SerializableHashSet<std::string>;

std::vector<std::string> Enumerated(const Names& names) {
  std::vector<std::string> elements;
  for (const auto& name : names) elements.push_back(name);
  return elements;
}

class SerializableHashSetTests : public Engine::Testing::WorldTest {};

TEST_F(SerializableHashSetTests, EnumeratesEachElementOnceWhileTheStoredListKeepsRepeats) {
  auto names = Engine::JsonUtility::FromJson<Names>(R"({"_list": ["x", "y", "x"]})");
  EXPECT_EQ(3, names.Count());
  // The index is a position in the stored list, not in the set: 2 reaches the repeated "x", and 3
  // is the first index out of range.
  EXPECT_EQ("x", names[2]);
  EXPECT_EQ((std::vector<std::string>{"x", "y", "x"}), names.valuesInSerializedOrder());
  EXPECT_EQ((std::vector<std::string>{"x", "y"}), Enumerated(names));
  EXPECT_TRUE(names.hashSet()->Contains("y"));
  EXPECT_THROW(names[3], Support::ArgumentOutOfRangeException);
}

TEST_F(SerializableHashSetTests, KeepsTheSetWhileTheGameRunsAndBuildsItAnewInEditMode) {
  auto names = Engine::JsonUtility::FromJson<Names>(R"({"_list": ["x"]})");
  auto first = names.hashSet();
  EXPECT_EQ(first, names.hashSet());
  Engine::JsonUtility::FromJsonOverwrite(R"({"_list": ["z"]})", names);
  EXPECT_EQ((std::vector<std::string>{"x"}), Enumerated(names)) << "until ResetCache";
  // The base without an element type is enough to drop the kept set.
  SerializableHashSet<>& untyped = names;
  untyped.ResetCache();
  EXPECT_EQ((std::vector<std::string>{"z"}), Enumerated(names));

  Engine::Application::SetEditMode(true);
  EXPECT_NE(names.hashSet(), names.hashSet());
  Engine::JsonUtility::FromJsonOverwrite(R"({"_list": ["w"]})", names);
  EXPECT_EQ((std::vector<std::string>{"w"}), Enumerated(names));
  Engine::Application::SetEditMode(false);
}

TEST_F(StoredFormsSceneTest, AStoredSetLeavesAbsentObjectsOutAndSavesUnderItsFieldName) {
  auto& holder = Load(R"("names": {"_list": ["b", "a", "b"]},
                         "targets": {"_list": [{"ref": 3}, {"ref": 3}, null, {"ref": 5}]})",
                      R"({"id": 3, "name": "First"}, {"id": 5, "name": "Second"})");
  EXPECT_EQ(4, holder.targets.Count());
  EXPECT_FALSE(holder.targets[2]);
  std::vector<std::string> targets;
  for (const auto& target : holder.targets) targets.push_back(target->name());
  EXPECT_EQ((std::vector<std::string>{"First", "Second"}), targets);

  auto saved = Saved(holder);
  EXPECT_EQ(nlohmann::json::parse(R"({"_list": ["b", "a", "b"]})"), saved["names"]);
  EXPECT_EQ(4u, saved["targets"]["_list"].size());
  EXPECT_TRUE(saved["targets"]["_list"][2].is_null());
  // Both entries refer to id 3, so they must save as the same reference.
  EXPECT_EQ(saved["targets"]["_list"][0], saved["targets"]["_list"][1]);

  // Entries 0 and 1 both point at this object, so with the null entry only "Second" is left to
  // count. The set was already built by the loop above, hence the reset.
  Engine::Object::DestroyImmediate(holder.targets[0].get());
  holder.targets.ResetCache();
  EXPECT_EQ(1, holder.targets.hashSet()->Count()) << "a destroyed object reads as absent";
}

}  // namespace
