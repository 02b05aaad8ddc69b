#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"

namespace Engine {
class Transform;
}

// The logo display of the clothes machine, and the logo choice of a garment: m_Index is the logo
// chosen (−1 on a garment: none printed), m_Logos the object's direct children in order. Switching
// slides the old logo out and the new one in along the press's direction while the sibling
// "Shirts" strip scrolls. Main thread only.
class ClothesMashineLogos : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "ClothesMashineLogos";
  static constexpr std::string_view kShirts = "Shirts";
  static constexpr float kSlideSeconds = 0.14f;
  static constexpr float kScrollSeconds = 0.28f;
  static constexpr float kSlideWidth = 0.85f;

  int32_t m_Index = 0;
  std::vector<Engine::Handle<Engine::GameObject>> m_Logos;
  Engine::Handle<Engine::Transform> m_Shirts;

  // Collects the children as the logos and finds the sibling "Shirts" (optional).
  void Start() override;
  // Moves the choice by step, wrapping at both ends; nothing without logos. The slide follows the
  // step's sign, also when the index wraps.
  void SwitchLogo(int32_t step);
  int32_t GetIndex() const { return m_Index; }

  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  // The logo at the index; null for one out of range or gone.
  Engine::GameObject* LogoAt(int32_t index) const;
};
