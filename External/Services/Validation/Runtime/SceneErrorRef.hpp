/*
 * Describes a place in a scene by three stored texts alone. As it keeps no handle, the text stays
 * the same after the scene or the object is gone, but there is also no object to offer as context.
 * Both constructors end in the same three fields.
 */
#pragma once
#include <string>

#include "External/Services/Validation/Runtime/IErrorRef.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace Validation {

// A place in a scene by texts: "[ScenePath=…, ObjetName=…, path=…]", no context.
class SceneErrorRef final : public IErrorRef {
 public:
  // Takes the texts as given; the constructor from a Scene delegates here and passes scene.name()
  // as scenePath, so that field then holds a name.
  SceneErrorRef(std::string scenePath, std::string sceneObjectName, std::string path)
      : scenePath_(std::move(scenePath)), sceneObjectName_(std::move(sceneObjectName)), path_(std::move(path)) {}
  // The scene's name and the object's name.
  SceneErrorRef(const Engine::Scene& scene, const Engine::GameObject& go, std::string path)
      : SceneErrorRef(scene.name(), go.name(), std::move(path)) {}

  const std::string& scenePath() const { return scenePath_; }
  const std::string& sceneObjectName() const { return sceneObjectName_; }
  const std::string& path() const { return path_; }
  std::string AsString() const override {
    return "[ScenePath=" + scenePath_ + ", ObjetName=" + sceneObjectName_ + ", path=" + path_ + "]";
  }
  Quillon::Services::Functional::Option<Engine::Handle<Engine::Object>> GetContext() const override {
    return Quillon::Services::Functional::None::_;
  }

 private:
  std::string scenePath_, sceneObjectName_, path_;
};

}  // namespace Validation
