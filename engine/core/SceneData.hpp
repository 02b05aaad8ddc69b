#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectList.hpp"

namespace Engine {

class GameObject;

// A scene as the World keeps it; system code sees it through the Scene value handle.
struct SceneData : std::enable_shared_from_this<SceneData> {
  std::string name;
  int32_t buildIndex = -1;
  int32_t handle = 0;
  bool loaded = true;
  ObjectList roots;  // in root order

  SceneData(std::string name, int32_t buildIndex, int32_t handle);
  ~SceneData();
};

}  // namespace Engine
