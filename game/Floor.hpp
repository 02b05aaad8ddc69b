#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

// One floor of the building, on the floor's root object: where seasonal gifts may appear on it.
class Floor : public Engine::Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "", typeName = "Floor";

  std::vector<Engine::Handle<Engine::Transform>> _xmasGiftsPositions;

  const std::vector<Engine::Handle<Engine::Transform>>& xmasGiftsPositions() const { return _xmasGiftsPositions; }

  void VisitFields(Engine::FieldVisitor& v) override;
};
