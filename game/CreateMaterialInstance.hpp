#pragma once
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/maths/Color.hpp"

// Tints the under colour ("_ColorUnder") of this object's sprite view with its own material
// instance at start, so that templates sharing a material can differ in colour. Without a sprite
// view it logs an error and does nothing. Main thread only.
class CreateMaterialInstance : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "CreateMaterialInstance";
  static constexpr std::string_view kColorUnder = "_ColorUnder";

  Engine::Color m_Color = Engine::Color(1, 1, 1, 1);

  void Start() override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
