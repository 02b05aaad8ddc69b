#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/MessageTable.hpp"

namespace Engine {

// Switches its first child on and off every half second, and reports once a second.
class Blinker : public Behaviour {
 public:
  static constexpr std::string_view typeNamespace = "Engine", typeName = "Blinker";
  static void RegisterMessages(MessageTable& table) { table.Add("Report", &Blinker::Report); }

  int32_t blinks = 0;

  void Start() override;
  void Report();

 private:
  Routine Blink();
};

}  // namespace Engine
