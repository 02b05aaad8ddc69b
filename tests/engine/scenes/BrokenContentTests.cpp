/*
 * Feeds broken scene and settings text to the readers and checks the message logged for each. Text
 * that is not valid JSON is an error giving line and column, while a value of the wrong type or
 * range is a warning naming the field, and the rest of the object still loads.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/scenes/ProjectSettings.hpp"
#include "engine/scenes/SceneReader.hpp"
#include "tests/engine/scenes/SceneSamples.hpp"

namespace Engine::Samples {
namespace {

using BrokenContentTest = ContentTest;

// A file a content author broke, and the fragment of the message that tells them how.
struct Broken {
  std::string text;
  ConsoleLevel level;
  // Only a part of the logged text, so a case may leave out the file name or the ending.
  std::string message;
};

// Wraps one object in an otherwise valid scene, so that the object is the only thing that can be
// wrong.
std::string Scene(std::string_view object) {
  return std::string(R"({"format": 1, "objects": [)") + std::string(object) + "]}";
}

TEST_F(BrokenContentTest, EveryBrokenSceneFileSaysWhereAndWhy) {
  // Columns count from 1: the first text is 26 characters long, so its end is reported at column
  // 27. The case with a NUL passes its length, 39, because a string built from the bare literal
  // would stop at the NUL. Field paths start with the object's name, or with "GameObject" where
  // the name itself is unreadable.
  const Broken cases[] = {
      {R"({"format": 1, "objects": [)", ConsoleLevel::Error,
       "T.scene.json: the file is not valid JSON: line 1, column 27: syntax error while parsing value - unexpected "
       "end of input"},
      {"{\"format\": 1,\n \"objects\": [{\"layer\": 1e999}]}", ConsoleLevel::Error,
       "the file is not valid JSON: line 2, column 24: number overflow parsing '1e999'."},
      {Scene("{\"name\": \"\xff\"}"), ConsoleLevel::Error, "ill-formed UTF-8 byte"},
      {R"({"format": 1, "objects": [] x})", ConsoleLevel::Error, "line 1, column 29: syntax error"},
      {std::string("{\"format\": 1, \"objects\": []}\n\0 trailing", 39), ConsoleLevel::Error,
       "the file is not valid JSON: line 2, column 1: JSON text holds a NUL byte."},
      {"[]", ConsoleLevel::Error, "T.scene.json: the file is not a JSON object."},
      {Scene(R"({"name": 5})"), ConsoleLevel::Warning,
       "T.scene.json: the field 'GameObject.name' expects String but holds an integer; it keeps its value."},
      {Scene(R"({"name": "Door", "tag": ["a"]})"), ConsoleLevel::Warning,
       "the field 'Door.tag' expects String but holds an array"},
      {Scene(R"({"name": "Door", "layer": "Water"})"), ConsoleLevel::Warning,
       "the field 'Door.layer' expects Int32 but holds a string"},
      {Scene(R"({"name": "Door", "layer": 9999999999})"), ConsoleLevel::Warning,
       "the field 'Door.layer' holds 9999999999, which Int32 cannot hold"},
      {Scene(R"({"name": "Door", "active": "yes"})"), ConsoleLevel::Warning,
       "the field 'Door.active' expects Boolean but holds a string"},
      {Scene(R"({"name": "Door", "components": [{"type": "Mover", "enabled": 1}]})"), ConsoleLevel::Warning,
       "the field 'Door.components[0].enabled' expects Boolean but holds an integer"},
      {Scene(R"({"name": "Door", "id": 18446744073709551615})"), ConsoleLevel::Warning,
       "the field 'Door.id' holds 18446744073709551615, which Int64 cannot hold"},
      {Scene(R"({"name": "Door", "components": [{"type": "Mover", "fields": {"partner": {"ref": 18446744073709551615}}}]})"),
       ConsoleLevel::Warning, "the field 'Door.Mover.partner' refers to the id 18446744073709551615, which Int64 cannot"},
  };
  for (const Broken& c : cases) {
    // Without this, a message left by an earlier case could satisfy a later one.
    console().Clear();
    nlohmann::json document;
    // Syntax errors stop at Parse; wrong field values are found only when Build walks the parsed
    // document.
    if (SceneReader::Parse(c.text, "Scenes/T.scene.json", document))
      SceneReader("Scenes/T.scene.json").Build(document, world().activeScene(), nullptr);
    EXPECT_TRUE(console().Contains(c.level, c.message))
        << c.text << "\n logged: " << (console().entries().empty() ? "" : console().entries().front().message);
  }
  console().Clear();  // every error above was expected
}

TEST_F(BrokenContentTest, AWrongValueIsLeftOutAndTheRestLoads) {
  nlohmann::json document;
  ASSERT_TRUE(SceneReader::Parse(Scene(R"({"name": "Door", "id": 18446744073709551615, "layer": 4, "active": 0})"),
                                 "Scenes/T.scene.json", document));
  auto roots = SceneReader("Scenes/T.scene.json").Build(document, world().activeScene(), nullptr);
  ASSERT_EQ(1u, roots.size());
  EXPECT_EQ("Door", roots[0]->name());
  EXPECT_EQ(4, roots[0]->layer());
  // The 0 is not taken as false, so the object keeps its default of active. This and the id, which
  // is too large for Int64, make up the two warnings counted below.
  EXPECT_TRUE(roots[0]->activeSelf());
  EXPECT_EQ(2, console().Count(ConsoleLevel::Warning));
}

TEST_F(BrokenContentTest, ASyntaxErrorInTheProjectSettingsSaysWhere) {
  ExpectConsoleError("project.json: the project settings are not valid JSON: line 2, column 1: syntax error");
  ProjectSettings::Parse("{\"scenes\": [\"Main\",\n", "project.json");
}

}  // namespace
}  // namespace Engine::Samples
