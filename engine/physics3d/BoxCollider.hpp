#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Vector3.hpp"

namespace Engine {

// A box of `size` around `center`, in the object's local space, oriented and scaled by its world
// transform. While enabled on an active object it is met by Physics::Raycast; the 3D and the 2D
// colliders are separate worlds.
class BoxCollider : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "BoxCollider";

  Vector3 center() const { return center_; }
  void set_center(Vector3 center) { center_ = center; }
  Vector3 size() const { return size_; }
  void set_size(Vector3 size) { size_ = size; }
  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value) { isTrigger_ = value; }

  void OnEnable() override;
  void OnDisable() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one;
  bool isTrigger_ = false;
};

}  // namespace Engine
