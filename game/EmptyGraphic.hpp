#pragma once
#include <string_view>

#include "engine/ui/Graphic.hpp"

// A UI graphic that draws nothing yet takes pointer hits like any graphic: an invisible touch area.
class EmptyGraphic : public Engine::Graphic {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "EmptyGraphic";

 protected:
  // Leaves the mesh without vertices.
  void OnPopulateMesh(Engine::VertexHelper& vh) override;
};
