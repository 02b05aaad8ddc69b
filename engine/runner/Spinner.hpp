#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/MessageTable.hpp"

namespace Engine {

// Turns its object about z at a steady speed; the "Pulse" message multiplies the speed.
class Spinner : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Spinner";
  static void RegisterMessages(MessageTable& table) { table.Add("Pulse", &Spinner::Pulse); }

  float degreesPerSecond = 90.0f;

  void VisitFields(FieldVisitor& v) override;
  void Update() override;
  void Pulse(int32_t factor);
};

}  // namespace Engine
