#pragma once
#include <string_view>

#include "engine/maths/Vector3.hpp"

// A local pose of one sprite holder of a character: position, Euler angles (degrees) and scale.
struct TransformStruct {
  static constexpr std::string_view typeNamespace = "", typeName = "TransformStruct";

  Engine::Vector3 m_Position;
  Engine::Vector3 m_Rotation;
  Engine::Vector3 m_Scale = Engine::Vector3::one;

  template <class Self, class V>
  static void VisitFields(Self& self, V& v) {
    v("m_Position", self.m_Position);
    v("m_Rotation", self.m_Rotation);
    v("m_Scale", self.m_Scale);
  }
};
