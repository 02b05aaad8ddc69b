/*
 * Provides the component and fixture that the stored-form tests share. The component holds one
 * field of each stored form and names them to a field visitor, which is how they are loaded and
 * saved. The fixture registers the component and the greeting classes, builds a small scene around
 * the JSON a test supplies, loads it and returns the live component. Saved goes the other way and
 * extracts the component's fields from the written scene, so a test can compare them with what it
 * loaded or assigned.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/Functional/Ior.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionary.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableDictionaryValueReference.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializableHashSet.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedEither.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOneOf.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOption.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionReference.hpp"
#include "External/Services/Utils/Runtime/Functional/SerializedOptionString.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/FieldVisitor.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/LoadSceneMode.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/scenes/SceneWriter.hpp"
#include "engine/testing/WorldTest.hpp"

// A component whose stored fields are the stored forms, loaded from and saved to scene files.
namespace StoredFormsSamples {

using namespace Quillon::Services::Functional;
using namespace Quillon::Services::Collections;

// A polymorphic stored class, for the fields stored by reference.
struct IGreeting {
  static constexpr std::string_view typeNamespace = "Tests", typeName = "IGreeting";
  virtual ~IGreeting() = default;
  virtual std::string Greet() const = 0;
};
struct Hello final : IGreeting {
  std::string to;
  std::string Greet() const override { return "Hello " + to; }
  // Self is deduced and may be const, so one function can serve both reading and changing the
  // fields.
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("to", self.to);
  }
};
struct Wave final : IGreeting {
  int32_t times = 1;
  std::string Greet() const override { return "Wave x" + std::to_string(times); }
  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("times", self.times);
  }
};

// A field added here takes part in loading, saving and the tests' JSON only once VisitFields names
// it too.
class StoredFormsHolder : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Tests", typeName = "StoredFormsHolder";

  SerializedOption<int32_t> number;
  SerializedOptionString text;
  SerializedOptionReference<std::shared_ptr<IGreeting>> greeting;
  SerializedEither<std::string, int32_t> either;
  SerializedOneOf<int32_t, std::string, float> oneOf;
  Ior<int32_t, std::string> ior;
  SerializableDictionary<std::string, int32_t> scores;
  SerializableDictionaryValueReference<std::string, std::shared_ptr<IGreeting>> greetings;
  SerializableHashSet<std::string> names;
  SerializableHashSet<Engine::Handle<Engine::GameObject>> targets;

  // These strings are the keys in the scene file. They have to match the JSON the tests pass to
  // Load and look up in the result of Saved.
  void VisitFields(Engine::FieldVisitor& v) override {
    v("number", number);
    v("text", text);
    v("greeting", greeting);
    v("either", either);
    v("oneOf", oneOf);
    v("ior", ior);
    v("scores", scores);
    v("greetings", greetings);
    v("names", names);
    v("targets", targets);
  }
};

class StoredFormsSceneTest : public Engine::Testing::WorldTest {
 protected:
  // The base set-up goes first, so that the classes are registered in the registry that is current
  // for the test. The registered names are the "$type" values in the JSON.
  void SetUp() override {
    WorldTest::SetUp();
    Engine::TypeRegistry<IGreeting>::current().Register<Hello>("Hello");
    Engine::TypeRegistry<IGreeting>::current().Register<Wave>("Wave");
  }
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    // This must be the same text as the "type" of the component in the scene that Load builds.
    registry.Register<StoredFormsHolder>("StoredFormsHolder");
  }

  // Loads a scene of one object "Holder" (id 1) whose holder has these stored fields (a JSON object's
  // members), with these children (JSON objects, separated by commas).
  StoredFormsHolder& Load(std::string_view fields, std::string_view children = {}) {
    // The fields are pasted between braces already in place, so callers pass members such as
    // "number": {...} without an outer pair.
    std::string scene = R"({"format": 1, "objects": [{"id": 1, "name": "Holder", "components": [)"
                        R"({"id": 2, "type": "StoredFormsHolder", "fields": {)" +
                        std::string(fields) + "}}], \"children\": [" + std::string(children) + "]}]}";
    // The counter gives every load its own scene name, "Stored1", then "Stored2", so a second Load
    // in one test does not find the first scene.
    std::string name = "Stored" + std::to_string(++loads_);
    Engine::Content::current().AddFile("Scenes/" + name + ".scene.json", scene);
    // Additive loading leaves earlier scenes in place, so a holder from a previous Load can still
    // be used. The load is asynchronous, and the step lets it finish before the scene is looked
    // up.
    Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    Step();
    auto roots = Engine::SceneManager::GetSceneByName(name).GetRootGameObjects();
    // The reference points at the component in the scene, so it must not be used after its object
    // is destroyed.
    return *roots.front()->GetComponent<StoredFormsHolder>();
  }

  // The holder's stored fields as the scene writer saves them.
  static nlohmann::json Saved(const StoredFormsHolder& holder) {
    // The writer starts from the holder's own object, which makes it the first object; the holder
    // is its first listed component.
    auto saved = nlohmann::json::parse(Engine::SceneWriter::WriteTemplate(*holder.gameObject()));
    return saved["objects"][0]["components"][0]["fields"];
  }

 private:
  int32_t loads_ = 0;
};

}  // namespace StoredFormsSamples
