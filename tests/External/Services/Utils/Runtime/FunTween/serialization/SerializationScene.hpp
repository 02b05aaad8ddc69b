#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/FunTween/serialization/registration/RegisterFunTweenSerialization.hpp"
#include "engine/core/ComponentRegistry.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Transform.hpp"
#include "engine/scenes/Content.hpp"
#include "engine/scenes/LoadSceneMode.hpp"
#include "engine/scenes/SceneLoading.hpp"
#include "engine/testing/WorldTest.hpp"

// Loads stored timelines from scene files, with the library's kinds registered.
namespace SerializationSamples {

namespace serialization = Fablet::engine::Tween::fun_tween::serialization;

// The stored type name of a library kind: Kind("tweeners", "LocalPosition").
inline std::string Kind(std::string_view ns, std::string_view name) {
  return "Fablet.engine.Tween.fun_tween.serialization." + std::string(ns) + "." + std::string(name);
}
inline std::string Tweener(std::string_view name) { return Kind("tweeners", name); }
inline std::string Callback(std::string_view name) { return Kind("tween_callbacks", name); }
inline std::string Manager() { return Kind("manager", "FunTweenManagerV2"); }

class SerializationSceneTest : public Engine::Testing::WorldTest {
 protected:
  void RegisterComponents(Engine::ComponentRegistry& registry) override {
    serialization::RegisterFunTweenSerialization(registry);
  }

  // Loads a scene of these root objects (JSON objects separated by commas) and returns the root named
  // `root`.
  Engine::GameObject* Load(const std::string& objects, std::string_view root) {
    std::string name = "Timeline" + std::to_string(++loads_);
    Engine::Content::current().AddFile("Scenes/" + name + ".scene.json",
                                       R"({"format": 1, "objects": [)" + objects + "]}");
    Engine::SceneManager::LoadSceneAsync(name, Engine::LoadSceneMode::Additive);
    Step();
    for (auto* object : Engine::SceneManager::GetSceneByName(name).GetRootGameObjects())
      if (object->name() == root) return object;
    ADD_FAILURE() << "no root " << root;
    return nullptr;
  }

 private:
  int32_t loads_ = 0;
};

}  // namespace SerializationSamples
