#pragma once
#include <string_view>

#include "engine/core/LayerMask.hpp"
#include "engine/maths/Vector3.hpp"

// How an object stands on one kind of ground: the ground layers it is for, the Euler angles
// (degrees) the object turns to there, and the bottom line it stands on (centre and width). A value
// record, stored with the component that lists it.
struct GroundTypeAndRotation {
  static constexpr std::string_view typeNamespace = "", typeName = "GroundTypeAndRotation";

  Engine::LayerMask m_Mask;
  Engine::Vector3 m_Angle;
  Engine::Vector3 m_GroundCenter;
  float m_GroundWidth = 0;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Mask", self.m_Mask);
    v("m_Angle", self.m_Angle);
    v("m_GroundCenter", self.m_GroundCenter);
    v("m_GroundWidth", self.m_GroundWidth);
  }
};
