#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
struct SceneData;

// A value handle on a scene. A default or unloaded scene is not valid and reads as empty.
class Scene {
 public:
  Scene() = default;
  explicit Scene(std::weak_ptr<SceneData> data) : data_(std::move(data)) {}

  bool IsValid() const { return !data_.expired(); }
  const std::string& name() const;
  bool isLoaded() const;
  int32_t buildIndex() const;
  int32_t handle() const;
  int32_t rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  bool Equals(const Scene& other) const { return handle() == other.handle(); }
  friend bool operator==(const Scene& a, const Scene& b) { return a.Equals(b); }
  int32_t GetHashCode() const { return handle(); }
  std::shared_ptr<SceneData> data() const { return data_.lock(); }

 private:
  std::weak_ptr<SceneData> data_;
};

}  // namespace Engine
