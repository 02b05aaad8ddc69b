#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/maths/Vector2.hpp"

namespace Engine {
class Material;
}

// Scrolls the main texture of its renderer's own material by m_XSpeed and m_YSpeed texture widths
// per second of game time (a belt, a river); the offset wraps within ±1, keeping its sign. Nothing
// without a renderer or material. Main thread only.
class MaterialOffsetAnimation : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "MaterialOffsetAnimation";

  float m_XSpeed = 0;
  float m_YSpeed = 0;

  Engine::Vector2 offset;
  Engine::Handle<Engine::Material> m_Material;

  void Start() override;
  void Update() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
