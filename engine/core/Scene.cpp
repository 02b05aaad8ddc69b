/*
 * Reads a scene through a weak handle: each getter locks the data for its own duration and gives a
 * neutral answer once it has expired.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneData.hpp"

namespace Engine {

SceneData::SceneData(std::string name, int32_t buildIndex, int32_t handle)
    : name(std::move(name)), buildIndex(buildIndex), handle(handle) {}

// Defined here, where GameObject is complete, because roots deletes its elements.
SceneData::~SceneData() = default;

const std::string& Scene::name() const {
  static const std::string none;
  auto data = data_.lock();
  // The reference outlasts the lock but is good only while the scene's data exists.
  return data ? data->name : none;
}

bool Scene::isLoaded() const {
  auto data = data_.lock();
  return data && data->loaded;
}

int32_t Scene::buildIndex() const {
  auto data = data_.lock();
  return data ? data->buildIndex : -1;
}

int32_t Scene::handle() const {
  auto data = data_.lock();
  return data ? data->handle : 0;
}

int32_t Scene::rootCount() const {
  auto data = data_.lock();
  return data ? static_cast<int32_t>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (auto data = data_.lock())
    for (const auto& root : data->roots) roots.push_back(root.get());
  return roots;
}

}  // namespace Engine
