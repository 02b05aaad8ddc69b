#pragma once
#include "engine/core/Behaviour.hpp"

namespace Engine {

class VertexHelper;

// Changes the mesh of the graphic on its object after the graphic populated it, in component order.
class BaseMeshEffect : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "BaseMeshEffect";
  virtual void ModifyMesh(VertexHelper& vh) = 0;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
