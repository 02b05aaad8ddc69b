#include "External/Services/Utils/Runtime/TransformExts.hpp"

namespace TransformExts {

bool IsParentOf(const Engine::Handle<Engine::Transform>& child, const Engine::Handle<Engine::Transform>& parent) {
  const Engine::Transform* target = parent.get();
  if (target == nullptr) return false;
  for (const Engine::Transform* node = child.get(); node != nullptr; node = node->parent())
    if (node == target) return true;
  return false;
}

}  // namespace TransformExts
