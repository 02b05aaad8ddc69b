#pragma once
#include <string>
#include <string_view>

#include "External/Services/Utils/Runtime/ICustomValidationServices.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/maths/Rect.hpp"
#include "engine/maths/Vector2.hpp"

namespace Quillon::Services::Utils::Components {

// A named rectangle of the world, centred on the object's x and y (z plays no part).
class Zone final : public Engine::Behaviour, public ICustomValidationServices {
 public:
  static constexpr std::string_view typeNamespace = "Quillon.Services.Utils.Components", typeName = "Zone";

  const std::string& zoneName() const { return _zoneName; }
  void set_zoneName(std::string value) { _zoneName = std::move(value); }
  Engine::Vector2 size() const { return _size; }
  void set_size(Engine::Vector2 value) { _size = value; }
  Engine::Rect rect() const;
  // Left and bottom edges inside, right and top edges outside; a zero or negative size holds nothing.
  bool Contains(Engine::Vector2 point) const;

  // "Zone name is empty" (Critical_EmptyString) for an empty name, else nothing.
  Support::Seq<ValidationFinding> Validate() override;
  void VisitFields(Engine::FieldVisitor& v) override;

 private:
  Engine::Vector2 _size;
  std::string _zoneName;
};

}  // namespace Quillon::Services::Utils::Components
