/*
 * Lists the shapes particles can start from, with fixed numbers, and pairs each value with its
 * text name for generic enum code.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "support/EnumTraits.hpp"

namespace Engine {

// The volume or surface particles start from.
enum class ParticleSystemShapeType : int32_t {
  // The numbers have gaps: 1, 3, 8, 9 and 11 are not used. A value is therefore no index into the
  // members table below: Cone is 4 but sits in the third row.
  Sphere = 0,
  Hemisphere = 2,
  Cone = 4,
  Box = 5,
  Mesh = 6,
  ConeVolume = 7,
  Circle = 10,
  SingleSidedEdge = 12,
  MeshRenderer = 13,
  SkinnedMeshRenderer = 14,
  BoxShell = 15,
  BoxEdge = 16,
  Donut = 17,
  Rectangle = 18,
  Sprite = 19,
  SpriteRenderer = 20,
};

}  // namespace Engine

template <>
struct Support::EnumTraits<Engine::ParticleSystemShapeType> {
  using T = Engine::ParticleSystemShapeType;
  static constexpr std::string_view fullName = "Engine.ParticleSystemShapeType";
  // Sixteen rows for sixteen enumerators; a new shape needs a row and a larger count.
  static constexpr std::array<std::pair<T, std::string_view>, 16> members{{
      {T::Sphere, "Sphere"},
      {T::Hemisphere, "Hemisphere"},
      {T::Cone, "Cone"},
      {T::Box, "Box"},
      {T::Mesh, "Mesh"},
      {T::ConeVolume, "ConeVolume"},
      {T::Circle, "Circle"},
      {T::SingleSidedEdge, "SingleSidedEdge"},
      {T::MeshRenderer, "MeshRenderer"},
      {T::SkinnedMeshRenderer, "SkinnedMeshRenderer"},
      {T::BoxShell, "BoxShell"},
      {T::BoxEdge, "BoxEdge"},
      {T::Donut, "Donut"},
      {T::Rectangle, "Rectangle"},
      {T::Sprite, "Sprite"},
      {T::SpriteRenderer, "SpriteRenderer"},
  }};
};
