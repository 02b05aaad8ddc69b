#pragma once
#include <string_view>

#include "engine/core/Handle.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/maths/Color.hpp"
#include "game/props/Tomato.hpp"

class IceCream;

// The sifter: held over a cone (a short ray down from its pour, against m_MaskWater) it sprinkles
// the cone's scoops once per pass, in m_Color or, for the all-zero colour, in random colours.
// Main thread only.
class Sift : public Tomato {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Sift";

  static constexpr float kRayDrop = 0.25f, kRayLength = 0.5f;

  Engine::Color m_Color;
  Engine::LayerMask m_MaskWater;
  bool m_SiftAdded = false;
  // The cone last sprinkled.
  Engine::Handle<IceCream> m_LastHit;

  // The move with the finger, then a cone under the pour is sprinkled unless this pass did already;
  // a hit on anything but the last cone ends the pass.
  void ActionStay(Engine::Vector3 mousePosition) override;

  void VisitFields(Engine::FieldVisitor& v) override;
};
