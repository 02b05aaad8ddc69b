#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace Engine {
class Renderer;
}

// Each time it is enabled, sets the render queue of the own material of every renderer on its
// object and its active children. Main thread only.
class SetRenderQueue : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "SetRenderQueue";

  int32_t queue = 2002;

  void OnEnable() override;
  // Sets the queue on the own material of each renderer given (null entries and renderers without a
  // material are skipped).
  static void SetQueue(const std::vector<Engine::Renderer*>& renderers, int32_t queue);

  void VisitFields(Engine::FieldVisitor& v) override;
};
